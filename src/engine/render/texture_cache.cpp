#include "engine/render/texture_cache.h"

#include <algorithm>
#include <span>

#include "base/log.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/pixel_ops.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace pemo {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestPackedSide = 768;
constexpr int kLargestPackedArea = 400 * 400;
/// Reducing a picture means decoding it again, so it is rationed and kept to modest ones.
constexpr int kReductionsPerFrame = 2;
constexpr float kLargestReducedArea = 1024 * 1024;
/// A page that shows less of itself than this is mostly leftovers, and worth packing afresh.
constexpr float kSparseShare = 0.15f;
/// What was drawn this recently is likely to be drawn again at once.
constexpr std::uint64_t kFramesInUse = 20;
constexpr int kLargeArea = 280 * 280;
/// Files this large are decoded together at the end of the frame that meets them, on several
/// threads, while the frame waits; smaller ones cost less than a thread, and are decoded at once.
constexpr float kDecodedTogetherArea = 256 * 256;
/// Enough to open a screen at once without holding many decoded files in memory.
constexpr std::size_t kDecodingThreads = 4;

std::uint64_t glyphKey(char32_t character, const TextStyle& style, GlyphShape shape) {
  constexpr int kFieldBits = 12;
  constexpr float kStepsPerPixel = 8;
  std::uint64_t key = character << 2 | (style.face == FontFace::serif) << 1 | style.bold;
  for (const float length : {shape.size, shape.outline, shape.shift}) {
    key = key << kFieldBits | static_cast<int>(length * kStepsPerPixel + 0.5f) % (1 << kFieldBits);
  }
  return key;
}

int levelsOf(const PictureSource& source) {
  const bool modest = source.pixels.width * source.pixels.height <= kLargestReducedArea;
  return modest ? PictureSource::kLevels : 1;
}

/// A decoded file made ready for its slot: premultiplied, grayed if asked, at its level's size.
Bitmap prepared(Bitmap bitmap, bool gray, int level, bool atDesignSize) {
  premultiply(bitmap);
  if (gray) makeGray(bitmap);
  if (level == 0 && atDesignSize) bitmap = twoThirds(bitmap);
  for (int step = 0; step < level; ++step) bitmap = halved(bitmap);
  return bitmap;
}

/// What a source's sides are divided by at a level.
float divisorOf(int level, bool atDesignSize) {
  return level == 0 && atDesignSize ? Picture::kPixelsPerUnit : 1 << level;
}

/// Reducing a picture rounds its sides up, and the extra is no part of it.
void trim(TextureSlot& slot, const PictureSource& source, int level, bool atDesignSize) {
  const float divisor = divisorOf(level, atDesignSize);
  slot.pixels.width = source.pixels.width / divisor;
  slot.pixels.height = source.pixels.height / divisor;
}

}  // namespace

TextureCache::TextureCache(Fonts& fonts, Log& log)
    : fonts_(fonts), log_(log), decoder_(std::make_unique<PictureDecoder>()) {}

TextureCache::~TextureCache() {
  for (const auto& texture : textures_) texture->release();
}

void TextureCache::beginFrame(bool still) {
  releaseIdle(kIdleFrames);
  keepToBudget();
  ++frame_;
  reductionsLeft_ = still ? std::numeric_limits<int>::max() : kReductionsPerFrame;
  wanted_.clear();  // Left behind only by a frame that failed.
  placePreloaded();
}

void TextureCache::preload(const Picture& picture) {
  const PictureSource* source = picture.source();
  if (!source || source->file.empty() || source->broken) return;
  const int levels = levelsOf(*source);
  for (const TextureSlot& slot : std::span(source->coloured).first(levels)) {
    if (isPlaced(slot)) {
      slot.texture->markDrawn(frame_, 0);
    } else if (bytes() < kBudgetBytes) {
      decoder_->add({picture, levels, keepsAtDesignSize(*source)});
    }
  }
}

