#pragma once

#include <vector>

#include "model/master/monster_master_model.h"
#include "model/shop/gacha_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIIcon;

// One monster of the rates list, with its chance.
class UIGachaDetailsItem : public Component {
  FK_TYPE(UIGachaDetailsItem);

 public:
  // `drawPercentage` is a share of 1.
  void Init(const std::shared_ptr<MonsterData>& mData, float drawPercentage);

 private:
  Ref<UIIcon> m_icons;
  TextSetterData m_monsterNameText;
  TextSetterData m_percentText;
};

// What a gacha can give and how likely each is. Species of the same name count as one.
class UIGachaDetailsWindow : public UIBase {
  FK_TYPE(UIGachaDetailsWindow);

 public:
  struct MonsterDetail {
    std::string name;
    std::shared_ptr<MonsterData> mData;
    int rate = 0;
  };

  // Species that the master data lacks are left out, though their weight still counts towards the whole.
  static std::vector<MonsterDetail> MergeByName(const ResponseGachaDetailData& reply);
  // The share of the whole, or 0 when the weights add up to nothing.
  static float Share(int rate, int64_t total);

  using UIBase::Open;
  void Open(const GachaModelListInfo& gachaInfo);

 private:
  void Initialize(const GachaModelListInfo& gachaInfo);
  void OnGachaDetails(const ResponseGachaDetailData& reply);
  void OnCloseButton() { Close(); }

  TemplatePtr m_itemPrefab;
  Ref<ScrollView> m_itemScroll;
  Ref<Grid> m_itemGrid;
  TextSetterData m_gachaNameText;
  TextSetterData m_durationText;
};

}  // namespace fk
