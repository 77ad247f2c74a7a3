#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <random>

#include "engine/api.h"
#include "tools/drive/finger.h"
#include "tools/drive/screen.h"
#include "ui/framework/windows/ui_base.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk::drive {
namespace {

// Playing at random, any screen that a player can leave is left well within this.
constexpr double kLongestStaySeconds = 300;
// Then the back key has this long to change the screen.
constexpr double kBackPatienceSeconds = 3;
constexpr double kLongestFaultSeconds = 45;
// Where a lesson has the player trace a route, which random fingers never do.
constexpr const char* kTracingLessonScene = "FieldTutorialScene";
constexpr const char* kLessonHand = "TouchHelperIcon";
constexpr std::string_view kOpenGroundScenes[] = {"MapScene", "FieldScene", "FieldTutorialScene"};
// Windows that stay around the screens rather than being one.
constexpr const char* kFrames[] = {"Header", "Footer", "FieldHeader", "TutorialFilterMask"};
// How much likelier the buttons of the window that came last are, as a player mostly answers what has just opened.
constexpr double kAtHandWeight = 4;
// A button that led somewhere rare is likelier than one not tried yet; one that led somewhere common, less likely.
constexpr double kNovelty = 2;
constexpr const char* kFaultPaths[] = {"/",      "/user",    "/home", "/monster", "/item",
                                       "/gacha", "/present", "/navi", "/release"};
constexpr int kFaultStatuses[] = {500, 10007, 10011, 10016, 99999};
// What the client logs, by design, when the server fails it: a bundle that did not come, at play or at the download
// screen, and a call made between an expired session and the title. Every other error line fails the run.
constexpr const char* kFaultErrors[] = {"Failed downloading bundle", "のアセットバンドルが見つからなかった",
                                        "Download Failed: ", "was not sent: there is no session"};
constexpr const char* kWords[] = {"Robin",          "",   " ",   "password123", "[FF0000]<fontsize:99>{0}",
                                  "あいうえお漢字", "-1", "1e99"};

// Taps, drags, types and goes back at random, while the server fails at random.
class Monkey {
 public:
  Monkey(Playground& play, bool hasFaults) : m_play(play), m_hasFaults(hasFaults), m_random(play.Options().seed) {}

  void Run(double seconds) {
    const int64_t firstFrame = m_play.FramesRun();
    if (m_hasFaults) {
      for (const char* error : kFaultErrors) m_play.AllowError(error);
    }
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
    std::vector<std::string> tally;
    for (const auto& [name, times] : m_reached) tally.push_back(fmt::format("{}={}", name, times));
    fmt::print("The monkey played {} frames with seed {}.\nIt reached {}\n", m_play.FramesRun() - firstFrame,
               m_play.Options().seed, fmt::join(tally, " "));
  }

 private:
  double Between(double min, double max) { return std::uniform_real_distribution(min, max)(m_random); }
  bool Chance(double probability) { return Between(0, 1) < probability; }
  auto& OneOf(auto& items) { return items[m_random() % std::size(items)]; }
  Vec2 Within(const Rect& rect) { return Vec2(Between(rect.left, rect.right), Between(rect.bottom, rect.top)); }

  // What a touch is counted as: the button's name in its window, the numbered items of a list as one.
  static std::string KeyOf(const Node& node) {
    std::string_view name = node.Name();
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    const UIBase* window = node.GetInParents<UIBase>();
    return window ? fmt::format("{}/{}", window->GetNode()->Name(), name) : std::string(name);
  }

  static std::string WindowOf(const Node& node) {
    for (const UIBase* window = node.GetInParents<UIBase>(); window;
         window = window->GetNode()->Parent() ? window->GetNode()->Parent()->GetInParents<UIBase>() : nullptr) {
      if (const std::optional<ResourceId> id = UIManager::GetCacheID(window)) return EnumName(*id);
    }
    return {};
  }

