/*
 * Builds frame animations from numbered pictures and sets them playing on sprites. One group
 * collects frames from the stage's loaded sheets until a number is missing and returns new sprites
 * for the caller to place. `PlayFrameAction` instead takes a fixed count of picture files and adds
 * its sprite to the parent itself.
 */
#include "ui/widgets/ui_frame_animation.h"

#include <fmt/printf.h>

#include "base/error.h"
#include "base/log.h"
#include "engine/frame_animation.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"

namespace pemo {
namespace {

constexpr float kFileFrameSeconds = 0.1f;
constexpr int kFileAnimationZ = 1;

// A pattern without a placeholder would give the same name for each number, and the search in
// `createAnimation` would then find that frame again and again without end. The check stops this
// at the first number.
std::string numbered(std::string_view pattern, int number) {
  std::string name = fmt::sprintf(pattern, number);
  require(name != pattern, "no placeholder in {}", pattern);
  return name;
}

Action thenCall(const Action& animation, Sprite& sprite, SpriteCallback callback) {
  if (!callback) return animation;
  // The sprite is held by reference, which works because the sprite itself runs this action.
  return act::sequence({animation, act::call([&sprite, callback] { callback(sprite); })});
}

}  // namespace

Action createAnimation(Stage& stage, std::string_view framefile, float interval) {
  std::vector<Picture> frames;
  // The next number is the count so far plus 1, so a gap ends the search: with frames 1, 2 and 4,
  // only 1 and 2 play.
  while (Picture frame =
             stage.pictures().findFrame(numbered(framefile, static_cast<int>(frames.size()) + 1))) {
    frames.push_back(std::move(frame));
  }
  return frames.empty() ? act::delay(0) : act::animate(std::move(frames), interval);
}

std::unique_ptr<Sprite> createAnimation_signal(Stage& stage, std::string_view framefile,
                                               float interval, SpriteCallback callFunc) {
  auto sprite = std::make_unique<Sprite>(stage);
  // The callback's reference stays valid after the return, since moving the `unique_ptr` does not
  // move the sprite.
  sprite->runAction(
      thenCall(createAnimation(stage, framefile, interval), *sprite, std::move(callFunc)));
  return sprite;
}

std::unique_ptr<Sprite> createAnimation_forever(Stage& stage, std::string_view framefile,
                                                float interval) {
  auto sprite = std::make_unique<Sprite>(stage);
  sprite->runAction(act::repeatForever(createAnimation(stage, framefile, interval)));
  return sprite;
}

Action PlayFrameAction(int nCount, std::string_view strFormat, bool bIsRepeat, Vec2 pos,
                       Node& parent, SpriteCallback call_Func) {
  require(call_Func != nullptr, "a frame action needs a callback");
  Pictures& pictures = parent.stage().pictures();
  const Picture first = pictures.get(numbered(strFormat, 1));
  std::vector<Picture> frames;
  for (int number = 1; number <= nCount; ++number) {
    frames.push_back(pictures.get(numbered(strFormat, number)).cutPixels(first.area()));
  }
  const Action animation = act::animate(std::move(frames), kFileFrameSeconds);

  auto& sprite = parent.add<Sprite>(first);
  sprite.setPosition(pos).setZOrder(kFileAnimationZ);
  parent.log().print("{}=={}", sprite.size().width, sprite.size().height);
  // The callback is part of the repeated action, so it comes on each pass. The action returned
  // below is the bare animation, without the callback.
  const Action pass = thenCall(animation, sprite, std::move(call_Func));
  sprite.runAction(bIsRepeat ? act::repeatForever(pass) : pass);
  return animation;
}

}  // namespace pemo
