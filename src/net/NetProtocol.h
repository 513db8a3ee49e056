// Named packets: the type is the hash of a name, and the arguments follow in order.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "net/Packet.h"
#include "scripting/core/GUtility.h"
#include "velto/core/Class.h"

namespace NetProtocol {

// From the client to the server.
class Server {
 public:
  // Line breaks become "#".
  static XNet::Packet clientLog(std::string log);
};

// From the server to the client: each static method that it describes handles the packets of its
// name. There is none so far.
class Client {
 public:
  static void Describe(velto::Class<Client>&) {}
};

class Utility {
 public:
  class NetProtocolInfo {
   public:
    explicit NetProtocolInfo(const velto::MethodInfo& method) : method_(&method) {}

    const velto::MethodInfo& Method() const { return *method_; }
    std::span<const velto::Parameter> Param() const {
      return method_->function.signature->parameters;
    }

   private:
    const velto::MethodInfo* method_;
  };

  // Arguments other than texts, characters and integers of up to 32 bits leave no bytes.
  template <class... Args>
  static XNet::Packet MakeProtocol(std::string_view name, const Args&... arguments) {
    XNet::Packet packet(GUtility::HashString(name), 0);
    (Write(packet, arguments), ...);
    return packet;
  }

  static void GenerateClientProtocol(const velto::ClassInfo& handlers = velto::ClassOf<Client>());
  // Reads the handler's arguments and calls it; false when the packet's type has none.
  static bool CallClientMethod(XNet::Packet& packet);
  // The handler's name, or else the type's four bytes.
  static std::string translatePacketType(int type);

  static inline std::map<int, NetProtocolInfo> clientProtocol;

 private:
  template <class T>
  static void Write(XNet::Packet& packet, const T& value) {
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>) {
      packet.WriteUInt(value);
    } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t>) {
      packet.WriteUShort(value);
    } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, char>) {
      packet.WriteByte(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<T>) {
      packet.WriteString(value);
    }
  }
};

}  // namespace NetProtocol
