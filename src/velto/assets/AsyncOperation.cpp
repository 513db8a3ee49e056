/*
 * Queues work and runs it when FinishPending is next called, in the order of scheduling and on the
 * caller's thread. The queue's Refs keep each operation alive until its work has run, which is why
 * that work may use a plain pointer to it.
 */
#include "velto/assets/AsyncOperation.h"

#include <vector>

#include "velto/core/Log.h"

namespace velto {
namespace {

std::vector<Ref<AsyncOperation>>& Pending() {
  static auto& pending = *new std::vector<Ref<AsyncOperation>>;
  return pending;
}

}  // namespace

void AsyncOperation::Describe(Class<AsyncOperation>& c) {
  c.Base<Waitable>()
      .Doc("Loading that finishes in a later frame. A task can wait for it.")
      .Property("progress", &AsyncOperation::GetProgress);
}

void AsyncOperation::Schedule(std::function<bool()> work) {
  work_ = std::move(work);
  Pending().push_back(this);
}

void AsyncOperation::FinishPending() {
  if (Pending().empty()) return;
  // What this work asks for in turn waits for the next frame.
  for (const Ref<AsyncOperation>& operation : std::exchange(Pending(), {})) {
    // Taking the work out of the operation frees what it captured, such as a bundle's source, as
    // soon as it has run. A load that finds nothing is still done, only without success.
    Guarded([&] { operation->succeeded_ = std::exchange(operation->work_, nullptr)(); });
    operation->done_ = true;
  }
}

// Dropped operations do not run and are not marked as done.
void AsyncOperation::DropPending() { Pending().clear(); }

void AssetRequest::Describe(Class<AssetRequest>& c) {
  c.Base<AsyncOperation>()
      .Property("asset", &AssetRequest::GetAsset)
      .Doc("Nil until it is done, and when there is no such asset.");
}

Ref<AssetRequest> AssetRequest::Start(std::function<Ref<Object>()> load) {
  const Ref<AssetRequest> request = Make<AssetRequest>();
  request->Schedule([self = request.Get(), load = std::move(load)] {
    self->asset_ = load();
    return static_cast<bool>(self->asset_);
  });
  return request;
}

}  // namespace velto
