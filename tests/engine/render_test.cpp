/*
 * Draws small scenes and checks single pixels of the result, along with the renderer's counts of
 * triangles, texture switches and texture bytes. Most tests build nodes under scene(), call
 * shoot() to fill `shot`, and read it through at(), which counts y upwards as the stage does.
 * buildFrame() is used instead where only the textures or the counts matter. The tests of
 * decodeInOrder need no stage, and the window test builds its own.
 */
#include <atomic>
#include <numeric>
#include <thread>

#include "engine/render/picture_decoder.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/warm_pictures.h"
#include "engine/widgets/label.h"
#include "engine/widgets/radial_progress.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/stencil_clip.h"
#include "platform/window.h"
#include "tests/engine/stage_fixture.h"
#include "tests/support/temp_dir.h"

namespace pemo {
namespace {

constexpr std::string_view kHalves = "res/render/halves.png";  // Red, then blue; 40 x 40.
constexpr std::string_view kDisc = "res/render/disc.png";
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P(Is, wanted, "") {
  *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
  // Allows 3 levels in each channel for the rounding of blending and scaling.
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) &&
         near(arg.a, wanted.a);
}

/// A stage of 200 x 100, one pixel to the unit.
class RenderTest : public StageTest {
 protected:
  // The frame has the size of the design, so the scale is 1 and positions in the tests are also
  // pixel positions.
  RenderTest() {
    stage.setDesignResolution({{200, 100}, ResolutionPolicy::showAll});
    stage.setFramePixels({200, 100});
  }

  // Fills `box`, given in the parent's coordinates, with one colour. Placing the sprite by the
  // centre of the box relies on a sprite being anchored at its middle.
  static Sprite& block(Node& parent, Color color, Rect box) {
    auto& sprite = parent.add<Sprite>(Picture(Bitmap(3, 3, color)));
    sprite.setSize(box.size()).setPosition(box.centre());
    return sprite;
  }
  void shoot() { shot = stage.renderer().screenshot(); }
  // Rows of a bitmap run from the top down, so y is turned over: in a shot 100 high, y = 10 reads
  // row 89.
  Color at(int x, int y) const { return shot.at(x, shot.height - 1 - y); }

