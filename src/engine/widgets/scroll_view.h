#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/panel.h"

namespace pemo {

enum class ScrollEvent {
  scrollToTop,
  scrollToBottom,
  scrollToLeft,
  scrollToRight,
  scrolling,
  bounceTop,
  bounceBottom,
  bounceLeft,
  bounceRight,
  containerMoved,
  autoscrollEnded,
};

/// A window onto `content()`, moved by dragging or by the mouse wheel. The content hangs from the
/// top left corner, also while it is smaller than the view, and stays put there when it is resized.
/// A slim bar along the right or the bottom edge shows the visible share of a content that is
/// longer than the view.
class ScrollView : public Panel {
 public:
  enum class Direction { vertical, horizontal };

  explicit ScrollView(Stage& stage, Size size = {}, Direction direction = Direction::vertical);

  /// The parent of everything that scrolls.
  Node& content() const;
  /// Until this is called the content has the size of the view.
  ScrollView& setContentSize(Size size);
  bool isVertical() const { return direction_ == Direction::vertical; }
  /// Whether it can be pulled beyond its ends, and springs back. It can by default.
  ScrollView& setBounce(bool bounces);
  ScrollView& onScroll(std::function<void(ScrollEvent)> handler);
  /// Whether the bar may show. It may by default.
  ScrollView& setScrollBarEnabled(bool enabled);
  bool isScrollBarEnabled() const { return barEnabled_; }
  /// Where the bar's thumb stands in the view, while the bar shows: it is enabled, and the
  /// content is longer than the view.
  std::optional<Rect> scrollBarThumb() const;

  /// How far the view is from the top or the left end; at rest between 0 and `maxOffset`.
  float offset() const { return offset_; }
  float maxOffset() const;
  /// 0 at the top or the left end, 100 at the other.
  float percent() const;
  void jumpToOffset(float offset);
  void jumpToPercent(float percent) { jumpToOffset(maxOffset() * percent / 100); }
  void jumpToStart() { jumpToOffset(0); }
  void jumpToEnd() { jumpToOffset(maxOffset()); }
  void scrollToOffset(float offset, float seconds);
  void scrollToPercent(float percent, float seconds);
  bool isDragging() const { return dragging_; }

  /// Scrolls by notches of the mouse wheel; positive is towards the end.
  virtual void turnWheel(float notches);
  bool interceptTouch(const Touch& touch) override;
  void touched(const Touch& touch) override;

 protected:
  ScrollView(const ScrollView& other);
  std::unique_ptr<Node> cloneSelf() const override;
  void onCloned() override;
  void onResized() override;

  /// The finger has let go at `speed`, in units of offset a second.
  virtual void onDragEnded(float speed);
  /// The extent in the direction of scrolling.
  float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }

 private:
  class Content;
  class Bar;

  struct Glide {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float elapsed = 0;
  };

  void fitContent();
  void placeContent();
  void placeBar();
  void moveTo(float offset);
  void drag(float distance);
  void startMoving();
  void step(float dt);
  bool glide(float dt);
  bool coast(float dt);
  float clamped(float offset) const;
  float travelOf(Vec2 fromWorld, Vec2 toWorld) const;
  void report(ScrollEvent event);

  Direction direction_;
  Weak<Node> content_;
  Weak<Node> bar_;
  std::function<void(ScrollEvent)> scrollHandler_;
  std::optional<Glide> glide_;
  float offset_ = 0;
  float speed_ = 0;
  float draggedThisFrame_ = 0;
  bool dragging_ = false;
  bool bounces_ = true;
  bool barEnabled_ = true;
};

}  // namespace pemo
