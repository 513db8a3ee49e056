/*
 * Decides which components get which frame hook, and calls them. Update compares a component's
 * state with the lists and moves it on or off; a component whose class has a first-frame hook
 * waits in a separate queue until RunFirstFrame has reached it, and joins the other lists only
 * then. Each component stores its own position in each list, so leaving needs no search.
 */
#include "velto/scene/HookScheduler.h"

#include <algorithm>
#include <vector>

#include "velto/core/Log.h"
#include "velto/scene/Application.h"

namespace velto {
namespace {

// First-frame hooks may add components. What is left after these rounds waits a frame.
constexpr int kMaxFirstFrameRounds = 16;

std::vector<Handle<Component>> awaitingFirstFrame;

int OrderOf(const Component* component) { return component->GetClass().order; }

}  // namespace

// Leaving only makes a hole, so a pass can walk the list while its hooks change it.
class HookScheduler::List {
 public:
  explicit List(Hook hook) : hook_(static_cast<int>(hook)) {}

  void Include(Component& component, bool include) {
    int& index = component.listIndex_[hook_];
    // Already as wanted. Update may therefore be called at any time without listing a component
    // twice.
    if (include == (index != Component::kUnlisted)) return;
    if (include) {
      index = static_cast<int>(components_.size());
      components_.push_back(&component);
      // The list stays sorted only while orders do not fall. With 0 and 5 listed, a newcomer of
      // order 3 fails 3 >= 5, and the next Tidy sorts; a later 7 cannot set the flag back to true.
      isSorted_ = isSorted_ && OrderOf(&component) >= lastOrder_;
      lastOrder_ = OrderOf(&component);
    } else {
      components_[std::exchange(index, Component::kUnlisted)] = nullptr;
      hasHoles_ = true;
    }
  }

  template <void (Component::*kHook)()>
  void Run(void (*beforeEach)() = nullptr) {
    Tidy();
    // The count is fixed before the first hook, which leaves newcomers for the next pass. Access
    // is by index because a hook that adds a component may make the vector reallocate.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
      Component* component = components_[i];
      if (!component) continue;
      if (beforeEach) beforeEach();
      Guarded([&] { (component->*kHook)(); });
    }
  }

 private:
  void Tidy() {
    if (!hasHoles_ && isSorted_) return;
    std::erase(components_, nullptr);
    if (!isSorted_) {
      std::stable_sort(components_.begin(), components_.end(),
                       [](Component* a, Component* b) { return OrderOf(a) < OrderOf(b); });
    }
    int index = 0;
    // Erasing and sorting move the entries, so the stored positions are written anew; Include
    // would otherwise clear somebody else's slot.
    for (Component* component : components_) component->listIndex_[hook_] = index++;
    if (!components_.empty()) lastOrder_ = OrderOf(components_.back());
    hasHoles_ = false;
    isSorted_ = true;
  }

  int hook_;
  std::vector<Component*> components_;
  int lastOrder_ = 0;
  bool hasHoles_ = false;
  bool isSorted_ = true;
};

HookScheduler::List& HookScheduler::GetList(Hook hook) {
  // Indexed by the hook's numeric value, so these four must stand in the order of their
  // enumerators, from 0.
  static List lists[] = {List(Hook::PhysicsStep), List(Hook::EveryFrame), List(Hook::LateFrame),
                         List(Hook::DrawSceneView)};
  return lists[static_cast<int>(hook)];
}

void HookScheduler::Update(Component& component) {
  const bool isUpdated = component.running_ && !component.IsDoomed();
  const bool needsFirstFrame = component.HasHook(Hook::FirstFrame) && !component.hadFirstFrame_;
  // The exchange comes last in the condition, so the flag is set only when the component is really
  // queued, and it is queued once.
  if (isUpdated && needsFirstFrame && !std::exchange(component.awaitsFirstFrame_, true)) {
    awaitingFirstFrame.emplace_back(&component);
  }
  for (Hook hook : {Hook::PhysicsStep, Hook::EveryFrame, Hook::LateFrame}) {
    GetList(hook).Include(component, isUpdated && !needsFirstFrame && component.HasHook(hook));
  }
  const bool drawsSceneView = Application::GetOptions().sceneView && isUpdated &&
                              !needsFirstFrame && component.HasHook(Hook::DrawSceneView);
  GetList(Hook::DrawSceneView).Include(component, drawsSceneView);
}

void HookScheduler::RunFirstFrame() {
  for (int round = 0; round < kMaxFirstFrameRounds && !awaitingFirstFrame.empty(); ++round) {
    // Hooks add to the emptied queue, which the next round takes up.
    std::vector<Handle<Component>> due = std::exchange(awaitingFirstFrame, {});
    // The comparison below dereferences the handles, so the null ones must go first.
    std::erase(due, nullptr);
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return OrderOf(&*a) < OrderOf(&*b); });
    for (const Handle<Component>& handle : due) {
      Component* component = handle.Get();
      // A hook earlier in this round may have destroyed it.
      if (!component) continue;
      component->awaitsFirstFrame_ = false;
      if (!component->running_ || component->IsDoomed()) continue;
      // Set before Update, which then lists the component for the other hooks, so it gets them
      // from this frame on even if its first-frame hook fails.
      component->hadFirstFrame_ = true;
      Update(*component);
      Guarded([&] { component->OnFirstFrame(); });
    }
  }
}

void HookScheduler::RunPhysicsStep() {
  GetList(Hook::PhysicsStep).Run<&Component::OnPhysicsStep>();
}

void HookScheduler::RunEveryFrame() { GetList(Hook::EveryFrame).Run<&Component::OnEveryFrame>(); }

void HookScheduler::RunLateFrame() { GetList(Hook::LateFrame).Run<&Component::OnLateFrame>(); }

void HookScheduler::RunDrawSceneView(void (*beforeEach)()) {
  GetList(Hook::DrawSceneView).Run<&Component::OnDrawSceneView>(beforeEach);
}

}  // namespace velto
