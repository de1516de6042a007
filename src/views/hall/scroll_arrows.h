#pragma once

namespace pemo {

class ScrollView;
class Widget;

namespace hall {

/// Wires two nudging arrows that scroll a list to its ends. The arrow that leads away from the end
/// last reached is the one that shows; at first that is `toEnd`.
void addScrollArrows(ScrollView& list, Widget& toStart, Widget& toEnd);

}  // namespace hall
}  // namespace pemo
