/*
 * Times 200 labels that follow moving targets, placed by their binding components or by a plain
 * loop that does the projection itself. Both sides build the same World, run one engine step and
 * then move every target in each pass. The plain loop's labels carry the components too, but its
 * timed part never runs the late-frame hooks.
 */
#include "Bench.h"
#include "support/TestFiles.h"
#include "ui/placement/UIBindingComponent.h"
#include "velto/Engine.h"
#include "velto/scene/HookScheduler.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/RectTransformUtility.h"

using namespace velto;

namespace {

constexpr int kBindings = 200;

// The engine member is made before the constructor's body creates any object, and is destroyed
// after the other members. The pointers are only borrowed from the scene.
struct World {
  World() {
    SceneObject& ui = SceneObject::Create("UI");
    uiCamera = &SceneObject::Create("UICamera", &ui.GetTransform()).AddComponent<Camera>();
    uiCamera->SetOrthographic(true);
    auto& canvas = SceneObject::Create("Canvas", &ui.GetTransform()).AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::Camera);
    canvas.SetCamera(uiCamera);
    container = Cast<RectTransform>(&canvas.GetTransform());
    camera = &SceneObject::Create("Camera").AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    for (int i = 0; i < kBindings; ++i) {
      Transform& target = SceneObject::Create("Target").GetTransform();
      targets.push_back(&target);
      SceneObject& label = SceneObject::Create("Label", &canvas.GetTransform());
      label.AddComponent<RectTransform>();
      labels.push_back(&label.GetTransform());
      auto& binding = label.AddComponent<UIBindingComponent>();
      binding.SetTarget(&target);
      binding.SetTargetCamera(camera);
      binding.SetContainer(container);
    }
  }

  void Move(int frame) {
    for (int i = 0; i < kBindings; ++i) {
      // Each target is one radian ahead of the one before, on an ellipse 15 units in front of the
      // camera. Target 0 in frame 1 is at about (2.52, 1.08, 5).
      const float phase = static_cast<float>(i + frame);
      targets[i]->SetPosition({std::sin(phase) * 3, std::cos(phase) * 2, 5});
    }
  }

  Engine engine{MakeTestOptions()};
  Camera* uiCamera;
  Camera* camera;
  RectTransform* container;
  std::vector<Transform*> targets;
  std::vector<Transform*> labels;
};

void Ours(benchmark::State& state) {
  World world;
  world.engine.Step();
  int frame = 0;
  for (auto _ : state) {
    world.Move(++frame);
    // Runs after the move, so the labels are placed from this frame's positions.
    HookScheduler::RunLateFrame();
  }
}

void PlainLoop(benchmark::State& state) {
  World world;
  world.engine.Step();
  int frame = 0;
  for (auto _ : state) {
    world.Move(++frame);
    for (int i = 0; i < kBindings; ++i) {
      // Two cameras take part: the scene's camera projects the target to the screen, and the UI
      // camera brings that point into the container.
      const Vector3 screen = world.camera->WorldToScreenPoint(world.targets[i]->GetPosition());
      // Where no local point comes back, the label goes to the container's origin.
      const Vector2 point = RectTransformUtility::ScreenPointToLocalPoint(
                                *world.container, Vector2(screen), world.uiCamera)
                                .value_or(Vector2());
      world.labels[i]->SetLocalPosition({point, 0});
    }
  }
}

const bench::Comparison kFollow("ui/200 labels following moving targets", Ours, PlainLoop, 1.5);

}  // namespace
