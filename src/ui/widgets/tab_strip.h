#pragma once

#include <functional>
#include <map>
#include <string_view>

namespace pemo {

class Button;
class UIBase;

/// A row of tabs. The current one is disabled and shows its `disabled` picture; the styles
/// "tab.side" and "tab.top" give it the look of the open tab.
class TabStrip {
 public:
  /// Wires the screen's buttons named `prefix` and a number from `first` to `last`. A press calls
  /// `onPress` with that number.
  TabStrip(UIBase& screen, std::string_view prefix, int first, int last,
           const std::function<void(int)>& onPress);

  /// A number without a tab leaves none current.
  void select(int current) const;

 private:
  std::map<int, Button*> tabs_;
};

}  // namespace pemo
