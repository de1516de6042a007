#pragma once

#include <string>

#include "games/framework/common_screen.h"

namespace pemo {

/// A game's rules: six pictures of its folder, a page each. Pages count from 1.
class UIGameRule : public CommonScreen {
 public:
  using CommonScreen::CommonScreen;

  void onCreate() override;

  int getCurPage() const;
  static constexpr int getMaxPage() { return 6; }
  void scrollToPage(int page) const;
  std::string getRulePic(int page) const;

 private:
  void init();
  void turnBy(int pages) const;
  void showPageNumber(int page) const;
};

}  // namespace pemo
