#pragma once

namespace pemo {

class Node;

/// Covers the screen behind the boot and the login with their picture and its animation. `holder`
/// has the size of the screen.
void addLoginBackdrop(Node& holder);

}  // namespace pemo
