#pragma once

#include "field/tutorial/tutorial_settings.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// A lesson's picture and text, over the darkened screen.
class UITutorialDialog : public UIBase {
  FK_TYPE(UITutorialDialog);

 public:
  void Open() override;
  void Close() override;

  // Null for a stage that has no dialog.
  const TutorialDialogSettings* FindSettings(Define::TutorialID tutorialId) const;
  void SetText(std::string text) { m_textLabel->SetText(std::move(text)); }
  void SetImage(TexturePtr texture) { m_image->SetTexture(std::move(texture)); }
  void SetOnCloseAction(Action onClose) { m_onClose = std::move(onClose); }

 private:
  void OnClickOk();

  std::shared_ptr<TutorialDialogSettingsAsset> settings;
  Ref<Label> m_textLabel;
  Ref<TextureView> m_image;
  Action m_onClose;
};

}  // namespace fk
