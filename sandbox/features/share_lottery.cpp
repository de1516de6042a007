#include "sandbox/features/share_lottery.h"

namespace pemo::sandbox {

ShareLottery::ShareLottery(Sandbox& sandbox) : Feature(sandbox) {}

}  // namespace pemo::sandbox
