#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The share lottery's rounds in its three rooms.
class ShareLottery final : public Feature {
 public:
  explicit ShareLottery(Sandbox& sandbox);
};

}  // namespace pemo::sandbox
