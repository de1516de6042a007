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

/// `original` with each `{name}` in its texts, at any depth, replaced by that variable.
Json filled(const Json& original, Json::Object variables);

bool isRepeated(const Json& description);
std::vector<Copy> copiesOf(const Json& description);

}  // namespace pemo::layout
