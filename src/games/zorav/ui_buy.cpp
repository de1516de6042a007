/*
 * Runs the purchase dialog, which stays loaded and is only shown or hidden. The price is read anew
 * at each opening.
 */
#include "games/zorav/ui_buy.h"

#include "games/zorav/audio.h"
#include "games/zorav/da_game.h"
#include "games/zorav/game_main.h"
#include "ui/boxes/boxes.h"

namespace pemo::zorav {

void UIBuy::onCreate() {
  loadLayout("layout/LayerBuy");
  node("Panel_buyGame").hide();
  onClick("Button_gm_cancel", &UIBuy::close);
  onClick("Button_gm_start", &UIBuy::confirm);
}

void UIBuy::show() {
  setText("Text_gm_price", std::to_string(COM<DAGame>().getBuyPrice()));
  node("Panel_buyGame").show();
  playFrameAni("open");
}

void UIBuy::confirm() {
  auto& game = getScene<GameMain>();
  // Money is checked before eligibility, so a player who lacks both sees only the money tip.
  // Either refusal leaves the dialog open.
  if (!COM<DAGame>().isEnoughBuyFree()) return game.showMoneyTip();
  if (!COM<DAGame>().getCanBuyFree()) {
    return context().boxes.fly.show("抱歉，您的活跃度不足，暂时无法购买此功能。");
  }
  close();
  game.buyFreeGame();
}

void UIBuy::close() {
  COM<Audio>().playBuyGameInfo();
  node("Panel_buyGame").hide();
}

}  // namespace pemo::zorav
