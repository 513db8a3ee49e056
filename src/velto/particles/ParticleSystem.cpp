/*
 * Emits, moves and ages particles on the CPU. Update leads to Advance, which cuts the frame into
 * slices; in each, MoveParticles moves the living and drops the dead, then EmitFor works out which
 * bursts and which part of the steady stream fall into it and has Spawn create them. A particle's
 * life is the w of its position, from 0 to 1, and the w of its velocity is one over its lifetime,
 * so the same vector sum moves and ages it. Curves over life are baked into lifeTable_, and
 * version_ rises when particles or their look may have changed.
 */
#include "velto/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "velto/core/Ray.h"
#include "velto/particles/ParticleSystemRenderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/StepList.h"

namespace velto {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
constexpr int kLifeSteps = 64;
constexpr float kLongestLife = 1e6f;
// Keeps the run length above zero, since GetTime and EmitBursts take remainders by it.
constexpr double kShortestRun = 0.01;

// A long step is taken in slices, so that the curves over life still count.
constexpr double kSliceSeconds = 0.05;
constexpr double kLongestStep = 1e6;
// Beyond this the slices grow longer instead: a step of 10 seconds would need 200, and is taken as
// 100 of 0.1 seconds.
constexpr int kMaxSlices = 100;
constexpr int kMaxRunsPerSlice = 16;

// Calls f for the system and, if asked, for those on the active objects below it.
template <class System, class F>
void ForTree(System& system, bool withChildren, F f) {
  f(system);
  if (!withChildren) return;
  const SceneObject& object = system.GetSceneObject();
  if (object.GetChildren().empty()) return;
  for (ParticleSystem* other : object.GetComponentsInChildren<ParticleSystem>()) {
    // The search may return the system itself, which has had its turn.
    if (other != &system) f(*other);
  }
}

// What some seconds do to the particles at one point of their life.
struct Flight {
  Vector4 travel;  // for each unit of velocity
  Vector4 fall;
  Vector4 gain;
};

// The fall is half the gain times the distance factor, which at speed 1 is the usual g * t * t /
// 2: for 0.05 seconds and a gravity of -9.81, the gain is -0.4905 and the fall about -0.0123. The
// w of travel is the plain seconds, so a speed curve slows the motion but not the ageing.
Flight PlanFlight(float seconds, float speed, Vector3 gravity) {
  const Vector3 gain = gravity * seconds;
  const float travel = speed * seconds;
  return {{travel, travel, travel, seconds}, {gain * (travel / 2), 0}, {gain, 0}};
}

inline Vector4 PositionAfter(const ParticleSystem::Particle& particle, const Flight& flight) {
  return particle.position + particle.velocity * flight.travel + flight.fall;
}

// A particle's life is from 0 to below 1.
int StepOf(float life) { return static_cast<int>(life * kLifeSteps); }

float FactorAt(const AnimationCurve& curve, float life) {
  return curve.keys.empty() ? 1 : curve.Evaluate(life);
}

}  // namespace

void ParticleBurst::Describe(Class<ParticleBurst>& c) {
  c.Doc("So many particles at once, at a time within each run of a system.")
      .Constructor<>()
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count);
}

void ParticleColorKey::Describe(Class<ParticleColorKey>& c) {
  c.Doc("A colour at a point of a particle's life, from 0 to 1.")
      .Constructor<>()
      .Field("time", &ParticleColorKey::time)
      .Field("color", &ParticleColorKey::color);
}

