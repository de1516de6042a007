/*
 * Parses the description of one node's motion into curves and emission times, and can play the
 * curves as an idle action. A description is a preset's name, a list of parts, or an object whose
 * members are channels, presets, "position", "frames" or "emit". Timing is passed down from the
 * object to its members, where presets and frame sequences may override it. Whatever the source of
 * a curve, `MotionParser::add` stamps the timing on it last, including the stagger for the node's
 * rank.
 */
#include "engine/clips/motion.h"

#include <algorithm>

#include "base/json.h"
#include "engine/clips/presets.h"
#include "engine/clips/puppet.h"
#include "engine/layout/values.h"

namespace pemo {
namespace {

constexpr float kDefaultFps = 12;
// Caps the highest frame number of a pattern, so that a huge "to" cannot fill the memory with
// paths.
constexpr int kFrameLimit = 1000;

constexpr std::pair<std::string_view, Channel> kChannels[] = {{"offset", Channel::offset},
                                                              {"scale", Channel::scale},
                                                              {"rotation", Channel::rotation},
                                                              {"fade", Channel::fade},
                                                              {"x", Channel::x},
                                                              {"y", Channel::y},
                                                              {"tint", Channel::tint},
                                                              {"opacity", Channel::opacity},
                                                              {"visible", Channel::visible},
                                                              {"picture", Channel::picture}};

/// The members that say when curves play. A preset inherits those that stand beside it.
struct Timing {
  float start = 0;
  float period = 0;
  float phase = 0;
  float stagger = 0;
  int times = 0;

  static bool has(std::string_view name) {
    return name == "start" || name == "period" || name == "phase" || name == "stagger" ||
           name == "times";
  }

  // Members that are absent keep the present values, so calls can be chained from the defaults to
  // the object and on to the preset.
  Timing with(const Json& members) const {
    return {members.get("start", start), members.get("period", period), members.get("phase", phase),
            members.get("stagger", stagger), members.get("times", times)};
  }
};

// For pictures the value is an index: the path is appended to `curve.pictures`, so the key must go
// into that same curve. Parts of the value that a channel does not use stay 0.
Key::Value parseValue(const Json& value, Curve& curve) {
  switch (curve.channel) {
    case Channel::scale:
    case Channel::offset: {
      const Vec2 pair = layout::toVec2(value);
      return {pair.x, pair.y};
    }
    case Channel::tint: {
      const Color color = layout::toColor(value);
      return {static_cast<float>(color.r), static_cast<float>(color.g),
              static_cast<float>(color.b)};
    }
    case Channel::visible:
      return {value.asBool() ? 1.0f : 0.0f};
    case Channel::picture:
      curve.pictures.push_back(value.asString());
      return {static_cast<float>(curve.pictures.size() - 1)};
    default:
      return {value.asFloat()};
  }
}

// No easing means a jump. Flags and pictures get none, since a mix of two picture indices would
// name some other frame.
std::optional<Ease> parseEase(const Json& key, Channel channel) {
  if (channel == Channel::visible || channel == Channel::picture) return std::nullopt;
  if (key.items().size() < 3) return ease::linear;
  const Json& name = key.at(2);
  if (name.asString() == "step") return std::nullopt;
  const auto ease = Ease::named(name.asString());
  if (!ease) name.reject("unknown easing");
  return ease;
}

/// `keys` is a list of [time, value, easing], or one value that holds throughout.
Curve parseKeys(Channel channel, const Json& keys) {
  // The first item tells the forms apart: [3, 4] is a single offset that holds, while [[0, [3,
  // 4]]] is a list with one key.
  Curve curve{.channel = channel};
  if (!keys.isArray() || !keys.at(0).isArray()) {
    curve.keys.push_back({.value = parseValue(keys, curve)});
    return curve;
  }
  for (const Json& key : keys.items()) {
    const float time = key.at(0).asFloat();
    // The first key may not lie before 0. Equal times are allowed and make the value jump.
    if (time < (curve.keys.empty() ? 0 : curve.keys.back().time)) key.reject("out of order");
    curve.keys.push_back({time, parseValue(key.at(1), curve), parseEase(key, channel)});
  }
  return curve;
}

/// One coordinate of keys that hold points.
Curve coordinate(Curve points, Channel axis) {
  // `Look::sample` reads x and y from the first part of a value, so the second part has to move
  // there for y.
  points.channel = axis;
  if (axis == Channel::y) {
    for (Key& key : points.keys) key.value[0] = key.value[1];
  }
  return points;
}

Curve frameSequence(const Json& description) {
  Curve curve{.channel = Channel::picture, .pictures = parseFrames(description)};
  const float fps = description.get("fps", kDefaultFps);
  if (fps <= 0) description.reject("fps must be above 0");
  for (std::size_t i = 0; i < curve.pictures.size(); ++i) {
    const auto index = static_cast<float>(i);
    curve.keys.push_back({index / fps, {index}, std::nullopt});
  }
  // The last frame gets its full share: 8 frames at 12 fps have their last key at 7/12 s, but the
  // period is 8/12 s.
  curve.period = static_cast<float>(curve.pictures.size()) / fps;
  return curve;
}

class MotionParser {
 public:
  explicit MotionParser(int rank) : rank_(static_cast<float>(rank)) {}

  Motion take() { return std::move(motion_); }

