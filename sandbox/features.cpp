#include "sandbox/features/config_service.h"
#include "sandbox/features/login.h"
#include "sandbox/features/mirror.h"
#include "sandbox/features/rooms.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

void Sandbox::addFeatures() {
  // A feature may use those before it.
  add<Mirror>();
  add<ConfigService>();
  add<Login>();
  add<Rooms>();
}

}  // namespace pemo::sandbox
