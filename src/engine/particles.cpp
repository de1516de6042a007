/*
 * Simulates and draws the particles of one emitter. Entering the scene hooks `step` to the frame
 * update; it first shifts living particles against the node's own movement, then handles a fresh
 * start, and then lets `simulate` move, emit and remove them. Drawing changes nothing: size,
 * colour, frame and turn are worked out from a particle's age and the values drawn at its birth.
 * The effect is shared and constant, so clones can use the same one.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random_source.h"
#include "engine/clips/clip_library.h"
#include "engine/render/painter.h"
#include "engine/stage.h"

namespace pemo {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kWarmingStep = 0.1f;
constexpr float kLongestWarming = 20;

Vec2 direction(float degrees) {
  const float radians = degrees * kFullTurn / 360;
  return {std::cos(radians), std::sin(radians)};
}

/// The value at a share of the way along evenly spread stops.
template <class T>
T along(const std::vector<T>& stops, float share) {
  // With three stops, a share of 0.75 gives place 1.5, halfway between the second and third. A
  // share of 1, or a single stop, ends at `back()`. `stops` must not be empty.
  const float place = share * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= stops.size()) return stops.back();
  return mix(stops[index], stops[index + 1], place - static_cast<float>(index));
}

// Channels multiply as shares of 255, so white leaves the other colour as it is. `fade` touches
// alpha only and is clamped to keep the result within a byte.
Color shaded(Color a, Color b, float fade) {
  const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
  return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b),
          static_cast<std::uint8_t>(product(a.a, b.a) * std::clamp(fade, 0.0f, 1.0f))};
}

}  // namespace

Particles::Particles(Stage& stage, std::string_view file)
    : Particles(stage, stage.clips().effect(file)) {}

Particles::Particles(Stage& stage, std::shared_ptr<const ParticleEffect> effect)
    : Node(stage), effect_(std::move(effect)), autoRemove_(effect_->autoRemove) {}

// Particles in flight are not copied and `fresh_` is true again, so a clone of an emitting node
// begins with its own burst and warming.
Particles::Particles(const Particles& other)
    : Node(other),
      effect_(other.effect_),
      emitting_(other.emitting_),
      autoRemove_(other.autoRemove_) {}

std::unique_ptr<Node> Particles::cloneSelf() const {
  return std::unique_ptr<Node>(new Particles(*this));
}

void Particles::onEnter() {
  onUpdate([this](float dt) { step(dt); });
}

void Particles::start() {
  // The burst itself waits for the next `step`, which consumes `fresh_`.
  emitting_ = fresh_ = true;
  elapsed_ = 0;
}

void Particles::reset() {
  particles_.clear();
  start();
}

Particles& Particles::setAutoRemove(bool removes) {
  autoRemove_ = removes;
  return *this;
}

void Particles::step(float dt) {
  if (!isRunning()) return;
  leaveBehind();
  if (emitting_ && std::exchange(fresh_, false)) {
    const float longest = std::max(effect_->life.low, effect_->life.high);
    // Estimates how many can be alive at once: a burst of 10 and a rate of 50 with lives up to 2
    // seconds give 111.
    const float most = static_cast<float>(effect_->burst) + effect_->rate * longest + 1;
    particles_.reserve(static_cast<std::size_t>(std::clamp<float>(most, 0, kLimit)));
    if (effect_->warm && particles_.empty()) {
      const auto steps = std::lround(std::min(longest, kLongestWarming) / kWarmingStep);
      // A longest life of 3 seconds takes 30 steps. `elapsed_` returns to 0 after each, so the
      // duration is counted from the first real step.
      for (long i = 0; i < steps; ++i, elapsed_ = 0) simulate(kWarmingStep);
    }
    for (int i = 0; i < std::min<int>(effect_->burst, kLimit); ++i) emit(0);
  }
  simulate(dt);
  // Comes last, as the removal cleans up this node.
  if (autoRemove_ && !emitting_ && particles_.empty()) removeFromParent();
}

void Particles::leaveBehind() {
  const Vec2 before = std::exchange(origin_, toParent()({}));
  if (before == origin_ || particles_.empty()) return;
  // The old origin seen from the new place. If the node moves from x = 100 to 110, unturned and
  // unscaled, the shift is -10, which keeps particles where they were in the parent.
  const Vec2 shift = toParent().inverse()(before);
  // A node scaled to zero has no usable inverse, and adding a non-finite shift would spoil the
  // positions for good.
  if (!std::isfinite(shift.x + shift.y)) return;
  for (Particle& particle : particles_) particle.position += shift;
}

void Particles::simulate(float dt) {
  for (Particle& particle : particles_) fly(particle, dt);
  if (emitting_) {
    const bool endless = effect_->duration <= 0;
    // Trims the last step: with a duration of 1 and 0.95 elapsed, a `dt` of 0.1 emits for 0.05.
    const float active = endless ? dt : std::min(dt, effect_->duration - elapsed_);
    elapsed_ += dt;
    // Fractions carry over. A rate of 25 over 0.1 seconds owes 2.5: two particles are born, aged
    // 0.06 and 0.02, and 0.5 remains. The ages spread them out instead of releasing them in
    // clumps.
    owed_ = std::min<float>(owed_ + effect_->rate * active, kLimit);
    while (owed_ >= 1) emit(--owed_ / effect_->rate);
    // Without a rate, emission ends after the first step, so a mere burst can still lead to
    // auto-removal.
    emitting_ = effect_->rate > 0 && (endless || elapsed_ < effect_->duration);
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::fly(Particle& particle, float dt) const {
  particle.age += dt;
  // Dividing keeps the direction at long steps: a drag of 5 over 0.5 seconds leaves 1/3.5 of the
  // speed, where a factor of 1 - 2.5 would reverse it.
  particle.velocity = (particle.velocity + effect_->gravity * dt) / (1 + effect_->drag * dt);
  particle.position += particle.velocity * dt;
}

void Particles::emit(float age) {
  // The default effect has no frames, and the modulo below needs at least one.
  if (particles_.size() >= kLimit || effect_->frames.empty()) return;
  const ParticleEffect& effect = *effect_;
  RandomSource& random = stage().effectsRandom();
  const auto draw = [&](ParticleEffect::Range range) { return random.real(range.low, range.high); };
  const Vec2 heading = direction(draw(effect.angle));
  particles_.push_back({
      .position = {effect.area.x * draw({-0.5f, 0.5f}), effect.area.y * draw({-0.5f, 0.5f})},
      .velocity = heading * draw(effect.speed),
      .life = draw(effect.life),
      .size = draw(effect.size),
      .rotation = draw(effect.rotation),
      .spin = draw(effect.spin),
      .flutter = draw(effect.flutter),
      .frame = static_cast<std::size_t>(random.bits() % effect.frames.size()),
      .color = random.pick(effect.palette),
  });
  fly(particles_.back(), age);
}

void Particles::draw(Painter& painter) const {
  const ParticleEffect& effect = *effect_;
  for (const Particle& particle : particles_) {
    // Starting at frame 3 of 4 with an fps of 10, an age of 0.25 gives 3 + 2 = 5, which wraps to
    // frame 1.
    const auto frame = particle.frame + static_cast<std::size_t>(particle.age * effect.fps);
    const Picture& picture = effect.frames[frame % effect.frames.size()];
    if (!picture) continue;
    const float share = particle.age / particle.life;
    // Flutter squeezes the height as a tilting card would: at 1 turn a second, the quad is flat
    // after 0.25 seconds and full again after 0.5.
    const float tallness = picture.size().height / picture.size().width *
                           std::abs(std::cos(particle.flutter * particle.age * kFullTurn));
    // Half the width along the particle's level axis. The minus signs make rotation and spin
    // clockwise, as `direction` turns the other way.
    const Vec2 right = direction(-particle.rotation - particle.spin * particle.age) *
                       (particle.size * along(effect.scale, share) / 2);
    const Vec2 up = Vec2{-right.y, right.x} * tallness;
    const Vec2 at = particle.position;
    painter.quad(picture, {at - right - up, at + right - up, at + right + up, at - right + up},
                 shaded(particle.color, along(effect.color, share), along(effect.fade, share)),
                 effect.blend);
  }
}

}  // namespace pemo
