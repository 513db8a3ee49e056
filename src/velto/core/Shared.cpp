/*
 * Runs the lifetime of shared objects. Abandon lists an object whose count has reached zero, and
 * CollectUnreferenced later deletes it unless it has gained a reference since. Handles hold a slot
 * number and a generation; an object gets its slot with its first handle, and a slot given up
 * joins a free list.
 */
#include "velto/core/Shared.h"

#include <vector>

#include "velto/core/Class.h"
#include "velto/core/Log.h"

namespace velto {
namespace {

constinit std::size_t sharedObjects = 0;
constinit std::uint32_t firstFreeSlot = 0;

// Never destroyed: static references are still being dropped while the process exits.
std::vector<Shared*>& Abandoned() {
  static auto& abandoned = *new std::vector<Shared*>;
  return abandoned;
}

}  // namespace

constinit AnyHandle::Slot AnyHandle::emptySlot_;
constinit AnyHandle::Slot* AnyHandle::slots_ = &emptySlot_;

AnyHandle::AnyHandle(Shared* object) {
  if (!object || !object->alive_) return;
  if (object->slot_ == 0) object->slot_ = TakeSlot(*object);
  slot_ = object->slot_;
  generation_ = slots_[slot_].generation;
}

std::uint32_t AnyHandle::TakeSlot(Shared& object) {
  // Index 0 stays reserved: it means "no slot" in an object and ends the free list.
  static auto& table = *new std::vector<Slot>(1);
  std::uint32_t slot = firstFreeSlot;
  if (slot == 0) {
    slot = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
    // Growing may have moved the table.
    slots_ = table.data();
  }
  firstFreeSlot = slots_[slot].nextFree;
  slots_[slot].object = &object;
  return slot;
}

void AnyHandle::FreeSlot(std::uint32_t slot) {
  // Raising the generation tells old handles from those of the slot's next owner.
  slots_[slot] = {nullptr, slots_[slot].generation + 1, firstFreeSlot};
  firstFreeSlot = slot;
}

void Shared::Describe(Class<Shared>&) {}

Shared::Shared() { ++sharedObjects; }

Shared::~Shared() {
  ReleaseSlot();
  --sharedObjects;
}

const ClassInfo& Shared::GetRootClass() { return ClassOf<Shared>(); }

void Shared::MarkDestroyed() {
  alive_ = false;
  ReleaseSlot();
}

void Shared::ReleaseSlot() {
  // Zeroing slot_ lets the destructor come here again after MarkDestroyed without freeing the slot
  // twice.
  if (slot_ != 0) AnyHandle::FreeSlot(std::exchange(slot_, 0));
}

void Shared::Abandon() {
  // One entry per object, however often its count falls to zero; a second would delete it twice.
  if (!std::exchange(abandoned_, true)) Abandoned().push_back(this);
}

void CollectUnreferenced() {
  std::vector<Shared*>& abandoned = Abandoned();
  // Freeing one object abandons what it held, so the list grows while it is walked.
  for (std::size_t i = 0; i < abandoned.size(); ++i) {
    Shared* object = abandoned[i];
    if (object->references_ == 0) Guarded([&] { object->OnUnreferenced(); });
    // OnUnreferenced may have led to a new reference, so the count is read again.
    if (object->references_ == 0) {
      delete object;
    } else {
      object->abandoned_ = false;
    }
  }
  abandoned.clear();
}

std::size_t CountSharedObjects() { return sharedObjects; }

void FailEmptyReference() { Fail("the object is missing or has been destroyed"); }

}  // namespace velto
