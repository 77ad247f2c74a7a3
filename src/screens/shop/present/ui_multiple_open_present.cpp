/*
 * Opens a batch of boxes and eggs in a grid. Open() keeps the entries that can be opened and
 * starts OpenCoroutine(), which prepares one pooled item per entry, shows them together and then
 * plays them in turn. Each item loads its own skeletons in Init() and keeps them, as it keeps its
 * icon, for later batches. Init() must have finished before PlayAnimation() is called, since it
 * sets up the model.
 */
#include "screens/shop/present/ui_multiple_open_present.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/widgets/ui_utility.h"
#include "screens/shop/present/present_icon.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {
namespace {

constexpr char kTreasureBoxBundle[] = "treasure_box_256", kTreasureBoxAsset[] = "Treasurebox_SkeletonData";
constexpr char kEggBundle[] = "egg_256", kEggAsset[] = "egg_SkeletonData";

// Waits for as long as the data has not arrived.
Result<SkeletonDataPtr> LoadSkeleton(const std::string& bundle, std::string asset) {
  Result<SkeletonDataPtr> loaded;
  AssetBundleManager::LoadAsset<SkeletonData>(bundle, std::move(asset), loaded.Setter());
  return loaded;
}

}  // namespace

FK_COMPONENT(UIMultipleOpenPresentItem, Component) {
  FK_FIELDS(m_numLabel, m_presentModel, m_openTreasureAnimDuration, m_openEggAnimDuration, m_iconPrefab, m_iconRoot,
            m_iconHeight, m_iconWidth, m_iconDepth);
}

float UIMultipleOpenPresentItem::OpenAnimDuration() const {
  // Any kind other than a treasure box takes the egg's duration, in line with Open(), which lets
  // no plain present through.
  return m_presentInfo.Kind == ApiDefine::PresentKind::TreasureBox ? m_openTreasureAnimDuration : m_openEggAnimDuration;
}

Routine UIMultipleOpenPresentItem::Init(ReceivePresentInfo info) {
  m_presentInfo = std::move(info);
  // Hidden while loading, so that the contents of an earlier batch don't show.
  Hide();
  m_numLabel->SetText(Format("x{0}", m_presentInfo.Num));
  SetIcon();
  // Both skeletons are loaded whatever the kind is, because a pooled item may hold a box now and
  // an egg next time.
  if (!m_treasureBoxSkeleton) m_treasureBoxSkeleton = co_await LoadSkeleton(kTreasureBoxBundle, kTreasureBoxAsset);
  if (!m_eggSkeleton) m_eggSkeleton = co_await LoadSkeleton(kEggBundle, kEggAsset);
  const bool isEgg = m_presentInfo.Kind == ApiDefine::PresentKind::Egg;
  m_presentModel->GetNode()->GetOrAdd<SkeletonAnimation>()->SetStartingAnimation("stay", true);
  m_presentModel->Init(isEgg ? m_eggSkeleton : m_treasureBoxSkeleton);
}

void UIMultipleOpenPresentItem::SetIcon() {
  if (!m_icon) m_icon = CreatePresentIcon(*m_iconPrefab, m_iconRoot, m_iconHeight, m_iconWidth, m_iconDepth, false);
  ShowOpenedPresent(*m_icon, m_presentInfo);
}

void UIMultipleOpenPresentItem::PlayAnimation() {
  m_presentModel->PlayAnimation("easy_open", false);
  // The root must be active before its tweens start, as Hide() has switched it off.
  m_iconRoot->SetActive(true);
  TweenUtility::BeginAllTween(m_iconRoot, OpenAnimDuration());
}

void UIMultipleOpenPresentItem::Hide() {
  m_iconRoot->SetActive(false);
  m_presentModel->GetNode()->SetActive(false);
}

void UIMultipleOpenPresentItem::Show() { m_presentModel->GetNode()->SetActive(true); }

FK_COMPONENT(UIMultipleOpenPresent, UIBase) {
  FK_FIELDS(m_presentItemPrefab, m_listGrid, m_tapButtonObj, m_skipButtonObj, m_openStartDelay, m_openInterval);
  FK_HANDLERS(OnClickSkip);
}

void UIMultipleOpenPresent::Open(const std::vector<ReceivePresentInfo>& presentInfos, Action onFinish) {
  UIBase::Open();
  OnClosedAction += std::move(onFinish);
  m_presentInfos.clear();
  for (const ReceivePresentInfo& info : presentInfos) {
    if (info.Kind != ApiDefine::PresentKind::Present) m_presentInfos.push_back(info);
  }
  m_tapButtonObj->SetActive(false);
  m_skipButtonObj->SetActive(true);
  StartRoutine(OpenCoroutine());
}

Routine UIMultipleOpenPresent::OpenCoroutine() {
  const size_t count = m_presentInfos.size();
  // The pool grows but does not shrink. After a batch of 5, a batch of 3 reuses the first three
  // items and deactivates the other two.
  while (m_itemList.size() < count) {
    auto* item = m_presentItemPrefab->Instantiate<UIMultipleOpenPresentItem>(m_listGrid->GetNode());
    m_itemList.emplace_back(item);
  }
  for (UIMultipleOpenPresentItem* item : m_itemList) item->Hide();
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    m_itemList[i]->GetNode()->SetActive(i < count);
    // Items are prepared one after another, and the batch does not appear until the last is ready.
    if (i < count) co_await m_itemList[i]->Init(m_presentInfos[i]);
  }
  m_listGrid->Reposition();
  // Pooled items beyond this opening stay hidden, so that they neither show nor play.
  const std::vector<Ref<UIMultipleOpenPresentItem>> shown(m_itemList.begin(),
                                                          m_itemList.begin() + static_cast<std::ptrdiff_t>(count));
  for (UIMultipleOpenPresentItem* item : shown) item->Show();

  co_await Seconds(m_openStartDelay);
  for (const Ref<UIMultipleOpenPresentItem>& item : shown) {
    item->PlayAnimation();
    // By default a box takes 0.6 + 0.15 = 0.75 seconds and an egg 0.7 + 0.15 = 0.85, so the next
    // item starts after the current one has opened.
    co_await Seconds(item->OpenAnimDuration() + m_openInterval);
  }
  // Reached even with nothing to open: the loops are then empty and the button appears after the
  // start delay.
  m_tapButtonObj->SetActive(true);
  m_skipButtonObj->SetActive(false);
}

}  // namespace fk
