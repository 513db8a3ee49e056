/*
 * Times a frame of 10,000 position tweens against a plain loop that does the same interpolation,
 * and the killing of tweens while many or few others run. Stage supplies the frame loop and the
 * transforms, and its Move starts one tween on one of them.
 */
#include <vector>

#include "Bench.h"
#include "velto/scene/FrameLoop.h"
#include "velto/scene/SceneObject.h"
#include "velto/tween/LinearTween.h"
#include "velto/tween/Tweens.h"

using namespace velto;

namespace {

constexpr int kMany = 10'000;
constexpr float kFrame = 0.01f;
// At 0.01 a frame a tween needs 100 million frames to finish, so the number of running tweens
// holds steady during a run.
constexpr float kDuration = 1e6f;

struct Stage {
  explicit Stage(int count) {
    // Goes into the loop before any tween is started, since Move needs a constructed stage.
    loop.Add(std::make_unique<Tweens>());
    while (count-- > 0) transforms.push_back(&SceneObject::Create("moved").GetTransform());
  }

  static Tween& Move(Transform& transform) {
    return Tweens::Start<LinearTween>(Channel::Position(transform, Space::World), kOne, kDuration);
  }

  FrameLoop loop;
  std::vector<Transform*> transforms;
};

void TweenFrame(benchmark::State& state) {
  Stage stage(kMany);
  for (Transform* transform : stage.transforms) Stage::Move(*transform);
  for (auto _ : state) stage.loop.Step(kFrame);
}

void PlainFrame(benchmark::State& state) {
  struct Move {
    Transform* transform;
    Vector3 start, end;
    float time, duration;
    Ease ease;
  };
  Stage stage(kMany);
  std::vector<Move> moves;
  for (Transform* transform : stage.transforms)
    moves.push_back({transform, {}, kOne, 0, kDuration});
  for (auto _ : state) {
    for (Move& move : moves) {
      move.time += kFrame;
      move.transform->SetPosition(
          LerpUnclamped(move.start, move.end, move.ease(move.time / move.duration)));
    }
  }
}

template <int kCount>
void KillOne(benchmark::State& state) {
  constexpr int kBatch = 100;
  Stage stage(kCount);
  for (Transform* transform : stage.transforms) Stage::Move(*transform);
  std::vector<Tween*> victims(kBatch);
  bench::Stopwatch stopwatch(state);
  for (auto _ : state) {
    // Gives the loop a frame after each batch of kills, outside the stopwatch.
    stage.loop.Step(kFrame);
    // Every pointer is replaced here before it is read again, so none is used after the step that
    // follows its kill.
    for (Tween*& victim : victims) victim = &Stage::Move(*stage.transforms.front());
    stopwatch.Time(kBatch, [&] {
      for (Tween* victim : victims) victim->Kill();
    });
  }
}

const bench::Comparison kFrameOfMany("tweens/a frame of 10,000 position tweens", TweenFrame,
                                     PlainFrame, 2);
const bench::Comparison kKill("tweens/killing one among 10,000, against 100", KillOne<kMany>,
                              KillOne<100>, 2);

}  // namespace
