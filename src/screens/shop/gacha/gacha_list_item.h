#pragma once

#include <memory>
#include <vector>

#include "model/master/banner_master_model.h"
#include "model/master/monster_master_model.h"
#include "model/shop/gacha_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/widgets/enum_tables.h"

namespace fk {

class UIRigModelView;
class UITabContents;

// One gacha of the list: its name, and the buttons of a single and a multiple draw with their prices.
class GachaListItemBase : public Component {
  FK_TYPE(GachaListItemBase);

 public:
  // The contents of the count switch: a single draw; a single and a multiple one; none at all.
  static constexpr int ONCE_LAYOUT = 0, MULTIPLE_LAYOUT = 1, NO_DRAW_LAYOUT = 2;

  void SetGachaListInfo(std::shared_ptr<GachaModelListInfo> info);
  const std::shared_ptr<GachaModelListInfo>& GachaListInfo() const { return m_gachaListInfo; }
  virtual void UpdateUI();

  Event<const GachaModelListInfo&> OnGachaDetailEvent;
  Event<const GachaModelListInfo&> OnGachaOnceEvent;
  Event<const GachaModelListInfo&> OnGachaMultipleEvent;

  // The labels, free marks and button looks of one kind of draw.
  struct DrawParts {
    FK_TYPE(DrawParts);

    TextSetterData m_priceText;
    std::vector<Ref<Label>> m_priceLabels;
    std::vector<Ref<Node>> m_freeMarks;
    // Content 0 cannot be paid, 1 can, or is free.
    std::vector<Ref<UITabContents>> m_buttonSwitches;
  };

 private:
  void UpdateTitleLabel(const std::string& title);
  void UpdateGachaPrice(const DrawParts& parts, int layout, ApiDefine::ResourceType type, int64_t price,
                        bool isFreeGacha);
  void OnClickGachaOnce();
  void OnClickGachaMultiple();
  void OnClickGachaDetailButton();
  // The "cannot pay" look of either draw.
  void OnClickGachaShortage();
  void Raise(Event<const GachaModelListInfo&>& event) const;

  Ref<Label> m_titleLabel;
  Ref<UITabContents> m_switchGachaCount;
  DrawParts m_once;
  DrawParts m_multiple;
  std::shared_ptr<GachaModelListInfo> m_gachaListInfo;
};

// A gacha that costs coins.
class CoinGachaListItem : public GachaListItemBase {
  FK_TYPE(CoinGachaListItem);
};

// A gacha that costs colour stones: its featured monster, which can be tapped, a banner and its period.
class PremiumGachaListItem : public GachaListItemBase {
  FK_TYPE(PremiumGachaListItem);

 public:
  // Shown when a gacha features nobody.
  static constexpr int DEFAULT_MONSTER_ID = 1100011;

  void UpdateUI() override;

 private:
  void UpdateMonsterView(const MonsterData& monster);
  void ClearBanner();
  void CreateBanner(int bannerId);
  void UpdateDurationLabel(const std::optional<DateTime>& startTime, const std::optional<DateTime>& endTime);
  void OnSelectBanner(const BannerData& banner);
  void OnClickPickupMonster();
  Routine Wait(float sec, Action completed);

  Ref<UIRigModelView> m_monsterView;
  Ref<Sprite> m_attributeIcon;
  Ref<Sprite> m_typeIcon;
  Ref<Node> m_bannerParent;
  TextSetterData m_durationText;
  TextSetterData m_monsterNameText;
  TextSetterData m_nowLvText;
  TextSetterData m_maxLvText;
  TextSetterData m_HpText;
  TextSetterData m_AtkText;
  TextSetterData m_DefText;
  TextSetterData m_ApText;
  TextSetterData m_SkillText;
  TemplatePtr m_bannerPrefab;
  std::vector<EnumSpriteName<ApiDefine::Attribute>> m_monsterAttributeSprites;
  std::vector<EnumSpriteName<ApiDefine::MonsterType>> m_monsterTypeSprites;
  RoutineHandle m_animCoroutine;
};

}  // namespace fk