bool TextureCache::isPreloading() const { return decoder_->isBusy(); }

void TextureCache::placePreloaded() {
  auto decoded = decoder_->poll();
  if (!decoded) return;
  PictureSource& source = *decoded->job.picture.source();
  for (int level = 0; level < std::ssize(decoded->levels); ++level) {
    TextureSlot& slot = source.coloured[level];
    if (isPlaced(slot)) continue;
    place(slot, std::move(decoded->levels[level]));
    trim(slot, source, level, decoded->job.atDesignSize);
    slot.texture->markDrawn(frame_, 0);
  }
}

bool TextureCache::keepsAtDesignSize(const PictureSource& source) const {
  return coarse_ && !source.file.empty() && source.pixels.width * source.pixels.height > kLargeArea;
}

void TextureCache::setScreenScale(float pixelsPerUnit) {
  constexpr float kCoarsest = 1.05f;
  const bool wasCoarse = std::exchange(coarse_, pixelsPerUnit <= kCoarsest);
  if (wasCoarse && !coarse_) releaseAll();
}

void TextureCache::releaseAll() {
  decoder_->clear();
  for (const auto& texture : textures_) texture->release();
  forgetReleased();
}

void TextureCache::releaseUnused() { releaseIdle(0); }

void TextureCache::releaseIdle(std::uint64_t frames) {
  for (const auto& texture : textures_) {
    const bool orphaned = texture.use_count() == 1;
    if (orphaned || frame_ - texture->lastDrawn() > frames) texture->release();
  }
  forgetReleased();
}

void TextureCache::keepToBudget() {
  const auto worth = [this](const auto& texture) {
    return std::pair(texture->lastDrawn(), texture->shareDrawn(frame_));
  };
  while (bytes() > kBudgetBytes) {
    Texture& least = **std::ranges::min_element(textures_, {}, worth);
    const float share = least.shareDrawn(frame_);
    const bool inUse = frame_ - least.lastDrawn() < kFramesInUse;
    if (share >= kSparseShare || (inUse && bytes() <= kCeilingBytes)) return;
    least.release();
    forgetReleased();
    // What it showed needs a new place first.
    if (share > 0) return;
  }
}

void TextureCache::forgetReleased() {
  if (std::erase_if(textures_, std::mem_fn(&Texture::isReleased)) == 0) return;
  std::erase_if(glyphs_, [this](const auto& entry) { return !isPlaced(entry.second.slot); });
}

std::size_t TextureCache::bytes() const {
  std::size_t total = 0;
  for (const auto& texture : textures_) {
    total += static_cast<std::size_t>(texture->size().width * texture->size().height);
  }
  return total * sizeof(Color);
}

bool TextureCache::isPlaced(const TextureSlot& slot) const {
  return slot.texture && !slot.texture->isReleased();
}

void TextureCache::place(TextureSlot& slot, Bitmap bitmap) {
  if (std::max(bitmap.width, bitmap.height) > kLongestPackedSide ||
      bitmap.width * bitmap.height > kLargestPackedArea) {
    const auto& alone = textures_.emplace_back(std::make_shared<Texture>(std::move(bitmap)));
    slot = {alone, {0, 0, alone->size().width, alone->size().height}};
    return;
  }
  // The newest page first: what appears together then lies together.
  for (auto page = textures_.rbegin(); page != textures_.rend(); ++page) {
    if (const auto pixels = (*page)->pack(bitmap)) {
      slot = {*page, *pixels};
      return;
    }
  }
  const auto& page = textures_.emplace_back(std::make_shared<Texture>(kPageSide));
  slot = {page, page->pack(bitmap).value()};
}

const TextureSlot& TextureCache::markDrawn(TextureSlot& slot) const {
  if (std::exchange(slot.lastDrawn, frame_) != frame_) {
    slot.texture->markDrawn(frame_, slot.pixels.width * slot.pixels.height);
  }
  return slot;
}

