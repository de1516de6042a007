/*
 * Keeps numbered buttons, and optionally a page for each, so that one number selects both. A press
 * only reports its number; the tabs and pages change when `select` is called.
 */
#include "ui/widgets/tab_strip.h"

#include "engine/widgets/button.h"
#include "ui/ui_base.h"

namespace pemo {

TabStrip::TabStrip(UIBase& screen, std::string_view prefix, int first, int last,
                   const std::function<void(int)>& onPress) {
  for (int number = first; number <= last; ++number) {
    tabs_[number] = &screen.node<Button>(fmt::format("{}{}", prefix, number));
    // `std::bind_front` stores copies of the callback and the number, so `onPress` may be a
    // temporary.
    screen.regEvent(*tabs_[number], std::bind_front(onPress, number));
  }
}

void TabStrip::addPages(UIBase& screen, std::string_view prefix) {
  // The tabs' own numbers are used, so every tab needs a page node.
  for (const auto& [number, tab] : tabs_) {
    pages_[number] = &screen.node(fmt::format("{}{}", prefix, number));
  }
}

void TabStrip::select(int current) const {
  for (const auto& [number, tab] : tabs_) tab->setUsable(number != current);
  for (const auto& [number, page] : pages_) page->setVisible(number == current);
}

}  // namespace pemo
