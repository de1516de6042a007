#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The red packets that come now and then after a reconnect, and the bet rebate.
class RedPackets final : public Feature {
 public:
  explicit RedPackets(Sandbox& sandbox);
};

}  // namespace pemo::sandbox
