/*
 * Turns a list into pages by giving each item the whole length of the view. The wheel and the end
 * of a drag choose a neighbour through turnBy(), which scrolls there and records the page. A
 * change is reported when the turn starts, not when the motion ends.
 */
#include "engine/widgets/page_view.h"

#include <algorithm>

namespace pemo {
namespace {

constexpr float kTurnSeconds = 0.35f;
/// A page turns when it is let go faster than this, or dragged by more than this share of it.
constexpr float kFlickSpeed = 400;
constexpr float kTurnShare = 0.3f;

}  // namespace

PageView::PageView(Stage& stage, Size size, Direction direction)
    : ListView(stage, size, direction) {
  // One page shows at a time: there is no share to show.
  setScrollBarEnabled(false);
}

std::unique_ptr<Node> PageView::cloneSelf() const {
  return std::unique_ptr<Node>(new PageView(*this));
}

// page_ may be too high after items were removed: 5 in a list of three gives 2, and an empty list
// gives 0.
std::size_t PageView::currentPage() const {
  return std::min(page_, std::max<std::size_t>(itemCount(), 1) - 1);
}

void PageView::jumpToPage(std::size_t page) {
  jumpToItem(page);
  setPage(page);
}

void PageView::scrollToPage(std::size_t page) {
  scrollToItem(page, kTurnSeconds);
  setPage(page);
}

PageView& PageView::onPageTurned(std::function<void(std::size_t)> handler) {
  pageHandler_ = std::move(handler);
  return *this;
}

void PageView::setPage(std::size_t page) {
  // Stored before the handler runs, so that the handler already sees the new page.
  if (std::exchange(page_, page) == page) return;
  if (const auto handler = pageHandler_) handler(page);
}

void PageView::turnBy(long pages) {
  const auto last = static_cast<long>(itemCount()) - 1;
  // With 0 pages this scrolls back to the current page; without items it returns to the start.
  if (last < 0) return scrollToOffset(0, kTurnSeconds);
  const long page = std::clamp(static_cast<long>(currentPage()) + pages, 0L, last);
  scrollToPage(static_cast<std::size_t>(page));
}

void PageView::turnWheel(float notches) { turnBy(notches > 0 ? 1 : -1); }

void PageView::onResized() {
  ListView::onResized();
  // Page offsets depend on the view's length. The page itself stays the same, so nothing is
  // reported.
  if (itemCount() > 0) jumpToItem(currentPage());
}

void PageView::onDragEnded(float speed) {
  if (itemCount() == 0) return turnBy(0);
  // In a view 300 long without gaps, page 1 rests at 300; let go at 400, it is dragged by 0.33 and
  // turns.
  const float dragged = (offset() - offsetOf(currentPage())) / lengthOf(size());
  const bool flicked = std::abs(speed) > kFlickSpeed;
  // A flick back against the drag returns to the page instead of turning it.
  const bool turns = flicked ? speed * dragged > 0 : std::abs(dragged) > kTurnShare;
  turnBy(!turns ? 0 : dragged > 0 ? 1 : -1);
}

}  // namespace pemo
