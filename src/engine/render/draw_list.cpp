/*
 * Turns polygons in frame pixels into one flat vertex array, with batches that mark ranges of it.
 * begin must come first, since it lays down the clip that the others read at the back of the
 * stack. add cuts a polygon to the current clip where needed, opens a batch when the texture or
 * mode changes, and appends triangles. Clips nest: each holds the bounds left by those below it
 * and the length of the shared list of slanted edges at that depth.
 */
#include "engine/render/draw_list.h"

namespace pemo {
namespace {

// The size is negative where the two do not meet: spans 0 to 10 and 20 to 30 give x 20 and width
// -10, which isClippedAway counts as nothing.
Rect overlap(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

/// The canvas refuses a whole batch for one share that is a rounding error out of range.
Vec2 withinTexture(Vec2 uv) { return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}; }

Vertex between(const Vertex& a, const Vertex& b, float t) {
  return {mix(a.position, b.position, t), mix(a.color, b.color, t), mix(a.uv, b.uv, t)};
}

}  // namespace

bool keepsAxes(const Affine& t) {
  constexpr float kTolerance = 1e-4f;
  const float straight = std::abs(t.a) + std::abs(t.d);
  const float crossed = std::abs(t.b) + std::abs(t.c);
  return std::min(straight, crossed) <= kTolerance * std::max(straight, crossed);
}

void DrawList::begin(const FrameSpec& frame) {
  frame_ = frame;
  vertices_.clear();
  batches_.clear();
  slants_.clear();
  clips_ = {{{0, 0, frame.pixels.width, frame.pixels.height}}};
  mode_ = Canvas::Mode::over;
}

void DrawList::pushClip(const Affine& toPixels, const Rect& box) {
  if (!keepsAxes(toPixels)) {
    // The inverse takes a pixel to the box's own coordinates, so each depth is a distance from one
    // edge in the box's units. The bounds pushed below are the upright rectangle around the
    // slanted box and would let its corners show by themselves.
    const Affine back = toPixels.inverse();
    const Vec2 across{back.a, back.c};
    const Vec2 up{back.b, back.d};
    slants_.insert(slants_.end(), {{across, back.tx - box.x},
                                   {-across, box.right() - back.tx},
                                   {up, back.ty - box.y},
                                   {-up, box.top() - back.ty}});
  }
  clips_.push_back({overlap(clips_.back().bounds, toPixels.bounds(box)), slants_.size()});
}

void DrawList::popClip() {
  clips_.pop_back();
  // Drops the edges that came with the popped clip. The frame's own clip has to remain, so each
  // pop needs its push.
  slants_.resize(clips_.back().slantCount);
}

bool DrawList::isClippedAway() const {
  return clips_.back().bounds.width <= 0 || clips_.back().bounds.height <= 0;
}

bool DrawList::isWhollyInside(std::span<const Vertex> polygon) const {
  const Rect& bounds = clips_.back().bounds;
  for (const Vertex& vertex : polygon) {
    if (!bounds.contains(vertex.position)) return false;
  }
  return slants_.empty();
}

void DrawList::cut(const HalfPlane& plane) {
  scratch_.clear();
  for (std::size_t index = 0; index < polygon_.size(); ++index) {
    const Vertex& from = polygon_[index];
    const Vertex& to = polygon_[(index + 1) % polygon_.size()];
    const float before = plane.depth(from.position);
    const float after = plane.depth(to.position);
    if (before >= 0) scratch_.push_back(from);
    // A corner exactly on the edge has depth 0 and is kept once, with no crossing beside it.
    // Depths 3 and -1 cross at 3 / 4 of the way.
    if (before * after < 0) scratch_.push_back(between(from, to, before / (before - after)));
  }
  polygon_.swap(scratch_);
}

// The result is a view of polygon_ and lasts until the next call.
std::span<const Vertex> DrawList::clipped(std::span<const Vertex> polygon) {
  const Rect& bounds = clips_.back().bounds;
  polygon_.assign(polygon.begin(), polygon.end());
  cut({{1, 0}, -bounds.x});
  cut({{-1, 0}, bounds.right()});
  cut({{0, 1}, -bounds.y});
  cut({{0, -1}, bounds.top()});
  for (const HalfPlane& plane : slants_) cut(plane);
  return polygon_;
}

void DrawList::add(Texture& texture, std::span<const Vertex> polygon) {
  if (!isWhollyInside(polygon)) polygon = clipped(polygon);
  // Tested before a batch is opened, so that a shape cut away leaves no empty one.
  if (polygon.size() < 3) return;
  if (batches_.empty() || batches_.back().texture != &texture || batches_.back().mode != mode_) {
    batches_.push_back({Step::triangles, &texture, mode_, vertices_.size()});
  }
  append(polygon);
}

void DrawList::addLayerStep(Step step) {
  const Rect& bounds = clips_.back().bounds;
  const auto corner = [&](float x, float y) {
    const Color color = step == Step::beginLayer ? Color{0, 0, 0, 0} : kWhite;
    return Vertex{{x, y}, color, {x / frame_.pixels.width, y / frame_.pixels.height}};
  };
  // Grown outward to whole pixels: 10.4 goes to 10, and 20.2 to 21. Both steps of a layer need the
  // same clip on top to cover the same part.
  const float left = std::floor(bounds.x), right = std::ceil(bounds.right());
  const float top = std::floor(bounds.y), bottom = std::ceil(bounds.top());
  batches_.push_back({.step = step, .first = vertices_.size()});
  append(std::array{corner(left, top), corner(right, top), corner(right, bottom),
                    corner(left, bottom)});
}

void DrawList::append(std::span<const Vertex> polygon) {
  // A fan from the first corner, which suits convex shapes: five corners give three triangles, or
  // nine vertices.
  for (std::size_t last = 2; last < polygon.size(); ++last) {
    for (const Vertex* vertex : {&polygon[0], &polygon[last - 1], &polygon[last]}) {
      vertices_.push_back({vertex->position, vertex->color, withinTexture(vertex->uv)});
    }
  }
  batches_.back().count = vertices_.size() - batches_.back().first;
}

std::span<const Vertex> DrawList::verticesOf(const Batch& batch) const {
  return std::span(vertices_).subspan(batch.first, batch.count);
}

// Layer steps have no texture and so count as a change: a texture, a layer step and the same
// texture again make three.
int DrawList::textureSwitches() const {
  int switches = 0;
  const Texture* bound = nullptr;
  for (const Batch& batch : batches_)
    switches += std::exchange(bound, batch.texture) != batch.texture;
  return switches;
}

}  // namespace pemo
