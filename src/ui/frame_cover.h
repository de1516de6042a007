#pragma once

namespace pemo {

class Node;

/// Games keep their design area whole and may leave bars on frames of another shape. Grows a
/// backdrop about its anchor until it covers the whole frame, bars included; one that covers it
/// already is left as it is.
void coverFrame(Node& backdrop);

/// Widens the box of a backdrop or a veil until it covers the whole frame, bars included. What it
/// holds keeps its place and size, so a screen drawn on the backdrop stays where it was.
void spreadOverFrame(Node& backdrop);

/// Spreads over the whole frame each veil under `root`, and `root` itself if it is one: a node
/// named "veil" or a tinted panel that covers all that the design shows. Call it once the veils
/// have their parents and their places, before anything pops in.
void veilWholeFrame(Node& root);

}  // namespace pemo
