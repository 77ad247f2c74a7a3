#include <fmt/format.h>

#include "app/state/loading_screen.h"
#include "engine/api.h"
#include "engine/platform/files.h"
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
  if (!id) throw Failure("there is no such window");
  const auto hasCome = [&] {
    const UIBase* window = UIManager::GetCacheUI(*id);
    const bool isActive = window && window->GetNode()->IsActiveInHierarchy();
    return isOpen ? isActive && window->IsOpend() : !isActive;
  };
  call.play.RunUntil(hasCome, name, call.NumberOr(Playground::kPatienceSeconds));
}

void WaitForNode(StepCall& call, bool isThere) {
  const std::string path = call.Word();
  call.play.RunUntil([&] { return FindActive(path).empty() != isThere; }, path,
                     call.NumberOr(Playground::kPatienceSeconds));
}

void WaitForButton(StepCall& call) {
  const std::string path = call.Word();
  const auto isEnabled = [&] {
    const std::vector<Node*> nodes = FindActive(path);
    const Button* button = nodes.empty() ? nullptr : nodes[0]->GetInParents<Button>();
    return button && button->IsInteractable();
  };
  call.play.RunUntil(isEnabled, path + " to be enabled", call.NumberOr(Playground::kPatienceSeconds));
}

void ExpectText(StepCall& call, bool isWhole) {
  const std::string path = call.Word(), wanted = call.Rest();
  std::string seen;
  const auto matches = [&](const Node* node) {
    seen = TextOf(*node);
    return isWhole ? seen == wanted : seen.find(wanted) != seen.npos;
  };
  try {
    call.play.RunUntil([&] { return std::ranges::any_of(FindActive(path), matches); }, "that text",
                       kExpectPatienceSeconds);
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{} (it reads {:?})", failure.what(), seen));
  }
}

std::filesystem::path OutFile(StepCall& call, const char* ending) {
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
       call.play.RunUntil(
           [&] { return Global<World>().SceneName() == name && !LoadingScreen::instance()->IsShowing(); }, name,
           call.NumberOr(Playground::kPatienceSeconds));
     }},
    {"wait quit", "", "until the game has asked to end",
     [](StepCall& call) { call.play.RunUntil([] { return Global<Application>().isQuitting; }, "the end"); }},
    {"expect text", "PATH TEXT", "the node's label reads so, or soon does",
     [](StepCall& call) { ExpectText(call, true); }},
    {"expect contains", "PATH TEXT", "the same for a part of it", [](StepCall& call) { ExpectText(call, false); }},
    {"expect count", "PATH N", "so many active nodes have that path",
     [](StepCall& call) {
       const std::string path = call.Word();
       const double count = call.Number();
       call.play.RunUntil([&] { return FindActive(path).size() == count; }, "that many", kExpectPatienceSeconds);
     }},
    {"expect covered", "PATH", "the node is there, but no touch reaches it",
     [](StepCall& call) {
       call.play.Client();
       const std::vector<Node*> nodes = FindActive(call.Word());
       if (nodes.empty() || IsReachable(*nodes[0])) throw Failure("it is not covered");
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
