#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The daily tasks, phone binding, the daily give, redeem codes and suggestions.
class Tasks final : public Feature {
 public:
  explicit Tasks(Sandbox& sandbox);
};

}  // namespace pemo::sandbox