  Bitmap shot;
};

TEST_F(RenderTest, CascadesTintOpacityAndGreyAndAddsLight) {
  auto& faded = scene().add().setOpacity(128).setTint({255, 255, 0});
  block(faded, kWhite, {0, 0, 20, 20});
  block(scene().add().setGray(true), kRed, {20, 0, 20, 20});
  block(scene(), kRed, {40, 0, 20, 20});
  block(scene(), kBlue, {40, 0, 20, 20}).setBlend(Blend::additive);
  // The disc has a z-order of -1 and so is drawn before its own parent, whose red must cover it.
  block(scene(), kRed, {60, 0, 20, 20}).addChild(scene().make<Sprite>(kDisc), -1).moveMidPos();
  scene().add<Sprite>(kHalves).setFlippedX(true).setPosition({20, 60});

  shoot();
  EXPECT_THAT(at(10, 10), Is(Color{128, 128, 0}));
  // Grey goes by perceived brightness, not by the mean: pure red gives 0.299 * 255 = 76, where the
  // mean would give 85.
  EXPECT_THAT(at(30, 10), Is(Color{76, 76, 76}));
  EXPECT_THAT(at(50, 10), Is(Color{255, 0, 255}));
  EXPECT_THAT(at(70, 10), Is(kRed));
  EXPECT_THAT(at(5, 60), Is(kBlue));
}

TEST_F(RenderTest, EdgesNeitherBleedNorDarken) {
  block(scene(), kWhite, {100, 0, 100, 100});
  scene().add<Sprite>(kDisc).setPosition({150, 50}).setScale(2.3f);
  stage.pictures().addSheet("res/render/sheet.json");
  scene().add<Sprite>().setFrame("red").setSize({100, 100}).setPosition({50, 50});

  shoot();
  // Row 70 crosses both pictures. A neighbour in the sheet that bled into the stretched frame
  // would show on the left, and a rim of the disc blended with black would show as grey on the
  // right.
  for (int x = 0; x < shot.width; ++x) ASSERT_THAT(at(x, 70), Is(x < 100 ? kRed : kWhite)) << x;
  stage.pictures().removeSheet("res/render/sheet.json");
  EXPECT_FALSE(stage.pictures().findFrame("disc"));
}

TEST_F(RenderTest, NineSliceKeepsItsBordersAndCoverCrops) {
  // The right border is the last 25 of 40 columns: 5 red, then 20 blue. Drawn unstretched it
  // starts at 175, so red turns to blue at 180; a plain stretch would turn at 100.
  scene().add<Sprite>(kHalves).setInsets({10, 0, 25, 0}).setSize({200, 20}).setPosition({100, 10});
  auto& cover = scene().add<Sprite>(kDisc).setFit(Sprite::Fit::cover);
  cover.setSize({200, 20}).setPosition({100, 60});

  shoot();
  EXPECT_THAT(at(177, 10), Is(kRed));
  EXPECT_THAT(at(183, 10), Is(kBlue));
  // Cover enlarges the disc to 200 across and cuts its top and bottom off. This point is 80 left
  // and 8 up from the middle, within the radius of 100, but would lie outside a disc squeezed into
  // the box.
  EXPECT_THAT(at(20, 68), Is(kWhite));
}

TEST_F(RenderTest, ClipsAtAnyAngle) {
  for (const auto [x, degrees] : {std::pair(50.0f, -90.0f), std::pair(150.0f, 45.0f)}) {
    auto& clip = scene().add().setSize({80, 20}).setAnchor(kCentre).setClipping(true);
    block(clip.setPosition({x, 50}).setRotation(degrees), kRed, {-200, -200, 400, 400});
  }

  shoot();
  // Turned upright, the first box reaches 40 up and 10 sideways: 35 up is inside, 15 sideways is
  // not.
  EXPECT_THAT(at(50, 85), Is(kRed));
  EXPECT_THAT(at(65, 50), Is(kBlack));
  // The second box slopes down to the right. (20, -20) from its centre is 28 along its length of
  // 40 either way; (20, 20) is 28 across, where only 10 are left.
  EXPECT_THAT(at(170, 30), Is(kRed));
  EXPECT_THAT(at(170, 70), Is(kBlack));
}

TEST_F(RenderTest, StencilsNestAndInvert) {
  block(scene(), kBlue, {0, 0, 200, 100});
  auto& disc = scene().add<StencilClip>(kDisc).setSize({100, 100}).setPosition({50, 50});
  auto& hole = disc.add<StencilClip>(kDisc).setInverted(true).setPosition({50, 50});
  // The red covers far more than both stencils, so what shows of it is decided by them alone:
  // inside the large disc and outside the small one.
  block(hole, kRed, {-200, -200, 400, 400});

  shoot();
  EXPECT_THAT(at(50, 50), Is(kBlue));
  EXPECT_THAT(at(85, 50), Is(kRed));
  EXPECT_THAT(at(95, 95), Is(kBlue));
  EXPECT_THAT(at(150, 50), Is(kBlue));
}

TEST_F(RenderTest, RadialProgressSweepsEitherWay) {
  scene().add<RadialProgress>(kHalves).setPercent(25).setPosition({20, 20});
  scene().add<RadialProgress>(kHalves).setPercent(25).setReversed(true).setPosition({70, 20});
  scene().add<RadialProgress>(kHalves).setPercent(25).setFlippedX(true).setPosition({120, 20});

  shoot();
  // A quarter from the top clockwise is the upper right one, which is blue. The point is near the
  // corner, so the sweep must fill the whole rectangle and not just a circle.
  EXPECT_THAT(at(37, 37), Is(kBlue));
  EXPECT_THAT(at(30, 10), Is(kBlack));
  EXPECT_THAT(at(60, 30), Is(kRed));
  EXPECT_THAT(at(80, 30), Is(kBlack));
  // The flip mirrors the sweep together with the picture, so the blue quarter appears at the upper
  // left.
  EXPECT_THAT(at(110, 30), Is(kBlue));
}

TEST_F(RenderTest, CapturesAHiddenNodeLargerThanTheWindow) {
  auto& poster = scene().add().setSize({300, 900}).setScale(0.1f).hide();
  block(poster, {255, 0, 0, 128}, {0, 800, 300, 100});
  const TempDir dir;
  const auto file = dir.path() / "new" / "poster.png";

  // The capture ignores the scale and the hiding, and has to create the folder "new" on its way.
  ASSERT_TRUE(stage.capture(poster, file));
  shot = readImage(file).value();
  EXPECT_EQ(shot.size(), poster.size());
  // The colour comes back at full strength beside its alpha; a premultiplied file would hold 128
  // for red.
  EXPECT_THAT(at(299, 899), Is(Color{255, 0, 0, 128}));
  EXPECT_EQ(at(0, 0).a, 0);
  EXPECT_EQ(stage.capture(poster).size(), poster.size());
}

TEST_F(RenderTest, TextIsAsSharpUnderAScaleAndAQuarterTurnAsWithout) {
  // Counts the pixels of each brightness. A quarter turn moves pixels but keeps the counts, so
  // equal counts mean equally sharp glyphs. The broken position makes the text settle on whole
  // pixels by itself.
  const auto tones = [this](float size, float scale, float degrees) {
    scene().removeAllChildren();
    auto& label = scene().add<Label>("国王 Hg", TextStyle{.size = size});
    label.setPosition({100.3f, 50.4f}).setScale(scale).setRotation(degrees);
    shoot();
    std::array<int, 256> counts{};
    for (const Color pixel : shot.pixels) ++counts[pixel.r];
    return counts;
  };
  const auto plain = tones(24, 1, 0);
  // Without fully lit pixels, two blank screens would pass as equal.
  EXPECT_GT(plain[255], 50);
  EXPECT_EQ(tones(12, 2, -90), plain);
}

TEST_F(RenderTest, CullsBatchesAndKeepsMemoryFlat) {
  Renderer& renderer = stage.renderer();
  scene().add<Sprite>(kDisc).setPosition({-100, 50});
  // A sprite out of view costs neither triangles nor a texture upload.
  EXPECT_EQ(renderer.buildFrame().triangleCount(), 0);
  EXPECT_EQ(renderer.textureBytes(), 0);

  scene().add<Sprite>(kDisc).setBlend(Blend::additive).setPosition({50, 50});
  scene().add<Label>("金币 100").setPosition({50, 50});
  scene().add<Sprite>(kHalves).setPosition({50, 50});
  EXPECT_EQ(renderer.buildFrame().textureSwitches(), 1);

  std::vector<Picture> kept;
  auto& slide = scene().add<Sprite>();
  for (int i = 0; i < 30; ++i) {
    // Every picture stays in `kept`, so the cache itself has to drop old textures to remain near
    // its budget.
    slide.setPicture(kept.emplace_back(Pictures::fromFile(*files.locate("res/render/large.jpg"))));
    renderer.buildFrame();
  }
  EXPECT_LT(renderer.textureBytes(), TextureCache::kBudgetBytes * 1.1);

  scene().removeAllChildren();
  // Builds an empty frame first, so that the latest frame uses none of the textures to be
  // released.
  renderer.buildFrame();
  renderer.releaseUnusedTextures();
  EXPECT_EQ(renderer.textureBytes(), 0);
  scene().add<Sprite>(kHalves).setPosition({50, 50});
  shoot();
  EXPECT_THAT(at(40, 50), Is(kRed));
}

TEST_F(RenderTest, WarmPicturesStayLoadedUnseenUntilTheirOwnerGoes) {
  Renderer& renderer = stage.renderer();
  // Twice the idle limit, so that a texture nobody holds is sure to be dropped.
  const auto idle = [&] {
    for (int frame = 0; frame < 2 * TextureCache::kIdleFrames; ++frame) {
      stage.update(1 / 60.0f);
      renderer.buildFrame();
    }
  };
  Node& owner = scene().add();
  // Loading advances with the frames built, hence the loop until it is done. No sprite shows the
  // picture yet.
  keepPicturesWarm(owner, {"res/render/halves"});
  while (renderer.isPreloading()) renderer.buildFrame();
  const auto texture = stage.pictures().get(kHalves).source()->coloured.back().texture;
  ASSERT_TRUE(texture);
  idle();
  EXPECT_FALSE(texture->isReleased());

  owner.add<Sprite>(kHalves).setScale(0.25f).setPosition({50, 50});
  shoot();
  EXPECT_THAT(at(47, 50), Is(kRed));
  EXPECT_THAT(at(52, 50), Is(kBlue));
  owner.removeFromParent();
  idle();
  EXPECT_EQ(renderer.textureBytes(), 0);
}

TEST_F(RenderTest, TheFirstFrameShowsEveryLargePictureAndTellsOfABrokenOneOnce) {
  const TempDir dir;
  constexpr std::array kColours{kRed, kBlue, Color{0, 255, 0}, kWhite, Color{255, 255, 0}};
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    const auto file = dir.path() / fmt::format("{}.png", i);
    ASSERT_TRUE(writePng(file, Bitmap(300, 300, kColours[i])));
    auto& sprite = scene().add<Sprite>(Pictures::fromFile(file));
    sprite.setSize({30, 30}).setPosition({20 + 40.0f * i, 50});
  }
  // A file whose header is whole and whose pixels are cut off.
  const auto cut = dir.path() / "cut.png";
  std::filesystem::copy_file(dir.path() / "0.png", cut);
  // The signature and header chunk of a PNG take 33 bytes, so the size can still be read and the
  // failure comes only with the pixels.
  std::filesystem::resize_file(cut, 100);
  scene().add<Sprite>(Pictures::fromFile(cut)).setSize({30, 30}).setPosition({100, 15});

