#pragma once

#include <functional>
#include <vector>

#include "velto/core/Callback.h"

namespace velto {

// Listeners that are called in the order in which they were added. One that is added during a call
// waits for the next; one that is removed during a call is no longer called.
class CallbackList : public Shared {
 public:
  static void Describe(Class<CallbackList>& c);

  int GetCount() const { return static_cast<int>(listeners_.size()); }
  void RemoveAllListeners() { listeners_.clear(); }

 protected:
  void Add(Callable* listener);
  void Remove(Callable* listener);
  void ForEach(const std::function<void(Callable*)>& call);

 private:
  std::vector<Ref<Callable>> listeners_;
  int depth_ = 0;
  bool isRunaway_ = false;
};

// A callback list whose listeners take these arguments.
template <class... A>
class CallbackListOf : public CallbackList {
 public:
  using Listener = Callback<void(A...)>;

  void AddListener(Listener listener) { Add(listener.GetCallable()); }
  // Every time that it was added.
  void RemoveListener(Listener listener) { Remove(listener.GetCallable()); }
  void Invoke(A... arguments) {
    ForEach([&](Callable* listener) { Listener::FromCallable(listener)(arguments...); });
  }

 protected:
  // The whole description of a class that derives from this one.
  template <class T>
  static void DescribeList(Class<T>& c) {
    c.template Base<CallbackList>()
        .Method("AddListener(listener)", &CallbackListOf::AddListener)
        .Method("RemoveListener(listener)", &CallbackListOf::RemoveListener)
        .Method("Invoke", &CallbackListOf::Invoke);
  }
};

}  // namespace velto
