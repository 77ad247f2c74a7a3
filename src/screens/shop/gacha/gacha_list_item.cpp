/*
 * Fills one entry of the gacha list and passes its taps on. SetGachaListInfo stores the gacha and
 * calls the virtual UpdateUI, which writes the title and the draw buttons; the premium entry adds
 * its monster, banner and period. Draw and detail taps only raise events with the stored gacha,
 * while a tap on the unpayable look shows the shortage directly.
 */
#include "screens/shop/gacha/gacha_list_item.h"

#include "app/core/logger.h"
#include "app/util/format.h"
#include "model/master/growth_master_models.h"
#include "screens/home/news/ui_banner.h"
#include "screens/shop/gacha/gacha_draw.h"
#include "ui/framework/rig/rig_model.h"
#include "ui/framework/rig/ui_rig_model_view.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

using DrawParts = GachaListItemBase::DrawParts;

FK_RECORD(DrawParts) { FK_FIELDS(m_priceText, m_priceLabels, m_freeMarks, m_buttonSwitches); }

FK_COMPONENT(GachaListItemBase, Component) {
  FK_FIELDS(m_titleLabel, m_switchGachaCount, m_once, m_multiple);
  FK_HANDLERS(OnClickGachaOnce, OnClickGachaMultiple, OnClickGachaDetailButton, OnClickGachaShortage);
}

void GachaListItemBase::SetGachaListInfo(std::shared_ptr<GachaModelListInfo> info) {
  m_gachaListInfo = std::move(info);
  UpdateUI();
}

// The last count on offer decides the layout; a gacha without any can only show that it cannot be drawn.
void GachaListItemBase::UpdateUI() {
  if (!m_gachaListInfo) return;
  const GachaModelListInfo& gacha = *m_gachaListInfo;
  UpdateTitleLabel(gacha.Name);
  // The starting point, which each valid count below replaces. Counts of 1 then 10 end on
  // MULTIPLE_LAYOUT, 10 then 1 on ONCE_LAYOUT; an empty list, or one with only invalid counts,
  // stays here.
  m_switchGachaCount->UpdateTabContents(NO_DRAW_LAYOUT);
  for (const int count : gacha.DrawCounts) {
    // Asked for each count, so the single draw can be free while the multiple one is not.
    const bool isFree = GachaModel::GetModel()->CheckFreeDraw(gacha.MstGachaId, count);
    const int64_t price = GachaDraw::TotalPrice(gacha, count);
    if (count == 1) {
      UpdateGachaPrice(m_once, ONCE_LAYOUT, gacha.PriceType, price, isFree);
    } else if (count > 1) {
      // All counts above 1 share these parts, so of 5 and then 10 the figures for 10 remain.
      UpdateGachaPrice(m_multiple, MULTIPLE_LAYOUT, gacha.PriceType, price, isFree);
    } else {
      Logger::Error("gacha", Format("想定外の連ガチャが指定されました : {0}", count));
    }
  }
}

void GachaListItemBase::UpdateTitleLabel(const std::string& title) { m_titleLabel->SetText(Label::Escape(title)); }

void GachaListItemBase::UpdateGachaPrice(const DrawParts& parts, int layout, ApiDefine::ResourceType type,
                                         int64_t price, bool isFreeGacha) {
  m_switchGachaCount->UpdateTabContents(layout);
  // A copy, because `parts` is const and the target changes with each label; one format thus
  // serves them all.
  TextSetterData priceText = parts.m_priceText;
  for (const Ref<Label>& label : parts.m_priceLabels) {
    priceText.target = label->GetNode();
    priceText.ExecTextSetterFormat(price);
  }
  for (const Ref<Node>& mark : parts.m_freeMarks) mark->SetActive(isFreeGacha);
  // With 200 coins and a price of 300 the look is 0, but a free draw gets 1 whatever the balance.
  const int look = isFreeGacha || GachaDraw::CheckResource(type, price) ? 1 : 0;
  for (const Ref<UITabContents>& button : parts.m_buttonSwitches) button->UpdateTabContents(look);
}

void GachaListItemBase::OnClickGachaOnce() { Raise(OnGachaOnceEvent); }
void GachaListItemBase::OnClickGachaMultiple() { Raise(OnGachaMultipleEvent); }
void GachaListItemBase::OnClickGachaDetailButton() { Raise(OnGachaDetailEvent); }

void GachaListItemBase::OnClickGachaShortage() {
  if (m_gachaListInfo) GachaDraw::ShowShortage(*m_gachaListInfo);
}

// Until a gacha has been set, taps raise nothing, so handlers can rely on getting a real one.
void GachaListItemBase::Raise(Event<const GachaModelListInfo&>& event) const {
  if (m_gachaListInfo) event(*m_gachaListInfo);
}

FK_COMPONENT(CoinGachaListItem, GachaListItemBase) {}

