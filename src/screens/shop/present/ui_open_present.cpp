/*
 * Plays the opening of a single treasure box or egg and shows what was inside. UIOpenPresent picks
 * the content object for the kind and steps through its states: Initializing lasts until the
 * content's Init() reports back, Opening until its PlayAnimation() does, and Result waits for the
 * OK button. Both reports arrive through ChangeNextState(). The contents keep the shared skeletons
 * once loaded, so later openings start sooner.
 */
#include "screens/shop/present/ui_open_present.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/widgets/ui_utility.h"
#include "engine/particles/particle_emitter.h"
#include "screens/shop/present/present_icon.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {
namespace {

constexpr char kLightBundle[] = "treasure_box_light", kLightAsset[] = "Treasurebox_light_SkeletonData";
constexpr char kTreasureBoxBundle[] = "treasure_box_512", kTreasureBoxAsset[] = "Treasurebox_SkeletonData";
constexpr char kEggBundle[] = "egg_512", kEggAsset[] = "egg_SkeletonData";
constexpr char kStarsBundle[] = "stars", kStarsAsset[] = "stars";

void Show(RigModel* model, bool isShown) { model->GetNode()->SetActive(isShown); }

}  // namespace

Routine UIOpenPresentContent::LoadSkeletonData(std::string abName, std::string assetName,
                                               Callback<void(SkeletonDataPtr)> onComplete) {
  // Shared between this routine and the load callback, so that the callback has a valid place to
  // write to whenever it runs.
  const auto data = std::make_shared<SkeletonDataPtr>();
  AssetBundleManager::LoadAsset<SkeletonData>(abName, assetName,
                                              Unowned([data](SkeletonDataPtr loaded) { *data = std::move(loaded); }));
  // onComplete runs only once data that is not null has arrived, so callers needn't test for null.
  co_await Until([data] { return *data != nullptr; });
  onComplete(*data);
}

FK_COMPONENT(UIOpenPresentEgg, Component) {
  FK_FIELDS(m_presentLabel, m_lightEffectModel, m_eggModel, m_monsterModel, m_openAnimDuration, m_flashDuration,
            m_fadeOutDuration);
}

void UIOpenPresentEgg::Init(const ReceivePresentInfo& info, Action onComplete) {
  m_presentInfo = info;
  m_presentLabel->SetText("");
  // The models may still show an earlier egg, so they are hidden before the loading starts.
  for (RigModel* model : {m_eggModel.Get(), m_lightEffectModel.Get(), m_monsterModel.Get()}) Show(model, false);
  StartRoutine(InitCoroutine(std::move(onComplete)));
}

Routine UIOpenPresentEgg::InitCoroutine(Action onComplete) {
  if (!m_lightEffectSkeleton) {
    co_await LoadSkeletonData(kLightBundle, kLightAsset,
                              Bind(this, [this](SkeletonDataPtr data) { m_lightEffectSkeleton = std::move(data); }));
  }
  if (!m_eggSkeleton) {
    co_await LoadSkeletonData(kEggBundle, kEggAsset,
                              Bind(this, [this](SkeletonDataPtr data) { m_eggSkeleton = std::move(data); }));
  }
  // An egg without a species hatches into nothing that can be shown.
  const auto monsterSkeleton = std::make_shared<SkeletonDataPtr>();
  // Unlike the egg and the light, the monster's skeleton differs between presents, so it is loaded
  // on each Init(). A ModelName of "abc" gives the bundle "abc_1024" and the asset
  // "abc_SkeletonData".
  if (const auto& monster = m_presentInfo.MonsterData) {
    co_await LoadSkeletonData(monster->ModelName + "_1024", monster->ModelName + "_SkeletonData",
                              Unowned([monsterSkeleton](SkeletonDataPtr data) { *monsterSkeleton = std::move(data); }));
  }
  m_eggModel->Init(m_eggSkeleton);
  Show(m_eggModel, true);
  m_lightEffectModel->Init(m_lightEffectSkeleton);
  // The skeleton is null for an egg without monster data; PlayAnimationCoroutine() asks IsInit()
  // before it shows the model.
  m_monsterModel->Init(*monsterSkeleton);
  onComplete();
}

void UIOpenPresentEgg::PlayAnimation(Action onComplete) { StartRoutine(PlayAnimationCoroutine(std::move(onComplete))); }

Routine UIOpenPresentEgg::PlayAnimationCoroutine(Action onComplete) {
  m_eggModel->PlayAnimation("open", false);
  co_await Seconds(m_openAnimDuration);

  // The light comes up over the opened egg, and the egg is exchanged for the monster once the
  // flash time is over.
  Show(m_lightEffectModel, true);
  m_lightEffectModel->AddAnimation("roop", true);
  // The colour is set back because the fade at the end of an earlier opening acted on this same
  // model.
  m_lightEffectModel->SetColor(Color::White());
  TweenUtility::BeginAllTween(m_lightEffectModel->GetNode());
  co_await Seconds(m_flashDuration);

  Show(m_eggModel, false);
  const bool hasMonster = m_monsterModel->IsInit();
  Show(m_monsterModel, hasMonster);
  m_monsterModel->AddAnimation("idle", true);
  m_lightEffectModel->Fade(m_fadeOutDuration);
  co_await Seconds(m_fadeOutDuration);

  if (hasMonster) {
    m_monsterModel->PlayAnimation("attack", false);
    // Queued behind the attack, so that the monster returns to its idle loop afterwards.
    m_monsterModel->AddAnimation("idle", true);
  }
  // The name is held back until the monster has appeared, so the label doesn't give away the
  // contents.
  m_presentLabel->SetText(Label::Escape(m_presentInfo.Name));
  onComplete();
}

