#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace pemo {

class Label;
class RadialProgress;
class Sprite;

/// A node of the owner's that shows a seat's time as a number.
class CountdownNumber : public Node {
 public:
  using Node::Node;

  virtual void startCountdown(float time) = 0;
  /// The callbacks that it is to call, if any.
  virtual void bindNode(std::function<void()> endFun, std::function<void(int)> downFun) = 0;
  virtual void endCountdown() = 0;
};

/// A seat at a table: the player's picture, name and coins, a talk bubble and a ring that counts
/// down the player's time.
class PlayerHead final : public Node {
 public:
  enum class TimerDisplay { both = 0, ring = 1, number = 2 };
  using EndFun = std::function<void()>;
  /// Gets the whole seconds left each time they drop, but not 0.
  using DownFun = std::function<void(int secondsLeft)>;

  /// The middle of the picture, the ring and the hint, in the head's own space.
  static constexpr Vec2 kMiddle{515, 335};

  /// `callFunc` comes when a touch ends on the head.
  explicit PlayerHead(Stage& stage, std::function<void()> callFunc = {});

  static std::string_view getWidgetName() { return "player_head"; }

  /// The player's name, not the node's.
  void setName(std::string_view name);
  const std::string& getName() const;
  void setGold(std::string_view gold);
  /// Nothing if the text is no number.
  std::optional<double> getGold() const;
  /// An empty path leaves the picture as it is.
  void setHeadPic(std::string_view picPath);
  void setTalkShow(bool bShow);
  /// Adds one more blinking hint.
  void playLoopAni();

  /// Replaces a running countdown, whose `endFun` never comes. `endFun` may start the next.
  void showTimer(float time, EndFun endFun = {}, DownFun downFun = {},
                 TimerDisplay dtype = TimerDisplay::ring);
  /// Stops the countdown without its `endFun`, and leaves the ring empty.
  void endTimer();
  /// The owner places the number; the head only drives it.
  void setNodeDowntimeNum(CountdownNumber& number) { nodeDowntimeNum_ = number; }

 private:
  void createRect();
  void startTimer(float totalTime, EndFun endFun, DownFun downFun);
  void stopTimer();
  void onTimerUpdate(float dt);
  void changeColor(double progress, bool bAnimate);

  Node& headLayer_;
  Label& textName_;
  Label& textGold_;
  Sprite& imagePlayer_;
  Node& imageTalk_;
  RadialProgress* progressTimer_ = nullptr;
  Weak<CountdownNumber> nodeDowntimeNum_;

  double totalTime_ = 0;
  double proTime_ = 0;  ///< The seconds left.
  int colorIndex_ = -1;
  EndFun endFun_;
  DownFun downFun_;
};

}  // namespace pemo
