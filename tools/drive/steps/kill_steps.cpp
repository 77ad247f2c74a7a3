#include <fmt/format.h>

#include <random>

#include "app/bundles/asset_bundle_manager.h"
#include "app/state/loading_screen.h"
#include "engine/api.h"
#include "model/storage/data_storage.h"
#include "model/storage/local_data_model.h"
#include "server/state/world.h"
#include "tools/drive/peer.h"
#include "tools/drive/scenario.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk::drive {
namespace {

// Accounts are numbered from 1 up, and none is ever removed.
int LastPlayerId(server::World& world) {
  return world.Transact([&] {
    int last = 0;
    while (world.players.Find(last + 1)) ++last;
    return last;
  });
}

// Plays the file in a process of its own on this device, which SIGKILL ends at a frame drawn from FROM to TO. Whatever
// it had on disk then is what the next client finds.
void KillDuring(StepCall& call) {
  Playground& play = call.play;
  const std::string file = call.Word();
  const auto from = static_cast<int64_t>(call.Number()), to = static_cast<int64_t>(call.Number());
  play.StopClient();
  std::seed_seq seeds{play.Options().seed, static_cast<uint64_t>(play.kills++)};
  std::mt19937_64 dice(seeds);
  const int64_t frame = std::uniform_int_distribution<int64_t>(from, to)(dice);

  play.lastPlayerBeforeKill = LastPlayerId(play.Server().GetWorld());
  Peer victim(play, std::exchange(play.nextUserCode, {}),
              {"--device", play.nextStart.dataDir, "--kill-at-frame", fmt::to_string(frame)});
  std::optional<Failure> failure;
  std::string lastFrame;
  try {
    lastFrame = victim.Play("include " + file, call.folder);
  } catch (const Failure& thrown) {
    failure = thrown;
  }
  if (victim.WasKilled()) {
    fmt::print("Killed at frame {} of {}\n", frame, file);
  } else if (failure) {
    throw *failure;
  } else {
    fmt::print("{} ended at frame {}, before frame {}\n", file, lastFrame, frame);
  }
  play.Client();
  play.userCode = LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode);
}

bool IsOpen(ResourceId id) {
  const UIBase* window = UIManager::GetCacheUI(id);
  return window && window->GetNode()->IsActiveInHierarchy() && window->IsOpend();
}

// A screen on the way from the title to the home scene, and what a new player does there.
struct Stop {
  std::function<bool()> isShown;
  std::string steps;
};

// The earlier a stop, the more it covers of the later ones.
std::vector<Stop> StopsHome(const std::string& name) {
  const auto window = [](ResourceId id) { return [id] { return IsOpen(id); }; };
  return {
      {[] { return Global<World>().SceneName() == "HomeScene" && !LoadingScreen::instance()->IsShowing(); }, ""},
      {window(ResourceId::UserPolicyWindow), "tap UserPolicyWindow/Agree"},
      {window(ResourceId::ConfirmDownloadWindow), "tap ConfirmDownloadWindow/Ok\nwait download"},
      {window(ResourceId::RegisterUserNameWindow),
       fmt::format("tap RegisterUserNameWindow/Name\ntype {}\ntap RegisterUserNameWindow/Ok", name)},
      {window(ResourceId::ConfirmSelectInfluenceWindow), "tap ConfirmSelectInfluenceWindow/Ok"},
      {window(ResourceId::SelectInfluenceWindow), "tap SelectInfluenceWindow/Blue"},
      {window(ResourceId::RegisterPositionWindow), "tap RegisterPositionWindow/Ok"},
      // Agreeing to the terms leaves the title behind the curtain.
      {[] {
         return IsOpen(ResourceId::StartScreen) && !IsOpen(ResourceId::ConnectingWindow) &&
                !LoadingScreen::instance()->IsShowing();
       },
       "wait 0.3\nwait closed ConnectingWindow\ntap StartScreen/Start"},
  };
}

void ComeHome(StepCall& call) {
  Playground& play = call.play;
  play.Client();
  const std::vector<Stop> stops = StopsHome(call.HasMore() ? call.Word() : "Robin");
  const auto shown = [&] { return std::ranges::find_if(stops, [](const Stop& stop) { return stop.isShown(); }); };
  for (auto stop = stops.end(); stop != stops.begin();) {
    play.RunUntil([&] { return shown() != stops.end(); }, "a screen on the way home");
    stop = shown();
    PlayText(play, stop->steps, call.folder / "come home");
    if (stop != stops.begin()) play.RunUntil([&] { return shown() != stop; }, "the next screen on the way home");
  }
}

void ExpectAccount(StepCall& call) {
  Playground& play = call.play;
  play.Client();
  const std::string code = LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode);
  if (code.empty()) throw Failure("the device holds no account");
  if (!play.userCode.empty() && code != play.userCode) {
    throw Failure(fmt::format("the device held {} and holds {} now", play.userCode, code));
  }
  server::World& world = play.Server().GetWorld();
  const std::optional<server::Player> held = world.Transact([&] { return world.players.FindByCode(code); });
  if (!held) throw Failure("the server knows no account " + code);
  // An account that the device made and forgot may only be one that nothing was done with.
  for (int id = play.lastPlayerBeforeKill + 1; id <= LastPlayerId(world); ++id) {
    const server::Player other = world.Transact(
        [&] { return world.players.Find(id).value(); });  // NOLINT(bugprone-unchecked-optional-access): in range
    if (id != held->id && (other.readTerms || !other.nickname.empty())) {
      throw Failure(fmt::format("the device has lost the account {} ({:?}) that it made", id, other.nickname));
    }
  }
  play.userCode = code;
}

// Bundles also come when they are first needed, so only the cache tells whether the boot download was finished.
void ExpectDownloaded(StepCall& call) {
  call.play.Client();
  const std::optional<std::vector<std::string>> missing = AssetBundleManager::GetNotCachedAssetBundleds();
  if (!missing) throw Failure("the client has no bundle manifest");
  if (!missing->empty()) throw Failure(fmt::format("the device lacks {}", fmt::join(*missing, ", ")));
  if (!MasterDataStorage::instance()->Load()) throw Failure("the device lacks the master data");
}

const StepTable kSteps{
    {"kill during", "FILE FROM TO",
     "plays the file in another client on this device, killed at a frame from FROM to TO that --seed draws; this "
     "client starts again on what it left",
     KillDuring},
    {"come home", "[NAME]", "from the title to the home scene, registering as NAME where the device left off",
     ComeHome},
    {"expect account", "",
     "the device holds the account that it held after the kill, the server knows it, and no other account that it "
     "made is lost",
     ExpectAccount},
    {"expect downloaded", "", "the device has every bundle of the manifest, and the master data", ExpectDownloaded},
};

}  // namespace
}  // namespace fk::drive
