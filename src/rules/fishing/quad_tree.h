#pragma once

#include <array>
#include <map>
#include <set>

#include "base/geometry.h"

namespace pemo {

/// Sorts fish into the four quarters of the screen, to narrow down what a shot can hit.
class QuadTree {
 public:
  struct Object {
    int fishId = 0;
    Rect boundingBox;
    bool inScreen = false;
  };

  enum class Quadrant { topRight = 1, topLeft, bottomLeft, bottomRight };

  /// `bounds` is expected to start at the origin: points are judged by its half sizes alone.
  explicit QuadTree(Rect bounds, int level = 0);

  int level() const { return level_; }

  /// Adds a fish, or tells where a known one is now. Its quadrants follow at the next `refresh`.
  void insert(const Object& object) { objects_[object.fishId] = object; }
  void remove(int fishId);
  void clear();

  /// Enters each fish in the quadrants that it touches. One off the screen keeps its entries.
  void refresh();

  Quadrant getIndexByPoint(Vec2 point) const;
  /// The ids of the fish in the point's quadrant.
  const std::set<int>& retrieve(Vec2 point) const;

 private:
  struct Quarter {
    Rect area;
    std::set<int> fish;
  };

  int level_;
  Vec2 half_;
  std::map<int, Object> objects_;
  std::array<Quarter, 4> quarters_;  ///< In the order of `Quadrant`.
};

}  // namespace pemo