void ParticleSystem::Describe(Class<ParticleSystem>& c) {
  using Self = ParticleSystem;
  using Flag = std::optional<bool>;
  c.Base<Component>()
      .Doc("Emits and moves particles.")
      .Requires<ParticleSystemRenderer>()
      .Field("duration", &Self::duration)
      .Field("loop", &Self::loop)
      .Field("startDelay", &Self::startDelay)
      .Field("playAutomatically", &Self::playAutomatically)
      .Field("playbackSpeed", &Self::playbackSpeed)
      .Field("simulationSpace", &Self::simulationSpace)
      .Field("randomSeed", &Self::randomSeed)
      .Field("enableEmission", &Self::enableEmission)
      .Field("emissionRate", &Self::emissionRate)
      .Field("bursts", &Self::bursts)
      .Field("maxParticles", &Self::maxParticles)
      .Field("shape", &Self::shape)
      .Field("startLifetime", &Self::startLifetime)
      .Field("startSpeed", &Self::startSpeed)
      .Field("startSize", &Self::startSize)
      .Field("startRotation", &Self::startRotation)
      .Field("startColor", &Self::startColor)
      .Field("spin", &Self::spin)
      .Field("gravityModifier", &Self::gravityModifier)
      .Field("lifetimeVariation", &Self::lifetimeVariation)
      .Field("speedVariation", &Self::speedVariation)
      .Field("sizeVariation", &Self::sizeVariation)
      .Field("rotationVariation", &Self::rotationVariation)
      .Field("spinVariation", &Self::spinVariation)
      .Property("speedOverLife", &Self::GetSpeedOverLife, &Self::SetSpeedOverLife, Stored | Script)
      .Property("gravityOverLife", &Self::GetGravityOverLife, &Self::SetGravityOverLife,
                Stored | Script)
      .Property("sizeOverLife", &Self::GetSizeOverLife, &Self::SetSizeOverLife, Stored | Script)
      .Property("colorOverLife", &Self::GetColorOverLife, &Self::SetColorOverLife, Stored | Script)
      .Property("isPlaying", &Self::IsPlaying)
      .Property("isPaused", &Self::IsPaused)
      .Property("isStopped", &Self::IsStopped)
      .Property("time", &Self::GetTime)
      .Property("particleCount", &Self::GetParticleCount)
      .Method("Play(withChildren)", [](Self& self, Flag all) { self.Play(all.value_or(true)); })
      .Method("Pause(withChildren)", [](Self& self, Flag all) { self.Pause(all.value_or(true)); })
      .Method("Stop(withChildren)", [](Self& self, Flag all) { self.Stop(all.value_or(true)); })
      .Method("Clear(withChildren)", [](Self& self, Flag all) { self.Clear(all.value_or(true)); })
      .Method("IsAlive(withChildren)",
              [](Self& self, Flag all) { return self.HasLife(all.value_or(true)); })
      .Method("Simulate(seconds, withChildren, restart)",
              [](Self& self, float seconds, Flag all, Flag restart) {
                // A flag that a script leaves out counts as true, so a plain Simulate(2) restarts
                // the system and takes its children along.
                self.Simulate(seconds, all.value_or(true), restart.value_or(true));
              })
      .Doc("Leaves it paused.")
      .Method("Emit(count)", &Self::Emit);
}

// Without a randomSeed, the instance id makes systems differ from one another, and the sequence
// runs on from one run to the next.
ParticleSystem::ParticleSystem() : random_(GetInstanceId()) {}

void ParticleSystem::OnEnabled() {
  StepList<ParticleSystem>::Add(*this);
  // Without the children: each of them decides by its own playAutomatically when it is enabled.
  if (playAutomatically) Play(false);
}

void ParticleSystem::OnDisabled() {
  StepList<ParticleSystem>::Remove(*this);
  Stop(false);
  Clear(false);
  // Makes a later Simulate begin a run, even if it is asked not to restart.
  hasBegun_ = false;
}

