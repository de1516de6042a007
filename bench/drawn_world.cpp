/*
 * Runs a simulated world that really draws into a window, so that memory readings include textures
 * and the graphics driver.
 */
#include "bench/drawn_world.h"

#include "bench/figures.h"
#include "engine/render/renderer.h"
#include "games/game_mgr.h"
#include "tests/support/temp_dir.h"

namespace pemo::bench {

DrawnWorld::DrawnWorld(Window& window) {
  world.launch();
  stage().renderer().attach(window);
}

double DrawnWorld::play(double seconds) {
  double most = 0;
  // Reads the memory after each tenth of a second, so the result is the peak and not the last
  // value. A length of 0 plays nothing and gives 0.
  for (double played = 0; played < seconds; played += 0.1) {
    world.step(0.1);
    stage().renderer().drawFrame();
    most = std::max(most, residentMegabytes());
  }
  return most;
}

void DrawnWorld::leaveRoom() {
  world.context().games.reqLeaveRoom();
  world.until([this] { return !world.context().games.isInRoom(); });
}

double emptyWindowMegabytes(Window& window) {
  const TempDir dir;
  Log log;
  Files files(programDir(), dir.path());
  Stage stage(files, log);
  stage.renderer().attach(window);
  stage.renderer().drawFrame();
  // Read while the stage is still alive, so its own cost belongs to the empty window.
  return residentMegabytes();
}

Held heldNow(DrawnWorld& drawn) {
  return {static_cast<double>(drawn.stage().nodeCount()),
          drawn.stage().renderer().textureBytes() / kMegabyte, residentMegabytes()};
}

}  // namespace pemo::bench