FK_COMPONENT(UIOpenPresentTreasure, Component) {
  FK_FIELDS(m_openTreasureEffectParent, m_lightEffectModel, m_presentLabel, m_treasureBoxModel, m_openAnimDuration,
            m_iconPrefab, m_iconRoot, m_iconHeight, m_iconWidth, m_iconDepth);
}

void UIOpenPresentTreasure::Init(const ReceivePresentInfo& info, Action onComplete) {
  m_presentInfo = info;
  m_iconRoot->SetActive(false);
  m_presentLabel->SetText("");
  StartRoutine(InitCoroutine(std::move(onComplete)));
}

void UIOpenPresentTreasure::SetIcon() {
  if (!m_icon) m_icon = CreatePresentIcon(*m_iconPrefab, m_iconRoot, m_iconHeight, m_iconWidth, m_iconDepth, false);
  ShowOpenedPresent(*m_icon, m_presentInfo);
}

Routine UIOpenPresentTreasure::InitCoroutine(Action onComplete) {
  // The icon can be set before the loading because its root stays inactive until PlayAnimation().
  SetIcon();
  if (!m_effect) {
    Result<TemplatePtr> stars;
    AssetBundleManager::LoadAsset<Template>(kStarsBundle, kStarsAsset, stars.Setter());
    // The stars are optional: if the load yields null the opening goes on without them. Once
    // created, the effect is reused and its emitters are played again.
    if (const TemplatePtr effect = co_await stars) m_effect = effect->Instantiate(m_openTreasureEffectParent);
  }
  if (!m_lightEffectSkeleton) {
    co_await LoadSkeletonData(kLightBundle, kLightAsset,
                              Bind(this, [this](SkeletonDataPtr data) { m_lightEffectSkeleton = std::move(data); }));
  }
  if (!m_treasureBoxSkeleton) {
    co_await LoadSkeletonData(kTreasureBoxBundle, kTreasureBoxAsset,
                              Bind(this, [this](SkeletonDataPtr data) { m_treasureBoxSkeleton = std::move(data); }));
  }
  m_lightEffectModel->Init(m_lightEffectSkeleton);
  m_treasureBoxModel->Init(m_treasureBoxSkeleton);
  onComplete();
}

void UIOpenPresentTreasure::PlayAnimation(Action onComplete) {
  m_iconRoot->SetActive(true);
  m_treasureBoxModel->PlayAnimation("open", false);
  if (m_effect) {
    for (ParticleEmitter* emitter : m_effect->GetAllInChildren<ParticleEmitter>()) emitter->Play();
  }
  TweenUtility::BeginAllTween(m_iconRoot, m_openAnimDuration);
  // The delay equals the tween's duration, so the label, for instance "Potion x 3", appears when
  // the icon has finished opening. The Result state follows from onComplete().
  Timer::After(this, m_openAnimDuration, [this, onComplete] {
    m_presentLabel->SetText(Format("{0} x {1}", Label::Escape(m_presentInfo.Name), m_presentInfo.Num));
    onComplete();
  });
}

FK_COMPONENT(UIOpenPresent, UIBase) {
  FK_FIELDS(m_okButton, m_skipButton, m_openContentTreasure, m_openContentEgg);
  FK_HANDLERS(OnClickOk, OnClickSkip);
}

void UIOpenPresent::Open(const ReceivePresentInfo& info, Action onFinish) {
  UIBase::Open();
  OnClosedAction += std::move(onFinish);
  m_presentInfo = info;
  // The content must be chosen before the state changes, since Initializing calls Init() on it.
  SetOpenContent();
  ChangeState(AnimationState::Initializing);
}

void UIOpenPresent::SetOpenContent() {
  const bool isEgg = m_presentInfo.Kind == ApiDefine::PresentKind::Egg;
  const bool isTreasure = m_presentInfo.Kind == ApiDefine::PresentKind::TreasureBox;
  m_openContentEgg->GetNode()->SetActive(isEgg);
  m_openContentTreasure->GetNode()->SetActive(isTreasure);
  // A kind that is neither egg nor treasure box has no content. The window then stays in
  // Initializing, where nothing calls ChangeNextState().
  m_openPresentContent = isEgg        ? static_cast<UIOpenPresentContent*>(m_openContentEgg)
                         : isTreasure ? static_cast<UIOpenPresentContent*>(m_openContentTreasure)
                                      : nullptr;
}

void UIOpenPresent::ChangeNextState() {
  // Adds 1 to the state's value, so the states run in the order of their values. Result is the
  // exception and leads to None.
  ChangeState(m_animationState == AnimationState::Result ? AnimationState::None
                                                         : AnimationState{static_cast<int>(m_animationState) + 1});
}

void UIOpenPresent::ChangeState(AnimationState state) {
  // Stored before the switch, because OpenWaiting calls ChangeNextState() from inside it, and that
  // works out the next state from this field.
  m_animationState = state;
  switch (state) {
    case AnimationState::Initializing:
      m_okButton->SetActive(false);
      m_skipButton->SetActive(true);
      if (m_openPresentContent) m_openPresentContent->Init(m_presentInfo, Bind(this, &UIOpenPresent::ChangeNextState));
      return;
    case AnimationState::OpenWaiting: m_okButton->SetActive(true); return ChangeNextState();
    case AnimationState::Opening:
      m_okButton->SetActive(false);
      m_openPresentContent->PlayAnimation(Bind(this, &UIOpenPresent::ChangeNextState));
      return;
    case AnimationState::Result:
      m_skipButton->SetActive(false);
      m_okButton->SetActive(true);
      return;
    case AnimationState::None: return;
  }
}

void UIOpenPresent::OnClickOk() {
  // The same button closes the window in Result and moves to the next state in any other.
  if (m_animationState == AnimationState::Result) return Close();
  ChangeNextState();
}

}  // namespace fk
