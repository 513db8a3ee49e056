#pragma once

namespace XNet {

// The packet types below 100. An event is a packet that has nothing but its type.
enum NetEventPacketType : int {
  UNKOWN = 0,
  CONNECT = 1,
  DISCONNECT = 2,
  RECONNECT = 3,
  CONNECT_ERROR = 4,
  RECEIVE_ERROR = 5,
  SEND_ERROR = 6,
  ENCRYPT = 7,
  ECHO = 12,
  PING = 12,
  PONG = 13,
};

}  // namespace XNet
