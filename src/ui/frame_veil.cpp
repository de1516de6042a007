#include "ui/frame_veil.h"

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

  const Rect frame = veil.stage().viewport().frameBox();
  const Rect box = veil.toWorld().bounds(veil.localBox());
  if (box.width <= 0 || box.height <= 0) return;
  const Vec2 pivot = box.centre();
  const float halfWidth = box.width / 2;
  const float halfHeight = box.height / 2;
  const float grow =
      std::max({1.0f, (pivot.x - frame.x) / halfWidth, (frame.right() - pivot.x) / halfWidth,
                (pivot.y - frame.y) / halfHeight, (frame.top() - pivot.y) / halfHeight});
  if (grow > 1) veil.setScale(veil.scale() * grow);
}

}  // namespace

void veilWholeFrame(Node& root) {
  if (root.name() == "veil") growOverFrame(root);
  root.visitAll([](Node& node) {
    if (node.name() == "veil") growOverFrame(node);
    return false;
  });
}

}  // namespace pemo
