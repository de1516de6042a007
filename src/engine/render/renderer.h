#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace pemo {

class Node;
class Stage;
class StencilClip;
class Window;
struct Cascade;

/// Draws a stage: walks the scene into a draw list, and submits that to a window.
class Renderer {
 public:
  explicit Renderer(Stage& stage);
  ~Renderer();

  /// Names the window, which must outlive the stage, before anything is drawn. Without one, a
  /// hidden window is opened when first needed.
  void attach(Window& window);

  /// Draws the scene in the window and presents it.
  void drawFrame();
  /// The first half of `drawFrame`, which needs no window. The list lasts until the next drawing.
  const DrawList& buildFrame();

  /// What the window shows, turned if it is upright.
  Bitmap screenshot();
  /// A node's box, or that of its descendants if it has none, at `scale` pixels to the unit.
  Bitmap capture(const Node& node, float scale);

  /// Has a picture decoded beside the next frames, so that it is ready when it comes into view.
  void preload(const Picture& picture) { textures_.preload(picture); }
  bool isPreloading() const { return textures_.isPreloading(); }
  /// Releases every texture that the last frame did not draw. Idle ones also go by themselves.
  void releaseUnusedTextures() { textures_.releaseUnused(); }
  /// For a change of the whole scene, so that the new one shares no page with the old.
  void releaseAllTextures() { textures_.releaseAll(); }
  std::size_t textureBytes() const { return textures_.bytes(); }
  std::size_t textureCount() const { return textures_.count(); }

 private:
  Canvas& canvas();
  /// Begins a frame and has `draw` fill the list, twice if the first pass met pictures that had
  /// to be decoded.
  void build(const FrameSpec& frame, const std::function<void()>& draw);
  void buildScreen(bool still);
  void visit(const Node& node, const Cascade& above);
  void drawClipped(const Node& node, const Cascade& above, const Affine& toPixels);
  void drawStencilled(const StencilClip& node, const Cascade& above, const Affine& toPixels);
  void drawTree(const Node& node, const Cascade& above, const Affine& toPixels);
  void submit(const Canvas::Image& target, Color background);
  const Canvas::Image& layer(std::size_t depth);
  Bitmap submitToBitmap(Color background);

  Stage& stage_;
  std::unique_ptr<Window> ownWindow_;
  Window* window_ = nullptr;
  TextureCache textures_;
  DrawList list_;
  std::vector<Canvas::Image> layers_;
  Size layerSize_;
};

}  // namespace pemo