const TextureSlot* TextureCache::picture(PictureSource& source, bool gray, int level) {
  auto& slots = gray ? source.gray : source.coloured;
  if (level > 0 && !isPlaced(slots[level]) && !isWanted({&source, gray, level})) {
    if (level >= levelsOf(source) || reductionsLeft_-- <= 0) level = 0;
  }
  TextureSlot& slot = slots[level];
  if (!isPlaced(slot)) {
    if (source.broken) return nullptr;
    if (source.pixels.width * source.pixels.height >= kDecodedTogetherArea &&
        !source.file.empty()) {
      if (!isWanted({&source, gray, level})) wanted_.push_back({&source, gray, level});
      return nullptr;
    }
    if (!load(source, gray, level, slot)) return nullptr;
  }
  return &markDrawn(slot);
}

bool TextureCache::load(PictureSource& source, bool gray, int level, TextureSlot& slot) {
  auto bitmap = source.file.empty() ? source.bitmap : readImage(source.file);
  if (!bitmap) return broke(source);
  const bool atDesignSize = keepsAtDesignSize(source);
  place(slot, prepared(std::move(*bitmap), gray, level, atDesignSize));
  trim(slot, source, level, atDesignSize);
  return true;
}

bool TextureCache::broke(PictureSource& source) {
  if (!std::exchange(source.broken, true)) {
    log_.error(source.file.string(), "the picture cannot be decoded");
  }
  return false;
}

bool TextureCache::isWanted(const Wanted& wanted) const {
  return std::ranges::find(wanted_, wanted) != wanted_.end();
}

bool TextureCache::decodeWanted() {
  if (wanted_.empty()) return false;
  struct Decoding {
    Wanted wanted;
    bool atDesignSize;
    float height;  ///< As placed.
  };
  std::vector<Decoding> work;
  for (const Wanted& wanted : std::exchange(wanted_, {})) {
    const bool atDesignSize = keepsAtDesignSize(*wanted.source);
    const float height = wanted.source->pixels.height / divisorOf(wanted.level, atDesignSize);
    work.push_back({wanted, atDesignSize, height});
  }
  // Placed tallest first, whatever order the work ends in: the pages then come out the same every
  // time, and their shelves fill better than in the order of drawing.
  std::ranges::sort(work, std::greater{}, &Decoding::height);
  decodeInOrder(
      work.size(), kDecodingThreads,
      [&](std::size_t i) -> std::optional<Bitmap> {
        const Decoding& decoding = work[i];
        auto bitmap = readImage(decoding.wanted.source->file);
        if (!bitmap) return std::nullopt;
        return prepared(std::move(*bitmap), decoding.wanted.gray, decoding.wanted.level,
                        decoding.atDesignSize);
      },
      [&](std::size_t i, std::optional<Bitmap> bitmap) {
        const auto& [wanted, atDesignSize, height] = work[i];
        PictureSource& source = *wanted.source;
        if (!bitmap) {
          broke(source);
          return;
        }
        TextureSlot& slot = (wanted.gray ? source.gray : source.coloured)[wanted.level];
        place(slot, std::move(*bitmap));
        trim(slot, source, wanted.level, atDesignSize);
      });
  return true;
}

const TextureCache::Glyph& TextureCache::glyph(char32_t character, const TextStyle& style,
                                               GlyphShape shape) {
  const auto [entry, isNew] = glyphs_.try_emplace(glyphKey(character, style, shape));
  Glyph& glyph = entry->second;
  if (isNew) {
    GlyphImage image = fonts_.rasterise(character, style, shape);
    glyph.corner = image.corner;
    if (!image.bitmap.pixels.empty()) place(glyph.slot, std::move(image.bitmap));
  }
  if (glyph.slot.texture) markDrawn(glyph.slot);
  return glyph;
}

const TextureSlot& TextureCache::white() {
  if (!isPlaced(white_)) place(white_, Bitmap(2, 2, kWhite));
  return markDrawn(white_);
}

}  // namespace pemo
