#pragma once

#include <functional>
#include <map>
#include <string_view>

namespace pemo {

class Button;
class Node;
class UIBase;

/// A row of tabs. The current one is disabled and shows its `disabled` picture; the styles
/// "tab.side" and "tab.top" give it the look of the open tab.
class TabStrip {
 public:
  /// Wires the screen's buttons named `prefix` and a number from `first` to `last`. A press calls
  /// `onPress` with that number.
  TabStrip(UIBase& screen, std::string_view prefix, int first, int last,
           const std::function<void(int)>& onPress);

  /// Gives each tab a page, the screen's node named `prefix` and the tab's number, which `select`
  /// shows for the current tab only.
  void addPages(UIBase& screen, std::string_view prefix);

  /// A number without a tab leaves none current.
  void select(int current) const;

 private:
  std::map<int, Button*> tabs_;
  std::map<int, Node*> pages_;
};

}  // namespace pemo
