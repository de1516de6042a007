/*
 * Builds resource paths from bare file names without checking that the file exists, so a misspelt
 * name goes unnoticed here.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

/// The paths of the slot's resources.
namespace pemo::queen {

inline std::string picturePath(std::string_view name) {
  return fmt::format("res/game/queen/pic/{}.png", name);
}

inline std::string clipPath(std::string_view name) {
  return fmt::format("res/game/queen/skel/{}.json", name);
}

// `suffix` brings its own dot.
inline std::string soundPath(std::string_view name, std::string_view suffix = ".mp3") {
  return fmt::format("res/game/queen/sound/{}{}", name, suffix);
}

inline std::string musicPath(bool isFree) {
  return soundPath(isFree ? "queen_backgroundFree" : "queen_background");
}

}  // namespace pemo::queen
