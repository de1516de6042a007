/*
 * Answers the host calls with SDL for the clipboard and screen, with file copies for the album and
 * with a child process for the browser. The album defaults to the folder named in the desktop's
 * own settings file. `openURL` does not wait for its child; the process ids are kept so that a
 * later call can reap them.
 */
#include "platform/desktop_host.h"

#include <cstdlib>
#include <sstream>

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

namespace pemo {

namespace fs = std::filesystem;

namespace {

fs::path pathFromEnvironment(const char* name, fs::path fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

}  // namespace

fs::path userPicturesDir() {
  constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  const fs::path home = pathFromEnvironment("HOME", ".");
  const fs::path settings = pathFromEnvironment("XDG_CONFIG_HOME", home / ".config");

  std::istringstream lines(readFile(settings / "user-dirs.dirs").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kSetting)) continue;
    // Takes what lies between the quotes: for `XDG_PICTURES_DIR="$HOME/Bilder"` the value starts
    // at 18 and the closing quote is at 30, so 12 characters remain. `$HOME` is then replaced by
    // hand, as no shell reads the line.
    std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
    if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home.string());
    return folder;
  }
  return home / "Pictures";
}

std::optional<std::string> DesktopHost::getMobileType() { return SDL_GetPlatform(); }

bool DesktopHost::copy(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> DesktopHost::getClipText() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (!text) return std::nullopt;
  return text.get();
}

std::optional<bool> DesktopHost::savePhoto(const std::string& path) {
  std::error_code failure;
  // A path that is already absolute stays the same here, and "a/b.png" becomes "/a/b.png". If
  // nothing exists there, the path is used as given.
  const fs::path rooted = fs::path("/") / path;
  const fs::path picture = fs::exists(rooted, failure) ? rooted : fs::path(path);
  fs::create_directories(album_, failure);
  for (int number = 1;; ++number) {
    const auto name = fmt::format("PemoHall-{:04}{}", number, picture.extension().string());
    if (fs::copy_file(picture, album_ / name, failure)) return true;
    // A taken name leads to the next number, as from PemoHall-0001.png to PemoHall-0002.png. Other
    // errors must end the loop, since they would come back for every number.
    if (failure != std::errc::file_exists) return false;
  }
}

bool DesktopHost::openURL(const std::string& url) {
  // `waitpid` gives 0 while a child still runs, and those are kept. The rest are reaped by this
  // very call and dropped from the list.
  std::erase_if(openers_, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

  std::string program = "xdg-open";
  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  // A browser that inherited the game's socket would keep the connection open.
  ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t opener = 0;
  const int error = ::posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (error == 0) openers_.push_back(opener);
  // True means that the opener was started, not that a page has appeared.
  return error == 0;
}

void DesktopHost::keepScreenOn() { SDL_DisableScreenSaver(); }

}  // namespace pemo
