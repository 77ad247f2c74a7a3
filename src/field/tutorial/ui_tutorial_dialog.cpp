#include "field/tutorial/ui_tutorial_dialog.h"

#include "field/tutorial/filter_tutorial_mask.h"

namespace fk {

FK_COMPONENT(UITutorialDialog, UIBase) {
  FK_FIELDS(settings, m_textLabel, m_image);
  FK_HANDLERS(OnClickOk);
}

void UITutorialDialog::Open() {
  UIBase::Open();
  FilterTutorialMask::Cover(false);
}

void UITutorialDialog::Close() {
  UIBase::Close();
  FilterTutorialMask::Uncover();
}

const TutorialDialogSettings* UITutorialDialog::FindSettings(Define::TutorialID tutorialId) const {
  const auto& entries = settings->dataList;
  const auto found = std::ranges::find(entries, static_cast<int>(tutorialId), &TutorialDialogSettings::progress);
  return found == entries.end() ? nullptr : &*found;
}

// A second tap would take down the mask that the next step has put up.
void UITutorialDialog::OnClickOk() {
  if (IsClosing()) return;
  m_onClose();
  Close();
}

}  // namespace fk
