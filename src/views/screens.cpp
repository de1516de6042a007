/*
 * Gathers the registration of all the features listed here into one call. Each feature has a
 * function of its own that receives the same `UI` and adds its layers to it, so this code needs to
 * know neither the layer classes nor their arguments. Layers are added under a text name, and
 * other features open them by that name: the hall settings, for example, push `LayerHallPhoneBind`
 * without including its class.
 */
#include "views/screens.h"

#include "views/account/screens.h"
#include "views/activity/blind_box/screens.h"
#include "views/activity/challenge_card/screens.h"
#include "views/activity/christmas/screens.h"
#include "views/activity/fllm/screens.h"
#include "views/activity/fortune_tree/screens.h"
#include "views/activity/hub/screens.h"
#include "views/activity/invite/screens.h"
#include "views/activity/lottery/screens.h"
#include "views/activity/relief/screens.h"
#include "views/activity/sign_in/screens.h"
#include "views/activity/vip/screens.h"
#include "views/activity/wheel/screens.h"
#include "views/bank/screens.h"
#include "views/bet_rebate/screens.h"
#include "views/customer/screens.h"
#include "views/download/screens.h"
#include "views/feedback/screens.h"
#include "views/hall/screens.h"
#include "views/login/screens.h"
#include "views/mail/screens.h"
#include "views/phone_bind/screens.h"
#include "views/player_card/screens.h"
#include "views/player_info/screens.h"
#include "views/rank/screens.h"
#include "views/red_packet/screens.h"
#include "views/redeem/screens.h"
#include "views/settings/screens.h"
#include "views/share/screens.h"
#include "views/shop/screens.h"
#include "views/task/screens.h"
#include "views/treasure/screens.h"
#include "views/vip_service/screens.h"

namespace pemo {

// A new feature needs both its include above and its call here. Leaving out the call still
// compiles, since the layers are looked up by text; the gap shows only when something tries to
// open one.
void registerScreens(UI& ui) {
  registerLoginScreens(ui);
  registerHallScreens(ui);
  registerAccountScreens(ui);
  registerBankScreens(ui);
  registerSignInScreens(ui);
  registerMailScreens(ui);
  registerPhoneBindScreens(ui);
  registerTaskScreens(ui);
  registerRedeemScreens(ui);
  registerFeedbackScreens(ui);
  registerRankScreens(ui);
  registerPlayerCardScreens(ui);
  registerShopScreens(ui);
  registerPlayerInfoScreens(ui);
  registerShareScreens(ui);
  registerDownloadScreens(ui);
  registerSettingsScreens(ui);
  registerCustomerScreens(ui);
  registerVipServiceScreens(ui);
  registerTreasureScreens(ui);
  registerBetRebateScreens(ui);
  registerRedPacketScreens(ui);
  registerActivityHubScreens(ui);
  registerActivityVipScreens(ui);
  registerBlindBoxScreens(ui);
  registerFllmScreens(ui);
  registerWheelScreens(ui);
  registerReliefScreens(ui);
  registerInviteScreens(ui);
  registerChallengeCardScreens(ui);
  registerChristmasScreens(ui);
  registerLotteryScreens(ui);
  registerFortuneTreeScreens(ui);
}

}  // namespace pemo
