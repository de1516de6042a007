#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/particle_effect.h"

namespace pemo {

/// An emitter at the node's origin, which runs from its creation. Particles fly in the node's own
/// space, so they turn and scale with it, but stay behind when it moves within its parent.
class Particles final : public Node {
 public:
  static constexpr std::size_t kLimit = 2000;

  Particles(Stage& stage, std::string_view file);
  Particles(Stage& stage, std::shared_ptr<const ParticleEffect> effect);

  /// Emits from the beginning, the burst too. Particles in flight stay.
  void start();
  /// Particles in flight live on.
  void stop() { emitting_ = false; }
  /// Drops all particles and starts again.
  void reset();
  /// Makes the node remove itself once it has stopped and its last particle has died.
  Particles& setAutoRemove(bool removes);

  bool isEmitting() const { return emitting_; }
  std::size_t count() const { return particles_.size(); }
  /// Where a living particle is, in the node's own space.
  Vec2 positionOf(std::size_t index) const { return particles_.at(index).position; }

  void draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float flutter = 0;
    std::size_t frame = 0;
    Color color;
  };

  Particles(const Particles& other);
  std::unique_ptr<Node> cloneSelf() const override;
  void onEnter() override;

  void step(float dt);
  void leaveBehind();
  void simulate(float dt);
  void fly(Particle& particle, float dt) const;
  /// Adds a particle that was born `age` seconds ago.
  void emit(float age);

  std::shared_ptr<const ParticleEffect> effect_;
  std::vector<Particle> particles_;
  Vec2 origin_;  ///< In the parent, at the last step.
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = true;
  bool fresh_ = true;
  bool autoRemove_;
};

}  // namespace pemo
