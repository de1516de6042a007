/*
 * Builds the curves of the named presets. `presetCurves` finds the function for a name and lets it
 * write into a `Recipe`, which scales the keys to seconds and notes which parameters were asked
 * for. A preset must first call `once`, `cycle` or `recur`, because `add` needs the time they set.
 * `finish` comes last and rejects parameters that were not asked for, so a preset has to read all
 * those it supports on every run.
 */
#include "engine/clips/presets.h"

#include <algorithm>

#include "base/json.h"

namespace pemo {
namespace {

constexpr Ease kSmooth = ease::sineInOut;

/// Collects the curves of a preset, whose keys are written over the times 0 to 1.
class Recipe {
 public:
  explicit Recipe(const Json& parameters) : parameters_(parameters) {}

  float number(std::string_view name, float fallback) {
    // Only the view is stored, so names must outlive the recipe, as literals do.
    known_.push_back(name);
    return parameters_.get(name, fallback);
  }

  /// Plays once, unless the description gives a period.
  void once(float time) { time_ = number("time", time); }
  /// Moves all through its period.
  void cycle(float period) { time_ = period_ = parameters_.get("period", period); }
  /// Moves for `time` and rests for the remainder of its period.
  void recur(float time, float period) {
    // Only the movement's length is read here. A period in the description replaces this default
    // later, when the motion parser adds the timing.
    once(time);
    period_ = period;
  }

  void add(Channel channel, std::vector<Key> keys) {
    // Also catches a "period" of 0 or less in presets that cycle. Keys scaled by 0 would all fall
    // on one moment.
    if (time_ <= 0) parameters_.reject("a preset needs a time above 0");
    for (Key& key : keys) key.time *= time_;
    curves_.push_back({.channel = channel, .keys = std::move(keys), .period = period_});
  }
  void scale(std::vector<Key> keys) {
    // Fills in the second part, so that recipes can write a uniform scale as one number.
    for (Key& key : keys) key.value[1] = key.value[0];
    add(Channel::scale, std::move(keys));
  }
  /// From rest to `reach`, through rest to its opposite, and back.
  void swing(Channel channel, Vec2 reach) {
    // The easings join into one full sine wave: fastest through rest, slowest at both extremes,
    // and without a jolt where the period starts again.
    add(channel, {{0},
                  {0.25f, {reach.x, reach.y}, ease::sineOut},
                  {0.75f, {-reach.x, -reach.y}, kSmooth},
                  {1, {}, ease::sineIn}});
  }

  std::vector<Curve> finish() {
    for (const auto& [name, value] : parameters_.members()) {
      if (std::ranges::find(known_, name) == known_.end()) value.reject("unknown parameter");
    }
    return std::move(curves_);
  }

