#pragma once

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// A fortune tree for each account: its levels, stock, cards, tasks and ranking.
class FortuneTree final : public Feature {
 public:
  explicit FortuneTree(Sandbox& sandbox);

  /// Opens the tree for everybody.
  void openAll();
};

}  // namespace pemo::sandbox
