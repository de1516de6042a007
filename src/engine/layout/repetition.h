#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/json.h"

namespace pemo::layout {

/// One of the nodes that a description with "repeat" or "each" stands for.
struct Copy {
  Json description;  ///< With its placeholders filled in.
  Vec2 offset;       ///< From the place of the first copy.
};

bool isRepeated(const Json& description);
std::vector<Copy> copiesOf(const Json& description);

}  // namespace pemo::layout
