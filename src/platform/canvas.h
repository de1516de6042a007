#pragma once

#include <memory>
#include <span>

#include "platform/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace pemo {

/// A corner of a triangle. Pixels and texture shares count from the top left.
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

/// Draws triangles with OpenGL, on a window or on a texture. Alpha is premultiplied throughout.
/// It must outlive its textures.
class Canvas {
 public:
  struct Destroy {
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Renderer* renderer) const;
  };
  using Image = std::unique_ptr<SDL_Texture, Destroy>;

  /// What triangles do to the pixels under them.
  enum class Mode {
    over,
    replace,
    keepInside,   ///< Multiplies them by its alpha.
    keepOutside,  ///< Multiplies them by what its alpha lacks.
  };

  Canvas(SDL_Window& window, bool waitsForDisplay);

  /// Both throw an `Error` when the size is more than the device can hold.
  Image createTexture(Size pixels);
  Image createTarget(Size pixels);
  void upload(const Image& texture, Vec2 corner, const Bitmap& bitmap);

  /// Where to draw from now on; null is the window.
  void setTarget(const Image& target);
  void clear(Color color);
  /// A null texture is plain white.
  void draw(const Image& texture, std::span<const Vertex> triangles, Mode mode);
  /// The pixels of the current target, which has this size.
  Bitmap read(Size pixels);
  void present();

 private:
  Image create(Size pixels, int access);

  std::unique_ptr<SDL_Renderer, Destroy> renderer_;
};

}  // namespace pemo
