/*
 * Matches packets to handlers by the hash of the handler's name. GenerateClientProtocol fills
 * clientProtocol, which CallClientMethod and translatePacketType search, so no packet finds a
 * handler before it has run. A call reads the arguments from the packet's cursor in the order of
 * the handler's parameters.
 */
#include "net/NetProtocol.h"

#include <algorithm>
#include <deque>

using namespace velto;
using XNet::Packet;

namespace NetProtocol {
namespace {

// Types are compared by the address of their TypeInfo, and T follows from the read method's
// result. `value` must already hold a T.
template <class T>
void ReadIfOfType(const TypeInfo& type, void* value, Packet& packet, T (Packet::*read)()) {
  if (&type == &TypeOf<T>()) *static_cast<T*>(value) = (packet.*read)();
}

// A value of a type that no field has keeps its default.
void ReadArgument(const TypeInfo& type, void* value, Packet& packet) {
  // The seven result types differ, so at most one of these lines moves the cursor.
  ReadIfOfType(type, value, packet, &Packet::ReadInt);
  ReadIfOfType(type, value, packet, &Packet::ReadString);
  ReadIfOfType(type, value, packet, &Packet::ReadUInt);
  ReadIfOfType(type, value, packet, &Packet::ReadShort);
  ReadIfOfType(type, value, packet, &Packet::ReadUShort);
  ReadIfOfType(type, value, packet, &Packet::ReadByte);
  ReadIfOfType(type, value, packet, &Packet::ReadChar);
}

}  // namespace

Packet Server::clientLog(std::string log) {
  // Each character is replaced by itself: "a\r\nb" becomes "a##b".
  std::replace_if(log.begin(), log.end(), [](char c) { return c == '\n' || c == '\r'; }, '#');
  return Utility::MakeProtocol("clientLog", log);
}

void Utility::GenerateClientProtocol(const ClassInfo& handlers) {
  for (const MethodInfo& method : handlers.methods) {
    // CallClientMethod passes no object, so only static methods can be handlers.
    if (!method.isStatic) continue;
    // The entry points to the method, so `handlers` must outlive the map. Of two names with the
    // same hash, the later one wins.
    clientProtocol.insert_or_assign(GUtility::HashString(method.name), NetProtocolInfo(method));
  }
}

bool Utility::CallClientMethod(Packet& packet) {
  const auto found = clientProtocol.find(packet.Type());
  if (found == clientProtocol.end()) return false;
  const MethodInfo& method = found->second.Method();

  // A deque leaves its elements in place as it grows, so the pointers in `arguments` stay good.
  std::deque<Variable> values;
  std::vector<void*> arguments;
  for (const Parameter& parameter : found->second.Param()) {
    Require(!parameter.isRequired, "no packet can give {0} an object", method.name);
    arguments.push_back(values.emplace_back(*parameter.type).Get());
    ReadArgument(*parameter.type, arguments.back(), packet);
  }
  // Null for a handler without a result. Any other result goes into `values` and is dropped with
  // it.
  const TypeInfo* resultType = method.function.signature->result;
  method.function.Call(nullptr, arguments.data(),
                       resultType ? values.emplace_back(*resultType).Get() : nullptr);
  return true;
}

std::string Utility::translatePacketType(int type) {
  const auto found = clientProtocol.find(type);
  if (found != clientProtocol.end()) return std::string(found->second.Method().name);
  // The masks remove the sign bits that the shifts bring in: 0x01020304 gives [1,2,3,4], and -1
  // gives [255,255,255,255].
  return Format("[{0},{1},{2},{3}]", type >> 24 & 0xFF, type >> 16 & 0xFF, type >> 8 & 0xFF,
                type & 0xFF);
}

}  // namespace NetProtocol
