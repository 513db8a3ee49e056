/*
 * Gives scripts a zero-based byte array whose item reads and writes both go through At, so that
 * one check covers the two.
 */
#include "velto/lua/ByteArray.h"

namespace velto::lua {
namespace {

// The reference is good only until the array changes its size, so use it at once.
std::uint8_t& At(ByteArray& array, int index) {
  Require(index >= 0 && index < std::ssize(array.bytes), "index out of range");
  return array.bytes[index];
}

}  // namespace

void ByteArray::Describe(Class<ByteArray>& c) {
  c.Constructor<Bytes>("content")
      .Property("Length", [](ByteArray& self) { return self.bytes.size(); })
      .Method("ToString",
              [](ByteArray& self) { return std::string(self.bytes.begin(), self.bytes.end()); })
      .Method("getItem(index)", [](ByteArray& self, int index) { return At(self, index); })
      .Method("setItem(index, byte)",
              [](ByteArray& self, int index, std::uint8_t byte) { At(self, index) = byte; });
}

}  // namespace velto::lua
