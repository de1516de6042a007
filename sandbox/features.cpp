#include "sandbox/features/bank.h"
#include "sandbox/features/config_service.h"
#include "sandbox/features/hall.h"
#include "sandbox/features/login.h"
#include "sandbox/features/mirror.h"
#include "sandbox/features/queen.h"
#include "sandbox/features/rooms.h"
#include "sandbox/features/sign_in.h"
#include "sandbox/features/sms.h"
#include "sandbox/features/upgrade.h"
#include "sandbox/features/zorav.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

void Sandbox::addFeatures() {
  // A feature may use those before it.
  add<Mirror>();
  add<ConfigService>();
  add<Sms>();
  add<Login>();
  add<Upgrade>();
  add<Bank>();
  add<DailySignIn>();
  add<Rooms>();
  add<Hall>();
  add<Zorav>();
  add<Queen>();
}

}  // namespace pemo::sandbox
