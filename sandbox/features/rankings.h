#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The wealth and bet rankings.
class Rankings final : public Feature {
 public:
  explicit Rankings(Sandbox& sandbox);
};

}  // namespace pemo::sandbox
