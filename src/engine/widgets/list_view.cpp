/*
 * Lines up nodes that live in the scroll view's content node and remembers their order in a row of
 * weak references. Adding, removing, resizing and changing a measure go through refresh(), which
 * sizes the content and then moves the items into place. Lookups go through items(), which passes
 * over entries whose node is gone or has another parent, so an index counts the items still
 * present.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>

#include "base/error.h"

namespace pemo {

ListView::ListView(Stage& stage, Size size, Direction direction)
    : ScrollView(stage, size, direction) {}

// items_ stays empty here, since its references lead to the original's nodes; onCloned() finds the
// copies. The handler is not taken over either.
ListView::ListView(const ListView& other)
    : ScrollView(other), gap_(other.gap_), padding_(other.padding_), gravity_(other.gravity_) {}

std::unique_ptr<Node> ListView::cloneSelf() const {
  return std::unique_ptr<Node>(new ListView(*this));
}

void ListView::onCloned() {
  ScrollView::onCloned();
  std::vector<Node*> copies = content().children();
  // Insertion at an index does not show in the order of the children, so the order is read from
  // their places. With y growing upwards, the top item has the greatest y and its negative sorts
  // first.
  std::ranges::sort(copies, {}, [this](const Node* item) {
    const Vec2 middle = item->boundingBox().centre();
    return isVertical() ? -middle.y : middle.x;
  });
  items_.assign(copies.begin(), copies.end());
}

void ListView::onResized() {
  // Comes first, so that the base class limits the offset by the new length.
  refresh();
  ScrollView::onResized();
}

std::vector<Node*> ListView::items() const {
  std::vector<Node*> present;
  for (const Weak<Node>& item : items_) {
    if (item && item->parent() == &content()) present.push_back(item.get());
  }
  return present;
}

Node& ListView::item(std::size_t index) const {
  const auto present = items();
  require(index < present.size(), "list {} has no item {}", name(), index);
  return *present[index];
}

std::optional<std::size_t> ListView::indexOf(const Node& item) const {
  const auto present = items();
  const auto place = std::ranges::find(present, &item);
  if (place == present.end()) return std::nullopt;
  return static_cast<std::size_t>(place - present.begin());
}

std::optional<std::size_t> ListView::indexAt(Vec2 world) const {
  for (const Node* item : items()) {
    if (item->isVisible() && item->contains(world)) return indexOf(*item);
  }
  return std::nullopt;
}

void ListView::enlist(std::size_t index, Node& item) {
  // Dropping stale entries first makes the index count the same items as items() does.
  std::erase_if(items_, [&](const Weak<Node>& old) {
    return !old || old.get() == &item || old->parent() != item.parent();
  });
  // An item may stretch across the list, but must not grow as the list gets longer.
  const Vec2 stretch = item.follow().size;
  item.setFollow({.size = isVertical() ? Vec2{stretch.x, 0} : Vec2{0, stretch.y}});
  items_.emplace(items_.begin() + static_cast<long>(std::min(index, items_.size())), item);
  refresh();
}

void ListView::removeItem(std::size_t index) {
  item(index).removeFromParent();
  refresh();
}

void ListView::removeAllItems() {
  content().removeAllChildren();
  items_.clear();
  refresh();
  jumpToStart();
}

ListView& ListView::setGap(float gap) {
  gap_ = gap;
  refresh();
  return *this;
}

ListView& ListView::setPadding(float padding) {
  padding_ = padding;
  refresh();
  return *this;
}

ListView& ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  refresh();
  return *this;
}

void ListView::refresh() {
  const auto present = items();
  // Takes off the one gap too many that the loop adds. Three items of 40 with gap 10 and padding 5
  // give 0 + 3 * 50 = 150.
  float length = 2 * padding_ - (present.empty() ? 0 : gap_);
  for (const Node* item : present) length += roomFor(*item) + gap_;
  setContentSize(isVertical() ? Size{size().width, length} : Size{length, size().height});

  const float share = gravity_ == Gravity::start ? 0 : gravity_ == Gravity::end ? 1 : 0.5f;
  float next = padding_;
  for (Node* item : present) {
    const Rect box = item->boundingBox();
    const float along = next + roomFor(*item) / 2;
    // `along` runs from the top but y from the bottom: the first of those items has its middle at
    // 25, so its y is 150 - 25 = 125.
    const Vec2 middle =
        isVertical() ? Vec2{mix(box.width / 2, size().width - box.width / 2, share), length - along}
                     : Vec2{along, mix(size().height - box.height / 2, box.height / 2, share)};
    next += roomFor(*item) + gap_;
    // Moves by the difference of the middles, so the item's anchor does not matter.
    item->setPosition(item->position() + middle - box.centre());
  }
}

// Undoes the placing in refresh(): the first item there gives 0, the second 75 - 20 - 5 = 50,
// which leaves the padding in view before it.
float ListView::offsetOf(std::size_t index) const {
  const Node& target = item(index);
  const Vec2 middle = target.boundingBox().centre();
  const float along = isVertical() ? content().size().height - middle.y : middle.x;
  return along - roomFor(target) / 2 - padding_;
}

ListView& ListView::onEvent(std::function<void(ListEvent, std::size_t)> handler) {
  itemHandler_ = std::move(handler);
  return *this;
}

bool ListView::interceptTouch(const Touch& touch) {
  const bool began = touch.phase == TouchPhase::began;
  if (const auto handler = itemHandler_; handler && (began || touch.phase == TouchPhase::ended)) {
    const auto index = indexAt(touch.position);
    // An end counts only on the item where the touch began.
    if (index && index == indexAt(touch.start)) {
      handler(began ? ListEvent::selectedItemStart : ListEvent::selectedItemEnd, *index);
    }
  }
  return ScrollView::interceptTouch(touch);
}

}  // namespace pemo
