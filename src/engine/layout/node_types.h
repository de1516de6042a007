#pragma once

#include <memory>

#include "engine/layout/properties.h"
#include "engine/node.h"

namespace pemo::layout {

/// Makes a node of the type that `keys` name, and applies the keys that are that type's own.
std::unique_ptr<Node> makeNode(Stage& stage, Properties& keys);

}  // namespace pemo::layout
