#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "velto/core/AnimationCurve.h"
#include "velto/core/Color.h"
#include "velto/scene/Component.h"

namespace velto {
class ParticleSystem;
}

enum class ParticleLevelQuality { Off = -1, Low, Med, High };
VELTO_ENUM(ParticleLevelQuality, Off, Low, Med, High);
enum class ParticleLevelParameter {
  None,
  EmissionRate,
  MaxParticles,
  GravityMultiplier,
  StartingColor,
  StartingLifeSpan,
  StartingRotation,
  StartingSize,
  StartingSpeed
};
VELTO_ENUM(ParticleLevelParameter, None, EmissionRate, MaxParticles, GravityMultiplier,
           StartingColor, StartingLifeSpan, StartingRotation, StartingSize, StartingSpeed);
enum class ParticleLevelTrigger { Constant, Height };
VELTO_ENUM(ParticleLevelTrigger, Constant, Height);
enum class ParticleLevelTuning { Constant, Curve };
VELTO_ENUM(ParticleLevelTuning, Constant, Curve);

// One value of a tuned parameter, at one quality.
struct ParticleLevelTuningValue {
  static void Describe(velto::Class<ParticleLevelTuningValue>& c);

  ParticleLevelTuning tuningType = ParticleLevelTuning::Constant;
  float constant = 0;
  velto::Color constantColor = velto::Color::White();
  velto::AnimationCurve curve = velto::AnimationCurve::Linear(0, 0, 1, 1);
  float minX = 0;
  float minY = 0;
  float maxX = 10;
  float maxY = 10;
  velto::Color minColor = velto::Color::White();
  velto::Color maxColor = velto::Color::White();
};

// One parameter of a particle system, tuned per quality, once or by the object's height.
struct ParticleLevelCondition {
  static void Describe(velto::Class<ParticleLevelCondition>& c);

  bool expanded = true;  // for editing only
  ParticleLevelParameter parameter = ParticleLevelParameter::None;
  ParticleLevelTrigger trigger = ParticleLevelTrigger::Constant;
  std::vector<ParticleLevelTuningValue> tunings{3};  // Low, Med, High
};

// Placed by the art on the particle objects of effects: when the effect starts it removes or
// silences the object at a quality that the object refuses, and tunes its particle system
// otherwise. The decision is taken once, so pooled effects keep it.
class ParticleLevel : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ParticleLevel>& c);

  using eQUALITY = ParticleLevelQuality;
  using ePARAMETER = ParticleLevelParameter;
  using Condition = ParticleLevelCondition;

  static constexpr int kQualityCount = 3;

  struct Config {
    std::function<int()> GetQualityHandler;  // without one, the quality is High
  };
  static void SetConfig(Config config);
  // Always within Off..High.
  static eQUALITY GetQuality();

  static bool DisabledByParticleLevel(velto::SceneObject& object);
  // Whether it and everything below it is refused at this quality.
  static bool CanDelete(velto::SceneObject& object);
  // Destroys a refused object, or silences one whose children must stay; tells whether it acted.
  static bool DestroyIfPossible(velto::SceneObject& object);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEveryFrame() override;

  std::vector<Condition> Conditions;
  std::deque<bool> IsQualitysEnabled{true, true, true};
  eQUALITY _quality = eQUALITY::High;

 private:
  void RepairQualities();
  void Set(ParticleLevelParameter parameter, float value);
  void Set(ParticleLevelParameter parameter, velto::Color color);

  velto::Handle<velto::ParticleSystem> particles_;
};

class ParticleLevelWrap final : public ParticleLevel {};
