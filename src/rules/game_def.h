#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// What every game's screens agree on.
namespace pemo::GameDef {

namespace kLayerZ {
inline constexpr int top_menu = 1;
inline constexpr int debug = 1000;
}  // namespace kLayerZ

/// Where the picture of a head lies, if it has one.
std::string headPathOf(std::int64_t head_id);

/// The picture of a player's head. Fails unless `exists` finds it.
std::string getHeadPath(int head_id, const std::function<bool(std::string_view)>& exists);

/// The gold bitmap font for a gain, the grey one otherwise.
std::string getFontPathByScore(std::int64_t score);

}  // namespace pemo::GameDef
