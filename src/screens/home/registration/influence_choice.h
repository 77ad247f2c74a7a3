#pragma once

#include "battle/protocol/enums.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// An invisible window that alternates the two below, and closes once an influence is registered.
class UISelectInfluenceController : public UIBase {
  FK_TYPE(UISelectInfluenceController);

 public:
  void Open() override;

 private:
  void OpenSelection();
  void OnSelectInfluence(eInfluenceType influenceType);
  void OnCancelSelectInfluence();
  void OnDecideInfluence() { Close(); }
};

// Offers the three influences.
class UISelectInfluenceWindow : public UIBase {
  FK_TYPE(UISelectInfluenceWindow);

 public:
  Event<eInfluenceType> OnSelectInfluence;

 private:
  void OnDisable() override;
  void SelectInfluence(eInfluenceType influence) { OnSelectInfluence(influence); }
  void OnClickInfluenceRed() { SelectInfluence(eInfluenceType::eRED); }
  void OnClickInfluenceBlue() { SelectInfluence(eInfluenceType::eBLUE); }
  void OnClickInfluenceGreen() { SelectInfluence(eInfluenceType::eGREEN); }
};

// Presents the chosen influence, and registers it on OK.
class UIConfirmSelectInfluenceWindow : public UIBase {
  FK_TYPE(UIConfirmSelectInfluenceWindow);

 public:
  using UIBase::Open;
  void Open(eInfluenceType influenceType);

  Event<> OnBack;
  Event<> OnDecide;

 private:
  void OnDisable() override;
  void OnClickBack();
  void OnClickOk();

  // Its pages go by the influence's id.
  Ref<UITabContents> m_switchInfluenceView;
  eInfluenceType m_selectInfluence{};
};

}  // namespace fk
