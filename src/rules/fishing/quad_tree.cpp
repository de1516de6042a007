/*
 * Keeps, for each quarter of the screen, the ids of the fish whose boxes touch it. `insert` only
 * stores a fish, `refresh` sorts the stored ones into the quarters, and `retrieve` reads one
 * quarter, so a move shows up only after a `refresh`, while `remove` works at once.
 */
#include "rules/fishing/quad_tree.h"

namespace pemo {

QuadTree::QuadTree(Rect bounds, int level) : level_(level), half_(bounds.size().centre()) {
  const auto quarter = [&](float x, float y) { return Quarter{{x, y, half_.x, half_.y}}; };
  const Vec2 middle = bounds.centre();
  // Anticlockwise from the top right, with y growing upwards; `retrieve` relies on this order when
  // it takes the enumerator less 1 as the index.
  quarters_ = {quarter(middle.x, middle.y), quarter(bounds.x, middle.y),
               quarter(bounds.x, bounds.y), quarter(middle.x, bounds.y)};
}

void QuadTree::remove(int fishId) {
  objects_.erase(fishId);
  for (Quarter& quarter : quarters_) quarter.fish.erase(fishId);
}

void QuadTree::clear() {
  objects_.clear();
  for (Quarter& quarter : quarters_) quarter.fish.clear();
}

void QuadTree::refresh() {
  for (const auto& [id, object] : objects_) {
    if (!object.inScreen) continue;
    for (Quarter& quarter : quarters_) {
      // A box across a middle line is entered in more than one quarter.
      if (object.boundingBox.intersects(quarter.area)) {
        quarter.fish.insert(id);
      } else {
        quarter.fish.erase(id);
      }
    }
  }
}

QuadTree::Quadrant QuadTree::getIndexByPoint(Vec2 point) const {
  const bool right = point.x >= half_.x;
  if (point.y >= half_.y) return right ? Quadrant::topRight : Quadrant::topLeft;
  return right ? Quadrant::bottomRight : Quadrant::bottomLeft;
}

const std::set<int>& QuadTree::retrieve(Vec2 point) const {
  return quarters_[static_cast<int>(getIndexByPoint(point)) - 1].fish;
}

}  // namespace pemo
