#pragma once

#include <vector>

#include "engine/action.h"
#include "engine/render/picture.h"

namespace pemo::act {

/// What a sprite shows once its frames have played.
enum class AfterFrames { keepLast, restore };

/// Shows each frame in turn on a `Sprite`. There must be at least one.
Action animate(std::vector<Picture> frames, float secondsPerFrame,
               AfterFrames after = AfterFrames::keepLast);

}  // namespace pemo::act
