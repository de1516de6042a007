#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "engine/easing.h"

namespace pemo {

class Job;
class Node;

/// A change of a node over time. It is only a description, cheap to copy, and may run on many
/// nodes at once:
///
///     node.runAction(act::sequence({act::scaleTo(0.2f, 1, ease::backOut), act::removeSelf()}));
class Action {
 public:
  /// One performance. It is given seconds, and gives back the ones left over once it has ended.
  using Run = std::function<std::optional<float>(float dt)>;
  /// Begins a performance, which must do nothing more once `job` has stopped.
  using Starter = std::function<Run(Node& node, const Job& job)>;

  explicit Action(Starter starter)
      : starter_(std::make_shared<const Starter>(std::move(starter))) {}

  Run begin(Node& node, const Job& job) const { return (*starter_)(node, job); }

 private:
  std::shared_ptr<const Starter> starter_;
};

namespace act {

Action moveTo(float seconds, Vec2 position, Ease ease = {});
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset, Ease ease = {});
/// Along a cubic Bézier curve from where the node stands.
Action curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position, Ease ease = {});
Action scaleTo(float seconds, float scale, Ease ease = {});
Action scaleTo(float seconds, Vec2 scale, Ease ease = {});
Action scaleBy(float seconds, float factor, Ease ease = {});
/// Degrees, clockwise, by the shorter way round.
Action rotateTo(float seconds, float degrees, Ease ease = {});
Action rotateBy(float seconds, float degrees, Ease ease = {});
Action fadeTo(float seconds, int opacity, Ease ease = {});
Action fadeIn(float seconds, Ease ease = {});
Action fadeOut(float seconds, Ease ease = {});
Action tintTo(float seconds, Color color, Ease ease = {});
/// Hides and shows the node `times` times and leaves it as it was.
Action blink(float seconds, int times);
Action delay(float seconds);
/// Hands `apply` the eased progress each frame, ending with exactly 1.
Action tween(float seconds, std::function<void(float progress)> apply, Ease ease = {});

Action place(Vec2 position);
Action show();
Action hide();
Action call(std::function<void()> callback);
Action removeSelf();

/// One after the other; time left over from one carries into the next.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest has ended.
Action spawn(std::vector<Action> parts);
Action repeat(Action body, int times);
Action repeatForever(Action body);

}  // namespace act
}  // namespace pemo