  shoot();
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    EXPECT_THAT(at(20 + 40 * i, 50), Is(kColours[i])) << i;
  }
  // A second frame must not report the broken file again.
  shoot();
  EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("cut.png")));
  log.clearFaults();
}

TEST_F(RenderTest, APictureDrawnSmallThriceInItsFirstFrameIsReducedOnce) {
  const TempDir dir;
  const auto file = dir.path() / "large.png";
  ASSERT_TRUE(writePng(file, Bitmap(600, 600, kRed)));
  const Picture picture = Pictures::fromFile(file);
  for (int i = 0; i < 3; ++i) {
    scene().add<Sprite>(picture).setSize({30, 30}).setPosition({20 + 40.0f * i, 50});
  }
  stage.renderer().buildFrame();
  const auto& levels = picture.source()->coloured;
  // The first level has the full size and must never be uploaded for sprites of 30 x 30; the last
  // one serves all three.
  EXPECT_EQ(levels[0].texture, nullptr);
  EXPECT_NE(levels.back().texture, nullptr);
}

TEST(DecodeInOrderTest, TakesEveryResultInOrderAndDecodesFewAhead) {
  constexpr std::size_t kCount = 24;
  constexpr std::size_t kThreads = 3;
  std::atomic<std::size_t> started = 0;
  std::atomic<std::size_t> mostAhead = 0;
  std::atomic<std::size_t> taken = 0;
  std::vector<std::size_t> order;
  decodeInOrder(
      kCount, kThreads,
      [&](std::size_t index) -> std::optional<Bitmap> {
        // Decoding runs on several threads, hence the atomic counters. `order` has no guard and is
        // touched only where results are taken, which must happen one at a time.
        const std::size_t ahead = ++started - taken;
        mostAhead = std::max<std::size_t>(mostAhead, ahead);
        // The earlier ones take longest, so that later ones finish first.
        std::this_thread::sleep_for(std::chrono::microseconds((kCount - index) * 200));
        // An empty result must still be handed on in its place, here for 0, 5, 10, 15 and 20.
        if (index % 5 == 0) return std::nullopt;
        return Bitmap(1, 1, Color{static_cast<std::uint8_t>(index), 0, 0});
      },
      [&](std::size_t index, std::optional<Bitmap> bitmap) {
        taken = index + 1;
        order.push_back(index);
        EXPECT_EQ(bitmap.has_value(), index % 5 != 0);
        if (bitmap) EXPECT_EQ(bitmap->at(0, 0).r, index);
      });
  std::vector<std::size_t> expected(kCount);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(order, expected);
  // One more than the threads at most: the count of those taken is a step behind here.
  EXPECT_LE(mostAhead, kThreads + 1);
}

