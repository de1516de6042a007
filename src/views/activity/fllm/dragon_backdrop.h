#pragma once

#include "engine/node.h"

namespace pemo {

/// Scales the dragon backdrop so that it covers the visible screen.
void coverScreen(Node& backdrop, Size visible);

}  // namespace pemo
