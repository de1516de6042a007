#pragma once

#include <string_view>

namespace pemo {

struct Context;

namespace hall {

inline constexpr std::string_view kMusic = "res/sound/bg_hall";

/// Replaces whatever shows by the hall's scene, its main screen and the marquee.
void enter(Context& context);

/// Tells the player that the game's connection broke, and then enters the hall.
void reconnectSuccessRecv(Context& context);

}  // namespace hall
}  // namespace pemo
