#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "velto/core/Color.h"
#include "velto/core/Math.h"
#include "velto/core/Random.h"
#include "velto/particles/ParticleShape.h"
#include "velto/scene/Component.h"

namespace velto {

enum class ParticleSpace { Local, World };
VELTO_ENUM(ParticleSpace, Local, World);

// So many particles at once, at a time within each run of the system.
struct ParticleBurst {
  static void Describe(Class<ParticleBurst>& c);

  float time = 0;
  int count = 30;
};

// A colour at a point of a particle's life, from 0 to 1.
struct ParticleColorKey {
  static void Describe(Class<ParticleColorKey>& c);

  float time = 0;
  Color color = Color::White();
};

// Blends between keys of ascending time; white without any. Inline, because the lighting samples
// it for every point light in every frame.
inline Color ColorAt(const std::vector<ParticleColorKey>& keys, float life) {
  if (keys.empty()) return Color::White();
  const ParticleColorKey* after = keys.data();
  const ParticleColorKey* const end = after + keys.size();
  while (after != end && !(after->time > life)) ++after;
  if (after == keys.data()) return after->color;
  const ParticleColorKey& before = after[-1];
  if (after == end) return before.color;
  // The life lies at or after the one key's time and before the other's, so the share lies in 0..1
  // (or is not a number, from a key at minus infinity) without clamping.
  return LerpUnclamped(before.color, after->color,
                       (life - before.time) / (after->time - before.time));
}

// Emits and moves particles; the ParticleSystemRenderer beside it draws them. It has random numbers
// of its own, so effects never disturb the game's. The transform's scale stretches the shape and
// may mirror the system, but changes neither the particles' size nor their speed.
class ParticleSystem : public Component {
 public:
  static void Describe(Class<ParticleSystem>& c);

  // Whatever maxParticles says.
  static constexpr int kParticleLimit = 100'000;

  // What a particle is born with.
  struct Traits {
    float size = 0;
    float rotation = 0;  // in degrees
    float turn = 0;      // over its whole life
    Color32 color;
  };

  // Its life, from 0 at birth to 1, is the fourth part of its position, so that one vector
  // instruction moves and ages it.
  struct Particle {
    Vector3 GetPosition() const { return Vector3(position); }
    float GetLife() const { return position.w; }
    float GetRotation() const { return traits.rotation + traits.turn * GetLife(); }

    Vector4 position;
    Vector4 velocity;
    Traits traits;
  };

  struct Look {
    float size;
    Color32 color;
  };

  ParticleSystem();

  // Begins a run, goes on after a pause, or does nothing when it is playing.
  void Play(bool withChildren = true);
  // Freezes a system that has life.
  void Pause(bool withChildren = true);
  // Ends the emission; the particles live out their lives.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Advances by seconds x playbackSpeed, and leaves the system paused.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  void Emit(int count);

  // It plays from Play until it is paused or stopped, or its run is over and its particles gone.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  bool IsStopped() const { return state_ == State::Stopped; }
  // Whether it has particles or will emit more; scripts call it IsAlive.
  bool HasLife(bool withChildren = true) const;

  // Seconds into the run that is under way.
  float GetTime() const;
  int GetParticleCount() const { return static_cast<int>(particles_.size()); }
  // The oldest first, in the simulation space.
  std::span<const Particle> GetParticles() const { return particles_; }
  Matrix4x4 GetSimulationToWorld() const;
  // Changes whenever the particles may have.
  std::uint32_t GetVersion() const { return version_; }

  // Factors on a particle's values, over its life from 0 to 1. No keys stands for 1, or white.
  const AnimationCurve& GetSpeedOverLife() const { return speedOverLife_; }
  void SetSpeedOverLife(const AnimationCurve& curve);
  const AnimationCurve& GetGravityOverLife() const { return gravityOverLife_; }
  void SetGravityOverLife(const AnimationCurve& curve);
  const AnimationCurve& GetSizeOverLife() const { return sizeOverLife_; }
  void SetSizeOverLife(const AnimationCurve& curve);
  const std::vector<ParticleColorKey>& GetColorOverLife() const { return colorOverLife_; }
  void SetColorOverLife(const std::vector<ParticleColorKey>& keys);
  // One of its particles, with those factors applied.
  Look GetLook(const Particle& particle) const;

  // What the engine does in every frame.
  void Update(float seconds);

  void OnEnabled() override;
  void OnDisabled() override;

  // These may be changed at any time. The start values reach only particles born later.
  float duration = 5;
  bool loop = true;
  float startDelay = 0;
  bool playAutomatically = true;
  float playbackSpeed = 1;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int randomSeed = 0;  // any other makes every run the same

  bool enableEmission = true;
  float emissionRate = 10;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  ParticleShape shape;

  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  float startRotation = 0;  // in degrees
  Color startColor = Color::White();
  float spin = 0;  // in degrees per second
  float gravityModifier = 0;

  // How far below its start value each particle's may lie, as a fraction of it.
  float lifetimeVariation = 0;
  float speedVariation = 0;
  float sizeVariation = 0;
  // How far to either side, in the value's own unit.
  float rotationVariation = 0;
  float spinVariation = 0;

 private:
  enum class State { Stopped, Playing, Paused };

  // The factors over life, at one point of it.
  struct LifePoint {
    float speed = 1;
    float gravity = 1;
    float size = 1;
    Color color = Color::White();
  };

  // What a step needs of the transform.
  struct Frame {
    Matrix4x4 toSimulation;
    Vector3 shapeScale;
    Vector3 gravity;
  };

  Matrix4x4 GetUnscaledPose() const;
  Frame MeasureFrame() const;
  void BeginRun();
  void Advance(double seconds);
  const LifePoint& GetLifePoint(int step) const;
  void MoveParticles(float seconds, Vector3 gravity);
  void EmitFor(double seconds, const Frame& frame);
  void EmitBursts(double from, double to, const Frame& frame);
  void EmitAtRate(double from, double to, const Frame& frame);
  void Spawn(float age, const Frame& frame);
  int GetRoom() const;
  double GetRunLength() const;
  void BakeLife();

  AnimationCurve speedOverLife_;
  AnimationCurve gravityOverLife_;
  AnimationCurve sizeOverLife_;
  std::vector<ParticleColorKey> colorOverLife_;
  std::vector<LifePoint> lifeTable_;  // the four above at even steps; empty without any

  std::vector<Particle> particles_;
  Random random_;
  State state_ = State::Stopped;
  bool hasBegun_ = false;
  bool emitting_ = false;
  double time_ = 0;  // since the end of the delay
  double owed_ = 0;  // the fraction of a particle that the rate has added up to
  std::uint32_t version_ = 0;
};

}  // namespace velto
