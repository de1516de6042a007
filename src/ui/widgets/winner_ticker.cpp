/*
 * Keeps a scroll view's rows in step with a list that grows at its front. An update first makes
 * room and slides the remaining rows to their new places; a delayed action on the content then
 * clones the template for the new entries. What is missing is the list's length less that of
 * rows_, so rows still waiting to be made are counted again by the next update.
 */
#include "ui/widgets/winner_ticker.h"

#include <algorithm>

#include "base/num_ex.h"
#include "engine/action.h"
#include "engine/widgets/scroll_view.h"

namespace pemo {
namespace {

constexpr float kSlideSeconds = 0.06f;
constexpr float kNewRowsDelay = 0.07f;
constexpr int kNewRowsTag = 1;

}  // namespace

std::string winnings(std::uint64_t money) {
  return money <= static_cast<std::uint64_t>(INT64_MAX)
             ? NumEx::toOmit(static_cast<std::int64_t>(money))
             : std::string();
}

WinnerTicker::WinnerTicker(ScrollView& view, const Node& rowTemplate, Geometry geometry,
                           std::function<std::size_t()> count,
                           std::function<void(Node&, std::size_t)> fill)
    : view_(view),
      template_(rowTemplate),
      geometry_(std::move(geometry)),
      count_(std::move(count)),
      fill_(std::move(fill)) {}

float WinnerTicker::rowY(std::size_t index, float height) const {
  return height - geometry_.rowHeight * static_cast<float>(index + 1);
}

void WinnerTicker::reset() {
  view_.content().stopActionsByTag(kNewRowsTag);
  while (!rows_.empty()) dropOldest();
  addNewRows();
}

void WinnerTicker::update() {
  const std::size_t listed = count_();
  const std::size_t fresh = listed > rows_.size() ? listed - rows_.size() : 0;
  // With 20 rows, a maxRows of 20 and 21 listed, one is fresh and 19 stay, which leaves a place
  // for the newcomer.
  const std::size_t kept = geometry_.maxRows - std::min(fresh, geometry_.maxRows);
  while (rows_.size() > kept) dropOldest();
  const float height = geometry_.contentHeight(std::min(listed, geometry_.maxRows));
  view_.setContentSize({view_.content().size().width, height});
  for (std::size_t j = 0; j < rows_.size(); ++j) {
    rows_[j]->runAction(act::moveTo(kSlideSeconds, {0, rowY(j + fresh, height)}));
  }
  // One pending creation is enough, as it makes the rows for all updates since the last.
  view_.content().stopActionsByTag(kNewRowsTag);
  view_.content().runAction(
      act::sequence({act::delay(kNewRowsDelay), act::call([this] { addNewRows(); })}), kNewRowsTag);
}

void WinnerTicker::addNewRows() {
  const std::size_t listed = std::min(count_(), geometry_.maxRows);
  while (rows_.size() > listed) dropOldest();
  const float height = geometry_.contentHeight(listed);
  view_.setContentSize({view_.content().size().width, height});
  const std::size_t fresh = listed - rows_.size();
  // Runs backwards because each row goes to the front: entry 0 is made last and ends up first.
  for (std::size_t i = fresh; i-- > 0;) {
    auto row = template_.clone();
    fill_(row->show(), i);
    rows_.push_front(Weak<Node>(view_.content().addChild(std::move(row))));
  }
  for (std::size_t j = 0; j < rows_.size(); ++j) {
    rows_[j]->stopAllActions();
    rows_[j]->setPosition({0, rowY(j, height)});
  }
}

void WinnerTicker::dropOldest() {
  // The node may be gone already, but its entry must still go, or the loops that call this would
  // not end.
  if (rows_.back()) rows_.back()->removeFromParent();
  rows_.pop_back();
}

}  // namespace pemo
