/*
 * Turns the node tree into a draw list, then plays that list to a canvas. Building walks the scene
 * and hands transform, tint and grayness down in a `Cascade`; it needs no window. Submitting
 * uploads textures as batches call for them, and opens a hidden window if there is none. Window
 * frames, screenshots and node captures share both halves and the one list, so each drawing
 * replaces the list of the last.
 */
#include "engine/render/renderer.h"

#include "base/error.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_ops.h"
#include "engine/render/texture.h"
#include "engine/stage.h"
#include "engine/widgets/stencil_clip.h"
#include "platform/window.h"

namespace pemo {

Renderer::Renderer(Stage& stage) : stage_(stage), textures_(stage.fonts(), stage.log()) {}

Renderer::~Renderer() = default;

void Renderer::attach(Window& window) {
  // The hidden window that `canvas` opens fills the same pointer, so attaching after that fails
  // here too.
  require(!window_, "the renderer has a window already");
  window_ = &window;
}

Canvas& Renderer::canvas() {
  if (!window_) {
    ownWindow_ = std::make_unique<Window>(
        WindowOptions{.size = stage_.viewport().framePixels(), .hidden = true});
    window_ = ownWindow_.get();
  }
  return window_->canvas();
}

void Renderer::drawFrame() {
  buildFrame();
  submit(nullptr, kBlack);
  canvas().present();
}

const DrawList& Renderer::buildFrame() {
  buildScreen(false);
  return list_;
}

Bitmap Renderer::screenshot() {
  buildScreen(true);
  return submitToBitmap(kBlack);
}

Bitmap Renderer::capture(const Node& node, float scale) {
  const bool hasBox = node.size().width > 0 && node.size().height > 0;
  const Rect box = hasBox ? node.localBox() : node.getBox();
  const Size pixels{std::round(box.width * scale), std::round(box.height * scale)};
  if (pixels.width < 1 || pixels.height < 1) return {};
  build({pixels, scale, true}, [&] {
    // Nodes count y upwards and pixels downwards, hence the flip: the box's bottom, `box.y`, lands
    // on `pixels.height` and its top on about 0. Starting here rather than in `visit` leaves out
    // the node's own visibility and its place in the parent.
    drawClipped(node, {}, {scale, 0, 0, -scale, -box.x * scale, pixels.height + box.y * scale});
  });
  Bitmap bitmap = submitToBitmap({0, 0, 0, 0});
  // Blending leaves premultiplied colours on the transparent background, while the returned bitmap
  // has straight alpha.
  unpremultiply(bitmap);
  return bitmap;
}

void Renderer::build(const FrameSpec& frame, const std::function<void()>& draw) {
  textures_.beginFrame(frame.still);
  list_.begin(frame);
  draw();
  // A frame that met pictures still on disk has them decoded together, then is drawn again.
  if (textures_.decodeWanted()) {
    // Beginning again drops the first pass, which lacks the pictures that were still to be
    // decoded. Since `draw` may run twice, it should change nothing but the list and the textures.
    list_.begin(frame);
    draw();
  }
}

void Renderer::buildScreen(bool still) {
  const Viewport& viewport = stage_.viewport();
  const Affine turn = window_ ? window_->frameToCanvas() : Affine{};
  const Size frame = viewport.framePixels();
  // This comes before the frame begins because a change of scale can release every texture,
  // including those that a half-built list would refer to.
  textures_.setScreenScale(viewport.pixelsPerUnit());
  const Cascade root{turn * viewport.toPixels()};
  // The list has the size of the turned frame: a quarter turn makes 720 by 1280 into 1280 by 720.
  build({turn.bounds({0, 0, frame.width, frame.height}).size(), viewport.pixelsPerUnit(), still},
        [&] {
          // The whole frame: a backdrop may reach into the bars that a game's design leaves.
          list_.pushClip(root.toPixels, viewport.frameBox());
          visit(stage_.scene(), root);
        });
}

void Renderer::visit(const Node& node, const Cascade& above) {
  // A node with zero alpha is still walked if it keeps its opacity to itself, since its children
  // may show.
  if (!node.isVisible() || (node.alpha() == 0 && node.cascadesOpacity())) return;
  drawClipped(node, above, above.toPixels * node.toParent());
}

void Renderer::drawClipped(const Node& node, const Cascade& above, const Affine& toPixels) {
  const auto* stencil = dynamic_cast<const StencilClip*>(&node);
  // An inverted stencil keeps what lies outside its shape, which may reach beyond the node's box,
  // so the box must not cut it.
  const bool boxed = node.isClipping() || (stencil && !stencil->isInverted());
  if (boxed) list_.pushClip(toPixels, node.localBox());
  if (!list_.isClippedAway()) {
    stencil ? drawStencilled(*stencil, above, toPixels) : drawTree(node, above, toPixels);
  }
  if (boxed) list_.popClip();
}

void Renderer::drawStencilled(const StencilClip& node, const Cascade& above,
                              const Affine& toPixels) {
  // The content goes into a layer of its own, so that the stencil drawn after it cuts only this
  // content and not what is already behind it.
  list_.beginLayer();
  drawTree(node, above, toPixels);
  list_.setMode(node.isInverted() ? Canvas::Mode::keepOutside : Canvas::Mode::keepInside);
  // Only the transform is taken over: the tint and alpha of the ancestors have already gone into
  // the content and must not weaken the mask.
  const Cascade untinted{toPixels};
  Painter painter(list_, textures_, untinted);
  node.drawStencil(painter);
  list_.setMode(Canvas::Mode::over);
  list_.endLayer();
}

void Renderer::drawTree(const Node& node, const Cascade& above, const Affine& toPixels) {
  Color tint = node.tint();
  tint.a = static_cast<std::uint8_t>(std::lround(node.alpha() * Node::kOpaque));
  const Cascade own{toPixels, modulate(above.color, tint), above.gray || node.isGray()};
  Cascade below = own;
  // Children then skip this node's alpha but keep its tint. With 128 above and 128 here, the node
  // itself draws at 64 and its children at 128.
  if (!node.cascadesOpacity()) below.color.a = above.color.a;

  const auto children = node.childList();
  auto child = children.begin();
  // Children below zero go behind the node's own drawing, the rest in front. The loop stops at the
  // first that is not negative, so it relies on the list being sorted by z-order.
  for (; child != children.end() && (*child)->zOrder() < 0; ++child) visit(**child, below);
  if (own.color.a > 0) {
    Painter painter(list_, textures_, own);
    node.draw(painter);
  }
  for (; child != children.end(); ++child) visit(**child, below);
}

const Canvas::Image& Renderer::layer(std::size_t depth) {
  // Layers are kept from frame to frame, but they are all made at the frame's size, so a new size
  // discards them.
  if (layerSize_ != list_.frame().pixels) layers_.clear();
  layerSize_ = list_.frame().pixels;
  while (layers_.size() < depth) layers_.push_back(canvas().createTarget(layerSize_));
  return layers_[depth - 1];
}

void Renderer::submit(const Canvas::Image& target, Color background) {
  Canvas& out = canvas();
  out.setTarget(target);
  out.clear(background);
  std::size_t depth = 0;
  for (const DrawList::Batch& batch : list_.batches()) {
    const auto vertices = list_.verticesOf(batch);
    switch (batch.step) {
      case DrawList::Step::triangles:
        // Uploading waits until a batch uses the texture; one without an image is skipped.
        if (const auto& image = batch.texture->flush(out)) out.draw(image, vertices, batch.mode);
        break;
      case DrawList::Step::beginLayer:
        out.setTarget(layer(++depth));
        // A reused layer still holds older pixels, so the batch's area is replaced, not blended.
        out.draw(nullptr, vertices, Canvas::Mode::replace);
        break;
      case DrawList::Step::endLayer:
        // The target steps down before the layer is drawn: ending depth 2 draws layer 2 into layer
        // 1, and ending depth 1 draws into the frame's own target.
        out.setTarget(depth > 1 ? layer(depth - 1) : target);
        out.draw(layer(depth--), vertices, Canvas::Mode::over);
        break;
    }
  }
}

Bitmap Renderer::submitToBitmap(Color background) {
  const Canvas::Image target = canvas().createTarget(list_.frame().pixels);
  submit(target, background);
  // The read names no image, so it must follow `submit` directly, which sets the target again when
  // the outermost layer ends.
  return canvas().read(list_.frame().pixels);
}

}  // namespace pemo
