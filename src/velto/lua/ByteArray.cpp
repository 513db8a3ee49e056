#include "velto/lua/ByteArray.h"

namespace velto::lua {

void ByteArray::Describe(Class<ByteArray>& c) {
  c.Constructor<Bytes>("content")
      .Property("Length", [](ByteArray& self) { return self.bytes.size(); })
      .Method("ToString",
              [](ByteArray& self) { return std::string(self.bytes.begin(), self.bytes.end()); })
      .Method("getItem(index)",
              [](ByteArray& self, unsigned index) { return self.bytes.at(index); })
      .Method("setItem(index, byte)", [](ByteArray& self, unsigned index, std::uint8_t byte) {
        self.bytes.at(index) = byte;
      });
}

}  // namespace velto::lua
