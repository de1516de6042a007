#pragma once

#include <numeric>
#include <span>

#include "base/random_source.h"

namespace pemo::sandbox {

/// An index into `weights`, each as likely as its share of their sum.
inline int drawWeighted(RandomSource& random, std::span<const int> weights) {
  int ticket = random.between(1, std::reduce(weights.begin(), weights.end()));
  int index = 0;
  while ((ticket -= weights[index]) > 0) ++index;
  return index;
}

}  // namespace pemo::sandbox
