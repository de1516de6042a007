#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "base/tracked.h"

namespace pemo {

class Node;
class ScrollView;

/// A winner's amount, shortened as the lists show it: blank beyond what the server could pay.
std::string winnings(std::uint64_t money);

/// The rows of a list of winners, newest at the top, as the activities show them. When winners
/// come in at the front, the rows slide down one place each and, once the slide is over, the new
/// rows are made from the list as it stands then: a row is never doubled, and never more than
/// `maxRows` stand.
class WinnerTicker {
 public:
  struct Geometry {
    float rowHeight = 0;
    std::size_t maxRows = 0;
    /// The scroll content's height for so many rows.
    std::function<float(std::size_t rows)> contentHeight;
  };
  /// `count` gives the length of the owner's list; `fill` writes its entry `index` into a row.
  WinnerTicker(ScrollView& view, const Node& rowTemplate, Geometry geometry,
               std::function<std::size_t()> count,
               std::function<void(Node& row, std::size_t index)> fill);

  /// Drops every row and makes those of the list at once.
  void reset();
  /// The list gained entries at its front; it may be cut to `maxRows` right after this call.
  void update();

  std::size_t rowCount() const { return rows_.size(); }

 private:
  void addNewRows();
  void dropOldest();
  float rowY(std::size_t index, float height) const;

  ScrollView& view_;
  const Node& template_;
  Geometry geometry_;
  std::function<std::size_t()> count_;
  std::function<void(Node&, std::size_t)> fill_;
  std::deque<Weak<Node>> rows_;  ///< Newest first.
};

}  // namespace pemo
