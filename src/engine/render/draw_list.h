#pragma once

#include <span>
#include <vector>

#include "platform/canvas.h"

namespace pemo {

class Texture;

/// The surface that a frame is drawn for.
struct FrameSpec {
  Size pixels;
  float pixelsPerUnit = 1;
  bool still = false;  ///< A single picture rather than one of a series.
};

/// A frame as triangles in pixels, batched by texture. Clipping is done here, on the geometry, so
/// it works at any angle and breaks no batch.
class DrawList {
 public:
  enum class Step {
    triangles,
    beginLayer,  ///< What follows goes on a clear layer; the vertices cover the part in use.
    endLayer,    ///< Lays that part on what is below.
  };
  struct Batch {
    Step step = Step::triangles;
    Texture* texture = nullptr;
    Canvas::Mode mode = Canvas::Mode::over;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  void begin(const FrameSpec& frame);
  const FrameSpec& frame() const { return frame_; }

  /// Keeps what follows inside the image of `box`, until `popClip`.
  void pushClip(const Affine& toPixels, const Rect& box);
  void popClip();
  bool isClippedAway() const;
  /// False when nothing of `bounds` can show.
  bool mayShow(const Rect& bounds) const { return clips_.back().bounds.intersects(bounds); }

  void beginLayer() { addLayerStep(Step::beginLayer); }
  void endLayer() { addLayerStep(Step::endLayer); }
  void setMode(Canvas::Mode mode) { mode_ = mode; }
  /// Adds a convex polygon.
  void add(Texture& texture, std::span<const Vertex> polygon);

  std::span<const Batch> batches() const { return batches_; }
  std::span<const Vertex> verticesOf(const Batch& batch) const;
  std::size_t triangleCount() const { return vertices_.size() / 3; }
  int textureSwitches() const;

 private:
  /// The points whose `depth` is not negative.
  struct HalfPlane {
    Vec2 normal;
    float offset = 0;

    float depth(Vec2 p) const { return normal.x * p.x + normal.y * p.y + offset; }
  };
  struct Clip {
    Rect bounds;
    std::size_t slantCount = 0;
  };

  bool isWhollyInside(std::span<const Vertex> polygon) const;
  std::span<const Vertex> clipped(std::span<const Vertex> polygon);
  void cut(const HalfPlane& plane);
  void addLayerStep(Step step);
  void append(std::span<const Vertex> polygon);

  FrameSpec frame_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  Canvas::Mode mode_ = Canvas::Mode::over;
  std::vector<Clip> clips_;
  std::vector<HalfPlane> slants_;  ///< The edges of clips that are not upright.
  std::vector<Vertex> polygon_;
  std::vector<Vertex> scratch_;
};

/// Whether level and upright lines stay so, perhaps swapped.
bool keepsAxes(const Affine& transform);

}  // namespace pemo
