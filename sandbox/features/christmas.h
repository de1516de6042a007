#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The challenge card and its bag, the Christmas and New-Year event and the 100%-win lottery.
class ChristmasYear final : public Feature {
 public:
  explicit ChristmasYear(Sandbox& sandbox);

  /// Opens every timed activity of this feature.
  void openAll();
};

}  // namespace pemo::sandbox
