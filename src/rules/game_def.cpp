/*
 * Builds resource paths: a head picture from its id, and a font from the sign of a score.
 * `getHeadPath` asks the caller's `exists`, while `headPathOf` checks nothing.
 */
#include "rules/game_def.h"

#include "base/error.h"

namespace pemo::GameDef {

std::string headPathOf(std::int64_t head_id) {
  return fmt::format("res/hall/player_info/head/head_{}.png", head_id);
}

std::string getHeadPath(int head_id, const std::function<bool(std::string_view)>& exists) {
  std::string path = headPathOf(head_id);
  require(exists(path), "no find path: {}", path);
  return path;
}

std::string getFontPathByScore(std::int64_t score) {
  return score > 0 ? "res/font/jinhuang_font.fnt" : "res/font/hui_font.fnt";
}

}  // namespace pemo::GameDef
