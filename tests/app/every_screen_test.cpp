#include "engine/stage.h"
#include "services/network/net_event.h"
#include "tests/scenes/scene.h"
#include "tests/support/world_test.h"
#include "ui/game_notice_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/screens.h"

namespace pemo {
namespace {

std::vector<std::string> screenNames() {
  UI registry;
  registerScreens(registry);
  std::vector<std::string> names;
  for (const auto& [name, entry] : registry.entries()) names.push_back(name);
  return names;
}

class EveryScreen : public WorldTest, public testing::WithParamInterface<std::string> {
 protected:
  /// Opens the screen, lets it fill, and closes it with whatever it opened.
  void visit() {
    UIMgr& ui = context().ui;
    const UIBase* below = ui.getCurLayer();
    open(GetParam());
    step(1);
    EXPECT_NE(ui.getCurLayer(), below);
    while (ui.getCurLayer() != below) ui.closeLayer();
    step(2);
  }

  std::array<std::size_t, 3> alive() {
    return {static_cast<std::size_t>(app().stage.nodeCount()), context().events.registrationCount(),
            context().messages.registrationCount()};
  }
};

TEST_P(EveryScreen, OpensAndClosesWithoutATrace) {
  toLogin();
  if (context().ui.registry().entries().at(GetParam()).place == UI::Place::hall) toHall();
  // The marquee's nodes come and go by themselves.
  context().notice.close();

  // The first visit may build what is kept for good, such as a busy overlay.
  visit();
  const auto before = alive();
  visit();
  EXPECT_EQ(alive(), before);
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(screenNames()),
                         [](const auto& info) { return info.param; });

class EveryScene : public WorldTest, public testing::WithParamInterface<Scene> {};

TEST_P(EveryScene, PlaysWithoutAFault) {
  GetParam().play(*this, [](std::string_view) {});
}

/// Without those of the registered screens, which are visited above.
Scenes scriptedScenes() {
  Scenes scenes = allScenes();
  std::erase_if(scenes, [screens = screenNames()](const Scene& scene) {
    return std::ranges::count(screens, scene.name);
  });
  return scenes;
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(scriptedScenes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pemo