// Only a stopped system begins a new run; a paused one goes on where it was. Particles left from
// before a stop live on beside the new ones.
void ParticleSystem::Play(bool withChildren) {
  ForTree(*this, withChildren, [](ParticleSystem& system) {
    if (system.IsStopped()) system.BeginRun();
    system.state_ = system.HasLife(false) ? State::Playing : State::Stopped;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(*this, withChildren, [](ParticleSystem& system) {
    if (system.HasLife(false)) system.state_ = State::Paused;
  });
}

// Ends the emission alone. The particles that are left still move and die, since Update goes by
// HasLife and not by the stopped state.
void ParticleSystem::Stop(bool withChildren) {
  ForTree(*this, withChildren, [](ParticleSystem& system) {
    system.state_ = State::Stopped;
    system.emitting_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(*this, withChildren, [](ParticleSystem& system) {
    system.particles_.clear();
    ++system.version_;
  });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  Require(std::isfinite(seconds) && seconds >= 0, "cannot simulate {0} seconds", seconds);
  ForTree(*this, withChildren, [&](ParticleSystem& system) {
    if (restart) system.Clear(false);
    // A system that has never begun must begin even without a restart, or it would not emit.
    // Further calls without a restart then continue from the time reached.
    if (restart || !system.hasBegun_) system.BeginRun();
    system.Advance(seconds);
    system.state_ = State::Paused;
  });
}

// Works on a stopped system too, because a living particle is enough for Update to go on. A
// negative count, or no room, emits nothing.
void ParticleSystem::Emit(int count) {
  const Frame frame = MeasureFrame();
  for (int left = std::min(count, GetRoom()); left > 0; --left) Spawn(0, frame);
  ++version_;
}

bool ParticleSystem::HasLife(bool withChildren) const {
  bool found = false;
  ForTree(*this, withChildren, [&](const ParticleSystem& system) {
    found = found || system.emitting_ || !system.particles_.empty();
  });
  return found;
}

float ParticleSystem::GetTime() const {
  const double time = std::max(0.0, time_);
  // With a duration of 5 and 12 seconds gone, a looping system reports 2, and one that does not
  // loop reports 5. The start delay reports 0.
  return static_cast<float>(loop ? std::fmod(time, GetRunLength())
                                 : std::min(time, GetRunLength()));
}

double ParticleSystem::GetRunLength() const { return std::max<double>(duration, kShortestRun); }

// Negative once maxParticles is lowered below the number alive. The loops that use it then do not
// run, and the surplus dies of age.
int ParticleSystem::GetRoom() const {
  return Clamp(maxParticles, 0, kParticleLimit) - GetParticleCount();
}

void ParticleSystem::BeginRun() {
  if (randomSeed != 0) random_.Seed(randomSeed);
  hasBegun_ = emitting_ = true;
  // The delay is a negative time that counts up to 0, before which EmitFor emits nothing.
  time_ = -std::max(0.0f, startDelay);
  owed_ = 0;
}

void ParticleSystem::Update(float seconds) {
  if (IsPaused()) return;
  if (HasLife(false)) Advance(seconds);
  // Asked again after the step, in which the last particle may have died.
  if (!HasLife(false)) state_ = State::Stopped;
}

void ParticleSystem::Advance(double seconds) {
  seconds *= playbackSpeed;
  // Written so that a NaN is turned away too, along with a zero or negative playback speed.
  if (!(seconds > 0)) return;
  seconds = std::min(seconds, kLongestStep);
  const Frame frame = MeasureFrame();
  // A step of 0.12 seconds makes three slices of 0.04.
  const int slices = Clamp(CeilToInt(seconds / kSliceSeconds), 1, kMaxSlices);
  for (int i = 0; i < slices; ++i) {
    // Moving comes before emitting, because Spawn already carries a new particle to the end of the
    // slice; the other way round, it would be moved twice.
    MoveParticles(static_cast<float>(seconds / slices), frame.gravity);
    if (emitting_) EmitFor(seconds / slices, frame);
  }
  ++version_;
}

// Keeps a mirroring of the scale but not its size. Size reaches only the birth points, through
// shapeScale, so a larger object does not make its particles faster.
Matrix4x4 ParticleSystem::GetUnscaledPose() const {
  const Transform& transform = GetTransform();
  const Vector3 scale = transform.GetWorldScale();
  return Trs(transform.GetPosition(), transform.GetRotation(),
             {Sign(scale.x), Sign(scale.y), Sign(scale.z)});
}

Matrix4x4 ParticleSystem::GetSimulationToWorld() const {
  return simulationSpace == ParticleSpace::World ? Matrix4x4() : GetUnscaledPose();
}

ParticleSystem::Frame ParticleSystem::MeasureFrame() const {
  const Vector3 scale = GetTransform().GetWorldScale();
  Frame frame{.shapeScale = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)},
              .gravity = kGravity * gravityModifier};
  if (simulationSpace == ParticleSpace::World) {
    frame.toSimulation = GetUnscaledPose();
  } else if (gravityModifier != 0) {
    // Particles in the system's own space need gravity turned into that space, so that they fall
    // downwards in the world however the object is tilted.
    frame.gravity = MultiplyVector(Inverse(GetUnscaledPose()), frame.gravity);
  }
  return frame;
}

const ParticleSystem::LifePoint& ParticleSystem::GetLifePoint(int step) const {
  static constexpr LifePoint kUnchanged;
  return lifeTable_.empty() ? kUnchanged : lifeTable_[step];
}

// Plans one flight for each of the 64 steps of life instead of one for each particle. Every
// particle must have a life below 1 on entry, or its step would lie past the table; Spawn and the
// test in the loop see to that.
void ParticleSystem::MoveParticles(float seconds, Vector3 gravity) {
  if (particles_.empty()) return;
  Flight flights[kLifeSteps];
  for (int step = 0; step < kLifeSteps; ++step) {
    const LifePoint& point = GetLifePoint(step);
    flights[step] = PlanFlight(seconds, point.speed, gravity * point.gravity);
  }

  auto kept = particles_.begin();
  for (const Particle& particle : particles_) {
    const Flight& flight = flights[StepOf(particle.GetLife())];
    // Both results are worked out before either is written, because kept may be the very particle
    // being read.
    const Vector4 position = PositionAfter(particle, flight);
    const Vector4 velocity = particle.velocity + flight.gain;
    kept->position = position;
    kept->velocity = velocity;
    // Without moving on, kept leaves the dead one's place to the next survivor: if B of A, B, C
    // dies, C takes its place and the end is cut off. The test also drops a particle whose life is
    // NaN.
    if (!(position.w < 1)) continue;
    kept->traits = particle.traits;
    ++kept;
  }
  particles_.erase(kept, particles_.end());
}

void ParticleSystem::EmitFor(double seconds, const Frame& frame) {
  const double before = time_;
  time_ += seconds;
  // Stops the slices after this one; the present one still emits up to the end of the run, where
  // the limit below cuts it off.
  if (!loop && time_ >= GetRunLength()) emitting_ = false;

  // Those born more than a lifetime ago would be dead by now.
  const double from = std::max({before, 0.0, time_ - startLifetime});
  const double to = loop ? time_ : std::min(time_, GetRunLength());
  if (!enableEmission || !(from < to)) return;
  EmitBursts(from, to, frame);
  EmitAtRate(from, to, frame);
}

void ParticleSystem::EmitBursts(double from, double to, const Frame& frame) {
  const double length = GetRunLength();
  // The start of the run that holds from: with a length of 5, 12 gives 10.
  double runStart = from - std::fmod(from, length);
  for (int run = 0; run < kMaxRunsPerSlice && runStart < to; ++run, runStart += length) {
    for (const ParticleBurst& burst : bursts) {
      const double birth = runStart + burst.time;
      // The start counts and the end does not, so a burst on the border of two slices happens
      // once. A burst time at or past the length would fall into the next run.
      if (burst.time >= length || birth < from || birth >= to) continue;
      for (int left = std::min(burst.count, GetRoom()); left > 0; --left) {
        Spawn(static_cast<float>(time_ - birth), frame);
      }
    }
  }
}

// Each is born at its own moment within the step, so a stream is even at any frame rate.
void ParticleSystem::EmitAtRate(double from, double to, const Frame& frame) {
  if (!(emissionRate > 0 && std::isfinite(emissionRate))) return;
  const double due = owed_ + (to - from) * emissionRate;
  // The fraction is carried over, so that slow rates still add up to whole particles.
  owed_ = due - std::floor(due);
  // At 100 a second, a slice of 0.025 seconds with nothing owed has 2.5 due: two are born, aged
  // 0.015 and 0.005 seconds, and 0.5 is owed. The next has 3 due. When room is short, the oldest
  // are left out.
  for (int later = std::min(FloorToInt(due), GetRoom()) - 1; later >= 0; --later) {
    Spawn(static_cast<float>(time_ - to + (owed_ + later) / emissionRate), frame);
  }
}

void ParticleSystem::Spawn(float age, const Frame& frame) {
  // This variation only reduces: a value of 2 with a variation of 0.5 gives between 1 and 2. The
  // one below goes both ways.
  const auto below = [&](float value, float part) { return value * (1 - part * random_.Value()); };
  const auto around = [&](float value, float by) {
    return value + by * random_.Range(-1.0f, 1.0f);
  };

  // The cap keeps one over the lifetime above zero, even for an infinite lifetime.
  const float lifetime = below(std::min(startLifetime, kLongestLife), lifetimeVariation);
  if (!(lifetime > 0)) return;
  const Ray ray = shape.Pick(random_);
  const Vector3 direction = MultiplyVector(frame.toSimulation, ray.direction);
  // The turn is for the whole life, to match a life counted from 0 to 1: a spin of 90 over a
  // lifetime of 2 gives 180.
  Particle particle{
      .position = {MultiplyPoint3x4(frame.toSimulation, ray.origin * frame.shapeScale), 0},
      .velocity = {direction * below(startSpeed, speedVariation), 1 / lifetime},
      .traits = {.size = below(startSize, sizeVariation),
                 .rotation = around(startRotation, rotationVariation),
                 .turn = around(spin, spinVariation) * lifetime,
                 .color = Color32(startColor)}};
  // The age since birth is made up for in one flight, with the factors at the start of life.
  const LifePoint& birth = GetLifePoint(0);
  const Flight flight = PlanFlight(std::max(age, 0.0f), birth.speed, frame.gravity * birth.gravity);
  particle.position = PositionAfter(particle, flight);
  particle.velocity += flight.gain;
  // The variation may have made its lifetime shorter than its age, in which case it is already
  // dead.
  if (particle.GetLife() < 1) particles_.push_back(particle);
}

void ParticleSystem::SetSpeedOverLife(const AnimationCurve& curve) {
  speedOverLife_ = curve;
  BakeLife();
}

void ParticleSystem::SetGravityOverLife(const AnimationCurve& curve) {
  gravityOverLife_ = curve;
  BakeLife();
}

void ParticleSystem::SetSizeOverLife(const AnimationCurve& curve) {
  sizeOverLife_ = curve;
  BakeLife();
}

void ParticleSystem::SetColorOverLife(const std::vector<ParticleColorKey>& keys) {
  colorOverLife_ = keys;
  // Stable, so that two keys at the same time stay in the order given, which decides which way the
  // colour jumps.
  std::stable_sort(colorOverLife_.begin(), colorOverLife_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  BakeLife();
}

// Without curves the table stays empty, which GetLook and GetLifePoint take to mean that nothing
// changes over life.
void ParticleSystem::BakeLife() {
  ++version_;
  lifeTable_.clear();
  if (speedOverLife_.keys.empty() && gravityOverLife_.keys.empty() && sizeOverLife_.keys.empty() &&
      colorOverLife_.empty()) {
    return;
  }
  // One entry more than there are steps, because GetLook also reads the entry after its own: step
  // 63 blends towards 64.
  for (int step = 0; step <= kLifeSteps; ++step) {
    const float life = static_cast<float>(step) / kLifeSteps;
    lifeTable_.push_back({FactorAt(speedOverLife_, life), FactorAt(gravityOverLife_, life),
                          FactorAt(sizeOverLife_, life), ColorAt(colorOverLife_, life)});
  }
}

ParticleSystem::Look ParticleSystem::GetLook(const Particle& particle) const {
  if (lifeTable_.empty()) return {particle.traits.size, particle.traits.color};
  const int step = StepOf(particle.GetLife());
  const LifePoint& from = lifeTable_[step];
  const LifePoint& to = lifeTable_[step + 1];
  // A life of 0.26 is 16.64 steps, so the look lies 0.64 of the way from entry 16 to 17. Movement
  // takes its factors from the step alone, without a blend.
  const float t = particle.GetLife() * kLifeSteps - static_cast<float>(step);
  return {particle.traits.size * LerpUnclamped(from.size, to.size, t),
          Color32(Color(particle.traits.color) * LerpUnclamped(from.color, to.color, t))};
}

}  // namespace velto
