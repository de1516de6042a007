#pragma once

#include <memory>

#include "ui/screen_part.h"

namespace pemo {

class ScrollView;
struct ShopRow;

/// The shop's coin packs, and the card on which the player names an amount of their own.
class GoodsCards : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  /// Every pack of the shop's table, cheapest first, then the card for another amount; null when
  /// there is nothing to sell.
  std::unique_ptr<ScrollView> build(Size area);

 private:
  void fill(Node& card, const ShopRow& goods) const;
  void takeAmount(Node& card) const;
};

}  // namespace pemo
