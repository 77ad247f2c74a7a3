/*
 * Lists monsters for the selected item and sends one use of it for each accepted tap. Open()
 * stores the item's id in ItemModel, and the helpers read it back from there, so the window keeps
 * no copy of the item. A tap goes out through the web API for a monster with its box flag set and
 * through the battle server for the others. Both answers come back as ItemModel events and end in
 * OnItemUsed(), which updates the count and plays the heal effect. The subscriptions are made in
 * OnEnable() and dropped in OnDisable().
 */
#include "screens/shop/item_use/ui_use_item_window.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/core/logger.h"
#include "app/util/format.h"
#include "battle/client/battle_server_mgr.h"
#include "field/presentation/effects/effect.h"
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "model/monster/monster_model.h"
#include "screens/monster/status/ui_monster_status.h"
#include "screens/shop/item_use/ui_item_detail.h"
#include "ui/framework/icons/ui_field_monster_box_icon.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

namespace {

constexpr char kHealEffect[] = "eff_icon_heal";

std::shared_ptr<ItemModelInfo> SelectedItem() {
  const auto items = ItemModel::GetModel();
  return items->GetItemInfo(items->SelectedUseItemMasterId());
}

// For a Recovery item, only monsters that are in the box and still recovering are kept, sorted
// with the highest HP rate first, so 0.9 comes before 0.2, before InListOrder() receives them.
// Other item types pass every monster on.
MonsterModelInfoList GetDispMonsters() {
  MonsterModelInfoList monsters = MonsterModel::GetModel()->MonsterDic().Values();
  if (const auto item = SelectedItem()->Master(); item && item->Type == ApiDefine::ItemType::Recovery) {
    std::erase_if(monsters, [](const auto& monster) { return !monster->BoxFlag || !monster->IsRecovering(); });
    std::ranges::stable_sort(monsters, std::greater(), [](const auto& monster) { return monster->CurrentHpRate(); });
  }
  return InListOrder(std::move(monsters));
}

void ShowMonster(UIFieldMonsterBoxIcon& icon, const MonsterModelInfoPtr& monster) {
  icon.SetIcon(monster, UserModel::GetModel()->Self()->InfluenceId);
}

// The callback yields true only for a response whose status is USE_ITEM_ERROR; a null response
// yields false.
void RequestUseItemWebAPI(int itemId, int monsterId) {
  ItemModel::GetModel()->RequestUseItem(itemId, monsterId, 1, {}, [](const ResponseDataBase* response) {
    return response && response->StatusCode == ApiCode::USE_ITEM_ERROR;
  });
}

// A monster that has left its field meanwhile is treated through the web API.
void RequestUseItemOnField(int itemId, int monsterId) {
  const auto onFail = [=](const UseItemRequest*, eItemUseStatus status) {
    Logger::Warning("server resp", Format("アイテムを使用に失敗しました[ monsterid: {0}, Item id: {1} ] status: {2}",
                                          monsterId, itemId, status));
    // These two statuses mean that the battle server could not treat the monster on a field, so
    // the same use is sent once more by the other route. Any other failure ends with the log
    // entry.
    if (status == eItemUseStatus::eITEM_USE_MONSTER_IN_BOX || status == eItemUseStatus::eITEM_USE_NO_EXIST_MONSTER) {
      RequestUseItemWebAPI(itemId, monsterId);
    }
  };
  // The monster comes before the item here, the reverse of ItemModel::RequestUseItem(). Both are
  // ints, so a swap would still compile.
  BattleServerMgr::RequestUseItem(monsterId, itemId, 1, Unowned(onFail));
}

}  // namespace

FK_COMPONENT(UIUseItemWindow, UIBase) {
  FK_FIELDS(m_itemDetail, m_iconPrefab, m_iconGrid, m_iconScrollView, m_switchEmptyMessage);
  FK_HANDLERS(OnClickClose, OnClickBack);
}

void UIUseItemWindow::OnEnable() {
  const auto items = ItemModel::GetModel();
  items->OnUseItem += Bind(&m_subscriptions, [this](const ResponseUseItemData& use) {
    OnItemUsed(use.Item->ItemId, use.Item->Num, use.Monster->Id);
  });
  items->OnBattleServerUseItem += Bind(&m_subscriptions, [this](const UseItemResponse& use) {
    OnItemUsed(use.rawData.Itemid, use.rawData.Leftoversnum, use.rawData.Monster.Monsterid);
  });
  // A use is announced before the monster's record has changed, so the icons are redrawn from here.
  MonsterModel::GetModel()->OnChange += Bind(&m_subscriptions, [this](MonsterModel&) {
    // Redraws the icons in place and does not rebuild the list, so nothing moves under the
    // player's finger while healing.
    for (UIFieldMonsterBoxIcon* icon : m_monsterIcons.Shown()) ShowMonster(*icon, icon->MonsterInfo());
  });
  SortConfig::instance()->OnChangeMonsterListConfig += Bind(&m_subscriptions, [this] { UpdateList(true); });
}

