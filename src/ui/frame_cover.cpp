#include "ui/frame_cover.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/stage.h"

namespace pemo {
namespace {

void growOverFrame(Node& veil) {
  // One that holds the screen's content would take the content with it.
  if (!veil.parent() || !veil.children().empty()) return;
  // Anchored at its centre, without moving, so that it grows evenly towards every edge.
  const Vec2 middle = veil.toParent()(veil.getMidPos());
  veil.setAnchor(kCentre).setPosition(middle);
  coverFrame(veil);
}

}  // namespace

void coverFrame(Node& backdrop) {
  const Rect frame = backdrop.stage().viewport().frameBox();
  const Rect box = backdrop.toWorld().bounds(backdrop.localBox());
  const Vec2 pivot = backdrop.getWorldPos();
  // How far each side must move away from the anchor to reach the frame's edge.
  const auto reach = [](float needed, float has) { return has > 0 ? needed / has : 1.0f; };
  const float grow = std::max({1.0f, reach(pivot.x - frame.x, pivot.x - box.x),
                               reach(frame.right() - pivot.x, box.right() - pivot.x),
                               reach(pivot.y - frame.y, pivot.y - box.y),
                               reach(frame.top() - pivot.y, box.top() - pivot.y)});
  if (grow > 1) backdrop.setScale(backdrop.scale() * grow);
}

void veilWholeFrame(Node& root) {
  if (root.name() == "veil") growOverFrame(root);
  root.visitAll([](Node& node) {
    if (node.name() == "veil") growOverFrame(node);
    return false;
  });
}

}  // namespace pemo
