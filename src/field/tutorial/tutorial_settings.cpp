/*
 * Registers the fields of the tutorial records, so that LoadRecord can fill the dialog and
 * opponent lists from an archive.
 */
#include "field/tutorial/tutorial_settings.h"

namespace fk {

// The runtime dialog finds its entry by comparing progress with the numeric value of the tutorial
// id.
FK_RECORD(TutorialDialogSettings) { FK_FIELDS(progress, textKey, imgKey); }
FK_RECORD(TutorialDialogSettingsAsset) { FK_FIELDS(dataList); }
FK_RECORD(TutorialNpcSettings) { FK_FIELDS(MonsterMasterId); }
FK_RECORD(TutorialFieldSettings) { FK_FIELDS(npcMonsters); }

std::shared_ptr<TutorialDialogSettingsAsset> TutorialDialogSettingsAsset::Load(Archive& archive,
                                                                               const std::string& name) {
  return LoadRecord<TutorialDialogSettingsAsset>(archive, name);
}

std::shared_ptr<TutorialFieldSettings> TutorialFieldSettings::Load(Archive& archive, const std::string& name) {
  return LoadRecord<TutorialFieldSettings>(archive, name);
}

}  // namespace fk
