#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/easing.h"
#include "engine/node.h"

namespace pemo {

/// What a curve changes. The first four are laid over the node's own values and over each other;
/// the rest replace them.
enum class Channel { offset, scale, rotation, fade, x, y, opacity, tint, visible, picture };

struct Key {
  using Value = std::array<float, 3>;

  float time = 0;
  Value value{};
  /// How the value is approached from the key before; without one it jumps at `time`.
  std::optional<Ease> ease = ease::linear;
};

/// The keys of one channel of one node, and when they play.
struct Curve {
  Channel channel = Channel::offset;
  std::vector<Key> keys;              ///< At least one, in order of time.
  std::vector<std::string> pictures;  ///< What the values of `Channel::picture` index.
  float start = 0;                    ///< The first key holds until then.
  float period = 0;                   ///< The keys repeat this often; 0 plays them once.
  int times = 0;                      ///< The number of periods; 0 is endless.
  float phase = 0;                    ///< The share of a period that is skipped at the start.
  float rate = 1;

  bool isEndless() const { return period > 0 && times == 0; }
  /// When it comes to rest, or when an endless curve has gone round once.
  float end() const;
  /// Speeds an endless curve up or down so that whole periods fill a clip of that duration.
  void fit(float duration);
  Key::Value valueAt(double seconds) const;
};

/// What curves make of a node at one moment. What they leave alone is empty.
struct Look {
  Pose pose;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> opacity;
  std::optional<Color> tint;
  std::optional<bool> visible;
  const std::string* picture = nullptr;

  void sample(std::span<const Curve> curves, double seconds);
};

}  // namespace pemo
