#pragma once

#include "ui/screen_part.h"

namespace pemo::hall {

/// A screen's `Text_coin`, kept up to date, and the button beside it that opens the shop.
class CoinDisplay final : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  void build();

 private:
  void updateRoleInfo();
  void updateCoinRecv();
};

}  // namespace pemo::hall