void UIUseItemWindow::OnDisable() {
  UIBase::OnDisable();
  m_subscriptions.Renew();
  OnBack.Clear();
}

void UIUseItemWindow::Open(const ItemData& itemData) {
  Open();
  // The id must be stored before the next two lines, since SelectedItem() and GetDispMonsters()
  // both look the item up by it.
  ItemModel::GetModel()->SetSelectedUseItemMasterId(itemData.Id);
  m_itemDetail->SetItem(itemData, SelectedItem()->Num);
  UpdateList(true);
}

void UIUseItemWindow::Open() {
  // The effect is loaded once and kept for later openings. Until it arrives a heal still plays its
  // sound, but PlayEffect() shows nothing.
  if (!m_healEffectPrafab) {
    AssetBundleManager::LoadAsset<Template>(
        kHealEffect, kHealEffect, Bind(this, [this](TemplatePtr effect) { m_healEffectPrafab = std::move(effect); }));
  }
  UIBase::Open();
}

void UIUseItemWindow::Close() {
  AllDeleteEffect();
  UIBase::Close();
}

void UIUseItemWindow::OnClickBack() {
  // Without this check a second tap during closing would add OnBack to the closed action again.
  if (IsClosing()) return;
  OnClosedAction += Unowned(OnBack);
  Close();
}

void UIUseItemWindow::UpdateList(bool isResetPosition) {
  const MonsterModelInfoList monsters = GetDispMonsters();
  if (m_switchEmptyMessage) m_switchEmptyMessage->UpdateTabContents(monsters.empty() ? 1 : 0);
  const auto wire = [this](UIFieldMonsterBoxIcon& icon) {
    icon.OnClick += Bind(this, &UIUseItemWindow::OnClickMonster);
    icon.OnLongPress += [](UIFieldMonsterBoxIcon* pressed) { UIMonsterStatus::Show(pressed->MonsterInfo()); };
  };
  m_monsterIcons.Fill(*m_iconPrefab, *m_iconGrid, monsters, wire, ShowMonster);
  if (isResetPosition) m_iconScrollView->ResetPosition();
}

void UIUseItemWindow::OnClickMonster(UIFieldMonsterBoxIcon* icon) {
  const MonsterModelInfoPtr monster = icon->MonsterInfo();
  const auto item = SelectedItem();
  // A healed monster can still be on the list, so its state is tested again at the tap, as is the
  // remaining count.
  if (item->Num < 1 || !monster->IsRecovering()) return;
  (monster->BoxFlag ? RequestUseItemWebAPI : RequestUseItemOnField)(item->ItemId, monster->Id);
}

void UIUseItemWindow::OnItemUsed(int itemId, int leftoverNum, int monsterId) {
  m_itemDetail->SetItem(itemId, leftoverNum);
  UIFieldMonsterBoxIcon* icon = m_monsterIcons.Find(monsterId);
  // The answer may concern a monster that is not listed. The count above is updated all the same,
  // but there is no effect or sound.
  if (!icon) return;
  PlayEffect(icon->GetNode());
  PlaySE(Define::Sound::HpRecovery);
}

void UIUseItemWindow::PlayEffect(Node* icon) {
  // No effect is created while the window closes, because Close() has already run
  // AllDeleteEffect() by then and nothing would clear up a late one.
  auto* effect = m_healEffectPrafab && !IsClosing() ? m_healEffectPrafab->Instantiate<GenericEffect>(icon) : nullptr;
  if (!effect) return;
  effect->OnFinish += [](Effect* finished) { finished->GetNode()->Destroy(); };
  // Finished effects destroy their own nodes and leave empty references behind; dropping these
  // keeps the list from growing with every heal.
  std::erase_if(m_healEffectList, [](const Ref<Node>& node) { return !node; });
  m_healEffectList.emplace_back(effect->GetNode());
  effect->PlayShuriken();
}

void UIUseItemWindow::AllDeleteEffect() {
  // The list is emptied before the first node is destroyed. Effects that have already finished
  // show up as empty references and are skipped.
  for (const Ref<Node>& effect : std::exchange(m_healEffectList, {})) {
    if (effect) effect->Destroy();
  }
}

}  // namespace fk
