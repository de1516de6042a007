/*
 * Hangs a looping animation on a centred picture and rescales the picture each frame to fill the
 * visible area.
 */
#include "ui/login_backdrop.h"

#include "engine/clips/clip_player.h"
#include "engine/stage.h"
#include "engine/widgets/sprite.h"

namespace pemo {

void addLoginBackdrop(Node& holder) {
  constexpr float kAnimationOffset = -400;
  auto& picture = holder.add<Sprite>("res/version/img/loginbg.jpg");
  const Size size = picture.size();
  picture.setFollow({.position = {0.5f, 0.5f}}).setPosition(holder.getMidPos());
  picture.add<ClipPlayer>("res/common/denglu.json")
      .play("animation", Loop::yes)
      .setPosition({size.width / 2 + kAnimationOffset, 0});

  const auto cover = [&picture, size] {  // Each frame, because the window may be resized.
    const Size screen = picture.stage().visibleSize();
    // The larger ratio wins: a 1000 by 500 picture on a 1200 by 800 screen gets 1.6, not 1.2, and
    // overhangs at the sides.
    picture.setScale(std::max(screen.width / size.width, screen.height / size.height));
  };
  cover();
  picture.onUpdate([cover](float) { cover(); });
}

}  // namespace pemo
