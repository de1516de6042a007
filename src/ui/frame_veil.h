#pragma once

namespace pemo {

class Node;

/// A game keeps its design area whole and may leave bars beside it. Grows every node named "veil"
/// under `root`, and `root` itself, about its centre until it dims the whole frame, bars included.
/// A veil that holds children is left as it is. Call it once the veils have their parents.
void veilWholeFrame(Node& root);

}  // namespace pemo