  // The less often a button has been touched, the likelier it is, so that the buttons of every screen (tabs,
  // header) do not drown those of the screen at hand, and the monkey goes on to the windows that they open.
  Vec2 ChoosePlace() {
    const Rect screen = Rect::Around({}, kScreenSize);
    std::map<std::string, std::vector<Node*>> byKey;
    std::set<std::string> atHand;
    for (Node* node : ActiveNodes()) {
      if (!node->Get<BoxCollider>()) continue;
      const Rect rect = ScreenRect(*node).Intersection(screen);
      if (rect.IsEmpty() || Global<Input>().Raycast(rect.Center()) != node) continue;
      const std::string key = KeyOf(*node);
      byKey[key].push_back(node);
      if (!m_arrivals.empty() && WindowOf(*node) == m_arrivals.back()) atHand.insert(key);
    }
    if (byKey.empty()) return Within(screen);
    std::vector<std::pair<const std::string*, std::vector<Node*>*>> keys;
    std::vector<double> weights;
    for (auto& [key, nodes] : byKey) {
      keys.emplace_back(&key, &nodes);
      // What a button opened before: the more often the monkey has been there, the less it goes there again.
      const auto leadsTo = m_leadsTo.find(key);
      const double novelty = leadsTo == m_leadsTo.end() ? 1 : kNovelty / std::sqrt(1.0 + m_reached[leadsTo->second]);
      weights.push_back((atHand.contains(key) ? kAtHandWeight : 1) * novelty / (1.0 + m_touched[key]));
    }
    const auto& [key, nodes] = keys[std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_random)];
    ++m_touched[*key];
    m_lastKey = *key;
    const Node* node = OneOf(*nodes);
    const Rect rect = ScreenRect(*node).Intersection(screen);
    constexpr int kTries = 10;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      if (const Vec2 place = Within(rect); Global<Input>().Raycast(place) == node) return place;
    }
    return rect.Center();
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

  // The map and the field read touches where no button is; elsewhere those do little.
  Vec2 ChooseAnyPlace() {
    const bool readsOpenGround = std::ranges::count(kOpenGroundScenes, Global<World>().SceneName()) > 0;
    return Chance(readsOpenGround ? 0.25 : 0.05) ? ChooseOpenPlace() : ChoosePlace();
  }

  // With --log, what the monkey does goes into the log too, so that a failure can be followed.
  void Note(std::string_view what, std::optional<Vec2> place = {}) const {
    if (!m_play.Options().isVerbose) return;
    const Node* hit = place ? Global<Input>().Raycast(*place) : nullptr;
    const Vec2 pixels = place ? Vec2(place->x + kScreenSize.x / 2, kScreenSize.y / 2 - place->y) : Vec2();
    fmt::print(stderr, "monkey at {:.2f} s: {} {}\n", m_seconds, what,
               place ? fmt::format("{:.0f} {:.0f} on {}", pixels.x, pixels.y, hit ? hit->Path() : "nothing") : "");
  }

  void Act() {
    Input& input = Global<Input>();
    if (input.Focus() && Chance(0.4)) {
      const std::string words = OneOf(kWords);
      Note("types " + words);
      input.Post({.type = InputEvent::Type::Text, .text = words});
    } else if (input.Focus() && Chance(0.3)) {
      // As a player would, to try again with a shorter text.
      Note("erases");
      for (int left = static_cast<int>(Between(1, 40)); left > 0; --left) PressKey(Key::Erase);
    } else if (Chance(0.03)) {
      Note("goes back");
      PressKey(Key::Back);
    } else if (Chance(0.75)) {
      const Vec2 place = ChooseAnyPlace();
      do {
        Note("taps", place);
        Tap(m_play, place);
      } while (Chance(0.15));
    } else {
      const Vec2 place = ChooseAnyPlace();
      Note("drags from", place);
      FingerDown(m_play, place);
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
      Note("has the server work again");
      server.ClearFaults();
      m_faultEnd.reset();
    }
    if (m_faultEnd || !Chance(0.01)) return;
    m_faultEnd = m_seconds + Between(1, kLongestFaultSeconds);
    switch (m_random() % 4) {
      case 0: {
        const std::string path = OneOf(kFaultPaths);
        const int status = OneOf(kFaultStatuses);
        Note(fmt::format("has the server refuse {} with {}", path, status));
        return server.Refuse(path, status);
      }
      case 1: {
        const std::string path = OneOf(kFaultPaths);
        Note("has the server drop the replies to " + path);
        return server.DropReply(path);
      }
      case 2: Note("has the server break the battle connections"); return server.DropBattleConnections();
      default: {
        const std::string path = OneOf(kFaultPaths);
        Note("has the server stall " + path);
        return server.Stall(path);
      }
    }
  }