TEST(DecodeInOrderTest, AFailureReachesTheCallerAfterTheResultsBeforeIt) {
  std::vector<std::size_t> taken;
  const auto decodeAll = [&] {
    decodeInOrder(
        12, 3,
        [](std::size_t index) -> std::optional<Bitmap> {
          if (index == 7) throw std::runtime_error("no memory");
          return Bitmap(1, 1, kRed);
        },
        [&](std::size_t index, std::optional<Bitmap>) { taken.push_back(index); });
  };
  EXPECT_THROW(decodeAll(), std::runtime_error);
  // Results after the failed one are not delivered, even if another thread had already finished
  // them.
  EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(WindowTest, UprightShowsAPortraitGameTheRightWayUp) {
  Log log;
  Files files{programDir() / "fixtures", std::filesystem::temp_directory_path()};
  // Declared before the stage and therefore destroyed after it, so the window outlives the
  // renderer attached to it.
  Window window({.size = {100, 100}, .hidden = true});
  Stage stage(files, log);
  stage.renderer().attach(window);
  window.resize({200, 100});
  stage.setFramePixels(std::get<input::Resized>(window.pollEvents().at(0)).framePixels);
  // Turned counter-clockwise, the red half is at the bottom. The upright window turns the frame
  // clockwise, which brings red to the left.
  auto& game = stage.scene().add<Sprite>(kHalves).setSize({600, 600}).setRotation(-90);
  game.setPosition(stage.visibleSize().centre());

  window.setUpright(true);
  EXPECT_EQ(window.frameSize(), (Size{200, 100}));
  stage.renderer().drawFrame();
  const Bitmap shot = stage.renderer().screenshot();
  ASSERT_EQ(shot.size(), (Size{100, 200}));
  EXPECT_THAT(shot.at(30, 100), Is(kRed));
  EXPECT_THAT(shot.at(70, 100), Is(kBlue));
}

}  // namespace
}  // namespace pemo
