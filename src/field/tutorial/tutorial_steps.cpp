/*
 * Carries out the common lesson steps: masking, waiting, explaining, pointing, saving progress and
 * changing scene. Begin starts a step's work, and the step ends through SetDone, called from
 * Begin, from Update or from a callback bound to the step; the pointing step alone is always done.
 * The mask is shared by all of them and outlives the step that put it up, so it stays until some
 * step or the dialog uncovers it.
 */
#include "field/tutorial/tutorial_steps.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/state/game_state_mgr.h"
#include "app/util/text_forms.h"
#include "app/widgets/widget_extensions.h"
#include "field/tutorial/ui_tutorial_dialog.h"
#include "model/account/user_model.h"
#include "ui/framework/input/input_helper.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

constexpr int kLessonTexts = 10000;
constexpr char kPictureBundle[] = "ui_tutorial_dialog";

}  // namespace

FilterMaskTutorialState::FilterMaskTutorialState(Vec2 origin, Vec2 size, bool isInvisible, bool isWait)
    : m_isInvisible(isInvisible), m_isWait(isWait), m_cutHole(Unowned([=](FilterTutorialMask& mask) {
        mask.CreateArea(WidgetExtensions::ToRatePos(origin), WidgetExtensions::ToRateSize(size));
      })) {}

FilterMaskTutorialState::FilterMaskTutorialState(CellId cellId, uint32_t cellSize, bool isInvisible, bool isWait)
    : m_isInvisible(isInvisible),
      m_isWait(isWait),
      m_cutHole(Unowned([=](FilterTutorialMask& mask) { mask.CreateAreaAtCell(cellId, cellSize); })) {}

void FilterMaskTutorialState::Begin() {
  if (!m_isAllScreen) return FilterTutorialMask::Uncover();
  FilterTutorialMask::Cover(m_isInvisible, m_cutHole);
  if (!m_isWait) return;
  InputHelper::instance()->OnClick += Bind(this, [this] {
    // The handler takes itself off at the first click, so later clicks no longer reach this step.
    InputHelper::instance()->OnClick -= this;
    SetDone();
  });
}

void FilterMaskTutorialState::Update() {
  // Without waiting, the step ends in its first Update, while the mask it put up remains.
  if (!m_isWait) SetDone();
}

void ClearFilterTutorialState::Begin() {
  FilterTutorialMask::Uncover();
  SetDone();
}

void WaitIntervalTutorialState::Begin() {
  FilterTutorialMask::Cover(true);
  // Begin can run again when the runner goes back, and a timer left from the earlier run would end
  // the step too soon.
  m_timer.Stop();
  m_timer = Timer::After(this, m_interval, [this] {
    SetDone();
    FilterTutorialMask::Uncover();
  });
}

void WaitForWindowTutorialState::Update() {
  const UIBase* window = UIManager::GetCacheUI(m_wndResourceId);
  // A window that was never created counts as closed, but not as open.
  if (m_mode == Mode::OPEN ? window && window->IsOpend() : !window || window->IsClosed()) SetDone();
}

void WaitForNaviTutorialState::Begin() { FilterTutorialMask::Cover(true); }

void WaitForNaviTutorialState::Update() {
  const auto* navi = UIManager::GetCacheUI<INaviDisplay>(ResourceId::Navi);
  // A map window that does not exist yet just means more waiting, with the mask still up.
  if (!navi || !navi->isDisplayComplete()) return;
  SetDone();
  FilterTutorialMask::Uncover();
}

void DialogTutorialState::Begin() {
  FilterTutorialMask::Cover(false);
  Dispatcher::Start(this, Show());
}

Routine DialogTutorialState::Show() {
  const Ref<UITutorialDialog> dialog = co_await UIManager::CreateUI<UITutorialDialog>(ResourceId::TutorialDialog);
  const TutorialDialogSettings* found = dialog ? dialog->FindSettings(m_tutorialId) : nullptr;
  if (!found) co_return GiveUp("ダイアログ＃" + EnumName(m_tutorialId) + "が定義されていない!");
  // The entry is copied because the pointer leads into the dialog's own list, and the coroutine is
  // suspended below while the picture loads.
  const TutorialDialogSettings entry = *found;
  if (entry.imgKey < 1) co_return GiveUp("テクスチャーが指定されていません");

  Result<TexturePtr> loading;
  // An imgKey of 3 asks for tutorial_image_03, and 12 for tutorial_image_12.
  AssetBundleManager::LoadAsset<Texture>(kPictureBundle, fmt::format("tutorial_image_{:02}", entry.imgKey),
                                         loading.Setter());
  const TexturePtr picture = co_await loading;
  if (!picture) co_return GiveUp("テクスチャーがロードされなかった");

  dialog->SetImage(picture);
  dialog->SetText(MasterText(kLessonTexts, entry.textKey));
  // The close action is set before the dialog opens, since the OK handler calls it without a check
  // and only then closes the dialog, which uncovers the mask.
  dialog->SetOnCloseAction(Bind(this, [this] { SetDone(); }));
  dialog->Open();
}

// Uncovers the mask that Begin put up and ends the step, so a broken dialog does not hold up the
// lesson.
void DialogTutorialState::GiveUp(const std::string& error) {
  Logger::Error(error);
  FilterTutorialMask::Uncover();
  SetDone();
}

void TouchAssistIconTutorialState::Begin() {
  std::vector<Vec2> path;
  // Each constructor fills at most one of the two lists, so the path holds either points or cells;
  // with neither it is empty, which suits only NONE.
  for (const Vec2& point : m_movePath) path.push_back(WidgetExtensions::ToRatePos(point));
  for (const CellId cell : m_cellIds) path.push_back(CellRatePosition(cell));
  TouchHelperIconMgr::instance()->Play(m_mode, path, m_duration);
  if (!path.empty()) Log::Info("指反転位置Begin : " + MonoExtensions::ToShortString(path.front()));
}

void UpdateTutorialState::Begin() {
  // The runner stays on this step until the success reply arrives.
  UserModel::GetModel()->RequestTutorialUpdate(m_nextTutorialId,
                                               Bind(this, [this](const ResponseTutorialUpdateData&) { SetDone(); }));
}

void ChangeSceneTutorialState::Begin() {
  // Marked done first, because changing the scene can lead to OnExit, which ends the steps, this
  // one included.
  SetDone();
  GameStateMgr::instance()->ChangeTutorialScene();
  InputHelper::instance()->Reset();
}

}  // namespace fk
