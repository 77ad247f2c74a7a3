/*
 * Runs the box of monsters shown with the field: it keeps the icons in step with the models, turns
 * presses into the selected monster, and opens the item, list and result windows. While enabled it
 * listens to model, sort and field events, and nearly all of these lead to UpdateList, which
 * refills the icon pool. The selection itself lives in MonsterModel, and the icons only mirror it.
 * Leaving the field goes from a question to a request for the result, then to the result window
 * and the home scene.
 */
#include "screens/monster/field_box/ui_field_monster_box.h"

#include "app/state/game_state_mgr.h"
#include "battle/client/battle_server_connection.h"
#include "battle/client/battle_server_mgr.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/scene/event_manager.h"
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "model/monster/monster_model.h"
#include "screens/home/field/ui_field_result.h"
#include "screens/monster/field_box/ui_monster_limit_msg_toast.h"
#include "screens/monster/sort/ui_favorite_selecter.h"
#include "screens/monster/status/ui_monster_status.h"
#include "screens/shop/item_use/ui_item_list_window.h"
#include "screens/shop/item_use/ui_use_item_window.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/icons/ui_field_monster_box_icon.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

namespace {

constexpr float kToastFadeInSeconds = 0.25f;
constexpr float kToastWaitSeconds = 1.5f;
constexpr float kToastFadeOutSeconds = 0.7f;

}  // namespace

FK_COMPONENT(UIFieldMonsterBox, UIBase) {
  FK_FIELDS(m_iconPrefab, m_iconGrid, m_iconScrollView, m_favoriteSelecter, m_notExistMessageObj, m_monsterLimitToast);
  FK_HANDLERS(OnClickRecovery, OnClickMonsterList, OnClickHomeBtn);
}

void UIFieldMonsterBox::OnEnable() {
  // Takes whatever arguments an event passes, so one handler serves them all. It keeps the scroll
  // position, since these changes can come while the player is scrolling.
  const auto refresh = Bind(&m_subscriptions, [this](const auto&...) { UpdateList(false); });
  const auto monsters = MonsterModel::GetModel();
  monsters->OnChange += refresh;
  monsters->OnPlacementMonster += refresh;
  monsters->OnChangeFavorite += refresh;
  monsters->OnBattleMonster += refresh;
  EventManager::instance()->OnRefreshMonsterBox += refresh;
  ItemModel::GetModel()->OnBattleServerUseItem += refresh;
  ItemModel::GetModel()->OnUseItem += refresh;
  SortConfig::instance()->OnChangeMonsterListConfig += refresh;
  // A change of selection only moves the mark between two icons, without a refill.
  monsters->OnChangeSelectedMonster += Bind(&m_subscriptions, [this](const auto& previous, const auto& selected) {
    m_icons.MoveSelection(previous, selected);
  });
  m_favoriteSelecter->OnChangeFavoriteType += Bind(&m_subscriptions, [this](ApiDefine::FavoriteType) {
    // The selected monster may not pass the new filter, so the selection is dropped before the
    // list is filled again from the top.
    MonsterModel::GetModel()->SetSelectedMonster(nullptr);
    UpdateList(true);
  });
}

void UIFieldMonsterBox::OnDisable() {
  UIBase::OnDisable();
  // The handlers added in OnEnable are tied to this lifetime. Renewing it ends them, so that
  // enabling again does not leave two of each.
  m_subscriptions.Renew();
}

void UIFieldMonsterBox::Open() {
  UIBase::Open();
  UpdateList(true);
}

void UIFieldMonsterBox::UpdateList(bool isResetPosition) {
  const MonsterModelInfoList monsters = GetDispMonsters();
  // The pool runs this once for each icon it makes, so the handlers do not pile up over refills.
  const auto wire = [this](UIFieldMonsterBoxIcon& icon) {
    icon.OnPress += Bind(this, &UIFieldMonsterBox::OnPressMonster);
    icon.OnLongPress += [](UIFieldMonsterBoxIcon* pressed) {
      // Under a lesson's mask the status could never be closed.
      if (!BattleServerMgr::isTutorial()) UIMonsterStatus::Show(pressed->MonsterInfo());
    };
  };
  const auto show = [](UIFieldMonsterBoxIcon& icon, const MonsterModelInfoPtr& monster) {
    icon.SetIcon(monster, UserModel::GetModel()->Self()->InfluenceId);
  };
  m_icons.Fill(*m_iconPrefab, *m_iconGrid, monsters, wire, show);
  // A refill can put the selected monster on another icon, so the mark is set again. If the filter
  // hides that monster, nothing is marked.
  m_icons.MoveSelection(nullptr, MonsterModel::GetModel()->SelectedMonster());
  if (isResetPosition) m_iconScrollView->ResetPosition();
  m_notExistMessageObj->SetActive(monsters.empty());
}

MonsterModelInfoList UIFieldMonsterBox::GetDispMonsters() const {
  const ApiDefine::FavoriteType mark = m_favoriteSelecter->CurrentFavoriteType();
  return InListOrder(MonsterModel::GetModel()->MonsterDic().Where([mark](const MonsterModelInfo& monster) {
    // None stands for no filter and lets all monsters through.
    return mark == ApiDefine::FavoriteType::None || monster.FavoriteType == mark;
  }));
}

