#include "sandbox/features/profile.h"

namespace pemo::sandbox {

Profile::Profile(Sandbox& sandbox) : Feature(sandbox) {}

}  // namespace pemo::sandbox
