#pragma once

namespace pemo {

class Node;

/// Games keep their design area whole and may leave bars on frames of another shape. Grows a
/// backdrop about its anchor until it covers the whole frame, bars included; one that covers it
/// already is left as it is.
void coverFrame(Node& backdrop);

/// Grows every node named "veil" under `root`, and `root` itself, about its centre until it dims
/// the whole frame, bars included. A veil that holds children is left as it is. Call it once the
/// veils have their parents.
void veilWholeFrame(Node& root);

}  // namespace pemo
