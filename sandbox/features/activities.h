#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The prize wheel, the blind box, the top-up red packets, relief and the activity hub.
class Activities final : public Feature {
 public:
  explicit Activities(Sandbox& sandbox);

  /// Opens every timed activity of this feature.
  void openAll();
};

}  // namespace pemo::sandbox