  void parse(const Json& description) {
    if (description.isString()) return addPreset(description.asString(), description, {});
    if (description.isArray()) {
      // The parts add to one motion under the same rank, but each starts from default timing and
      // inherits nothing from its neighbours.
      for (const Json& part : description.items()) parse(part);
      return;
    }
    // Timing is gathered before any other member is handled, so the order of members does not
    // matter.
    const Timing timing = Timing{}.with(description);
    for (const auto& [name, value] : description.members()) {
      if (!Timing::has(name)) addMember(name, value, timing);
    }
  }

 private:
  void addMember(std::string_view name, const Json& value, const Timing& timing) {
    // Channels are looked up first, so a preset that bore a channel's name could not be reached
    // from here.
    for (const auto& [channelName, channel] : kChannels) {
      if (channelName == name) return add(parseKeys(channel, value), timing);
    }
    if (name == "position") {
      const Curve points = parseKeys(Channel::offset, value);
      add(coordinate(points, Channel::x), timing);
      add(coordinate(points, Channel::y), timing);
    } else if (name == "frames") {
      add(frameSequence(value), timing.with(value));
    } else if (name == "emit") {
      // Emission follows only start and stagger: start 1, stagger 0.2 and rank 2 turn [0, 0.5]
      // into 1.4 and 1.9. A plain number leaves `emitTo` empty.
      const float delay = timing.start + timing.stagger * rank_;
      motion_.emitFrom = delay + (value.isArray() ? value.at(0) : value).asFloat();
      if (value.isArray()) motion_.emitTo = delay + value.at(1).asFloat();
    } else {
      addPreset(name, value, timing);
    }
  }

  void addPreset(std::string_view name, const Json& value, const Timing& inherited) {
    Json parameters = value.isString() ? Json(Json::Object{}) : value;
    const Timing timing = inherited.with(parameters);
    // Hands an inherited period to the preset, which stretches its keys over it. Otherwise "pulse"
    // with a period of 2 would finish its keys at its default of 1.2 and stand still for the other
    // 0.8 s.
    if (timing.period > 0) parameters.set("period", timing.period);
    std::vector<Curve> curves = presetCurves(name, parameters);
    // Every known preset yields at least one curve, so an empty result means that the name is
    // unknown.
    if (curves.empty()) value.reject("unknown preset or channel");
    for (Curve& curve : curves) add(std::move(curve), timing);
  }

  void add(Curve curve, const Timing& timing) {
    if (timing.period > 0) curve.period = timing.period;
    // A count without a period repeats the keys back to back: keys up to 0.4 with 3 times end at
    // 1.2.
    if (timing.times > 0 && curve.period <= 0) curve.period = curve.keys.back().time;
    // Start, times and phase must be set before the stagger, which adjusts them and depends on
    // `times` to tell whether the curve is endless.
    curve.start = timing.start;
    curve.times = timing.times;
    curve.phase = timing.phase;
    // Endless curves are staggered within their period, so that a loop has no seam.
    if (curve.isEndless()) {
      // With stagger 0.3, rank 2 and period 1.2 the phase drops by 0.5, so the node runs half a
      // period behind from the first moment.
      curve.phase -= timing.stagger * rank_ / curve.period;
    } else {
      // A curve that ends is put off instead, by 0.6 s for the same stagger and rank, and holds
      // its opening value until then.
      curve.start += timing.stagger * rank_;
    }
    motion_.curves.push_back(std::move(curve));
  }

  float rank_;
  Motion motion_;
};

}  // namespace

Motion Motion::parse(const Json& description, int rank) {
  MotionParser parser(rank);
  parser.parse(description);
  return parser.take();
}

std::vector<std::string> parseFrames(const Json& description) {
  std::vector<std::string> frames;
  if (description.isArray()) {
    for (const Json& path : description.items()) frames.push_back(path.asString());
  } else {
    const std::string& pattern = description.at("pattern").asString();
    const std::size_t first = pattern.find('#');
    if (first == std::string::npos) description.reject("the pattern has no #");
    // Everything from the first # to the last is replaced. "coin_##" from 8 to 10 gives coin_08,
    // coin_09 and coin_10; a number with more digits than that is written in full.
    const std::size_t digits = pattern.rfind('#') + 1 - first;
    const int last = std::min(description.at("to").asInt(), kFrameLimit);
    for (int number = std::max(description.get("from", 1), 0); number <= last; ++number) {
      frames.emplace_back(pattern).replace(first, digits, fmt::format("{:0{}}", number, digits));
    }
  }
  // Also reached when "from" lies above "to". Callers may rely on at least one frame, and so on a
  // sequence's period above 0.
  if (frames.empty()) description.reject("there are no frames");
  return frames;
}

Action act::motion(const Json& description) {
  // Parsed once and shared by all runs of the action, while each run has its own puppet and clock.
  // Emission times are not used here.
  const auto curves = std::make_shared<const std::vector<Curve>>(Motion::parse(description).curves);
  return Action([curves](Node& node, const Job&) -> Action::Run {
    return [curves, &node, puppet = Puppet(node, Pose::Layer::idle),
            elapsed = 0.0](float dt) mutable -> std::optional<float> {
      const bool first = elapsed == 0;
      elapsed += dt;
      // The first step poses the node even while it is hidden. Later the clock runs on unseen, so
      // a node that is shown again appears where it would have been.
      if (first || node.isShown()) {
        Look look;
        look.sample(*curves, elapsed);
        puppet.wear(look);
      }
      return std::nullopt;
    };
  });
}

}  // namespace pemo
