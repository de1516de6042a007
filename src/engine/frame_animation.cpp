/*
 * Plays a list of pictures on a sprite by running a tween whose progress selects the frame.
 */
#include "engine/frame_animation.h"

#include <algorithm>

#include "base/error.h"
#include "engine/widgets/sprite.h"

namespace pemo::act {

Action animate(std::vector<Picture> frames, float secondsPerFrame, AfterFrames after) {
  require(!frames.empty(), "an animation needs a frame");
  const auto count = static_cast<float>(frames.size());
  // Shared, so that the action and its running tweens use one list instead of copying the
  // pictures.
  const auto shared = std::make_shared<const std::vector<Picture>>(std::move(frames));
  return Action([=](Node& node, const Job& job) {
    auto& sprite = node.as<Sprite>();
    // Read when the action begins, so `restore` brings back the picture shown at that moment.
    const Picture last = after == AfterFrames::restore ? sprite.picture() : shared->back();
    const auto show = [&sprite, shared, count, last](float progress) {
      // With four frames, 0.5 shows index 2; progress 1 gives index 4, past the end, and so
      // `last`.
      const auto index = static_cast<std::size_t>(progress * count);
      sprite.setPicture(index < shared->size() ? (*shared)[index] : last);
    };
    return tween(count * secondsPerFrame, show).begin(node, job);
  });
}

}  // namespace pemo::act
