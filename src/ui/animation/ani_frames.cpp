/*
 * Builds animations from lists of pictures and plays the timelines stored in layout files. The
 * three frame builders differ in how they collect pictures and then share animationOf, which
 * returns the action with its frame count and total seconds; nothing moves until the caller runs
 * that action on a node. loopPlayPicture instead returns a sprite that already has its action, and
 * the last two functions start a timeline under a given root.
 */
#include <charconv>

#include "base/error.h"
#include "engine/clips/clip_player.h"
#include "engine/frame_animation.h"
#include "engine/layout/layout_loader.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/sprite.h"
#include "platform/files.h"
#include "ui/animation/ani.h"

namespace pemo::Ani {
namespace {

void requireFile(const Stage& stage, std::string_view path) {
  require(stage.files().exists(path), "no find path: {}", path);
}

// The last member is the whole running time: 8 frames at 0.1 seconds in 2 loops give 1.6.
FrameAnimation animationOf(std::vector<Picture> frames, float interval, int loops,
                           act::AfterFrames after = act::AfterFrames::keepLast) {
  // Also fails when names were given but none of them was found.
  require(!frames.empty(), "pic_tb nil table");
  // Read before the frames are moved into the action, since the vector can't be counted
  // afterwards.
  const std::size_t count = frames.size();
  return {act::repeat(act::animate(std::move(frames), interval, after), loops), count,
          static_cast<float>(count) * interval * static_cast<float>(loops)};
}

// Fills in a printf-like pattern: "coin_%02d.png" with 3 gives "coin_03.png". A plain "%d" leaves
// `digits` at 0, so the number is not padded.
std::string frameName(std::string_view format, std::size_t number) {
  const std::size_t first = format.find('%');
  // Without a '%' the search starts past the end and finds nothing, so the one check below covers
  // both missing characters.
  const std::size_t last = format.find('d', first);
  require(last != std::string_view::npos, "{} has no place for a number", format);
  std::uint8_t digits = 0;
  std::from_chars(format.data() + first + 1, format.data() + last, digits);
  return fmt::format("{}{:0{}}{}", format.substr(0, first), number, digits,
                     format.substr(last + 1));
}

}  // namespace

std::unique_ptr<Sprite> loopPlayPicture(Stage& stage, std::vector<std::string> picTb, float delTime,
                                        bool bRepeat, PicType picType) {
  require(picTb.size() >= 2, "a loop needs two pictures");
  auto sprite = std::make_unique<Sprite>(stage);
  // Refers to the sprite itself and not to the local pointer, so the steps stay valid after the
  // pointer is returned.
  const auto step = [&sprite = *sprite, picType](const std::string& name) {
    picType == PicType::file ? sprite.setPicture(name) : sprite.setFrame(name);
  };
  // The first picture shows at once; the steps below wait before each change.
  step(picTb.front());
  if (!bRepeat) picTb.pop_back();

  std::vector<Action> steps;
  for (std::size_t next = 1; next <= picTb.size(); ++next) {
    steps.push_back(act::delay(delTime));
    // The index wraps, so a repeating round over three pictures shows 1, 2 and then 0 again. The
    // name is copied because `picTb` ends with this call.
    steps.push_back(act::call([step, name = picTb[next % picTb.size()]] { step(name); }));
  }
  const Action round = act::sequence(std::move(steps));
  sprite->runAction(bRepeat ? act::repeatForever(round) : round);
  return sprite;
}

FrameAnimation createPlistAni(Stage& stage, std::span<const std::string> pic_tb, float interval,
                              int loops) {
  std::vector<Picture> frames;
  for (const std::string& name : pic_tb) {
    // An unknown name is skipped, which makes the animation shorter instead of failing.
    if (const Picture frame = stage.pictures().findFrame(name)) frames.push_back(frame);
  }
  return animationOf(std::move(frames), interval, loops);
}

FrameAnimation createPlistAniByFormat(Stage& stage, std::string_view framefile, float interval,
                                      int loops) {
  std::vector<Picture> frames;
  // Numbers start at 1 and the first gap ends the search: with frames 1 to 5 and 7 in place, five
  // are used.
  while (const Picture frame =
             stage.pictures().findFrame(frameName(framefile, frames.size() + 1))) {
    frames.push_back(frame);
  }
  return animationOf(std::move(frames), interval, loops);
}

// Takes picture files, not frames of a sheet. A missing file fails here, and the animation asks
// for `restore` where the other two builders keep the last frame.
FrameAnimation createFramesAni(Stage& stage, std::span<const std::string> pic_tb, float interval,
                               int loops) {
  std::vector<Picture> frames;
  for (const std::string& path : pic_tb) {
    requireFile(stage, path);
    frames.push_back(stage.pictures().get(path));
  }
  return animationOf(std::move(frames), interval, loops, act::AfterFrames::restore);
}

ClipPlayer& playFrameAni(std::string_view widgetName, Node& root, std::string_view ani_name,
                         bool bLoop, Callback aniEndFunc) {
  const std::string path = std::string(widgetName) + ".layout";
  requireFile(root.stage(), path);
  // The earlier timeline is cleared and removed first, so it does not go on playing beside the new
  // one.
  if (Node* old = root.childByName(ClipPlayer::kTimelineName)) {
    old->as<ClipPlayer>().clearTracks();
    old->removeFromParent();
  }
  ClipPlayer& timeline = ClipPlayer::addTimeline(root, root.stage().layouts().document(path), path);
  if (aniEndFunc) {
    // The name is compared so that another animation, played later on the returned player, does
    // not set off this callback. It is copied because the view may not outlast the call.
    timeline.on(ClipEvent::Kind::complete,
                [aniEndFunc, name = std::string(ani_name)](const ClipEvent& event) {
                  if (event.animation == name) aniEndFunc();
                });
  }
  return timeline.play(ani_name, Loop{bLoop});
}

// The banner is new with each call and takes itself off the root through the callback given to
// `play`.
ClipPlayer& StartGame(Node& root) {
  Node& banner = root.addChild(root.stage().layouts().load("res/game/common/AniGameStart.layout"));
  return ClipPlayer::timelineOf(banner).play("start", [&banner] { banner.removeFromParent(); });
}

}  // namespace pemo::Ani
