#pragma once

#include "engine/layout/properties.h"
#include "engine/node.h"

namespace pemo::layout {

/// Applies the keys that every node has: name, size, place, looks and touch.
void applyCommonKeys(Node& node, Properties& keys);
/// Lines the children up if the node is a "row" or a "column".
void arrangeChildren(Node& node, Properties& keys);

}  // namespace pemo::layout