void UIFieldMonsterBox::OnPressMonster(UIFieldMonsterBoxIcon* icon) {
  const FieldMonsterViewPanel* field = FieldMonsterViewPanel::instance();
  // Checked before the selection is touched: with the block full, a press only shows the notice,
  // even on the monster already selected.
  if (field->IsBlockFull()) {
    return m_monsterLimitToast->Display(kToastFadeInSeconds, kToastWaitSeconds, kToastFadeOutSeconds);
  }
  const auto monsters = MonsterModel::GetModel();
  const MonsterModelInfoPtr monster = icon->MonsterInfo();
  // Pressing the selected monster again clears the selection, and so does pressing one that is
  // already on the field or still recovering, as neither can be chosen for placing.
  const bool deselects =
      monster == monsters->SelectedMonster() || field->GetMonsterForId(monster->Id) || monster->IsRecovering();
  monsters->SetSelectedMonster(deselects ? nullptr : monster);
}

void UIFieldMonsterBox::ViewItemListWindow() {
  const auto open = [this](UIUseItemListWindow* list) {
    if (!list) return;
    // Choosing an item leads to ViewUserItemWindow, whose back button calls this method again, so
    // the player can go round between the two windows.
    list->OnSelect += Bind(this, [this](const ItemData& item) { StartRoutine(ViewUserItemWindow(item)); });
    list->Open();
  };
  // The list window is created only after the item list has been answered.
  ItemModel::GetModel()->RequestItemList(Bind(this, [this, open](const auto&) {
    UIManager::CreateUI<UIUseItemListWindow>(ResourceId::UseItemListWindow, Bind(this, open));
  }));
}

// The item is taken by value because the routine is suspended twice, and a reference from the
// list's event might not last that long.
Routine UIFieldMonsterBox::ViewUserItemWindow(ItemData itemData) {
  Flag listed;
  MonsterModel::GetModel()->RequestMonsterList(listed.Setter());
  // The monster list is fetched anew before the item window is created.
  co_await listed;
  const Ref<UIUseItemWindow> window = co_await UIManager::CreateUI<UIUseItemWindow>(ResourceId::UseItemWindow);
  if (!window) co_return;
  window->OnBack += Bind(this, &UIFieldMonsterBox::ViewItemListWindow);
  window->Open(itemData);
}

void UIFieldMonsterBox::OnClickMonsterList() {
  UIManager::CreateUI(ResourceId::MonsterList, [](UIBase* list) {
    if (!list) return;
    // Bound to the EventManager and not to this box. The refresh it dispatches is one that
    // OnEnable listens for.
    list->OnCloseAction += Bind(EventManager::instance(), &EventManager::DispatchRefreshMonsterBox);
    list->Open();
  });
}

// Whatever the answer, the result is listened for only from the yes on, so a "no" leaves the field as it is. Once the
// result is asked for, a connection never asks again, so the question is not put again while it is on its way: a "no"
// then would lose it, and with it the only way off the field.
void UIFieldMonsterBox::OnClickHomeBtn() {
  if (const BattleServerConnection* field = BattleServerMgr::field(); field && field->req.fieldResultQueue.IsPending())
    return;
  UIManager::CreateUI<UICommonWindow>(ResourceId::CommonWindow, Bind(this, [this](UICommonWindow* dialog) {
                                        if (!dialog) return;
                                        dialog->OpenYesNoWindow("確認", "ホームに戻りますか？",
                                                                Bind(this, &UIFieldMonsterBox::RequestFieldResult), {},
                                                                false);
                                        dialog->OnCloseAction += Bind(this, &UIFieldMonsterBox::StopAwaitingResult);
                                      }));
}

void UIFieldMonsterBox::StopAwaitingResult() {
  if (BattleServerConnection* field = BattleServerMgr::field()) field->resp.onFieldResult -= this;
}

// A connection asks for the result only once.
void UIFieldMonsterBox::RequestFieldResult() {
  BattleServerConnection* field = BattleServerMgr::field();
  if (!field) return;
  // Removing first keeps one handler at most, however many times the player says yes.
  field->resp.onFieldResult -= this;
  field->resp.onFieldResult += Bind(this, &UIFieldMonsterBox::OnFieldResult);
  // A request already on its way is not repeated; the handler just added receives its answer.
  if (!field->req.fieldResultQueue.IsPending()) field->req.RequestFieldResult();
}

void UIFieldMonsterBox::OnFieldResult(const FieldResultResponse& resp) {
  // The response is copied here, before the disconnect below, because the result window is created
  // later and needs it then.
  const auto open = [resp](UIFieldResult* result) {
    if (!result) return;
    // The change to the home scene is left to the result window, which is handed it as a callback.
    result->Init(resp, [] { GameStateMgr::instance()->ChangeScene(Define::Scene::HOME); });
    result->Open();
  };
  BattleServerMgr::DisconnectField();
  UIManager::CreateUI<UIFieldResult>(ResourceId::FieldResultWindow, Bind(this, open));
}

}  // namespace fk
