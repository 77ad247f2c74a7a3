#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/global.h"

namespace fk {

FK_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);
FK_ENUM(SystemBarState, Visible, VisibleOverContent, TranslucentOverContent, Hidden);

// The device that the game runs on. Reached as Global<Platform>().
class Platform {
 public:
  // What the game is told that it runs on.
  static constexpr char kName[] = "Android";

  static std::string DeviceModel();
  static std::string OperatingSystem();
  // 32 lower-case hexadecimal digits from the system's source of randomness.
  static std::string NewGuid();

  // "fieldkin" in the user's own data folder.
  static std::filesystem::path DefaultDataFolder();
  // Comes before any path is asked for. A missing folder is made, and only the user can enter what is kept in it.
  void UseDataFolder(const std::filesystem::path& folder);
  std::filesystem::path PersistentDataPath() const { return PrivateFolder("files"); }
  std::filesystem::path TemporaryCachePath() const { return PrivateFolder("cache"); }

  // While nothing is reachable, web requests fail.
  NetworkReachability Reachability() const { return m_reachability; }
  void SetReachability(NetworkReachability reachability) { m_reachability = reachability; }

  // A headless run has a clipboard of its own, and opens no browser.
  std::string Clipboard() const;
  void SetClipboard(std::string text);
  // Shows an http or https address in the user's browser; anything else is refused.
  void OpenUrl(const std::string& url);
  Event<const std::string&> onUrlOpened;

  // A desktop window has no system bars to apply these to.
  SystemBarState statusBar = SystemBarState::Visible;
  SystemBarState navigationBar = SystemBarState::Visible;

 private:
  std::filesystem::path PrivateFolder(std::string_view name) const;

  std::filesystem::path m_dataFolder;
  NetworkReachability m_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string m_clipboard;
};

}  // namespace fk
