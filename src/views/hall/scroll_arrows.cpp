/*
 * Lets two arrows jump a list to its ends and keeps exactly one of them visible. A click scrolls
 * and swaps the arrows at once, without waiting for the movement; scrolling by hand swaps them
 * through the scroll handler.
 */
#include "views/hall/scroll_arrows.h"

#include "engine/widgets/scroll_view.h"

namespace pemo::hall {
namespace {

constexpr float kScrollSeconds = 0.3f;
constexpr float kNudgeSeconds = 0.2f;
constexpr float kNudge = 5;

Action nudge(Vec2 way) {
  // The two moves cancel out, so the arrow does not drift however often they repeat.
  return act::repeatForever(
      act::sequence({act::moveBy(kNudgeSeconds, way), act::moveBy(kNudgeSeconds, -way)}));
}

}  // namespace

void addScrollArrows(ScrollView& list, Widget& toStart, Widget& toEnd) {
  const auto showFor = [&toStart, &toEnd](bool atEnd) {
    toStart.setVisible(atEnd);
    toEnd.setVisible(!atEnd);
  };
  const auto scrollTo = [&list, showFor](bool end) {
    list.scrollToOffset(end ? list.maxOffset() : 0, kScrollSeconds);
    showFor(end);
  };

  const Vec2 way = list.isVertical() ? Vec2{0, kNudge} : Vec2{kNudge, 0};
  toStart.onClick([scrollTo] { scrollTo(false); }).runAction(nudge(-way));
  toEnd.onClick([scrollTo] { scrollTo(true); }).runAction(nudge(way));
  list.onScroll([&list, showFor](ScrollEvent event) {
    if (event != ScrollEvent::containerMoved) return;
    const bool atEnd = list.offset() >= list.maxOffset();
    // Between the ends nothing changes: with a maxOffset of 300, an offset of 120 keeps the arrow
    // that was showing, 300 shows toStart and 0 shows toEnd.
    if (atEnd || list.offset() <= 0) showFor(atEnd);
  });
  showFor(false);
}

}  // namespace pemo::hall
