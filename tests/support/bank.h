#pragma once

#include "tests/support/world.h"

namespace pemo {

/// From the hall: opens the bank and enters its password.
inline void enterBank(World& world,
                      std::string_view password = sandbox::Accounts::kReadyBankPassword) {
  world.open("LayerBankMain");
  world.fill("image_2_enter_bg", password);
  world.tap("button_2_enter");
}

}  // namespace pemo
