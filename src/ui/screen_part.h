#pragma once

#include "ui/ui_base.h"

namespace pemo {

/// One page of a screen that is too large for one class. The screen owns it, and calls `retire`
/// from `viewExit`, so that the part's handlers end with the screen's own.
class ScreenPart : public Tracked {
 public:
  explicit ScreenPart(UIBase& screen) : screen_(screen) {}

  void retire() { expire(); }

 protected:
  template <class T = Node>
  T& node(std::string_view name) const {
    return screen_.node<T>(name);
  }
  Context& context() const { return screen_.context(); }
  UIMgr& ui() const { return screen_.ui(); }
  NetMgr& net() const { return screen_.net(); }
  NetEvent& messages() const { return screen_.messages(); }
  UserData& user() const { return screen_.user(); }

  UIBase& screen_;
};

}  // namespace pemo
