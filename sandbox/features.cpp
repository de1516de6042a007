/*
 * Assembles the sandbox by adding its features one after another. The order puts what others rely
 * on, such as login and rooms, ahead of the hall's services and activities that look them up.
 */
#include "sandbox/features/activities.h"
#include "sandbox/features/activity_hub.h"
#include "sandbox/features/bag.h"
#include "sandbox/features/bank.h"
#include "sandbox/features/bet_rebate.h"
#include "sandbox/features/christmas.h"
#include "sandbox/features/config_service.h"
#include "sandbox/features/fortune_tree.h"
#include "sandbox/features/hall.h"
#include "sandbox/features/login.h"
#include "sandbox/features/lottery.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/mirror.h"
#include "sandbox/features/profile.h"
#include "sandbox/features/queen.h"
#include "sandbox/features/rankings.h"
#include "sandbox/features/red_packets.h"
#include "sandbox/features/redeem.h"
#include "sandbox/features/rooms.h"
#include "sandbox/features/share_lottery.h"
#include "sandbox/features/shop.h"
#include "sandbox/features/sign_in.h"
#include "sandbox/features/sms.h"
#include "sandbox/features/tasks.h"
#include "sandbox/features/upgrade.h"
#include "sandbox/features/welfare.h"
#include "sandbox/features/zorav.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

void Sandbox::addFeatures() {
  // A feature may use those before it.
  add<Mirror>();
  add<ConfigService>();
  add<Sms>();
  add<Login>();
  add<Rooms>();  // Pays whatever the others pay.
  add<Upgrade>();
  add<Bank>();
  add<DailySignIn>();
  add<Hall>();
  add<Zorav>();
  add<Queen>();
  // The hall's services and activities, each independent of the others.
  add<Mailbox>();
  add<Tasks>();
  add<Rankings>();
  add<Profile>();
  add<ShareLottery>();
  add<RedPackets>();
  // Pays wheel prizes through `Rooms` and sends box prizes through `Mailbox`, both added above.
  add<Activities>();
  add<ChristmasYear>();
  add<FortuneTree>();
  add<BetRebate>();
  add<Redeem>();
  add<Shop>();
  add<Bag>();
  add<Lottery>();
  // Looks up `Login`, `Rooms` and `Activities` while serving players, so keep it after all three.
  // Its constructor already changes the ready account, which must exist by then.
  add<ActivityHub>();
  add<Welfare>();
}

}  // namespace pemo::sandbox
