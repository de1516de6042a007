#include "engine/widgets/widget.h"

#include "engine/stage.h"

namespace pemo {
namespace {

constexpr float kClickZoom = -0.05f;
constexpr std::string_view kLongPressTag = "LONG_PRESS_TAG";

}  // namespace

Widget::Widget(const Widget& other)
    : Node(other),
      pressZoom_(other.pressZoom_),
      enabled_(other.enabled_),
      touchable_(other.touchable_),
      swallows_(other.swallows_) {}

std::unique_ptr<Node> Widget::cloneSelf() const { return std::unique_ptr<Node>(new Widget(*this)); }

Widget& Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) setPressed(false);
  onStateChanged();
  return *this;
}

Widget& Widget::setTouchable(bool touchable) {
  touchable_ = touchable;
  return *this;
}

Widget& Widget::setSwallowsTouches(bool swallows) {
  swallows_ = swallows;
  return *this;
}

Widget& Widget::setPressZoom(float zoom) {
  pressZoom_ = zoom;
  return *this;
}

Widget& Widget::onTouch(std::function<void(const Touch&)> handler) {
  handler_ = std::move(handler);
  return setTouchable(true);
}

Widget& Widget::onRelease(std::function<void()> handler) {
  return onTouch([handler = std::move(handler)](const Touch& touch) {
    if (touch.phase == TouchPhase::ended && handler) handler();
  });
}

Widget& Widget::onClick(std::function<void()> handler, PressEffect effect) {
  applyPressEffect(effect);
  return onRelease([this, handler = std::move(handler)] {
    stage().playClickSound();
    if (handler) handler();
  });
}

Widget& Widget::onLongPress(std::function<void()> click, std::function<void()> longPress,
                            PressEffect effect, float holdSeconds) {
  applyPressEffect(effect);
  return onTouch([=, this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) return onceTimer(kLongPressTag, holdSeconds, longPress);
    if (touch.phase == TouchPhase::moved) return;
    const bool wasShort = hasTimer(kLongPressTag);
    stopTimer(kLongPressTag);
    if (wasShort && touch.phase == TouchPhase::ended && click) click();
  });
}

void Widget::applyPressEffect(PressEffect effect) {
  const bool shrinks = effect == PressEffect::byKind ? isButton() : effect == PressEffect::on;
  setPressZoom(shrinks ? kClickZoom : 0);
}

bool Widget::isEnabledWithAncestors() const {
  for (const Node* node = this; node; node = node->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && !widget->enabled_) return false;
  }
  return true;
}

TouchClaim Widget::claimTouch(Vec2 world) {
  if (!touchable_ || !contains(world) || !isEnabledWithAncestors()) return Node::claimTouch(world);
  return swallows_ ? TouchClaim::swallow : TouchClaim::share;
}

void Widget::touched(const Touch& touch) {
  // A widget that was disabled or hidden under the finger must not act on the release.
  const bool inside =
      touchable_ && isShown() && contains(touch.position) && isEnabledWithAncestors();
  const bool down = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
  setPressed(down && inside);

  Touch event = touch;
  if (touch.phase == TouchPhase::ended && !inside) event.phase = TouchPhase::cancelled;
  if (event.phase == TouchPhase::ended) onReleased();
  // A copy, because the handler may replace itself.
  if (const auto handler = handler_) handler(event);
}

void Widget::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) == pressed) return;
  if (pressed && pressZoom_ != 0) {
    restScale_ = scale();
    pressedScale_ = restScale_ * (1 + pressZoom_);
    setScale(*pressedScale_);
  } else if (std::exchange(pressedScale_, std::nullopt) == scale()) {
    setScale(restScale_);
  }
  onStateChanged();
}

}  // namespace pemo
