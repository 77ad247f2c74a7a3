/*
 * Fills the view of one possible evolution: the species, its level 1 stats, the items needed and
 * the button area that fits the base monster's state. The base comes from EvolutionMonsterModel
 * and the stock from ItemModel, so both must be current when SetMonsterInfo runs. Taps are passed
 * on to the owner through the two events.
 */
#include "screens/monster/evolution/ui_after_evolve_monster_view.h"

#include "app/util/format.h"
#include "model/item/item_model.h"
#include "model/monster/evolution_monster_model.h"
#include "screens/monster/portrait/monster_portrait.h"
#include "ui/framework/icons/ui_icon.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

FK_COMPONENT(EvolveItemSlot, Component) { FK_FIELDS(m_holder, m_icon, m_itemCountText, m_shortageItemCountText); }

void EvolveItemSlot::SetRequirement(const EvolItemData* requirement) {
  m_holder->UpdateTabContents(requirement != nullptr);
  if (!requirement) return;
  const auto stock = ItemModel::GetModel()->GetItemInfo(requirement->ItemId);
  m_icon->SetIcon(stock->Master());
  // Holding 3 of 5 uses the shortage text, and holding 5 of 5 the normal one.
  const TextSetterData& count = stock->Num < requirement->Num ? m_shortageItemCountText : m_itemCountText;
  count.ExecTextSetterFormat(stock->Num, requirement->Num);
}

FK_COMPONENT(UIAfterEvolveMonsterView, Component) {
  FK_FIELDS(m_portrait, m_buttonTab, m_monsterNameText, m_maxLvText, m_skillText, m_hpText, m_AtkText, m_DefText,
            m_apText);
  FK_HANDLERS(OnClickEvolve, OnClickMonsterDetail);
}

void UIAfterEvolveMonsterView::SetMonsterInfo(std::shared_ptr<MonsterData> target) {
  if (!target) return Log::Error("MonsterDataがnull");
  // Stored before UpdateItemIcon and CurrentButtonArea, which both read it.
  m_monsterMasterData = target;
  m_monsterNameText.ExecTextSetterFormat(target->Name);
  m_maxLvText.ExecTextSetterFormat(target->MaxLevel);
  m_portrait->SetSpecies(*target);
  const auto skill = SkillMasterModel::GetModel()->GetData(target->MstSkillId);
  m_skillText.ExecTextSetterFormat(skill ? skill->Name : "");
  UpdateItemIcon();
  m_buttonTab->UpdateTabContents(CurrentButtonArea());

  // Stats come last, so a missing row still leaves the name, items and button filled in.
  const auto stats = ParameterMasterModel::GetModel()->GetParameter(target->MstParametersId, 1);
  if (!stats) return Log::Error(Format("Species {0} has no parameters for level 1", target->Id));
  m_hpText.ExecTextSetterFormat(stats->Hp);
  m_AtkText.ExecTextSetterFormat(stats->Attack);
  m_DefText.ExecTextSetterFormat(stats->Defense);
  m_apText.ExecTextSetterFormat(stats->Ap);
}

UIAfterEvolveMonsterView::ButtonArea UIAfterEvolveMonsterView::CurrentButtonArea() const {
  const MonsterModelInfoPtr base = EvolutionMonsterModel::GetModel()->SelectedBaseMonster();
  // The level is tested before the items: a base at 40 of 50 gets kLevelTooLow even if items are
  // short too.
  if (base && base->Master() && base->Level < base->Master()->MaxLevel) return kLevelTooLow;
  return EvolutionMonsterModel::CheckEvolve(base, m_monsterMasterData) ? kEvolveButton : kItemsShort;
}

void UIAfterEvolveMonsterView::UpdateItemIcon() {
  const auto rows = EvolItemMasterModel::GetModel()->GetEvolItems(m_monsterMasterData->MstEvolItemsId);
  const auto slots = GetNode()->GetAllInChildren<EvolveItemSlot>();
  // Slots past the last row are given null and so emptied: two rows in four slots empty slots 2
  // and 3.
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetRequirement(i < rows.size() ? rows[i].get() : nullptr);
}

void UIAfterEvolveMonsterView::OnClickEvolve() {
  if (m_monsterMasterData) OnClickEvolveEvent(m_monsterMasterData);
}

void UIAfterEvolveMonsterView::OnClickMonsterDetail() {
  if (m_monsterMasterData) OnClickMonsterDetailEvent(m_monsterMasterData);
}

}  // namespace fk
