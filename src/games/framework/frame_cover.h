#pragma once

namespace pemo {

class Node;

/// Games keep their design area whole and may leave bars on frames of another shape. Grows a
/// backdrop about its anchor until it covers the whole frame, bars included; one that covers it
/// already is left as it is.
void coverFrame(Node& backdrop);

}  // namespace pemo
