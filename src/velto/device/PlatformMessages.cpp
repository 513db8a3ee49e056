/*
 * Carries messages from any thread to the engine's through one mailbox under a mutex. `Post` only
 * queues, and `Deliver` takes the whole queue at once and sends it in order.
 */
#include "velto/device/PlatformMessages.h"

#include <mutex>
#include <vector>

#include "velto/core/Log.h"
#include "velto/core/TypeOf.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

struct Message {
  std::string objectName;
  std::string method;
  std::optional<std::string> text;
};

struct Mailbox {
  std::mutex mutex;
  std::vector<Message> waiting;
};

// Never destroyed: the platform's threads may post during exit.
Mailbox& GetMailbox() {
  static auto* mailbox = new Mailbox;
  return *mailbox;
}

// The object is looked up at delivery, so one created after the post still gets the message.
void Send(const Message& message) {
  SceneObject* object = SceneObject::Find(message.objectName);
  if (!object) {
    Log::Warning("A message {0} finds no object {1}", message.method, message.objectName);
    return;
  }
  if (!object->SendMessage(message.method, ArgumentOf(message.text))) {
    Log::Warning("A message {0} finds no receiver on {1}", message.method, message.objectName);
  }
}

}  // namespace

void PlatformMessages::Post(std::string_view objectName, std::string_view method,
                            std::optional<std::string> text) {
  Mailbox& mailbox = GetMailbox();
  const std::lock_guard lock(mailbox.mutex);
  // The names are copied, as the caller's views may not outlive the call.
  mailbox.waiting.push_back({std::string(objectName), std::string(method), std::move(text)});
}

void PlatformMessages::Deliver() {
  Mailbox& mailbox = GetMailbox();
  std::vector<Message> due;
  {
    const std::lock_guard lock(mailbox.mutex);
    // Swapping frees the lock before receivers run, so a receiver may post without a deadlock; its
    // message waits for the next `Deliver`.
    due.swap(mailbox.waiting);
  }
  // Guarded one by one, so a failing receiver does not cost the others their messages.
  for (const Message& message : due) Guarded([&] { Send(message); });
}

void PlatformMessages::Clear() {
  Mailbox& mailbox = GetMailbox();
  const std::lock_guard lock(mailbox.mutex);
  mailbox.waiting.clear();
}

}  // namespace velto
