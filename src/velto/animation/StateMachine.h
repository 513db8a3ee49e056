#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "velto/animation/AnimatorController.h"
#include "velto/animation/ClipClock.h"

namespace velto {

// Something that happened in a step and that others are yet to hear of.
struct StateNotice {
  enum class Kind { Enter, Exit, Event };

  Kind kind;
  double when;  // seconds into the step
  int layer;
  AnimatorStateInfo state;
  Ref<StateMachineBehaviour> behaviour;
  Ref<AnimationEvent> event;
};

// Where one animator stands in a controller's graph. It touches no scene object and calls nobody:
// what happens is collected for the animator. A step is cut where a transition begins or ends, so
// one long step leads where many short ones would.
class StateMachine {
 public:
  struct Playback {
    const AnimatorState* state = nullptr;
    Ref<AnimationClip> clip;
    ClipClock clock;
    double time = 0;
    float share = 1;  // what it takes from the playbacks before it
    bool entered = false;

    AnimatorStateInfo GetInfo() const;
  };

  struct Layer {
    int index = 0;
    const AnimatorLayer* definition = nullptr;
    float weight = 1;
    // The last is the state that the layer is in or is fading to. Those before the current state
    // are the frozen remains of fades that were cut short.
    std::vector<Playback> playbacks;
    double fadeElapsed = 0;
    double fadeDuration = 0;

    bool IsFading() const { return playbacks.size() > 1; }
    Playback& GetCurrent() { return playbacks[playbacks.size() - (IsFading() ? 2 : 1)]; }
    Playback& GetTarget() { return playbacks.back(); }
  };

  // A stretch of a clip with root motion that the first layer played in the last step.
  struct Stride {
    Ref<AnimationClip> clip;
    Vector3 travel;
  };

  // The controller has a graph with at least one layer.
  explicit StateMachine(AnimatorControllerBase& controller);

  const StateGraph& GetGraph() const { return *graph_; }
  // Another controller of the same graph.
  void SetController(AnimatorControllerBase& controller) { controller_ = &controller; }

  std::vector<Layer>& GetLayers() { return layers_; }
  Layer& GetLayer(int index);
  // One for each parameter of the graph; a double holds every float and int.
  std::vector<double>& GetValues() { return values_; }

  // Without a time, it does nothing when the layer is in that state or on its way there.
  void Enter(Layer& layer, const AnimatorState& state, double fadeSeconds,
             std::optional<float> normalizedTime);
  void Step(double seconds);

  const std::vector<Stride>& GetStrides() const { return strides_; }
  // In the order of their times. The animator empties it.
  std::vector<StateNotice>& GetNotices() { return notices_; }

 private:
  struct Departure {
    const AnimatorTransition* transition = nullptr;
    double wait = 0;
  };

  void ChooseClip(Playback& playback) const;
  void StepLayer(Layer& layer, double seconds);
  Departure FindDeparture(Layer& layer, double horizon, bool mayLeaveAtOnce) const;
  std::optional<double> TimeUntil(float exitTime, const Playback& playback) const;
  bool AreMet(const std::vector<AnimatorCondition>& conditions) const;
  void Depart(Layer& layer, const AnimatorTransition& transition);
  void EndFade(Layer& layer);
  void Run(Layer& layer, double seconds);
  void Run(const Layer& layer, Playback& playback, double seconds, float share);
  void Announce(const Layer& layer, Playback& playback, StateNotice::Kind kind);
  void Post(StateNotice notice);

  std::shared_ptr<const StateGraph> graph_;
  Ref<AnimatorControllerBase> controller_;
  std::vector<Layer> layers_;
  std::vector<double> values_;

  double direction_ = 1;  // of the step
  double now_ = 0;        // how far into the step the layer in hand is
  std::vector<StateNotice> notices_;
  std::vector<Stride> strides_;
  std::vector<ClipClock::Passing> passed_;
};

}  // namespace velto
