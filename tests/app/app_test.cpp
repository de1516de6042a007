/*
 * Checks how install parameters reach the settings, and that a hot reload followed by a new login
 * ends with as many nodes as before.
 */
#include "engine/stage.h"
#include "tests/support/world_test.h"
#include "ui/boxes/boxes.h"

namespace pemo {
namespace {

using AppTest = WorldTest;

TEST_F(AppTest, InstallParametersGiveTheFlagTypeAndSurviveRubbish) {
  toLogin();
  phone.wakeUp("{not json");
  // The value of bindData is itself JSON in a string, and the quoted 3 must arrive as a number.
  phone.deliverInstall(R"({"bindData": "{\"flag_type\": \"3\", \"other\": []}"})");
  EXPECT_EQ(app().settings.attribution_flag_type, 3);
  EXPECT_EQ(app().settings.attribution_flag_id, std::nullopt);
}

TEST_F(AppTest, AReloadLeavesNothingOfTheOldRun) {
  toLogin();
  const int nodes = app().stage.nodeCount();
  context().boxes.tips.show("old");
  app().hotReload();
  driver().frame();
  toLogin();
  EXPECT_EQ(tip(), "");
  EXPECT_EQ(app().stage.nodeCount(), nodes);
}

}  // namespace
}  // namespace pemo
