#include "sandbox/features/login.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

void Sandbox::addFeatures() {
  // A feature may use those before it.
  add<Login>();
}

}  // namespace pemo::sandbox
