/*
 * Splits a callback text at its commas, and each piece at its first colon, into key and value
 * texts held in one buffer. The constructor sizes the index once from the number of commas and
 * feeds the pieces to Add, which stores a key through Unquote and looks it up through SlotOf; Find
 * uses the same probe. Quotes carry no meaning for the split: a comma or colon inside them divides
 * too.
 */
#include "platform/oskit/FlatMembers.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "velto/core/Error.h"

namespace Oskit {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr std::size_t kMaxMembers = std::size_t{1} << 30;  // slot numbers stay 32-bit

// A power of two, so that SlotOf can wrap with a mask, and at least twice the pieces, so that
// every probe meets an empty slot: 5 pieces give 10, rounded up to 16.
std::size_t SlotsFor(std::size_t pieces) {
  return std::bit_ceil(std::max<std::size_t>(pieces * 2, 8));
}

}  // namespace

FlatMembers::FlatMembers(std::string_view json) {
  if (json.empty()) return;
  if (json.starts_with('{')) json.remove_prefix(1);
  if (json.ends_with('}')) json.remove_suffix(1);
  text_.reserve(json.size());
  const auto pieces = static_cast<std::size_t>(std::count(json.begin(), json.end(), ',')) + 1;
  velto::Require(pieces < kMaxMembers, "a callback text of {0} members is too long", pieces);
  slots_.assign(SlotsFor(pieces), kEmpty);
  for (;;) {
    const std::size_t comma = json.find(',');
    Add(json.substr(0, comma));
    if (comma == std::string_view::npos) break;
    json.remove_prefix(comma + 1);
  }
}

// A piece without ":" is skipped; the value ends at a second ":"; the first of each key wins.
void FlatMembers::Add(std::string_view piece) {
  const std::size_t colon = piece.find(':');
  if (colon == std::string_view::npos) return;
  // The key is stored before it is known to be new; a duplicate is cut off again from here.
  const std::size_t mark = text_.size();
  const Span key = Unquote(piece.substr(0, colon));
  const std::size_t slot = SlotOf(View(key));
  if (slots_[slot] != kEmpty) {
    text_.resize(mark);
    return;
  }
  // For "t":"10:30" the value is 10.
  const std::string_view value = piece.substr(colon + 1);
  members_.push_back({key, Unquote(value.substr(0, value.find(':')))});
  slots_[slot] = static_cast<std::uint32_t>(members_.size());
}

// Without its double quotes, and then trimmed.
FlatMembers::Span FlatMembers::Unquote(std::string_view text) {
  const std::size_t begin = text_.size();
  for (std::size_t at = 0; at < text.size();) {
    // Without a further quote this is the end of the text, and the loop stops.
    const std::size_t quote = std::min(text.find('"', at), text.size());
    text_.append(text.substr(at, quote - at));
    at = quote + 1;
  }
  std::string_view added = std::string_view(text_).substr(begin);
  const std::size_t first = added.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    text_.resize(begin);
    return {begin, 0};
  }
  return {begin + first, added.find_last_not_of(kBlanks) - first + 1};
}

std::size_t FlatMembers::SlotOf(std::string_view key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = std::hash<std::string_view>{}(key)&mask;; at = (at + 1) & mask) {
    const std::uint32_t member = slots_[at];
    if (member == kEmpty || View(members_[member - 1].key) == key) return at;
  }
}

std::optional<std::string_view> FlatMembers::Find(std::string_view key) const {
  // An empty text built no index, and SlotOf needs one.
  if (slots_.empty()) return {};
  const std::uint32_t member = slots_[SlotOf(key)];
  if (member == kEmpty) return {};
  return View(members_[member - 1].value);
}

std::vector<std::pair<std::string_view, std::string_view>> FlatMembers::GetAll() const {
  std::vector<std::pair<std::string_view, std::string_view>> all;
  all.reserve(members_.size());
  for (const Member& member : members_) all.emplace_back(View(member.key), View(member.value));
  return all;
}

}  // namespace Oskit
