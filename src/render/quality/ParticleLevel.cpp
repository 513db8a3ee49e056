/*
 * Decides in OnFirstFrame whether the object may stay at the current quality, then writes its
 * tuned values to the particle system from OnEveryFrame. The quality comes from one handler, set
 * through SetConfig and shared by all instances, and it selects the entry in both
 * IsQualitysEnabled and each condition's tunings. A component with no condition that follows the
 * height disables itself after its first tuning pass, so constants are written once and not every
 * frame.
 */
#include "render/quality/ParticleLevel.h"

#include <algorithm>
#include <cmath>

#include "velto/core/Log.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Transform.h"

using namespace velto;

namespace {

ParticleLevel::Config configuration;

int IndexOf(ParticleLevelQuality quality) { return static_cast<int>(quality); }

}  // namespace

void ParticleLevelTuningValue::Describe(Class<ParticleLevelTuningValue>& c) {
  using Self = ParticleLevelTuningValue;
  c.Constructor<>()
      .Field("tuningType", &Self::tuningType)
      .Field("constant", &Self::constant)
      .Field("constantColor", &Self::constantColor)
      .Field("curve", &Self::curve)
      .Field("minX", &Self::minX)
      .Field("minY", &Self::minY)
      .Field("maxX", &Self::maxX)
      .Field("maxY", &Self::maxY)
      .Field("minColor", &Self::minColor)
      .Field("maxColor", &Self::maxColor);
}

void ParticleLevelCondition::Describe(Class<ParticleLevelCondition>& c) {
  using Self = ParticleLevelCondition;
  c.Constructor<>()
      .Field("expanded", &Self::expanded)
      .Field("parameter", &Self::parameter)
      .Field("trigger", &Self::trigger)
      .Field("tunings", &Self::tunings);
}

void ParticleLevel::Describe(Class<ParticleLevel>& c) {
  c.Base<ScriptBehaviour>()
      .Field("Conditions", &ParticleLevel::Conditions)
      .Field("IsQualitysEnabled", &ParticleLevel::IsQualitysEnabled)
      .Field("_quality", &ParticleLevel::_quality);
}

void ParticleLevel::SetConfig(Config config) { configuration = std::move(config); }

ParticleLevelQuality ParticleLevel::GetQuality() {
  if (!configuration.GetQualityHandler) return eQUALITY::High;
  const int quality = configuration.GetQualityHandler();
  // The handler's number is forced into the enum's range: 7 becomes High and -5 becomes Off.
  return static_cast<eQUALITY>(
      std::clamp(quality, IndexOf(eQUALITY::Off), IndexOf(eQUALITY::High)));
}

bool ParticleLevel::DisabledByParticleLevel(SceneObject& object) {
  auto* tuner = object.GetComponent<ParticleLevel>();
  if (!tuner) return false;
  // The list is a public field and this may be called before OnCreated, so its length is restored
  // before it is indexed.
  tuner->RepairQualities();
  const eQUALITY quality = GetQuality();
  // Off is -1 and has no entry in the list, so it must be tested before the index is used.
  return quality == eQUALITY::Off || !tuner->IsQualitysEnabled[IndexOf(quality)];
}

// An object without a ParticleLevel counts as not refused, so a single plain child keeps the whole
// branch above it alive.
bool ParticleLevel::CanDelete(SceneObject& object) {
  bool deletable = DisabledByParticleLevel(object);
  const Transform& transform = object.GetTransform();
  for (int child = 0; child < transform.GetChildCount(); ++child) {
    // The recursive call stands left of &&, so the remaining children are still visited after one
    // has said no.
    deletable = CanDelete(transform.GetChild(child).GetSceneObject()) && deletable;
  }
  return deletable;
}

// Has three outcomes: a branch refused throughout is destroyed, a refused object with a child that
// must stay is only silenced, and an accepted one is left alone with false. A refused object
// without a particle system still yields true.
bool ParticleLevel::DestroyIfPossible(SceneObject& object) {
  auto* tuner = object.GetComponent<ParticleLevel>();
  if (!tuner) return false;
  if (CanDelete(object)) {
    Destroy(&object);
    return true;
  }
  if (!DisabledByParticleLevel(object)) return false;
  if (auto* particles = object.GetComponent<ParticleSystem>()) {
    particles->Pause();
    particles->enableEmission = false;
    tuner->SetEnabled(false);
  }
  return true;
}

