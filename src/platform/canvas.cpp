/*
 * Draws batches of triangles through one SDL renderer on OpenGL, created with the canvas for its
 * window. Images are either static textures that `upload` fills or targets that can be drawn on.
 * The renderer remembers its target, so `setTarget` decides where later calls of `clear`, `draw`
 * and `read` go, and `present` hands the finished frame to the window.
 */
#include "platform/canvas.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "base/error.h"

namespace pemo {
namespace {

// Colour and alpha share the factors because colour is premultiplied: both become source * its
// factor + destination * its factor.
SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source,
                                    destination, SDL_BLENDOPERATION_ADD);
}

// With `over`, half-covering red (128, 0, 0, 128) on opaque blue (0, 0, 255, 255) gives about
// (128, 0, 127, 255). The two `keep` modes add nothing of the source's colour: under `keepInside`
// a source alpha of 0 erases the pixel and 255 leaves it as it was, and `keepOutside` does the
// reverse.
SDL_BlendMode blendMode(Canvas::Mode mode) {
  switch (mode) {
    case Canvas::Mode::over:
      return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Canvas::Mode::replace:
      return SDL_BLENDMODE_NONE;
    case Canvas::Mode::keepInside:
      return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    case Canvas::Mode::keepOutside:
      return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
  }
}

/// Mesa's drivers keep their tables in globals that they never free. Unloading a driver would turn
/// those into leaks, and make the next window load it all over again.
void keepDriversLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& name : libraries) {
    // RTLD_NOLOAD yields a handle only for a library that is already loaded, and RTLD_NODELETE
    // marks it to stay. The mark outlasts `dlclose`, which just gives back the reference taken
    // here.
    if (void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
      dlclose(handle);
  }
}

}  // namespace

void Canvas::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void Canvas::Destroy::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

Canvas::Canvas(SDL_Window& window, bool waitsForDisplay) {
  // SDL reads both hints while it creates the renderer, so they come first. Batching is asked for
  // by name because SDL turns it off by default once a driver is requested.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const int pacing = waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_.reset(SDL_CreateRenderer(
      &window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pacing));
  require(renderer_ != nullptr, "OpenGL is not available: {}", SDL_GetError());
  // The drivers are loaded by now; an earlier call would miss them.
  keepDriversLoaded();
}

Canvas::Image Canvas::create(Size pixels, int access) {
  Image image(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access,
                                static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
  require(image != nullptr, "no texture of {} x {}: {}", pixels.width, pixels.height,
          SDL_GetError());
  SDL_SetTextureScaleMode(image.get(), SDL_ScaleModeLinear);
  return image;
}

Canvas::Image Canvas::createTexture(Size pixels) {
  return create(pixels, SDL_TEXTUREACCESS_STATIC);
}

Canvas::Image Canvas::createTarget(Size pixels) { return create(pixels, SDL_TEXTUREACCESS_TARGET); }

void Canvas::upload(const Image& texture, Vec2 corner, const Bitmap& bitmap) {
  const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), bitmap.width,
                      bitmap.height};
  SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.width * sizeof(Color));
}

void Canvas::setTarget(const Image& target) { SDL_SetRenderTarget(renderer_.get(), target.get()); }

void Canvas::clear(Color color) {
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_.get());
}

void Canvas::draw(const Image& texture, std::span<const Vertex> triangles, Mode mode) {
  // `draw` passes its vertices to SDL by a cast, without converting them, so the layouts must
  // agree.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
  if (texture) {
    // SDL takes the blend mode from the texture, or from the renderer when there is none. It is
    // set at each draw because it would otherwise carry over from the last one.
    SDL_SetTextureBlendMode(texture.get(), blendMode(mode));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(mode));
  }
  // Without indices, each three vertices in a row form a triangle: 6 vertices make 2.
  SDL_RenderGeometry(renderer_.get(), texture.get(),
                     reinterpret_cast<const SDL_Vertex*>(triangles.data()),
                     static_cast<int>(triangles.size()), nullptr, 0);
}

Bitmap Canvas::read(Size pixels) {
  Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  // A null area reads everything the target shows, so a `pixels` smaller than that would leave the
  // buffer too short.
  const int status = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                          bitmap.pixels.data(), bitmap.width * sizeof(Color));
  require(status == 0, "cannot read the frame: {}", SDL_GetError());
  return bitmap;
}

void Canvas::present() {
  // Nothing waits for the frames of a hidden window, so the driver would pile them up in memory.
  if (SDL_GetWindowFlags(SDL_RenderGetWindow(renderer_.get())) & SDL_WINDOW_HIDDEN) {
    // Reading back a single pixel makes the driver finish the queued drawing first, which keeps
    // frames from piling up.
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }
  SDL_RenderPresent(renderer_.get());
}

}  // namespace pemo
