/*
 * Fills a list in two stages, so that a long one does not build all its cells in one frame. A
 * timer on the list carries on after the first batch.
 */
#include "ui/widgets/row_list.h"

namespace pemo {

void DynamicLoadListView(ListView& list, std::size_t count,
                         std::function<std::unique_ptr<Node>(std::size_t)> makeCell,
                         std::size_t atOnce, std::function<void()> onEnd) {
  if (count == 0) return;
  // The rows of an earlier filling may still be coming in.
  list.stopTimer(Timer::kDefaultTag);
  list.removeAllItems();
  list.jumpToStart();
  std::size_t next = 0;
  while (next < std::min(atOnce, count)) list.pushItem(makeCell(next++));

  // `next` is copied in, so the timer goes on where the loop stopped: with 25 cells and 10 at once
  // it adds cells 10 to 24.
  const auto addOne = [&list, count, next, makeCell = std::move(makeCell)]() mutable {
    if (next == count) return Tick::stop;
    list.pushItem(makeCell(next++));
    return Tick::again;
  };
  list.startTimer(Timer::kDefaultTag, 0, addOne, std::move(onEnd));
}

}  // namespace pemo
