#pragma once
// ParticleSystem: a simple particle effect drawn as coloured discs. While playing it emits
// `emissionRate` particles per second of game time (plus `burstCount` at once when it starts) from
// its object's position, each flying within `coneAngle` degrees of the object's up direction at
// `startSpeed`, pulled by `gravity`, living `startLifetime` seconds. With an `emitBox` each starts at
// a random point of that box (object-local, centred on the object) instead, as stars over a sky. Particles
// live in the object's local space, so they move with it. Random numbers come from the world's seeded Random.
//
// Playing: play() starts an emission cycle of `duration` seconds (repeated while `loop`). stop()
// ends emission at once; particles already out fly on until they die. A non-looping effect stops
// emitting after `duration` and reports isPlaying() until its last particle has died. With
// playOnAwake it plays whenever its object becomes active; deactivating clears it. setPaused(true)
// holds it as it is (particles stay where they are, none are made) until setPaused(false), whether
// playing or not; play() and stop() still apply meanwhile.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/render_system.h"
#include "platform/sprite.h"

namespace platform {

// The drawing part of a particle effect: where its particles sort among the sprites.
struct ParticleSystemRenderer {
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  friend bool operator==(const ParticleSystemRenderer&, const ParticleSystemRenderer&) = default;
};

// The configuration of a particle effect, with the defaults a new one has. A plain value, so an
// effect's whole look can be written as one block and handed to configure():
//
//   fx.configure({.loop = false, .duration = 0.3f, .emissionRate = 0, .burstCount = 40});
struct ParticleSettings {
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5;
  float emissionRate = 10;
  int burstCount = 0;
  float startSpeed = 5;
  float startLifetime = 5;
  float startSize = 1;  // diameter in world units (scaled by the object's largest lossy scale axis)
  float coneAngle = 25;
  Vec2 gravity{0, 0};  // world units per second squared
  Vec2 emitBox{0, 0};  // object-local size of the area particles start in; a point when zero
  Color startColor = Color::white();
  int maxParticles = 1000;
  ParticleSystemRenderer rendering{};
  friend bool operator==(const ParticleSettings&, const ParticleSettings&) = default;
};

class ParticleSystem final : public Behaviour, public ParticleSettings {
  PLATFORM_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() = default;
  // Configuration only: a copy starts stopped and empty.
  ParticleSystem(const ParticleSystem& other) : Behaviour(other), ParticleSettings(other) {}

  // Replaces the whole configuration; what is playing goes on under the new one.
  void configure(const ParticleSettings& settings) { ParticleSettings::operator=(settings); }
  const ParticleSettings& settings() const { return *this; }

  ParticleSystemRenderer& renderer() { return rendering; }
  const ParticleSystemRenderer& renderer() const { return rendering; }

  void play();
  void stop();
  // Removes every live particle.
  void clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  struct Particle {
    Vec2 position;  // object-local
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  // World position and diameter of a particle.
  Vec3 worldPosition(const Particle& p) const;
  float worldSize(const Particle& p) const;

  // World box of the live particles; the emitter's position when there are none.
  Bounds bounds() const;
  bool isVisible() const { return slot_.visible; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void onAttached() override;
  void onDetached() override;

 private:
  void emit(int count);

  RenderSlot slot_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;  // fractional particles owed to the emission rate
};

}  // namespace platform
