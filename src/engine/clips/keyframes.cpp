/*
 * Computes what curves make of a node at a given moment. The moment is mapped to a time among a
 * curve's keys, the keys around it are mixed, and the result is laid onto a `Look` by channel.
 * Sampling changes nothing in the curve, so moments may be asked for in any order.
 */
#include "engine/clips/keyframes.h"

#include <algorithm>
#include <cmath>

#include "engine/scheduler.h"

namespace pemo {
namespace {

float keyTime(const Curve& curve, double seconds) {
  const double elapsed = std::max(seconds - curve.start, 0.0) * curve.rate;
  if (curve.period <= 0) return static_cast<float>(elapsed);
  if (curve.times > 0 && elapsed >= curve.period * static_cast<float>(curve.times) - kTimeSlack) {
    return curve.period;
  }
  // Staggering can make the phase negative, and `floor` still wraps it forward: 0.25 cycles with
  // phase -0.5 give -0.25, which becomes 0.75.
  const double cycles = elapsed / curve.period + curve.phase;
  return static_cast<float>((cycles - std::floor(cycles)) * curve.period);
}

Color toColor(const Key::Value& value) {
  const auto byte = [](float part) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(part), 0L, 255L));
  };
  return {byte(value[0]), byte(value[1]), byte(value[2])};
}

}  // namespace

float Curve::end() const {
  return start + (period > 0 ? period * static_cast<float>(std::max(times, 1)) : keys.back().time);
}

// Period 0.9 in a span of 2 goes 2.2 times, rounded to 2, so the rate is 2 * 0.9 / 2 = 0.9. At
// least one period is kept, however short the span.
void Curve::fit(float duration) {
  const float span = duration - start;
  if (isEndless() && span > 0) rate = std::max(1.0f, std::round(span / period)) * period / span;
}

Key::Value Curve::valueAt(double seconds) const {
  const float time = keyTime(*this, seconds);
  // Of several keys at one time the last wins, which makes a jump, and the next key lies strictly
  // later, so the division below is never by 0.
  const auto next = std::ranges::upper_bound(keys, time + kTimeSlack, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || !next->ease) return last.value;

  const float progress = (*next->ease)((time - last.time) / (next->time - last.time));
  Key::Value value;
  std::ranges::transform(last.value, next->value, value.begin(),
                         [progress](float from, float to) { return mix(from, to, progress); });
  return value;
}

// Repeated calls build on the same look: two fades of 0.5 make 0.25, but of two tints the later
// one stays.
void Look::sample(std::span<const Curve> curves, double seconds) {
  for (const Curve& curve : curves) {
    const Key::Value value = curve.valueAt(seconds);
    switch (curve.channel) {
      case Channel::offset:
        pose.offset += {value[0], value[1]};
        break;
      case Channel::scale:
        pose.scale = {pose.scale.x * value[0], pose.scale.y * value[1]};
        break;
      case Channel::rotation:
        pose.rotation += value[0];
        break;
      case Channel::fade:
        pose.fade *= std::clamp(value[0], 0.0f, 1.0f);
        break;
      case Channel::x:
        x = value[0];
        break;
      case Channel::y:
        y = value[0];
        break;
      case Channel::opacity:
        opacity = value[0];
        break;
      case Channel::tint:
        tint = toColor(value);
        break;
      case Channel::visible:
        visible = value[0] != 0;
        break;
      case Channel::picture:
        // Points into the curve, which must therefore outlive the look.
        picture = &curve.pictures[static_cast<std::size_t>(value[0])];
        break;
    }
  }
}

}  // namespace pemo
