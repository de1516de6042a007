#pragma once

#include "games/framework/common_screen.h"

namespace pemo {

/// A table's top menu: rules, settings, another table, and the way out.
class UIGameTop : public CommonScreen {
 public:
  using CommonScreen::CommonScreen;

  void onCreate() override;
  void reqLeaveRoom() const;

 private:
  void exit() const;
  void open(ComponentMaker own, ComponentMaker common) const;
};

}  // namespace pemo
