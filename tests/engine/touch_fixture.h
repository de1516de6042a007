#pragma once

#include <string>
#include <vector>

#include "engine/input_router.h"
#include "engine/widgets/button.h"
#include "tests/engine/stage_fixture.h"

namespace pemo {

/// A stage with a finger. Handlers write what happens to them into `events`.
class TouchTest : public StageTest {
 protected:
  using Events = std::vector<std::string>;

  static Vec2 middleOf(const Node& node) { return node.toWorld(node.getMidPos()); }

  void touch(TouchPhase phase, Vec2 world) { stage.input().touch(phase, world); }
  void tap(Vec2 world) {
    touch(TouchPhase::began, world);
    touch(TouchPhase::ended, world);
  }
  void tap(const Node& node) { tap(middleOf(node)); }
  /// Takes ten frames; the finger then rests for `holdSeconds` before it lets go.
  void drag(Vec2 from, Vec2 way, float holdSeconds = 0) {
    touch(TouchPhase::began, from);
    for (float step = 1; step <= 10; ++step) {
      touch(TouchPhase::moved, from + way * step / 10);
      frames(1);
    }
    run(holdSeconds);
    touch(TouchPhase::ended, from + way);
  }

  /// A button of 100 x 100 that reports its clicks by its name.
  std::unique_ptr<Button> makeButton(const std::string& name, Vec2 position = {}) {
    auto button = std::make_unique<Button>(stage);
    button->setName(name).setSize({100, 100}).setPosition(position);
    button->onClick([this, name] { events.push_back(name); });
    return button;
  }
  Events takeEvents() { return std::exchange(events, {}); }

  Events events;
};

}  // namespace pemo
