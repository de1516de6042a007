/*
 * Builds actions out of closures that make a fresh run for each performance, so one action can
 * play on several nodes without sharing progress. A run gives null while it is under way and the
 * unused seconds once it has ended, which lets a chain start its next step within the same frame.
 * Motions read the node's starting state when the run begins, not when the action is described.
 * Runs keep references to the node and the job, so both must outlive them.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"

namespace pemo::act {
namespace {

using Run = Action::Run;
using Leftover = std::optional<float>;

/// `prepare` looks at the node when the motion begins and gives what to do with each progress.
template <class Prepare>
Action motion(float seconds, Ease ease, Prepare prepare) {
  return Action([=](Node& node, const Job&) -> Run {
    return [seconds, ease, apply = prepare(node), elapsed = 0.0](float dt) mutable -> Leftover {
      elapsed += dt;
      // The slack keeps a rounding error from costing an extra frame. A motion of zero seconds
      // fails this test at once, so the division never meets a zero.
      if (elapsed < seconds - kTimeSlack) {
        apply(ease(static_cast<float>(elapsed / seconds)));
        return std::nullopt;
      }
      // The end bypasses the easing curve, so the node lands exactly on its target.
      apply(1.0f);
      // A motion of 0.5 seconds that stands at 0.4 and gets 0.25 gives back 0.15. Ending early by
      // the slack would give a negative rest, hence the lower bound.
      return std::clamp(static_cast<float>(elapsed - seconds), 0.0f, dt);
    };
  });
}

template <class Effect>
Action instant(Effect effect) {
  return Action([effect = std::move(effect)](Node& node, const Job&) -> Run {
    return [&node, effect](float dt) -> Leftover {
      effect(node);
      // Takes no time, so the whole frame passes to the next step.
      return dt;
    };
  });
}

/// Plays `stepAt(0)`, `stepAt(1)`, ... until it gives null. An endless chain rests until the next
/// frame after a step that took no time, so that it cannot spin.
template <class StepAt>
Action chain(StepAt stepAt, bool endless = false) {
  return Action([=](Node& node, const Job& job) -> Run {
    return [&node, &job, stepAt, endless, index = 0, run = Run()](float dt) mutable -> Leftover {
      // Asked before each step, because the one before may have stopped the job.
      while (!job.isStopped()) {
        const bool fresh = !run;
        if (fresh) {
          const Action* step = stepAt(index);
          if (!step) return dt;
          // An endless chain keeps its index at 0, which would otherwise grow without bound.
          if (!endless) ++index;
          run = step->begin(node, job);
        }
        const Leftover left = run(dt);
        if (!left) break;
        run = nullptr;
        // Only a step begun in this very turn counts: one from an earlier frame that ends now has
        // taken time, even if all of `dt` is left.
        if (endless && fresh && *left >= dt) break;
        dt = *left;
      }
      return std::nullopt;
    };
  });
}

}  // namespace

Action moveTo(float seconds, Vec2 position, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    return
        [=, &node, from = node.position()](float t) { node.setPosition(mix(from, position, t)); };
  });
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.position(), last = node.position()](float t) mutable {
      // Whatever moved the node since the last frame shifts the start as well. With an offset of
      // 10 from 0, half way is 5; if something else then moves the node to 8, the start becomes 3
      // and the end 13.
      from += node.position() - last;
      node.setPosition(last = from + offset * t);
    };
  });
}

Action curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.position()](float t) {
      // De Casteljau's construction: three mixes between the four points, two between those, and
      // one last. Both halves need `middle`, so it is worked out once.
      const Vec2 middle = mix(control1, control2, t);
      node.setPosition(mix(mix(mix(from, control1, t), middle, t),
                           mix(middle, mix(control2, position, t), t), t));
    };
  });
}

Action scaleTo(float seconds, float scale, Ease ease) {
  return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.scale()](float t) { node.setScale(mix(from, scale, t)); };
  });
}

Action scaleBy(float seconds, float factor, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.scale()](float t) { node.setScale(from * mix(1, factor, t)); };
  });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    // The remainder lies between -180 and 180, so the start is the current angle expressed within
    // half a turn of the target. From 350 to 10 the remainder is 20, and the node turns from -10
    // to 10.
    const float from = degrees - std::remainder(degrees - node.rotation(), 360.0f);
    return [=, &node](float t) { node.setRotation(mix(from, degrees, t)); };
  });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
  });
}

Action fadeTo(float seconds, int opacity, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.opacity()](float t) {
      node.setOpacity(static_cast<int>(std::lround(mix(from, opacity, t))));
    };
  });
}

Action fadeIn(float seconds, Ease ease) { return fadeTo(seconds, Node::kOpaque, ease); }
Action fadeOut(float seconds, Ease ease) { return fadeTo(seconds, 0, ease); }

Action tintTo(float seconds, Color color, Ease ease) {
  return motion(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.tint()](float t) { node.setTint(mix(from, color, t)); };
  });
}

Action blink(float seconds, int times) {
  return motion(seconds, ease::linear, [=](Node& node) {
    return [=, &node, wasVisible = node.isVisible()](float t) {
      // Each blink starts with its hidden half. The motion's closing call with 1 restores the
      // first state.
      node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1.0f) > 0.5f);
    };
  });
}

Action delay(float seconds) {
  return motion(seconds, ease::linear, [](Node&) { return [](float) {}; });
}

Action tween(float seconds, std::function<void(float)> apply, Ease ease) {
  return motion(seconds, ease, [apply = std::move(apply)](Node&) { return apply; });
}

Action place(Vec2 position) {
  return instant([=](Node& node) { node.setPosition(position); });
}

Action show() {
  return instant([](Node& node) { node.show(); });
}

Action hide() {
  return instant([](Node& node) { node.hide(); });
}

Action call(std::function<void()> callback) {
  // Shared, so that what a mutable callback counts survives from one repeat to the next.
  return instant(
      [callback = std::make_shared<std::function<void()>>(std::move(callback))](Node& node) {
        if (*callback) node.log().guard("action", *callback);
      });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
  // The closure is copied into each run; sharing the list spares copying the steps.
  return chain([steps = std::make_shared<const std::vector<Action>>(std::move(steps))](int index) {
    return index < std::ssize(*steps) ? &(*steps)[index] : nullptr;
  });
}

Action spawn(std::vector<Action> parts) {
  return Action([parts = std::move(parts)](Node& node, const Job& job) -> Run {
    std::vector<Run> runs;
    // All parts begin before any of them runs, so they read the same starting state.
    for (const Action& part : parts) runs.push_back(part.begin(node, job));
    return [&job, runs = std::move(runs)](float dt) mutable -> Leftover {
      float least = dt;
      for (Run& run : runs) {
        if (job.isStopped()) return std::nullopt;
        if (const Leftover left = run(dt)) {
          // The part that ends last has the least time left: rests of 0.06 and 0.02 in one frame
          // give 0.02.
          least = std::min(least, *left);
          // Only emptied here and erased after the loop, which is still walking the list.
          run = nullptr;
        }
      }
      std::erase_if(runs, std::logical_not());
      return runs.empty() ? Leftover(least) : std::nullopt;
    };
  });
}

Action repeat(Action body, int times) {
  // The body begins anew each time, so a repeated `moveBy` goes on from where the last one
  // stopped. With `times` at zero or below the chain ends at once.
  return chain(
      [body = std::move(body), times](int index) { return index < times ? &body : nullptr; });
}

Action repeatForever(Action body) {
  return chain([body = std::move(body)](int) { return &body; }, /*endless=*/true);
}

}  // namespace pemo::act
