#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <ranges>

#include "app/state/game_state_mgr.h"
#include "bench/frame_meter.h"
#include "engine/api.h"
#include "field/monsters/field_monster_view_panel.h"
#include "model/account/user_model.h"
#include "model/monster/monster_model.h"
#include "server/battle/battlefield.h"
#include "server/state/new_accounts.h"
#include "server/state/world.h"
#include "tools/drive/field_player.h"
#include "tools/drive/finger.h"
#include "tools/drive/sample_windows.h"
#include "tools/drive/scenario.h"
#include "tools/drive/screen.h"
#include "tools/drive/sign_in.h"
#include "ui/framework/windows/ui_manager.h"

// The real client against a fresh local server, each frame timed by a FrameMeter.
namespace fk {
namespace {

const std::filesystem::path kScenarios = std::filesystem::path(FIELDKIN_SOURCE_DIR) / "tests/scenarios";

drive::PlaygroundOptions Options() { return {.outDir = std::filesystem::temp_directory_path()}; }

void Play(drive::Playground& play, std::string_view steps) { drive::PlayText(play, steps, kScenarios / "bench"); }

// The block in the middle of the veteran's home area, which enter_field.steps enters.
constexpr int kHomeBlock = 12;
// So many blocks cleared bring the most wild monsters.
constexpr int kBlocksCleared = 15;
constexpr int kWildMonsters = 8;
// The veteran's monsters along the bottom, another player's along the top, and the wild ones in between.
constexpr CellId kOwnCells[] = {56, 57, 58, 59, 60, 61, 62, 49, 55, 42};
constexpr CellId kRivalCells[] = {0, 1, 2, 3, 4, 5, 6, 7, 13, 14};
constexpr size_t kStart = std::size(kOwnCells) + std::size(kRivalCells) + kWildMonsters;
// They fall as they fight: the frames are timed while there are at least so many.
constexpr size_t kCrowd = 20;

void PlaceOnBlock(server::World& world, server::Battlefield& field, const std::string& blockId, int playerId,
                  std::span<const CellId> cells) {
  std::vector<server::Monster> monsters = world.monsters.OwnedBy(playerId);
  std::ranges::stable_sort(monsters, std::greater(), &server::Monster::Level);
  for (size_t i = 0; i < cells.size(); ++i) {
    const MonsterPlacementResponse placed = field.Place({.Userid = static_cast<uint32_t>(playerId),
                                                         .Blockid = blockId,
                                                         .Monsterid = static_cast<uint32_t>(monsters.at(i).id),
                                                         .Cellid = cells[i]});
    if (placed.Status != eMonsterPlacementStatus::ePLACEMENT_SUCCESS) throw drive::Failure("a placement was refused");
  }
}

// What the veteran finds on its home block: its own monsters and another player's, left there on earlier visits, and
// as many wild ones as the server sends to a player who has cleared many blocks.
std::string Crowd(server::World& world, const std::string& userCode) {
  return world.Transact([&] {
    const int self = world.players.FindByCode(userCode).value().id;
    const server::GridArea home = server::GridArea::FromId(world.players.Find(self).value().areaId).value();
    for (const server::GridBlock& block : home.Neighbour(1, 0).Blocks() | std::views::take(kBlocksCleared)) {
      world.CompleteBlock(block, self);
    }
    const server::GridBlock block = home.Blocks().at(kHomeBlock);
    server::Battlefield field(world, block);
    PlaceOnBlock(world, field, block.Id(), self, kOwnCells);
    const std::string rival = server::CreateVeteranAccount(world, "Rival", 2);
    PlaceOnBlock(world, field, block.Id(), world.players.FindByCode(rival).value().id, kRivalCells);
    return block.Id();
  });
}

size_t MonstersOnField() { return FieldMonsterViewPanel::instance()->monsterViewList.size(); }

// A crowded block: the player sends its own monsters against the wild ones, which this client moves, and against the
// other player's. The frames are timed while at least 20 are still standing, for at most that much game time.
void CrowdedField(benchmark::State& state) {
  constexpr double kSeconds = 30;
  constexpr double kAnswerSeconds = 0.3;
  drive::Playground play(Options());
  Play(play, "account veteran");
  const std::string blockId = Crowd(play.Server().GetWorld(), play.userCode);
  Play(play, "include sign_in.steps\ninclude enter_field.steps\nwait owner\nwait wild");
  if (UserModel::GetModel()->PlayingBlockId() != blockId) throw drive::Failure("the veteran went to another block");
  play.RunUntil([] { return MonstersOnField() == kStart; }, "the crowd");

  for (auto _ : state) {
    size_t fewest = MonstersOnField();
    const FrameMeter meter(play);
    for (const double end = Time::Real() + kSeconds; Time::Real() < end && MonstersOnField() >= kCrowd;) {
      fewest = std::min(fewest, MonstersOnField());
      if (const drive::Path path = drive::PlanAnotherAttack(); !path.empty()) {
        drive::DrawRoute(play, path);
        drive::FingerUp(play);
      }
      play.RunSeconds(kAnswerSeconds);
    }
    meter.Report(state);
    state.counters["monsters_min"] = static_cast<double>(fewest);
  }
}
BENCHMARK(CrowdedField)->Iterations(1)->Unit(benchmark::kMillisecond);

// Made and opened inside a frame, as a tap's handler does.
Routine OpenInFrame(ResourceId id, std::shared_ptr<Ref<UIBase>> opened) {
  co_await NextFrame();
  const Ref<UIBase> window = co_await UIManager::CreateUI<UIBase>(id);
  if (!window) co_return;
  drive::GiveSampleState(window.Get());
  window->Open();
  *opened = window;
}

// Each window of the table, the first time it opens: from the request until it has stood open for a moment.
void OpenEveryWindow(benchmark::State& state) {
  constexpr double kOpenSeconds = 0.5;
  drive::Playground play(Options());
  drive::SignInWithoutScene(play);

  for (auto _ : state) {
    double worst = 0;
    std::string worstWindow;
    const FrameMeter meter(play);
    for (const ResourceLoadSetting& row : WindowTable()) {
      drive::PrepareSampleState(play, row.id);
      const size_t first = meter.Frames();
      const auto opened = std::make_shared<Ref<UIBase>>();
      Dispatcher::StartUnowned(OpenInFrame(row.id, opened));
      play.RunUntil([&] { return *opened && !(*opened)->IsOpening(); }, EnumName(row.id) + " to open");
      play.RunSeconds(kOpenSeconds);
      if (const double work = meter.WorstWorkSince(first); work > worst) {
        worst = work;
        worstWindow = EnumName(row.id);
      }
      const Ref<UIBase> window = *opened;
      if (window && !window->IsClosed()) window->Close();
      play.RunUntil([&] { return !window || !window->GetNode()->IsActiveSelf(); }, EnumName(row.id) + " to close");
    }
    meter.Report(state);
    state.SetLabel(fmt::format("slowest: {} {:.1f} ms", worstWindow, worst));
  }
}
BENCHMARK(OpenEveryWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// The player's box at its largest, full of monsters of every kind.
constexpr int kLargestBox = 300;

void FillBox(server::World& world, const std::string& userCode) {
  constexpr int kHighestLevel = 30;
  world.Transact([&] {
    server::Player player = world.players.FindByCode(userCode).value();
    player.monsterBox = kLargestBox;
    world.players.Save(player);
    auto species = world.masters.species.begin();
    for (int count = world.monsters.Count(player.id); count < kLargestBox; ++count) {
      world.monsters.Create(player.id, species->first, 1 + count % kHighestLevel);
      if (++species == world.masters.species.end()) species = world.masters.species.begin();
    }
  });
}

// The monster list opens on a box of 300, which is then scrolled to its end and back, a finger's drag at a time.
void ScrollMonsterBox(benchmark::State& state) {
  constexpr int kDrags = 16;
  drive::Playground play(Options());
  drive::SignInWithoutScene(play);
  FillBox(play.Server().GetWorld(), play.userCode);
  const Flag listed;
  MonsterModel::GetModel()->RequestMonsterList(listed.Setter());
  play.RunUntil([&] { return listed.IsSet(); }, "the full box");
  GameStateMgr::instance()->ChangeScene(Define::Scene::MONSTER);
  Play(play, "wait scene MonsterScene\nwait window MonsterMenuWindow");

  for (auto _ : state) {
    const FrameMeter meter(play);
    Play(play, "tap MonsterMenuWindow/List\nwait window MonsterList2\nwait node MonsterList2/Icon0");
    if (MonsterModel::GetModel()->MonsterDic().Values().size() != static_cast<size_t>(kLargestBox))
      throw drive::Failure("the box is not full");
    // Across the middle two thirds of the list.
    const Rect list = drive::ScreenRect(*drive::FindActive("MonsterList2/Scroll").at(0));
    const Vec2 low(list.Center().x, list.bottom + list.Height() / 6),
        high(list.Center().x, list.top - list.Height() / 6);
    for (const auto& [from, to] : {std::pair(low, high), std::pair(high, low)}) {
      for (int drag = 0; drag < kDrags; ++drag) {
        drive::FingerDown(play, from);
        drive::FingerMove(play, to);
        drive::FingerUp(play);
      }
      play.RunSeconds(1);
    }
    meter.Report(state);
  }
}
BENCHMARK(ScrollMonsterBox)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fk
