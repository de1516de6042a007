#pragma once

#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/render/picture_source.h"
#include "engine/text/text_style.h"
#include "platform/typeface.h"

namespace pemo {

class Fonts;
class Log;
class PictureDecoder;

/// Gives pictures and glyphs a place in a texture as they are drawn, and takes it back when they
/// no longer are. Small ones share atlas pages, so that most of a screen is one batch.
class TextureCache {
 public:
  struct Glyph {
    TextureSlot slot;  ///< Without a texture for a blank.
    Vec2 corner;
  };

  /// What textures may take before those out of sight are released early.
  static constexpr std::size_t kBudgetBytes = 96 << 20;
  /// Above this, what is in sight is packed afresh too.
  static constexpr std::size_t kCeilingBytes = 160 << 20;
  static constexpr int kIdleFrames = 1800;

  TextureCache(Fonts& fonts, Log& log);
  ~TextureCache();

  /// Releases what has long been idle or is over the budget. A `still` is worth any wait.
  void beginFrame(bool still);
  /// Where the screen has no more pixels than design units, large pictures are kept at that size.
  void setScreenScale(float pixelsPerUnit);
  /// Releases every texture that the last frame did not draw.
  void releaseUnused();
  void releaseAll();

  /// Has a picture decoded beside the frames, at every size that it may be drawn in. One that is
  /// loaded already no longer counts as idle.
  void preload(const Picture& picture);
  bool isPreloading() const;

  /// The whole of a source, halved `level` times if that is affordable. Null if it is broken, or
  /// if it is a large file not decoded yet: it is then wanted.
  const TextureSlot* picture(PictureSource& source, bool gray, int level);
  /// Decodes the files of every wanted picture together, on several threads, and places them.
  /// False if none was wanted.
  bool decodeWanted();
  const Glyph& glyph(char32_t character, const TextStyle& style, GlyphShape shape);
  const TextureSlot& white();

  std::size_t bytes() const;
  std::size_t count() const { return textures_.size(); }
  /// Counts the frames begun.
  std::uint64_t frame() const { return frame_; }

 private:
  /// A picture that the frame drew before its file was decoded.
  struct Wanted {
    PictureSource* source;
    bool gray;
    int level;
    bool operator==(const Wanted&) const = default;
  };

  bool isPlaced(const TextureSlot& slot) const;
  void place(TextureSlot& slot, Bitmap bitmap);
  const TextureSlot& markDrawn(TextureSlot& slot) const;
  bool load(PictureSource& source, bool gray, int level, TextureSlot& slot);
  /// Marks a source that cannot be decoded, and tells so once. False.
  bool broke(PictureSource& source);
  bool keepsAtDesignSize(const PictureSource& source) const;
  bool isWanted(const Wanted& wanted) const;
  void placePreloaded();
  void releaseIdle(std::uint64_t frames);
  void keepToBudget();
  void forgetReleased();

  Fonts& fonts_;
  Log& log_;
  std::vector<std::shared_ptr<Texture>> textures_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  /// Of this frame.
  std::vector<Wanted> wanted_;
  std::unique_ptr<PictureDecoder> decoder_;
  TextureSlot white_;
  std::uint64_t frame_ = 1;
  int reductionsLeft_ = 0;
  bool coarse_ = false;
};

}  // namespace pemo
