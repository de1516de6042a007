#pragma once

#include <functional>

#include "engine/widgets/list_view.h"

namespace pemo {

/// A list that shows one item at a time, in the middle of the view, and always comes to rest on
/// one.
class PageView : public ListView {
 public:
  explicit PageView(Stage& stage, Size size = {}, Direction direction = Direction::horizontal);

  /// The page that shows or is being turned to, from 0.
  std::size_t currentPage() const;
  void jumpToPage(std::size_t page);
  void scrollToPage(std::size_t page);
  /// Reports each change of the current page.
  PageView& onPageTurned(std::function<void(std::size_t page)> handler);

  void turnWheel(float notches) override;

 protected:
  PageView(const PageView& other) : ListView(other), page_(other.page_) {}
  std::unique_ptr<Node> cloneSelf() const override;
  void onResized() override;
  void onDragEnded(float speed) override;
  float roomFor(const Node&) const override { return lengthOf(size()); }

 private:
  void turnBy(long pages);
  void setPage(std::size_t page);

  std::function<void(std::size_t)> pageHandler_;
  std::size_t page_ = 0;
};

}  // namespace pemo
