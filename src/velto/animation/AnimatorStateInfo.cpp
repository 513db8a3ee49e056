/*
 * Turns names into CRC-32 numbers and tells whether a snapshot of a state carries a given name or
 * tag by comparing those numbers, not text. It also registers the fields of both structs as
 * read-only for scripts.
 */
#include "velto/animation/AnimatorStateInfo.h"

#include "velto/animation/AnimationClip.h"
#include "velto/core/Digest.h"

namespace velto {

// The cast keeps all 32 bits, so a checksum of 0xFFFFFFFF becomes -1. Compare hashes for equality
// only, as their sign and order mean nothing.
int HashOfName(std::string_view name) { return static_cast<int>(Crc32(AsBytes(name))); }

void AnimatorStateInfo::Describe(Class<AnimatorStateInfo>& c) {
  constexpr Access kRead = Script | ReadOnly;
  c.Doc("Where a layer of an animator stood in a state when it was asked.")
      .Field("fullPathHash", &AnimatorStateInfo::fullPathHash, kRead)
      .Field("shortNameHash", &AnimatorStateInfo::shortNameHash, kRead)
      .Field("tagHash", &AnimatorStateInfo::tagHash, kRead)
      .Field("normalizedTime", &AnimatorStateInfo::normalizedTime, kRead)
      .Doc("In clip lengths; it goes on counting after the clip's end.")
      .Field("length", &AnimatorStateInfo::length, kRead)
      .Field("speed", &AnimatorStateInfo::speed, kRead)
      .Field("loop", &AnimatorStateInfo::loop, kRead)
      .Method("IsName(name)", &AnimatorStateInfo::IsName)
      .Method("IsTag(tag)", &AnimatorStateInfo::IsTag);
}

// The name is hashed once and compared with both stored hashes, so the caller need not say which
// form it passes.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = HashOfName(name);
  return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return HashOfName(tag) == tagHash; }

void AnimatorClipInfo::Describe(Class<AnimatorClipInfo>& c) {
  c.Doc("A clip that a layer plays, and its share of the layer's pose.")
      .Field("clip", &AnimatorClipInfo::clip, Script | ReadOnly)
      .Field("weight", &AnimatorClipInfo::weight, Script | ReadOnly);
}

}  // namespace velto
