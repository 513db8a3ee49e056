// The members that the flat split of a callback text found: each key's first value, held in one
// buffer and found through one open-addressed index, so that a huge text costs a few allocations
// rather than two per member.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Oskit {

class FlatMembers {
 public:
  // Splits the text: see MessageCenter::simpleParseJson.
  explicit FlatMembers(std::string_view json);

  std::optional<std::string_view> Find(std::string_view key) const;
  std::size_t size() const { return members_.size(); }
  bool empty() const { return members_.empty(); }

  // The members in the order of the text.
  std::vector<std::pair<std::string_view, std::string_view>> GetAll() const;

 private:
  struct Span {
    std::size_t begin = 0;
    std::size_t size = 0;
  };
  struct Member {
    Span key, value;
  };

  void Add(std::string_view piece);
  Span Unquote(std::string_view text);
  std::string_view View(Span span) const {
    return std::string_view(text_).substr(span.begin, span.size);
  }
  // Where the key stands in the index: its member's slot, or the empty one where it belongs.
  std::size_t SlotOf(std::string_view key) const;

  static constexpr std::uint32_t kEmpty = 0;  // slots hold a member's position + 1

  std::string text_;
  std::vector<Member> members_;
  std::vector<std::uint32_t> slots_;
};

}  // namespace Oskit
