/*
 * Builds the shop's scrolling grid of goods. The configured rows and one extra row for a free
 * amount are sorted by id, and each fills a clone of the `Panel_cell` template. The extra row
 * takes the same path as the others, then gets an edit box laid over its label. The handlers keep
 * a pointer to this object, so it must outlive the cards.
 */
#include "views/shop/goods_cards.h"

#include <algorithm>

#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "services/config/tables.h"
#include "ui/builders.h"

namespace pemo {
namespace {

// Doubles as the id of the extra row: it decides where that card is sorted, and `fill` recognises
// the card by it.
constexpr int kCustomAmount = 20000;
constexpr float kPromptSize = 20;
constexpr float kAmountSize = 32;
constexpr std::size_t kLongestAmount = 20;
constexpr double kFenPerYuan = 100;

ShopRow customAmount() {
  return {.goods_id = kCustomAmount,
          .goods_name = "请输入其他金额\n  (最低1元起充)",
          .goods_icon = "shop_goods_1"};
}

// Refuses signs, decimal points and spaces. An empty text passes, so the caller sorts that out
// first.
bool isDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::unique_ptr<ScrollView> GoodsCards::build(Size area) {
  std::vector<ShopRow> goods{customAmount()};
  for (const auto& [id, row] : context().tables.shop_tplt) goods.push_back(row);
  std::ranges::sort(goods, {}, &ShopRow::goods_id);

  const Node& cardTemplate = node("Panel_cell");
  CommonFunc::Cells cards;
  for (const ShopRow& row : goods) {
    auto card = cardTemplate.cloneAs<Widget>();
    fill(card->setName("goods").show(), row);
    cards.push_back(std::move(card));
  }
  // A touch on the card itself does nothing; only the button set up in `fill` answers.
  const CommonFunc::CellGrid grid{
      .perLine = 3, .margin = 10, .gapAcross = 2, .gapAlong = 20, .onClick = [](Widget&) {}};
  return CommonFunc::getScrollView(area, std::move(cards), grid);
}

void GoodsCards::fill(Node& card, const ShopRow& goods) const {
  card.findNode<Label>("Text_1").setText(goods.goods_name);
  card.findNode<Sprite>("Image_golds_icon")
      .setPicture(fmt::format("res/hall/shop/{}.png", goods.goods_icon));
  // Dividing by a double keeps the fraction, and the format drops trailing zeros: 600 gives "6元"
  // and 150 gives "1.5元".
  card.findNode<Label>("Text_1_0")
      .setText(fmt::format("{:.14g}元", goods.goods_price / kFenPerYuan));
  card.findNode("price_tag").setVisible(goods.goods_id != kCustomAmount);
  // Buying in the app is switched off; coins come from the agents.
  screen_.regEvent(card.findNode<Widget>("Button_logout"),
                   [this] { screen_.toastText("暂未开放"); });
  if (goods.goods_id == kCustomAmount) takeAmount(card);
}

void GoodsCards::takeAmount(Node& card) const {
  auto& label = card.findNode<Label>("Text_1");
  label.setFontSize(kPromptSize);
  auto box = CommonFunc::getEditBox(
      label, {.background = "res/hall/common/img_input_empty.png", .maxLength = kLongestAmount});
  EditBox& edit = label.parent()->addChild(std::move(box));
  // Taking the label's anchor offset from its position gives the corner at which the box is
  // placed.
  edit.setName("amount").setPosition(label.position() - label.size().at(label.anchor()));
  edit.onEdit([this, &edit, &label](EditEvent event) {
    const std::string typed = edit.text();
    // Reacts only once editing ends; an empty box leaves the prompt or the earlier amount
    // standing.
    if (event != EditEvent::returned || typed.empty()) return;
    // The refused text stays in the box, where the player can correct it.
    if (!isDigits(typed)) return screen_.tip("bank_tips_11");
    label.setFontSize(kAmountSize).setText(typed + "元");
    // The label now shows the amount, so the box above it is emptied to keep the two from
    // overlapping.
    edit.setText("");
  });
}

}  // namespace pemo
