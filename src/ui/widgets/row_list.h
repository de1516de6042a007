#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets/list_view.h"

namespace pemo {

/// Replaces a list's items by `count` cells: the first `atOnce` now, the rest one a frame, and
/// `onEnd` a frame after the last. A count of 0 changes nothing.
void DynamicLoadListView(ListView& list, std::size_t count,
                         std::function<std::unique_ptr<Node>(std::size_t index)> makeCell,
                         std::size_t atOnce = 1, std::function<void()> onEnd = {});

/// Shows one copy of the hidden `rowTemplate` for each entry, filled by `fill(row, entry, index)`.
template <class Entry, class Fill>
void fillRows(ListView& list, const Node& rowTemplate, std::vector<Entry> entries, Fill fill) {
  constexpr std::size_t kFirstScreenful = 10;
  list.stopTimer(Timer::kDefaultTag);
  // Most rows are made in later frames, and the template may be one of the rows that go now.
  std::shared_ptr<const Node> model = rowTemplate.clone();
  list.removeAllItems();
  const std::size_t count = entries.size();
  const auto makeRow = [model, entries = std::move(entries), fill](std::size_t index) {
    auto row = model->clone();
    fill(row->show(), entries[index], index);
    return row;
  };
  DynamicLoadListView(list, count, makeRow, kFirstScreenful);
}

}  // namespace pemo
