/*
 * Reports the desktop's model, system and folders to the game and passes clipboard text and web
 * links to SDL. UseDataFolder has to run before either path getter, because both go through
 * PrivateFolder, which throws while no folder is set. A headless run skips SDL and keeps its
 * clipboard in m_clipboard, but onUrlOpened still fires for every accepted address.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <random>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace fk {
namespace {

namespace fs = std::filesystem;

bool IsInteractive() { return !Global<Application>().isHeadless; }

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Platform::DeviceModel() { return fmt::format("Desktop {}", SystemNames().machine); }

std::string Platform::OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string Platform::NewGuid() {
  // Zero padding gives each 32-bit draw eight digits, so 0x2a becomes 0000002a and the total stays
  // at 32.
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

fs::path Platform::DefaultDataFolder() {
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "fieldkin";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/fieldkin";
}

void Platform::UseDataFolder(const fs::path& folder) {
  // Set before the loop, whose two paths are built from it; being absolute, it survives a change
  // of working directory.
  m_dataFolder = fs::absolute(folder);
  for (const fs::path& inner : {PersistentDataPath(), TemporaryCachePath()}) {
    fs::create_directories(inner);
    // Replaces the mode, 0700, of folders that already existed too.
    fs::permissions(inner, fs::perms::owner_all);
  }
}

fs::path Platform::PrivateFolder(std::string_view name) const {
  if (m_dataFolder.empty()) throw std::logic_error("no data folder has been chosen");
  return m_dataFolder / name;
}

std::string Platform::Clipboard() const {
  if (!IsInteractive()) return m_clipboard;
  // SDL hands over the text, which has to be released with SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Platform::SetClipboard(std::string text) {
  m_clipboard = std::move(text);
  if (IsInteractive()) SDL_SetClipboardText(m_clipboard.c_str());
}

void Platform::OpenUrl(const std::string& url) {
  // Addresses come from servers, and the desktop would start a program for any other scheme.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Warning("Not a web address: " + url);
  if (IsInteractive() && SDL_OpenURL(url.c_str()) != 0)
    Log::Warning(fmt::format("No browser opened: {}", SDL_GetError()));
  onUrlOpened(url);
}

}  // namespace fk
