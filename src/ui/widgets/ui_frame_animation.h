#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/widgets/sprite.h"

// Frame-by-frame animations. A pattern has one placeholder, such as "%d" or "%02d", which takes the
// frames' numbers from 1.

namespace pemo {

using SpriteCallback = std::function<void(Sprite&)>;

/// Plays once, on a sprite, the frames of the added sheets up to the first number that they lack.
/// Without any frame it ends at once.
Action createAnimation(Stage& stage, std::string_view framefile, float interval);

/// A new sprite that plays those frames once and then calls back.
std::unique_ptr<Sprite> createAnimation_signal(Stage& stage, std::string_view framefile,
                                               float interval, SpriteCallback callFunc = {});

/// A new sprite that plays those frames for ever.
std::unique_ptr<Sprite> createAnimation_forever(Stage& stage, std::string_view framefile,
                                                float interval);

/// Adds a sprite to `parent` that plays `nCount` picture files at ten a second, each cut to the
/// size of the first, and calls back after every pass. Gives the action of one pass.
Action PlayFrameAction(int nCount, std::string_view strFormat, bool bIsRepeat, Vec2 pos,
                       Node& parent, SpriteCallback call_Func);

}  // namespace pemo
