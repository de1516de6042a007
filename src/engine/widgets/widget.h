#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node.h"

namespace pemo {

/// A node that can be touched inside its box. Pictures, labels, panels and buttons all are, once
/// they are made touchable or given a handler.
class Widget : public Node {
 public:
  /// Whether a widget shrinks while it is pressed. By default buttons do.
  enum class PressEffect { byKind, on, off };

  explicit Widget(Stage& stage) : Node(stage) {}

  /// A disabled widget takes no touches, and neither do its descendants.
  bool isEnabled() const { return enabled_; }
  Widget& setEnabled(bool enabled);
  /// Whether it takes touches at all. Its look does not change.
  bool isTouchable() const { return touchable_; }
  Widget& setTouchable(bool touchable);
  /// Whether a touch that it takes is kept from the nodes below. It is by default.
  Widget& setSwallowsTouches(bool swallows);
  bool isPressed() const { return pressed_; }

  /// Makes the widget touchable and sets its one handler. A release outside it is `cancelled`.
  Widget& onTouch(std::function<void(const Touch&)> handler);
  /// Calls `handler` when a touch ends on the widget, without sound.
  Widget& onRelease(std::function<void()> handler);
  /// The same after the click sound, and shrunk to 95 % while pressed.
  Widget& onClick(std::function<void()> handler, PressEffect effect = PressEffect::byKind);
  /// `longPress` after `holdSeconds`; `click` on a release before that. No sound.
  Widget& onLongPress(std::function<void()> click, std::function<void()> longPress,
                      PressEffect effect = PressEffect::byKind, float holdSeconds = 1);
  /// -0.08 draws the widget 8 % smaller while it is pressed.
  Widget& setPressZoom(float zoom);
  Widget& closeClickEffect() { return setPressZoom(0); }

  /// The text that it shows, if it is of a kind that shows one.
  virtual std::optional<std::string> shownText() const { return std::nullopt; }
  virtual bool isButton() const { return false; }

  TouchClaim claimTouch(Vec2 world) override;
  void touched(const Touch& touch) override;

 protected:
  Widget(const Widget& other);
  std::unique_ptr<Node> cloneSelf() const override;

  /// Runs when the widget is pressed, released, enabled or disabled.
  virtual void onStateChanged() {}
  /// Runs when a touch ends on the widget, before its handler.
  virtual void onReleased() {}

 private:
  void setPressed(bool pressed);
  void applyPressEffect(PressEffect effect);
  bool isEnabledWithAncestors() const;

  std::function<void(const Touch&)> handler_;
  float pressZoom_ = 0;
  Vec2 restScale_;
  std::optional<Vec2> pressedScale_;
  bool enabled_ = true;
  bool touchable_ = false;
  bool swallows_ = true;
  bool pressed_ = false;
};

}  // namespace pemo
