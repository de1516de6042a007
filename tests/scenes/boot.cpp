#include "sandbox/features/config_service.h"
#include "sandbox/features/mirror.h"
#include "tests/scenes/scene.h"
#include "tests/support/download_tile.h"
#include "tests/support/poll_until.h"

namespace pemo {
namespace {

using sandbox::Mirror;

/// Lets the files that do come arrive, while a silent one keeps the download from ending.
void awaitProgress(World& world, std::string_view label) {
  const auto arrived = [&] { return world.text(label).ends_with("60.00%"); };
  require(pollUntil([&] { world.app().pollNetwork(); }, arrived), "no progress in {}", label);
}

Mirror::Contents threeFifths(const std::string& folder) {
  return {{folder + "quick.bin", std::string(1'500'000, 'q')},
          {folder + "slow.bin", std::string(1'000'000, 's')}};
}

void updateHall(World& world, const Shoot& shoot) {
  auto& mirror = world.sandbox.feature<Mirror>();
  mirror.publish("", "1.0.1", threeFifths("res/"));
  mirror.spoil("slow.bin", Mirror::Fault::silent);
  world.options.profile = Profile::desktop;
  world.launch();
  shoot("splash");
  world.step(1);
  shoot("offer");
  world.driver().holdLimit = 0;
  world.driver().tap("Button_sure");
  awaitProgress(world, "percentStr");
  shoot("download");
}

/// The development build waits for mirrors and a manifest that do not answer, first while no mirror
/// has won the race, then with only its skip button.
void checkHall(World& world, const Shoot& shoot) {
  auto& mirror = world.sandbox.feature<Mirror>();
  mirror.publish("", "1.0.1", threeFifths("res/"));
  mirror.spoil("/mirror2/", Mirror::Fault::silent);
  mirror.spoil("project.manifest", Mirror::Fault::silent);
  world.options.profile = Profile::desktop;
  world.launch();
  world.driver().holdLimit = 0.5;
  world.step(2);
  shoot("connecting");
  world.until([&world] { return world.text("tip") == "热更检测中..."; }, 10, "the check");
  world.step(1);
  shoot("checking");
}

void retryBrokenFiles(World& world, const Shoot&) {
  auto& mirror = world.sandbox.feature<Mirror>();
  mirror.publish("", "1.0.1", threeFifths("res/"));
  mirror.spoil("slow.bin", Mirror::Fault::absent);
  world.launch();
  world.step(3);
}

void blockOldApp(World& world, const Shoot&) {
  world.sandbox.feature<sandbox::ConfigService>().set("appVersion_android", 999);
  world.launch();
  world.step(1);
}

void downloadGames(World& world, const Shoot&) {
  world.toLogin();
  auto& mirror = world.sandbox.feature<Mirror>();
  const std::array tags{"tgg", "jpm", "csd", "lqs", "wcs", "shz", "fruit", "mlcs"};
  mirror.spoil("/mlcs/", Mirror::Fault::absent);
  mirror.spoil("slow.bin", Mirror::Fault::silent);
  for (std::size_t i = 0; i < tags.size(); ++i) {
    mirror.publish(fmt::format("res/game/{}/", tags[i]), "1.0.1", threeFifths(""));
    addDownloadTile(world, tags[i], static_cast<int>(i));
  }
  world.settle();
  world.driver().holdLimit = 0;
  for (const char* tag : std::span(tags).first(5)) {
    world.driver().tap(tag);
    awaitProgress(world, fmt::format("{}/percent", tag));
  }
  world.driver().tap("shz");
}

}  // namespace

Scenes bootScenes() {
  return {{"boot", updateHall},
          {"boot_checking", checkHall},
          {"boot_retry", retryBrokenFiles},
          {"boot_old_app", blockOldApp},
          {"boot_games", downloadGames}};
}

}  // namespace pemo