FK_COMPONENT(PremiumGachaListItem, GachaListItemBase) {
  FK_FIELDS(m_monsterView, m_attributeIcon, m_typeIcon, m_bannerParent, m_durationText, m_monsterNameText, m_nowLvText,
            m_maxLvText, m_HpText, m_AtkText, m_DefText, m_ApText, m_SkillText, m_bannerPrefab,
            m_monsterAttributeSprites, m_monsterTypeSprites);
  FK_HANDLERS(OnClickPickupMonster);
}

void PremiumGachaListItem::UpdateUI() {
  GachaListItemBase::UpdateUI();
  const auto& gacha = GachaListInfo();
  // Repeated here because the early return in the base method does not end this one.
  if (!gacha) return;
  // Only the first featured monster is shown, however many there are.
  const int featured = gacha->PickUpMonsterIds.empty() ? DEFAULT_MONSTER_ID : gacha->PickUpMonsterIds.front();
  // A monster that the master data lacks leaves the view as it was.
  if (const auto monster = MonsterMasterModel::GetModel()->GetData(featured)) UpdateMonsterView(*monster);
  // UpdateUI can run again on the same entry. Clearing first keeps banners from piling up, and
  // removes the old one even when the new gacha has none.
  ClearBanner();
  CreateBanner(gacha->BannerId);
  UpdateDurationLabel(gacha->StartTime, gacha->EndTime);
}

// Stats or a skill that the master data lacks are left out.
void PremiumGachaListItem::UpdateMonsterView(const MonsterData& monster) {
  // Without a view the texts and icons are skipped as well, not just the model.
  if (!m_monsterView) return;
  m_monsterView->SetMonsterModel(monster.Id);
  m_monsterNameText.ExecTextSetterFormat(monster.Name);
  // The level shown is fixed at 1, and the stats below are requested with the same number; change
  // the two together.
  m_nowLvText.ExecTextSetterFormat(1);
  m_maxLvText.ExecTextSetterFormat(monster.MaxLevel);
  if (const auto stats = ParameterMasterModel::GetModel()->GetParameter(monster.MstParametersId, 1)) {
    m_HpText.ExecTextSetterFormat(stats->Hp);
    m_AtkText.ExecTextSetterFormat(stats->Attack);
    m_DefText.ExecTextSetterFormat(stats->Defense);
    m_ApText.ExecTextSetterFormat(stats->Ap);
  }
  if (const auto skill = SkillMasterModel::GetModel()->GetData(monster.MstSkillId)) {
    m_SkillText.ExecTextSetterFormat(skill->Name);
  }
  SetSpriteByEnum(m_attributeIcon.Get(), m_monsterAttributeSprites, monster.Attribute);
  SetSpriteByEnum(m_typeIcon.Get(), m_monsterTypeSprites, monster.Type);
}

void PremiumGachaListItem::ClearBanner() {
  if (m_bannerParent) m_bannerParent->DestroyChildren();
}

void PremiumGachaListItem::CreateBanner(int bannerId) {
  const auto banner = BannerMasterModel::GetModel()->GetData(bannerId);
  if (!m_bannerParent || !banner) return;
  auto* view = m_bannerPrefab->Instantiate<UIBanner>(m_bannerParent);
  if (!view) return;
  view->SetBanner(banner);
  // Each banner is a new instance, so it gets its handler here once and takes it along when
  // ClearBanner destroys it.
  view->OnClick += Bind(this, &PremiumGachaListItem::OnSelectBanner);
}

void PremiumGachaListItem::UpdateDurationLabel(const std::optional<DateTime>& startTime,
                                               const std::optional<DateTime>& endTime) {
  m_durationText.ExecTextSetterFormat(startTime, endTime);
  // Without an end time the text's whole parent node is hidden, even if there is a start time.
  if (Node* parent = m_durationText.target ? m_durationText.target->Parent() : nullptr) {
    parent->SetActive(endTime.has_value());
  }
}

void PremiumGachaListItem::OnSelectBanner(const BannerData& banner) { UIManagerHelper::OpenWebview(banner.DetailUrl); }

void PremiumGachaListItem::OnClickPickupMonster() {
  RigModel* model = m_monsterView ? m_monsterView->RigModel() : nullptr;
  // While the handle is set, further taps are ignored, so the attack is not restarted halfway and
  // no second return to idle is queued.
  if (m_animCoroutine || !model) return;
  model->PlayAnimation("attack", false);
  m_animCoroutine = StartRoutine(Wait(model->GetAnimDuration("attack"), Bind(this, [this] {
                                        // The model is fetched again after the wait, as UpdateUI
                                        // may have put another monster in the view; the pointer
                                        // from the tap could be stale by then.
                                        if (RigModel* shown = m_monsterView->RigModel())
                                          shown->PlayAnimation("idle", true);
                                      })));
}

// `completed` is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first suspension.
Routine PremiumGachaListItem::Wait(float sec, Action completed) {
  co_await Seconds(sec);
  completed();
}

}  // namespace fk
