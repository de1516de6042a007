#include "ui/frame_cover.h"

#include "engine/render/renderer.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "tests/engine/stage_fixture.h"

namespace pemo {
namespace {

/// A design of 200 x 100 on a square frame, which leaves bars of 50 above and below.
class FrameCover : public StageTest {
 protected:
  FrameCover() {
    stage.setDesignResolution({{200, 100}, ResolutionPolicy::showAll});
    stage.setFramePixels({200, 200});
  }

  Sprite& backdrop(Vec2 at) {
    auto& sprite = scene().add<Sprite>(Picture(Bitmap(2, 2, Color{255, 0, 0})));
    sprite.setSize({200, 100}).setPosition(at);
    return sprite;
  }
};

TEST_F(FrameCover, ABackdropGrowsIntoTheBarsAndShowsThere) {
  EXPECT_EQ(stage.viewport().frameBox(), (Rect{0, -50, 200, 200}));

  Sprite& centred = backdrop({100, 50});
  coverFrame(centred);
  EXPECT_FLOAT_EQ(centred.scale().y, 2);
  const Bitmap shot = stage.renderer().screenshot();
  for (const int row : {0, 25, 100, 175, 199}) EXPECT_EQ(shot.at(100, row).r, 255) << row;

  // Off centre, it grows until its nearer side reaches the far edge too.
  Sprite& low = backdrop({100, 40});
  coverFrame(low);
  EXPECT_FLOAT_EQ(low.scale().y, 2.2f);

  Sprite& large = backdrop({100, 50});
  large.setScale(3);
  coverFrame(large);
  EXPECT_FLOAT_EQ(large.scale().x, 3);
}

TEST_F(FrameCover, AVeilSpreadsOverTheBarsAndLeavesWhatItHoldsInPlace) {
  auto& veil = scene().add<Panel>(Color{0, 0, 255});
  veil.setSize({200, 100});
  Node& dialog = veil.add<Panel>(Color{0, 255, 0}).setSize({40, 20}).setPosition({80, 40});
  // Only what covers all that the design shows is a veil; a tinted dialog is not.
  Node& inner = dialog.add<Panel>(Color{0, 255, 0}).setSize({40, 20});
  veilWholeFrame(scene());

  EXPECT_EQ(veil.toWorld().bounds(veil.localBox()), (Rect{0, -50, 200, 200}));
  EXPECT_EQ(dialog.toWorld().bounds(dialog.localBox()), (Rect{80, 40, 40, 20}));
  EXPECT_EQ(inner.size(), (Size{40, 20}));
  const Bitmap shot = stage.renderer().screenshot();
  for (const int row : {0, 25, 175, 199}) EXPECT_EQ(shot.at(30, row).b, 255) << row;
  EXPECT_EQ(shot.at(100, 100).g, 255);

  // Once is enough: a second pass changes nothing.
  veilWholeFrame(scene());
  EXPECT_EQ(veil.size(), (Size{200, 200}));
}

}  // namespace
}  // namespace pemo
