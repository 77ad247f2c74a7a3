#pragma once

#include <vector>

#include "engine/scene/schema.h"

namespace fk {

// The text and the picture that explain one stage.
struct TutorialDialogSettings {
  FK_TYPE(TutorialDialogSettings);

  int progress = 0;
  int textKey = 0;
  int imgKey = 0;
};

// The asset that lists those.
struct TutorialDialogSettingsAsset {
  FK_TYPE(TutorialDialogSettingsAsset);
  static std::shared_ptr<TutorialDialogSettingsAsset> Load(Archive& archive, const std::string& name);

  std::vector<TutorialDialogSettings> dataList;
};

// An opponent of the field lessons.
struct TutorialNpcSettings {
  FK_TYPE(TutorialNpcSettings);

  uint32_t MonsterMasterId = 0;
};

// The asset that lists those.
struct TutorialFieldSettings {
  FK_TYPE(TutorialFieldSettings);
  static std::shared_ptr<TutorialFieldSettings> Load(Archive& archive, const std::string& name);

  std::vector<TutorialNpcSettings> npcMonsters;
};

}  // namespace fk
