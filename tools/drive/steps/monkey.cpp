#include <fmt/format.h>

#include <cmath>
#include <random>

#include "engine/api.h"
#include "tools/drive/finger.h"
#include "tools/drive/screen.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk::drive {
namespace {

// Playing at random, any screen is left well within this.
constexpr double kLongestStaySeconds = 600;
constexpr double kLongestFaultSeconds = 45;
constexpr const char* kFaultPaths[] = {"/",      "/user",    "/home", "/monster", "/item",
                                       "/gacha", "/present", "/navi", "/release"};
constexpr int kFaultStatuses[] = {500, 10007, 10011, 10016, 99999};
constexpr const char* kWords[] = {"Robin",          "",   " ",   "password123", "[FF0000]<fontsize:99>{0}",
                                  "あいうえお漢字", "-1", "1e99"};

// Taps, drags, types and goes back at random, while the server fails at random.
class Monkey {
 public:
  Monkey(Playground& play, bool hasFaults) : m_play(play), m_hasFaults(hasFaults), m_random(play.Options().seed) {}

  void Run(double seconds) {
    // Failed requests are logged as errors; escaped exceptions still count.
    if (m_hasFaults) m_play.AllowError("");
    while (m_seconds < seconds) {
      m_play.Client();
      const double before = Time::Real();
      Act();
      m_play.RunSeconds(Chance(0.7) ? Between(0.02, 0.3) : Between(0.3, 1.5));
      m_seconds += Time::Real() - before;
      if (m_hasFaults) VaryFaults();
      RequireProgress();
      if (Global<Application>().isQuitting) m_play.StopClient();
    }
    m_play.Server().ClearFaults();
    fmt::print("The monkey saw: {}\n", fmt::join(m_seen, " "));
  }

 private:
  double Between(double min, double max) { return std::uniform_real_distribution(min, max)(m_random); }
  bool Chance(double probability) { return Between(0, 1) < probability; }
  auto& OneOf(auto& items) { return items[m_random() % std::size(items)]; }
  Vec2 Within(const Rect& rect) { return Vec2(Between(rect.left, rect.right), Between(rect.bottom, rect.top)); }

  // A name is the likelier the less often it has been there to choose, so that the buttons of every screen
  // (tabs, header) do not drown those of the screen at hand, nor a long list the buttons beside it.
  Vec2 ChoosePlace() {
    const Rect screen = Rect::Around({}, kScreenSize);
    std::map<std::string, std::vector<Node*>> byName;
    for (Node* node : ActiveNodes()) {
      if (node->Get<BoxCollider>()) byName[node->Name()].push_back(node);
    }
    std::vector<std::vector<Node*>*> names;
    std::vector<double> weights;
    for (auto& [name, nodes] : byName) {
      names.push_back(&nodes);
      weights.push_back(1 / std::sqrt(1.0 + m_offered[name]++));
    }
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    constexpr int kTries = 40;
    for (int attempt = 0; attempt < kTries && !names.empty(); ++attempt) {
      Node* node = OneOf(*names[pick(m_random)]);
      const Rect rect = ScreenRect(*node).Intersection(screen);
      if (rect.IsEmpty()) continue;
      if (const Vec2 place = Within(rect); Global<Input>().Raycast(place) == node) return place;
    }
    return Within(screen);
  }

  // Where no button is: the map and the field read such touches themselves, and a small opening in a
  // veil is easily missed among the buttons.
  Vec2 ChooseOpenPlace() {
    const Rect screen = Rect::Around({}, kScreenSize);
    constexpr int kTries = 40;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      if (const Vec2 place = Within(screen); !Global<Input>().Raycast(place)) return place;
    }
    return Within(screen);
  }

  Vec2 ChooseAnyPlace() { return Chance(0.25) ? ChooseOpenPlace() : ChoosePlace(); }

  void Act() {
    Input& input = Global<Input>();
    if (input.Focus() && Chance(0.4)) {
      input.Post({.type = InputEvent::Type::Text, .text = OneOf(kWords)});
    } else if (input.Focus() && Chance(0.3)) {
      // As a player would, to try again with a shorter text.
      for (int left = static_cast<int>(Between(1, 40)); left > 0; --left) PressKey(Key::Erase);
    } else if (Chance(0.05)) {
      PressKey(Key::Back);
    } else if (Chance(0.75)) {
      const Vec2 place = ChooseAnyPlace();
      do Tap(m_play, place);
      while (Chance(0.15));
    } else {
      FingerDown(m_play, ChooseAnyPlace());
      if (Chance(0.3)) m_play.RunSeconds(Between(0.4, 0.9));
      while (Chance(0.7)) FingerMove(m_play, input.PointerPosition() + Within(Rect::Around({}, {400, 400})));
      FingerUp(m_play);
    }
  }

  void PressKey(Key key) {
    for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
      Global<Input>().Post({.type = type, .key = key});
      m_play.RunFrame();
    }
  }

  void VaryFaults() {
    server::LocalServer& server = m_play.Server();
    if (m_faultEnd && m_seconds > *m_faultEnd) {
      server.ClearFaults();
      m_faultEnd.reset();
    }
    if (m_faultEnd || !Chance(0.01)) return;
    m_faultEnd = m_seconds + Between(1, kLongestFaultSeconds);
    switch (m_random() % 4) {
      case 0: return server.Refuse(OneOf(kFaultPaths), OneOf(kFaultStatuses));
      case 1: return server.DropReply(OneOf(kFaultPaths));
      case 2: return server.DropBattleConnections();
      default: return server.Stall(OneOf(kFaultPaths));
    }
  }

  void RequireProgress() {
    std::vector<std::string> shown{Global<World>().SceneName()};
    if (UIManager::isInit()) {
      for (const auto& [id, window] : UIManager::instance()->UICacheDic()) {
        const bool isShown = window && window->GetNode()->IsActiveInHierarchy();
        if (isShown && id != ResourceId::ConnectingWindow) shown.push_back(EnumName(id));
      }
    }
    m_seen.insert(shown.begin(), shown.end());
    if (std::exchange(m_shown, shown) != shown) m_shownSince = m_seconds;
    if (m_seconds - m_shownSince > kLongestStaySeconds)
      throw Failure(fmt::format("stuck in {}", fmt::join(shown, " ")));
  }

  Playground& m_play;
  bool m_hasFaults;
  std::mt19937_64 m_random;
  double m_seconds = 0;
  std::optional<double> m_faultEnd;
  std::vector<std::string> m_shown;
  double m_shownSince = 0;
  std::set<std::string> m_seen;
  std::map<std::string, int> m_offered;
};

const StepTable kSteps{
    {"monkey", "SECONDS", "plays at random, by --seed, while the server fails at random",
     [](StepCall& call) { Monkey(call.play, true).Run(call.Number()); }},
    {"monkey calm", "SECONDS", "the same with a sound server",
     [](StepCall& call) { Monkey(call.play, false).Run(call.Number()); }},
};

}  // namespace
}  // namespace fk::drive
