#pragma once

#include <utility>
#include <vector>

#include "engine/coroutine.h"

namespace pemo {

/// Coroutines that end together.
class CoroutineList {
 public:
  Coroutine add(Coroutine coroutine) {
    std::erase_if(coroutines_, [](const Coroutine& listed) { return !listed.isAlive(); });
    return coroutines_.emplace_back(std::move(coroutine));
  }
  void endAll() {
    for (const Coroutine& coroutine : std::exchange(coroutines_, {})) coroutine.cleanup();
  }

 private:
  std::vector<Coroutine> coroutines_;
};

}  // namespace pemo
