/*
 * Moves a content node within a clipped view, governed by one number, offset_, the distance
 * scrolled from the top or the left. Jumps, drags, glides and coasting change it through moveTo(),
 * which places the content and the bar and reports what was crossed. While anything moves, a
 * single timer calls step(), where a drag goes before a glide and a glide before coasting. At rest
 * the offset lies between 0 and maxOffset(); a bounce may take it beyond for a while.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "base/error.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"

namespace pemo {
namespace {

constexpr std::string_view kMotionTag = "scroll motion";
/// How far a finger may wander before its tap becomes a drag.
constexpr float kDragThreshold = 12;
// Beyond an end the view follows the finger by this share of its way.
constexpr float kPullResistance = 0.4f;
constexpr float kWheelNotch = 90;
constexpr float kWheelSeconds = 0.18f;
constexpr float kTopSpeed = 5000;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;

// Rates of exponential decay, a second.
constexpr float kSpeedMemory = 30;
// At a rate of 3, about 5 percent of the speed is left after a second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 28;
constexpr float kSpring = 12;

/// The bar is drawn from two shared pictures, pills that stretch along it: the thumb in its track.
constexpr std::string_view kThumbPicture = "res/common/scroll_bar.png";
constexpr std::string_view kTrackPicture = "res/common/scroll_track.png";
constexpr float kBarThickness = 8;
constexpr float kBarMargin = 3;
constexpr float kShortestBar = 28;
/// Above whatever the code adds to the view itself.
constexpr int kBarZ = 10'000;

// Exponential, so that two half steps give the same as one whole step and the motion does not
// depend on the frame rate.
float decayed(float value, float rate, float dt) { return value * std::exp(-rate * dt); }

}  // namespace

class ScrollView::Content final : public Node {
 public:
  explicit Content(Stage& stage) : Node(stage) {}

 private:
  std::unique_ptr<Node> cloneSelf() const override {
    return std::unique_ptr<Node>(new Content(*this));
  }
  void onResized() override {
    // The constructor sizes the content before adding it, when there is no view to tell yet.
    if (auto* view = dynamic_cast<ScrollView*>(parent())) view->fitContent();
  }
};

/// The track along the edge, with the thumb in it: one node, however long the list.
class ScrollView::Bar final : public Node {
 public:
  explicit Bar(Stage& stage)
      : Node(stage),
        track_(stage.pictures().get(kTrackPicture)),
        thumb_(stage.pictures().get(kThumbPicture)) {}

  Rect thumb;  ///< In the bar's own space.

  void draw(Painter& painter) const override {
    const Insets ends = Insets::all(kBarThickness / 2);
    painter.nineSlice(track_, localBox(), ends);
    painter.nineSlice(thumb_, thumb, ends);
  }

 private:
  std::unique_ptr<Node> cloneSelf() const override { return std::unique_ptr<Node>(new Bar(*this)); }

  Picture track_;
  Picture thumb_;
};

ScrollView::ScrollView(Stage& stage, Size size, Direction direction)
    : Panel(stage, size), direction_(direction) {
  setTouchable(true).setClipping(true);
  auto content = make<Content>();
  // Follows the view in both directions until setContentSize() frees the length.
  content->setSize(size).setFollow({.position = {}, .size = {1, 1}});
  content_ = addChild<Node>(std::move(content));
  // Made with the view, so that the view's nodes stay as they are whether its content fits or not.
  bar_ = addChild(make<Bar>(), kBarZ);
  bar_->hide();
}

// content_ and bar_ are left for onCloned(), which finds the copied children by their type. The
// handler, the speed and a glide are not taken over.
ScrollView::ScrollView(const ScrollView& other)
    : Panel(other),
      direction_(other.direction_),
      offset_(other.offset_),
      bounces_(other.bounces_),
      barEnabled_(other.barEnabled_) {}

std::unique_ptr<Node> ScrollView::cloneSelf() const {
  return std::unique_ptr<Node>(new ScrollView(*this));
}

void ScrollView::onCloned() {
  for (const auto& child : childList()) {
    if (dynamic_cast<Content*>(child.get())) content_ = child.get();
    if (dynamic_cast<Bar*>(child.get())) bar_ = child.get();
  }
  fitContent();
}

Node& ScrollView::content() const {
  require(content_.get() != nullptr, "scroll view {} has lost its content", name());
  return *content_;
}

ScrollView& ScrollView::setContentSize(Size size) {
  // Across, the content keeps following the view; along, it has a length of its own.
  const Vec2 across = isVertical() ? Vec2{1, 0} : Vec2{0, 1};
  content().setFollow({.position = {}, .size = across}).setSize(size);
  return *this;
}

ScrollView& ScrollView::setBounce(bool bounces) {
  bounces_ = bounces;
  return *this;
}

ScrollView& ScrollView::setScrollBarEnabled(bool enabled) {
  barEnabled_ = enabled;
  placeBar();
  return *this;
}

std::optional<Rect> ScrollView::scrollBarThumb() const {
  if (!bar_ || !bar_->isVisible()) return std::nullopt;
  const Rect thumb = static_cast<const Bar&>(*bar_).thumb;
  // The thumb is kept in the bar's space, so the bar's position is added to give it in the view's.
  return Rect{thumb.x + bar_->position().x, thumb.y + bar_->position().y, thumb.width,
              thumb.height};
}

ScrollView& ScrollView::onScroll(std::function<void(ScrollEvent)> handler) {
  scrollHandler_ = std::move(handler);
  return *this;
}

float ScrollView::maxOffset() const {
  // Content shorter than the view cannot scroll, hence never below 0.
  return content_ ? std::max(0.0f, lengthOf(content_->size()) - lengthOf(size())) : 0;
}

float ScrollView::percent() const { return maxOffset() > 0 ? offset_ / maxOffset() * 100 : 0; }

float ScrollView::clamped(float offset) const { return std::clamp(offset, 0.0f, maxOffset()); }

void ScrollView::jumpToOffset(float offset) {
  // Ends other motion; a timer that still runs finds nothing to do and stops at its next step.
  glide_.reset();
  speed_ = 0;
  moveTo(clamped(offset));
}

void ScrollView::scrollToOffset(float offset, float seconds) {
  glide_ = Glide{.from = offset_, .to = clamped(offset), .seconds = seconds};
  speed_ = 0;
  startMoving();
}

void ScrollView::scrollToPercent(float percent, float seconds) {
  scrollToOffset(maxOffset() * percent / 100, seconds);
}

void ScrollView::turnWheel(float notches) {
  // Adds to the goal of a running glide, not to the present offset, so two quick notches from 0
  // aim at 180 and none is lost.
  scrollToOffset((glide_ ? glide_->to : offset_) + notches * kWheelNotch, kWheelSeconds);
}

void ScrollView::onResized() { fitContent(); }

void ScrollView::fitContent() {
  // During a motion the offset may rightly lie beyond an end; step() brings it back.
  if (!hasTimer(kMotionTag)) offset_ = clamped(offset_);
  placeContent();
}

void ScrollView::placeContent() {
  if (!content_) return;
  // Hangs the content from the top. In a view of 300, content of 1000 stands at y = -700 for
  // offset 0 and at y = 0 for the greatest offset, 700.
  const Vec2 hanging{0, size().height - content_->size().height};
  content_->setPosition(hanging + (isVertical() ? Vec2{0, offset_} : Vec2{-offset_, 0}));
  placeBar();
}

void ScrollView::placeBar() {
  if (!bar_) return;
  const float view = lengthOf(size());
  const float end = maxOffset();
  const bool shows = barEnabled_ && end > 0 && view > 2 * kBarMargin + kShortestBar;
  auto& bar = static_cast<Bar&>(*bar_);
  bar.setVisible(shows);
  if (!shows) return;

  const float track = view - 2 * kBarMargin;
  // Pulled beyond an end, the bar shortens against it.
  const float beyond = std::abs(offset_ - clamped(offset_));
  // The thumb is to the track as the view is to the content. A view of 206 with content of 412 has
  // a track of 200 and a thumb of 100; at half way it has travelled 50.
  const float length =
      std::max(std::max(track * view / (view + end), kShortestBar) - beyond, kBarThickness);
  const float travelled = (track - length) * std::clamp(offset_ / end, 0.0f, 1.0f);
  if (isVertical()) {
    bar.setSize({kBarThickness, track})
        .setPosition({size().width - kBarMargin - kBarThickness, kBarMargin});
    // The way is counted from the top, but y from the bottom.
    bar.thumb = {0, track - travelled - length, kBarThickness, length};
  } else {
    bar.setSize({track, kBarThickness}).setPosition({kBarMargin, kBarMargin});
    bar.thumb = {travelled, 0, length, kBarThickness};
  }
}

void ScrollView::moveTo(float offset) {
  // The old offset is kept to tell crossings from mere presence: a move from 5 to -3 reports
  // reaching the top and the bounce, a further one to -6 neither.
  const float before = std::exchange(offset_, offset);
  if (offset == before) return;
  placeContent();

  using enum ScrollEvent;
  const float end = maxOffset();
  const bool vertical = isVertical();
  report(containerMoved);
  report(scrolling);
  if (offset <= 0 && before > 0) report(vertical ? scrollToTop : scrollToLeft);
  if (offset >= end && before < end) report(vertical ? scrollToBottom : scrollToRight);
  if (offset < 0 && before >= 0) report(vertical ? bounceTop : bounceLeft);
  if (offset > end && before <= end) report(vertical ? bounceBottom : bounceRight);
}

void ScrollView::report(ScrollEvent event) {
  // A copy, because the handler may replace itself.
  if (const auto handler = scrollHandler_; handler && isAlive()) handler(event);
}

float ScrollView::travelOf(Vec2 fromWorld, Vec2 toWorld) const {
  // Both points are converted, so that the way is in the view's own units. A finger moving up or
  // left raises the offset.
  const Vec2 way = toLocal(toWorld) - toLocal(fromWorld);
  return isVertical() ? way.y : -way.x;
}

bool ScrollView::interceptTouch(const Touch& touch) {
  // A finger put down halts the coasting, even if no drag follows.
  if (touch.phase == TouchPhase::began) speed_ = 0;
  if (touch.phase != TouchPhase::moved || !isTouchable() || !isEnabled()) return false;
  // A drag that runs more across than along is left to a view of the other direction.
  const Vec2 way = toLocal(touch.position) - toLocal(touch.start);
  const float along = std::abs(isVertical() ? way.y : way.x);
  // In a vertical view, a way of 5 across and 14 along starts a drag; 20 across and 14 along does
  // not.
  if (along < kDragThreshold || along < std::abs(isVertical() ? way.x : way.y)) return false;

  dragging_ = true;
  draggedThisFrame_ = 0;
  glide_.reset();
  startMoving();
  return true;
}

void ScrollView::touched(const Touch& touch) {
  Touch event = touch;
  if (dragging_ && touch.phase == TouchPhase::moved) {
    drag(travelOf(touch.previous, touch.position));
  } else if (std::exchange(dragging_, false)) {
    // Only a finger that was lifted passes on its speed; a cancelled touch ends the drag at rest.
    onDragEnded(touch.phase == TouchPhase::ended ? speed_ : 0);
    // The touch was used up by the drag, so the panel must not take its end for a tap.
    event.phase = TouchPhase::cancelled;
  }
  Panel::touched(event);
}

void ScrollView::drag(float distance) {
  draggedThisFrame_ += distance;
  // The finger's own offset, which runs ahead of the view's beyond the ends.
  const float finger = clamped(offset_) + (offset_ - clamped(offset_)) / kPullResistance + distance;
  const float pull = bounces_ ? (finger - clamped(finger)) * kPullResistance : 0;
  moveTo(clamped(finger) + pull);
}

void ScrollView::onDragEnded(float speed) {
  speed_ = std::clamp(speed, -kTopSpeed, kTopSpeed);
  startMoving();
}

void ScrollView::startMoving() {
  // Started only once, since several callers may ask while a motion already runs.
  if (!hasTimer(kMotionTag)) startTimer(kMotionTag, 0, [this](float dt) { step(dt); });
}

void ScrollView::step(float dt) {
  // The speed is a quotient by dt, so an empty frame is skipped.
  if (dt <= 0) return;
  if (dragging_) {
    const float latest = std::exchange(draggedThisFrame_, 0) / dt;
    // Blends the frame's speed with the earlier ones, so that one uneven frame does not decide the
    // throw. At 60 frames a second, about 61 percent of the old difference remains; a finger held
    // still lets the speed fade.
    speed_ = latest + decayed(speed_ - latest, kSpeedMemory, dt);
  } else if (!(glide_ ? glide(dt) : coast(dt))) {
    // Stopped before the report, so that a handler which scrolls again gets a fresh timer.
    stopTimer(kMotionTag);
    report(ScrollEvent::autoscrollEnded);
  }
}

bool ScrollView::glide(float dt) {
  glide_->elapsed += dt;
  const Glide now = *glide_;
  // A duration of 0 goes straight to the goal, without a division.
  const float left = now.elapsed < now.seconds ? 1 - now.elapsed / now.seconds : 0;
  // Cleared before moveTo(), whose handlers may set a new glide; the return value then keeps the
  // timer going.
  if (left == 0) glide_.reset();
  // Slows towards the goal: at half time 0.125 of the way is left. The goal is clamped again
  // because the content may have changed its size.
  moveTo(mix(clamped(now.to), now.from, left * left * left));
  return glide_.has_value();
}

bool ScrollView::coast(float dt) {
  const float ahead = offset_ + speed_ * dt;
  const float inside = clamped(ahead);
  // The part beyond an end shrinks like a spring: -20 becomes about -16.4 after a sixtieth of a
  // second. Without bounce it is dropped at once.
  float beyond = bounces_ ? decayed(ahead - inside, kSpring, dt) : 0;
  speed_ = decayed(speed_, ahead == inside ? kFriction : kFrictionBeyondEnd, dt);
  const bool rests = std::abs(speed_) < kRestSpeed && std::abs(beyond) < kRestDistance;
  // Removes the last fraction, so that the view rests exactly at the end.
  if (rests) speed_ = beyond = 0;
  moveTo(inside + beyond);
  // A handler called by moveTo() may have begun a glide, which still needs the timer.
  return !rests || glide_.has_value();
}

}  // namespace pemo
