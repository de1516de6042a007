/*
 * Writes the player's coins into a label, once when built and again on either of two events.
 */
#include "views/hall/coin_display.h"

#include "services/events/msg_event.h"
#include "services/session/user_data.h"
#include "ui/ui_mgr.h"

namespace pemo::hall {

void CoinDisplay::build() {
  screen_.regEvent("Button_jia", [this] { ui().pushLayer("LayerShop"); });
  context().events.regEvent<event::hall_role_ionfo>(this, &CoinDisplay::updateRoleInfo);
  context().events.regEvent<event::hall_coin_update>(this, &CoinDisplay::updateCoinRecv);
  updateRoleInfo();
}

void CoinDisplay::updateRoleInfo() {
  // Until a role id is known the label keeps its text; updateCoinRecv() makes no such test.
  if (user().getRoleID() != 0) screen_.setText("Text_coin", std::to_string(user().getMoney()));
}

void CoinDisplay::updateCoinRecv() {
  screen_.setText("Text_coin", std::to_string(user().getRoleInfo().money));
}

}  // namespace pemo::hall
