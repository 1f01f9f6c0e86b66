/*
 * Simulates particles in object space and reports their world positions, sizes and box. Each
 * Update ages and moves the live particles, drops the expired ones, then emits new ones from an
 * accumulated debt while the cycle runs. Emitting and playing are separate flags, because a
 * finished effect still plays until its last particle is gone. Attaching and detaching keep the
 * system's slot in the render system.
 */
#include "platform/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {

void ParticleSystem::play() {
  // Ignored only while still emitting; an effect that is just waiting for its last particles
  // starts a new cycle with a new burst.
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  emit(burstCount);
}

void ParticleSystem::stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::emit(int count) {
  Random& rnd = world().random();
  // Clamped at 0 because maxParticles can be lowered below the number already out.
  const int room = std::max(0, maxParticles - particleCount());
  for (int i = 0; i < std::min(count, room); ++i) {
    const float a = glm::radians(90.0f + rnd.range(-coneAngle, coneAngle));
    // A point emitter draws no more numbers than it always did, so seeded runs stay as they were.
    const Vec2 from = emitBox == Vec2(0, 0)
                          ? Vec2(0, 0)
                          : Vec2(rnd.range(-0.5f, 0.5f) * emitBox.x, rnd.range(-0.5f, 0.5f) * emitBox.y);
    particles_.push_back(
        {from, Vec2(std::cos(a), std::sin(a)) * startSpeed, 0, startLifetime, startSize, startColor});
  }
}

void ParticleSystem::Update() {
  if (paused_) return;
  const float dt = world().time().deltaTime;
  // Age and move what is out; gravity is a world direction, turned into the object's frame.
  const Quat toLocal = glm::inverse(transform().rotation());
  const Vec2 g(toLocal * Vec3(gravity, 0));
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, so their places count as free room in this same frame.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    const float cycleLeft = duration - cycleTime_;
    float active = dt;
    // The last frame of a single cycle emits only for the time left: with duration 0.3, cycleTime_
    // 0.25 and dt 0.1, active is 0.05.
    if (!loop && dt + 1e-4f >= cycleLeft) active = std::max(0.0f, cycleLeft);
    emitDebt_ += emissionRate * active;
    // The whole part is emitted and the fraction carried over: 10 per second at 1/60 s adds about
    // 0.167 a frame, so a particle comes about every sixth frame.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    emit(due);
    cycleTime_ += dt;
    // Frame deltas add up with rounding error; a cycle of 1 s must end after 60 frames of 1/60 s.
    if (cycleTime_ + 1e-4f >= duration) {
      if (loop) {
        // The lower bound keeps fmod from dividing by a zero duration, which would give NaN.
        cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
      } else {
        cycleTime_ = duration;
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::OnDisable() {
  stop();
  clear();
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
  return transform().transformPoint(Vec3(p.position, 0));
}

float ParticleSystem::worldSize(const Particle& p) const {
  // Mirroring gives negative scales, so the magnitudes are compared.
  const Vec3 s = glm::abs(transform().lossyScale());
  return p.size * std::max(s.x, s.y);
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Bounds{transform().position(), Vec3(0)};
  Vec3 mn(1e30f), mx(-1e30f);
  for (const Particle& p : particles_) {
    const Vec3 c = worldPosition(p);
    const float r = worldSize(p) * 0.5f;
    mn = glm::min(mn, c - Vec3(r, r, 0));
    mx = glm::max(mx, c + Vec3(r, r, 0));
  }
  return Bounds::fromMinMax(mn, mx);
}

void ParticleSystem::onAttached() {
  Behaviour::onAttached();
  world().render().attach(*this, RenderKind::Particles, slot_);
}

void ParticleSystem::onDetached() {
  world().render().detach(slot_);
  Behaviour::onDetached();
}

}  // namespace platform
