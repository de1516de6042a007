#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace pemo {

enum class ListEvent { selectedItemStart, selectedItemEnd };

/// A scroll view that lines its items up from the top or from the left. Indices count from 0.
/// Adding items at the end leaves the view where it is.
class ListView : public ScrollView {
 public:
  /// Where the items stand across the list: `start` is the left or the top.
  enum class Gravity { start, centre, end };

  explicit ListView(Stage& stage, Size size = {}, Direction direction = Direction::vertical);

  template <std::derived_from<Node> T>
  T& pushItem(std::unique_ptr<T> item) {
    return insertItem(itemCount(), std::move(item));
  }
  template <std::derived_from<Node> T>
  T& insertItem(std::size_t index, std::unique_ptr<T> item) {
    T& added = content().addChild(std::move(item));
    enlist(index, added);
    return added;
  }
  void removeItem(std::size_t index);
  void removeAllItems();

  std::vector<Node*> items() const;
  std::size_t itemCount() const { return items().size(); }
  Node& item(std::size_t index) const;
  std::optional<std::size_t> indexOf(const Node& item) const;

  ListView& setGap(float gap);
  /// Free room before the first item and after the last.
  ListView& setPadding(float padding);
  ListView& setGravity(Gravity gravity);
  /// Lines the items up again, after one was resized or removed itself.
  void refresh();

  /// Brings an item to the top or the left edge, as far as the ends allow.
  void jumpToItem(std::size_t index) { jumpToOffset(offsetOf(index)); }
  void scrollToItem(std::size_t index, float seconds) { scrollToOffset(offsetOf(index), seconds); }

  /// Reports a touch that begins on an item, and its end there unless it became a drag.
  ListView& onEvent(std::function<void(ListEvent, std::size_t index)> handler);

  bool interceptTouch(const Touch& touch) override;

 protected:
  ListView(const ListView& other);
  std::unique_ptr<Node> cloneSelf() const override;
  void onCloned() override;
  void onResized() override;

  /// The room that an item takes along the list; it stands in the middle of it.
  virtual float roomFor(const Node& item) const { return lengthOf(item.boundingBox().size()); }
  float offsetOf(std::size_t index) const;

 private:
  void enlist(std::size_t index, Node& item);
  std::optional<std::size_t> indexAt(Vec2 world) const;

  std::vector<Weak<Node>> items_;
  std::function<void(ListEvent, std::size_t)> itemHandler_;
  float gap_ = 0;
  float padding_ = 0;
  Gravity gravity_ = Gravity::centre;
};

}  // namespace pemo