void ParticleLevel::OnCreated() { RepairQualities(); }

void ParticleLevel::OnFirstFrame() {
  _quality = GetQuality();
  // Leaving here keeps particles_ empty, which makes OnEveryFrame return at once for a silenced
  // object.
  if (DestroyIfPossible(GetSceneObject())) return;
  particles_ = GetComponent<ParticleSystem>();
}

void ParticleLevel::OnEveryFrame() {
  if (!particles_) return;
  // _quality can be written from outside; Off would give -1 and is tuned like Low.
  const int index = std::clamp(IndexOf(_quality), 0, kQualityCount - 1);
  bool followsHeight = false;
  // Walks a copy, so a change to Conditions during the loop can't invalidate the iteration.
  for (const Condition& condition : std::vector(Conditions)) {
    // A condition with too few tunings for this quality is skipped and leaves its parameter as it
    // was.
    if (std::ssize(condition.tunings) <= index) continue;
    const ParticleLevelTuningValue& tuning = condition.tunings[index];
    if (condition.trigger == ParticleLevelTrigger::Constant ||
        tuning.tuningType == ParticleLevelTuning::Constant) {
      if (condition.parameter == ePARAMETER::StartingColor) {
        Set(condition.parameter, tuning.constantColor);
      } else {
        Set(condition.parameter, tuning.constant);
      }
      continue;
    }
    followsHeight = true;
    const float height = GetTransform().GetPosition().y;
    // A range of no width is a step at its one point.
    const float at = tuning.maxX == tuning.minX
                         ? (height < tuning.minX ? 0.0f : 1.0f)
                         : (height - tuning.minX) / (tuning.maxX - tuning.minX);
    // With the default ranges and linear curve, a height of 4 gives 0.4 here and the value 0 + 0.4
    // * 10 = 4 below. The position isn't clamped before the curve sees it, so heights outside
    // minX..maxX reach Evaluate below 0 or above 1.
    const float c = tuning.curve.Evaluate(at);
    if (condition.parameter == ePARAMETER::StartingColor) {
      Set(condition.parameter, Lerp(tuning.minColor, tuning.maxColor, c));
    } else {
      Set(condition.parameter, tuning.minY + c * (tuning.maxY - tuning.minY));
    }
  }
  if (!followsHeight) SetEnabled(false);
}

// A list of the wrong length is replaced as a whole, which drops its entries and accepts every
// quality.
void ParticleLevel::RepairQualities() {
  if (IsQualitysEnabled.size() != kQualityCount) IsQualitysEnabled.assign(kQualityCount, true);
}

void ParticleLevel::Set(ParticleLevelParameter parameter, float value) {
  ParticleSystem* particles = particles_.Get();
  if (!particles) return Log::Error("there is NO particle system!");
  switch (parameter) {
    case ePARAMETER::None:
    // Neither has a numeric target: a colour goes through the other overload, which in turn
    // ignores all parameters but StartingColor.
    case ePARAMETER::StartingColor:
      break;
    case ePARAMETER::EmissionRate:
      particles->emissionRate = value;
      break;
    case ePARAMETER::MaxParticles:
      // Limits the value while it is still a float, because converting one that int can't hold is
      // undefined. 12.9 becomes 12 and -3 becomes 0.
      particles->maxParticles = static_cast<int>(
          std::clamp(std::trunc(value), 0.0f, float{ParticleSystem::kParticleLimit}));
      break;
    case ePARAMETER::GravityMultiplier:
      particles->gravityModifier = value;
      break;
    case ePARAMETER::StartingLifeSpan:
      particles->startLifetime = value;
      break;
    case ePARAMETER::StartingRotation:
      particles->startRotation = value;
      break;
    case ePARAMETER::StartingSize:
      particles->startSize = value;
      break;
    case ePARAMETER::StartingSpeed:
      particles->startSpeed = value;
      break;
  }
}

void ParticleLevel::Set(ParticleLevelParameter parameter, Color color) {
  ParticleSystem* particles = particles_.Get();
  if (!particles) return Log::Error("there is NO particle system!");
  if (parameter == ePARAMETER::StartingColor) particles->startColor = color;
}
