/*
 * Waits for and checks what the client shows, and saves it as pictures or node dumps. Each entry
 * of kSteps ties a step to a function that takes its arguments from the StepCall in order, so the
 * sequence of Word, Number and Rest calls is the step's syntax. Waiting steps hand RunUntil a
 * condition and a patience, which is fixed for the text and count checks. Steps that look at the
 * screen just once call Client() first.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "app/core/define.h"
#include "app/state/loading_screen.h"
#include "engine/api.h"
#include "engine/platform/files.h"
#include "tools/drive/finger.h"
#include "tools/drive/scenario.h"
#include "tools/drive/screen.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk::drive {
namespace {

// What is expected may still be counting up or on its way.
constexpr double kExpectPatienceSeconds = 10;

void WaitForWindow(StepCall& call, bool isOpen) {
  const std::string name = call.Word();
  const std::optional<ResourceId> id = EnumFromName<ResourceId>(name);
  // A misspelt name fails at once instead of using up the patience.
  if (!id) throw Failure("there is no such window");
  const auto hasCome = [&] {
    const UIBase* window = UIManager::GetCacheUI(*id);
    const bool isActive = window && window->GetNode()->IsActiveInHierarchy();
    // The two waits are not exact opposites: a window that is active but not yet IsOpend()
    // satisfies neither. One that is missing from the cache counts as closed.
    return isOpen ? isActive && window->IsOpend() : !isActive;
  };
  call.play.RunUntil(hasCome, name, call.NumberOr(Playground::kPatienceSeconds));
}

void WaitForNode(StepCall& call, bool isThere) {
  const std::string path = call.Word();
  // With one match, empty() is false: that differs from isThere = true and ends the wait for a
  // node, but equals isThere = false and keeps the wait for its going.
  call.play.RunUntil([&] { return FindActive(path).empty() != isThere; }, path,
                     call.NumberOr(Playground::kPatienceSeconds));
}

void WaitForButton(StepCall& call) {
  const std::string path = call.Word();
  const auto isEnabled = [&] {
    const std::vector<Node*> nodes = FindActive(path);
    // Only the first match counts. The button is sought through its parents, so the path may name
    // a label inside it.
    const Button* button = nodes.empty() ? nullptr : nodes[0]->GetInParents<Button>();
    return button && button->IsInteractable();
  };
  call.play.RunUntil(isEnabled, path + " to be enabled", call.NumberOr(Playground::kPatienceSeconds));
}

// The boot download fetches one bundle after another, so how long it takes grows with their number and the network.
// What a stuck download shows is a count that stands still: the patience holds for each new count.
void WaitForDownload(StepCall& call) {
  const double patience = call.NumberOr(Playground::kPatienceSeconds);
  // The result is not needed, but isOver() below reads the world before the first RunUntil.
  call.play.Client();
  const auto isDownloading = [] { return Global<World>().SceneName() == Define::Scene::ASSET_DOWNLOAD; };
  bool hasBegun = false;
  std::set<std::string> counts;
  std::string count;
  const auto isOver = [&] {
    // Once set, hasBegun stays set. Without it, the scene before the download would pass for the
    // one after it, and the wait would end before anything was fetched.
    hasBegun = hasBegun || isDownloading();
    return hasBegun && !isDownloading();
  };
  const auto hasMoved = [&] {
    count = DownloadCount();
    // True only for a count not seen before, so one that flips between two old values is no
    // progress. The very first reading is new as well.
    return counts.insert(count).second;
  };
  // Each round ends at a new count or at the end of the download, and the next starts with the
  // full patience. With a patience of 30, three counts that come 20 seconds apart pass, though
  // they take 60 in all.
  while (!isOver()) {
    try {
      call.play.RunUntil([&] { return isOver() || hasMoved(); }, "the download to go on", patience);
    } catch (const Failure& failure) {
      // The count is the last one read, shown quoted and escaped, so that an empty one is visible
      // too.
      throw Failure(fmt::format("{} (its count reads {:?})", failure.what(), count));
    }
  }
}

void ExpectText(StepCall& call, const std::string& path, const std::string& wanted, bool isWhole) {
  // Keeps the text of the last node looked at, for the message on failure. It stays empty if no
  // node ever had the path.
  std::string seen;
  const auto matches = [&](const Node* node) {
    seen = TextOf(*node);
    return isWhole ? seen == wanted : seen.find(wanted) != seen.npos;
  };
  try {
    // One matching node is enough when several share the path. The nodes are looked up anew at
    // each check, so a label that is replaced meanwhile is still found.
    call.play.RunUntil([&] { return std::ranges::any_of(FindActive(path), matches); }, "that text",
                       kExpectPatienceSeconds);
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{} (it reads {:?})", failure.what(), seen));
  }
}

void ExpectText(StepCall& call, bool isWhole) {
  // Taken in a statement of its own: C++ leaves the order of evaluating arguments open, and the
  // path must be read before the rest.
  const std::string path = call.Word();
  ExpectText(call, path, call.Rest(), isWhole);
}

// The commit that git finds the folder's checkout at, as the build does when it writes its manifest; empty outside one.
std::string CheckedOutCommit(const std::filesystem::path& folder) {
  int ends[2];
  if (pipe(ends) != 0) throw Failure("no pipe to git");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The child writes its output into the pipe and its complaints to nowhere. Closing everything
  // above stderr comes last, because the pipe's write end must still be open when it is
  // duplicated.
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  std::vector<std::string> words = {"git", "-C", folder.string(), "rev-parse", "HEAD"};
  std::vector<char*> arguments;
  // These pointers lead into the strings of words, which must stay unchanged until the spawn. No
  // shell is involved, so a folder name with blanks needs no quoting.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t git = 0;
  const bool started = posix_spawnp(&git, arguments[0], &files, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  // The parent must give up its own write end, or the read below would never meet the end of the
  // output. If git did not start, that end is met at once.
  close(ends[1]);
  std::string output;
  char buffer[256];
  // Everything is read before waiting for git, which could otherwise block on a full pipe while
  // the parent waits for it.
  for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(ends[0]);
  int status = 0;
  // The child is waited for only if it started; git then has no valid id otherwise. A signal or a
  // nonzero exit code gives the empty result.
  const bool succeeded = started && waitpid(git, &status, 0) == git && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return succeeded ? std::string(Trim(output)) : "";
}

std::filesystem::path OutFile(StepCall& call, const char* ending) {
  // Made on demand, so a scenario that saves nothing leaves no folder.
  std::filesystem::create_directories(call.play.Options().outDir);
  return call.play.Options().outDir / (call.Word() + ending);
}

const StepTable kSteps{
    {"wait", "SECONDS", "lets game time pass", [](StepCall& call) { call.play.RunSeconds(call.Number()); }},
    {"wait window", "ID [SECONDS]", "until that window is open", [](StepCall& call) { WaitForWindow(call, true); }},
    {"wait closed", "ID [SECONDS]", "until it is gone", [](StepCall& call) { WaitForWindow(call, false); }},
    {"wait node", "PATH [SECONDS]", "until that node is active", [](StepCall& call) { WaitForNode(call, true); }},
    {"wait gone", "PATH [SECONDS]", "until it is not", [](StepCall& call) { WaitForNode(call, false); }},
    {"wait enabled", "PATH [SECONDS]", "until that button can be pressed", WaitForButton},
    {"wait scene", "NAME [SECONDS]", "until that scene is there and its curtain open",
     [](StepCall& call) {
       const std::string name = call.Word();
       // The scene's name alone is not enough: the loading screen may still hide it.
       call.play.RunUntil(
           [&] { return Global<World>().SceneName() == name && !LoadingScreen::instance()->IsShowing(); }, name,
           call.NumberOr(Playground::kPatienceSeconds));
     }},
    {"wait download", "[SECONDS]",
     "until the game has left the download scene, as long as its count goes on within SECONDS", WaitForDownload},
    {"wait quit", "", "until the game has asked to end",
     [](StepCall& call) { call.play.RunUntil([] { return Global<Application>().isQuitting; }, "the end"); }},
    {"expect text", "PATH TEXT", "the node's label reads so, or soon does",
     [](StepCall& call) { ExpectText(call, true); }},
    {"expect contains", "PATH TEXT", "the same for a part of it", [](StepCall& call) { ExpectText(call, false); }},
    {"expect commit", "PATH TEXT", "it reads TEXT and the commit that git finds the scenario's checkout at",
     [](StepCall& call) {
       const std::string path = call.Word();
       // The two parts are joined with nothing in between, and the label must equal the whole.
       ExpectText(call, path, call.Rest() + CheckedOutCommit(call.folder), true);
     }},
    {"expect count", "PATH N", "so many active nodes have that path",
     [](StepCall& call) {
       const std::string path = call.Word();
       const double count = call.Number();
       // The number must be met exactly, so 0 waits until no active node has the path.
       call.play.RunUntil([&] { return FindActive(path).size() == count; }, "that many", kExpectPatienceSeconds);
     }},
    {"expect covered", "PATH", "the node is there, and something over it takes a touch in its middle",
     [](StepCall& call) { RequireCover(call.play, call.Word()); }},
    {"expect unreachable", "PATH",
     "the node is there, but a touch in its middle does not reach it, as where a list "
     "clips it away",
     [](StepCall& call) {
       call.play.Client();
       const std::vector<Node*> nodes = FindActive(call.Word());
       // Kept apart from the next check, so that a missing node does not pass as unreachable.
       if (nodes.empty()) throw Failure("it is not on the screen");
       if (IsReachable(*nodes[0])) throw Failure("a touch there reaches it");
     }},
    {"screenshot", "NAME", "writes OUT/NAME.png",
     [](StepCall& call) { call.play.SaveScreenshot(OutFile(call, ".png")); }},
    {"dump", "NAME", "writes the active nodes to OUT/NAME.txt",
     [](StepCall& call) {
       call.play.Client();
       WriteWholeFile(OutFile(call, ".txt"), DumpScreen());
     }},
};

}  // namespace
}  // namespace fk::drive
