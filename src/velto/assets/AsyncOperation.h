#pragma once

#include <functional>

#include "velto/scene/Object.h"
#include "velto/scene/Task.h"

namespace velto {

// Loading that was asked for and happens later, never inside the call that asks. Operations finish
// at the start of the next frame, in the order of asking, so a run does not depend on the disk.
class AsyncOperation : public Waitable {
 public:
  static void Describe(Class<AsyncOperation>& c);

  // The frame loop's step, and what the engine does when it stops.
  static void FinishPending();
  static void DropPending();

  bool IsDone() const final { return done_; }
  float GetProgress() const { return done_ ? 1 : 0; }
  // Whether it is done, and did what was asked.
  bool HasSucceeded() const { return succeeded_; }

  // Keeps this alive until `work` has run. It says whether it succeeded; its exception is logged.
  void Schedule(std::function<bool()> work);

 private:
  std::function<bool()> work_;
  bool done_ = false;
  bool succeeded_ = false;
};

// The load of one asset.
class AssetRequest : public AsyncOperation {
 public:
  static void Describe(Class<AssetRequest>& c);

  static Ref<AssetRequest> Start(std::function<Ref<Object>()> load);

  // Empty until it is done, and when there is no such asset.
  const Ref<Object>& GetAsset() const { return asset_; }

 private:
  Ref<Object> asset_;
};

}  // namespace velto