 private:
  const Json& parameters_;
  // Timing members are accepted for every preset, though the motion parser handles them. "time" is
  // not among them, so a preset that cycles rejects it.
  std::vector<std::string_view> known_{"start", "period", "times", "phase", "stagger"};
  std::vector<Curve> curves_;
  float time_ = 0;
  float period_ = 0;
};

void pulse(Recipe& recipe) {
  recipe.cycle(1.2f);
  recipe.scale(
      {{0, {1}}, {0.5f, {1 + recipe.number("amount", 0.08f)}, kSmooth}, {1, {1}, kSmooth}});
}

void glow(Recipe& recipe) {
  recipe.cycle(1.2f);
  const float low = recipe.number("low", 0.35f);
  recipe.add(Channel::fade, {{0, {low}}, {0.5f, {1}, kSmooth}, {1, {low}, kSmooth}});
}

void hover(Recipe& recipe) {
  recipe.cycle(2.4f);
  recipe.swing(Channel::offset, {recipe.number("x", 0), recipe.number("y", 8)});
}

void sway(Recipe& recipe) {
  recipe.cycle(2);
  recipe.swing(Channel::rotation, {recipe.number("angle", 6)});
}

void spin(Recipe& recipe) {
  recipe.cycle(8);
  // Turns at an even speed. An angle that is not a whole number of turns jumps back when the
  // period restarts.
  recipe.add(Channel::rotation, {{0}, {1, {recipe.number("angle", 360)}}});
}

void hop(Recipe& recipe) {
  recipe.cycle(0.9f);
  const float height = recipe.number("height", 24);
  // The movement ends at 0.7 of the period and then holds at rest, which leaves the remainder for
  // the squash on landing, at its strongest at 0.82.
  recipe.add(Channel::offset,
             {{0}, {0.35f, {0, height}, ease::powerOut(2)}, {0.7f, {}, ease::powerIn(2)}});
  recipe.add(Channel::scale, {{0, {1, 1}},
                              {0.15f, {0.95f, 1.06f}, ease::sineOut},
                              {0.7f, {1, 1}, kSmooth},
                              {0.82f, {1.1f, 0.88f}, ease::sineOut},
                              {1, {1, 1}, ease::sineIn}});
}

void twinkle(Recipe& recipe) {
  recipe.recur(0.8f, 1.6f);
  // Ends at scale 0, so the node is invisible during the rest, and its jump back from the final
  // angle is not seen.
  recipe.scale({{0, {0}}, {0.5f, {1}, kSmooth}, {1, {0}, kSmooth}});
  recipe.add(Channel::rotation, {{0}, {1, {recipe.number("angle", 90)}}});
}

void shine(Recipe& recipe) {
  recipe.recur(0.7f, 2.5f);
  // Halved so that the sweep is centred on the node: x = 200 runs from -100 to 100. The fade is 0
  // at both ends and hides the return.
  const Vec2 reach = Vec2{recipe.number("x", 200), recipe.number("y", 0)} / 2;
  recipe.add(Channel::offset, {{0, {-reach.x, -reach.y}}, {1, {reach.x, reach.y}, kSmooth}});
  recipe.add(Channel::fade, {{0, {0}}, {0.3f, {1}}, {0.7f, {1}}, {1, {0}}});
}

void pop(Recipe& recipe) {
  recipe.once(0.35f);
  // `backOut` shoots past 1 before it settles, while the fade is complete at 0.4 of the time, 0.14
  // s by default.
  recipe.scale({{0, {recipe.number("from", 0)}}, {1, {1}, ease::backOut}});
  recipe.add(Channel::fade, {{0, {0}}, {0.4f, {1}}});
}

void punch(Recipe& recipe) {
  recipe.once(0.4f);
  const float peak = 1 + recipe.number("amount", 0.25f);
  // The way back overshoots as well, so the node dips slightly below its normal size before it
  // comes to rest.
  recipe.scale({{0, {1}}, {0.3f, {peak}, ease::sineOut}, {1, {1}, ease::backOut}});
}

void burst(Recipe& recipe) {
  recipe.once(0.6f);
  recipe.scale(
      {{0, {recipe.number("from", 0.3f)}}, {1, {recipe.number("to", 2)}, ease::powerOut(3)}});
  // The last key holds once the burst is over, so the node stays invisible until something else
  // poses it.
  recipe.add(Channel::fade, {{0, {0}}, {0.1f, {1}}, {0.35f, {1}}, {1, {0}, ease::sineOut}});
}

void flash(Recipe& recipe) {
  recipe.once(0.4f);
  recipe.add(Channel::fade, {{0, {0}}, {0.25f, {1}}, {1, {0}, kSmooth}});
}

void shake(Recipe& recipe) {
  constexpr int kJolts = 8;
  recipe.once(0.4f);
  const Vec2 reach{recipe.number("x", 8), recipe.number("y", 0)};
  const float angle = recipe.number("angle", 0);
  std::vector<Key> offsets{{0}};
  std::vector<Key> turns{{0}};
  for (int jolt = 1; jolt <= kJolts; ++jolt) {
    const float time = static_cast<float>(jolt) / kJolts;
    // The sign alternates and the strength falls evenly: 1, -6/7, 5/7 and so on to 0 at the eighth
    // jolt, which leaves the node at rest.
    const float force = (jolt % 2 == 0 ? -1.0f : 1.0f) * (kJolts - jolt) / (kJolts - 1);
    offsets.push_back({time, {reach.x * force, reach.y * force}, kSmooth});
    turns.push_back({time, {angle * force}, kSmooth});
  }
  recipe.add(Channel::offset, std::move(offsets));
  recipe.add(Channel::rotation, std::move(turns));
}

void fadeIn(Recipe& recipe) {
  recipe.once(0.3f);
  recipe.add(Channel::fade, {{0, {0}}, {1, {1}}});
  // The parameters are where the node comes from; in `fadeOut` they are where it goes.
  recipe.add(Channel::offset,
             {{0, {recipe.number("x", 0), recipe.number("y", 0)}}, {1, {}, ease::powerOut(3)}});
}

void fadeOut(Recipe& recipe) {
  recipe.once(0.3f);
  recipe.add(Channel::fade, {{0, {1}}, {1, {0}}});
  recipe.add(Channel::offset,
             {{0}, {1, {recipe.number("x", 0), recipe.number("y", 0)}, ease::powerIn(2)}});
}

// "float" is a C++ keyword, so its function bears another name.
constexpr std::pair<std::string_view, void (*)(Recipe&)> kPresets[] = {
    {"pulse", pulse}, {"glow", glow},     {"float", hover},     {"sway", sway},
    {"spin", spin},   {"hop", hop},       {"twinkle", twinkle}, {"shine", shine},
    {"pop", pop},     {"punch", punch},   {"burst", burst},     {"flash", flash},
    {"shake", shake}, {"fadeIn", fadeIn}, {"fadeOut", fadeOut}};

}  // namespace

std::vector<Curve> presetCurves(std::string_view name, const Json& parameters) {
  for (const auto& [presetName, write] : kPresets) {
    if (presetName != name) continue;
    Recipe recipe(parameters);
    write(recipe);
    return recipe.finish();
  }
  // Empty stands for an unknown name, which the motion parser rejects.
  return {};
}

}  // namespace pemo