  static std::vector<std::string> Shown() {
    std::vector<std::string> shown{Global<World>().SceneName()};
    if (UIManager::isInit()) {
      for (const auto& [id, window] : UIManager::instance()->UICacheDic()) {
        const bool isShown = window && window->GetNode()->IsActiveInHierarchy();
        if (isShown && id != ResourceId::ConnectingWindow) shown.push_back(EnumName(id));
      }
    }
    return shown;
  }

  static bool IsTracingLesson() {
    return Global<World>().SceneName() == kTracingLessonScene && !FindActive(kLessonHand).empty();
  }

  // A screen that no touch has changed for long must at least give way to the back key, unless a lesson asks for
  // what only a player who follows its hand does.
  void RequireProgress() {
    const std::vector<std::string> shown = Shown();
    std::erase_if(m_arrivals, [&](const std::string& name) { return std::ranges::count(shown, name) == 0; });
    for (const std::string& name : shown) {
      if (std::ranges::count(m_shown, name) > 0) continue;
      ++m_reached[name];
      if (!m_lastKey.empty()) m_leadsTo[m_lastKey] = name;
      const bool isWindow = &name != &shown.front() && std::ranges::count(kFrames, name) == 0;
      if (isWindow) m_arrivals.push_back(name);
    }
    m_lastKey.clear();
    // The boot download is left by waiting, for as long as it goes on.
    const std::string count = DownloadCount();
    const bool hasDownloaded = std::exchange(m_downloadCount, count) != count;
    if (std::exchange(m_shown, shown) != shown || hasDownloaded) m_shownSince = m_seconds;
    if (m_seconds - m_shownSince <= kLongestStaySeconds) return;
    if (IsTracingLesson()) {
      m_shownSince = m_seconds;
      return;
    }
    PressKey(Key::Back);
    m_play.RunSeconds(kBackPatienceSeconds);
    if (Shown() == m_shown) {
      throw Failure(fmt::format("stuck in {}: for {:.0f} s no touch changed the screen, and back does nothing",
                                fmt::join(m_shown, " "), kLongestStaySeconds));
    }
  }

  Playground& m_play;
  bool m_hasFaults;
  std::mt19937_64 m_random;
  double m_seconds = 0;
  std::optional<double> m_faultEnd;
  std::vector<std::string> m_shown;
  double m_shownSince = 0;
  std::string m_downloadCount;
  // How often each window or scene came on the screen.
  std::map<std::string, int> m_reached;
  std::map<std::string, int> m_touched;
  // The button touched last, and the scene or window that each button has opened.
  std::string m_lastKey;
  std::map<std::string, std::string> m_leadsTo;
  // The windows on the screen, in the order in which they came.
  std::vector<std::string> m_arrivals;
};

const StepTable kSteps{
    {"monkey", "SECONDS", "plays at random, by --seed, while the server fails at random",
     [](StepCall& call) { Monkey(call.play, true).Run(call.Number()); }},
    {"monkey calm", "SECONDS", "the same with a sound server",
     [](StepCall& call) { Monkey(call.play, false).Run(call.Number()); }},
};

}  // namespace
}  // namespace fk::drive
