#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace pemo {

class AudioMgr;
class ClipPlayer;
class Label;
class Particles;
class Sprite;
class Widget;

/// Animation routines that screens and games share. Each returns at once; what it starts belongs
/// to the node and ends with it. Times are in seconds, and every callback may be empty.
namespace Ani {

using Callback = std::function<void()>;
using ShowNumber = std::function<void(std::int64_t)>;

// Numbers.

inline constexpr float kCountInterval = 0.04f;

/// Counts up by `addNum` each interval, in place of the count-up that runs on the label. Without a
/// step it takes 4 to 34 ticks. A step may have a fraction; the values shown are whole.
void playNumAdd(Label& uiText, std::int64_t srcNum, std::int64_t dstNum, ShowNumber setStrFn = {},
                std::optional<double> addNum = {}, Callback endFunc = {},
                float interval = kCountInterval);
void playNumMinus(Label& uiText, std::int64_t srcNum, std::int64_t dstNum = 0,
                  ShowNumber setStrFn = {}, std::optional<double> addNum = {},
                  Callback endFunc = {}, float interval = kCountInterval);

/// Counts seconds down with a tick, each number dropping in from afar, and then hides the label.
void numCountDownRipple(AudioMgr& audio, Label& uiText, float sum_sec);
/// The same with each number swelling and fading.
void numCountDownHeartbeat(AudioMgr& audio, Label& uiText, float sum_sec);

// Dialogs. None of these removes the node.

void playPopInDialog(Node& node, Callback func = {});
void playPopOutDialog(Node& node, Callback func = {});
/// As screens open and close.
void playPopInDialogEx(Node& node, Callback func = {});
void playPopOutDialogEx(Node& node, Callback func = {});

// Nodes.

/// Shakes sideways for 0.2 s.
void vibrate(Node& node, Callback func = {});
void heartbeat(Node& node, bool bRepeat = false);
/// Fades in and out, over `rate` each way. Without `times` it never ends.
void blink(Node& uiWid, float rate, std::optional<int> times = {}, Callback func = {});
/// A breathing light, in place of the node's other actions. `loops` must be above 1.
void playLEDAni(Node& node, float sec = 0.5f, std::optional<int> loops = {});
/// Sets a touch handler that shrinks the widget while it is pressed, and calls `func` on release.
void touchScaleHander(Widget& widget, Callback func);

// Pictures and timelines.

enum class PicType { file, sheetFrame };

/// A picture that runs through `picTb`. Without `bRepeat` it shows the first in place of the last,
/// and stops.
std::unique_ptr<Sprite> loopPlayPicture(Stage& stage, std::vector<std::string> picTb, float delTime,
                                        bool bRepeat, PicType picType = PicType::file);

/// An action for a `Sprite`, and what it is made of.
struct FrameAnimation {
  Action action;
  std::size_t frameCount = 0;
  float duration = 0;  ///< Of all its loops.
};

/// From frames of the sheets that have been added. Names without a frame are skipped.
FrameAnimation createPlistAni(Stage& stage, std::span<const std::string> pic_tb, float interval,
                              int loops = 1);
/// From the frames whose names have 1, 2, 3, ... in place of the "%d" or "%02d" of `framefile`.
FrameAnimation createPlistAniByFormat(Stage& stage, std::string_view framefile, float interval,
                                      int loops);
/// From picture files. Afterwards the sprite shows its own picture again.
FrameAnimation createFramesAni(Stage& stage, std::span<const std::string> pic_tb, float interval,
                               int loops = 1);

/// Plays a clip of the layout `widgetName` (a resource path without ".layout") on the nodes of
/// `root`, in place of the timeline that it has. `aniEndFunc` runs at the end of each pass.
ClipPlayer& playFrameAni(std::string_view widgetName, Node& root, std::string_view ani_name,
                         bool bLoop = false, Callback aniEndFunc = {});
/// Shows the game-start banner once, in the middle of the screen.
ClipPlayer& StartGame(Node& root);

// Chips, lights and particles.

/// Flies the chips to one point, nearest first, and removes them. Gives the time that takes.
float playRecycleChipAni(std::span<const Weak<Node>> chipMap, Vec2 worldPos);

/// Two lights that chase each other round a button; "fire" makes them flames. Gives their holder.
Widget& playBtnSelectParticle(Node& uiBg, std::string_view particleType = {});
/// Sweeps `mask_pic` over the shape of a sprite, in `speed` seconds; a `count` of -1 is for ever.
/// Gives the node that clips it.
Node& playReflectLightAni(Sprite& ui_sprite, std::string_view mask_pic, int count = -1,
                          float speed = 1);
/// Adds the particle file `plist` + ".plist" at the node's centre.
Particles& addParticle(Node& node, std::string_view plist);

// Skeletal effects.

/// Adds the clip file `strAniPath` + ".json" at the parent's centre, without playing anything.
/// `callback` runs at the end of each pass.
ClipPlayer& createSkelAni(Node& parent, std::string_view strAniPath, float scale = 1,
                          Callback callback = {});

/// The parent keeps the node of each of these effects until it is removed. A call that finds it
/// there plays it again, with the callback, place and removal of the call that made it.
void playMaxBetAni(AudioMgr& audio, Node& parent, Callback callback = {},
                   std::optional<Vec2> pos = {}, float scale = 1, int zorder = 0,
                   bool bsound = true, bool bAutoRemove = true);
void playRoundWinAni(Node& parent, Callback callback = {}, std::optional<Vec2> pos = {},
                     float scale = 1, int zorder = 0, bool bAutoRemove = false);

}  // namespace Ani
}  // namespace pemo
