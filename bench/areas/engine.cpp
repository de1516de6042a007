/*
 * Times the update and draw list of a synthetic scene in which all the sprites keep moving, and
 * counts how often drawing it changes texture. fillScene builds the scene once, and engineFigures
 * then steps that same stage again and again, so the cost of building it is left out.
 */
#include "base/log.h"
#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "platform/files.h"

namespace pemo::bench {
namespace {

constexpr int kSprites = 1000;
constexpr int kSpritesPerLabel = 10;
constexpr int kDistinctPictures = 100;
constexpr int kPictureSide = 96;
constexpr float kFrame = 1.0f / 60;

/// Sprites and labels alternate in drawing order, which is the worst case for batching.
void fillScene(Node& scene) {
  std::vector<Picture> pictures;
  // The pictures look alike but each has a bitmap of its own, so neighbouring sprites do not share
  // one.
  for (int i = 0; i < kDistinctPictures; ++i) {
    pictures.emplace_back(Bitmap(kPictureSide, kPictureSide, kWhite));
  }
  for (int i = 0; i < kSprites; ++i) {
    // Forty to a row: sprite 45 is in column 5 of row 1, at (200, 75).
    const Vec2 place{50 + i % 40 * 30.0f, 50 + i / 40 * 25.0f};
    auto& sprite = scene.add<Sprite>(pictures[i % kDistinctPictures]).setPosition(place);
    // Each move is undone by the next, so the sprites stay near their places however many frames
    // run.
    sprite.runAction(
        act::repeatForever(act::sequence({act::moveBy(1, {40, 20}), act::moveBy(1, {-40, -20})})));
    if (i % kSpritesPerLabel != 0) continue;
    // Labels come at multiples of ten, whose remainders by 3 run 0, 1, 2, so the sizes cycle
    // through 20, 24 and 28.
    const TextStyle style{.size = 20.0f + i % 3 * 4, .outline = {2}};
    scene.add<Label>(fmt::format("获得金币 {}", i * 137), style).setPosition(place);
  }
}

}  // namespace

Figures engineFigures() {
  Log log;
  Files files(programDir(), std::filesystem::temp_directory_path());
  Stage stage(files, log);
  fillScene(stage.scene());
  const int switches = stage.renderer().buildFrame().textureSwitches();
  const double seconds = secondsPerCall([&] {
    stage.update(kFrame);
    stage.renderer().buildFrame();
  });
  return {{"1,000 moving sprites, 100 labels: update and draw list", seconds * 1000, 1, "ms"},
          {"1,000 moving sprites, 100 labels: texture switches", static_cast<double>(switches), 20,
           ""}};
}

}  // namespace pemo::bench
