#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "standins/VoiceWire.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

// The voice service, on this machine: keys for voice messages, their files and their speech to
// text under /voice/ of an HTTPS server, and the relay of team rooms on UDP.
class VoiceService {
 public:
  struct App {
    std::string id;
    std::string key;
  };

  static constexpr std::size_t kLargestFile = 4 << 20;

  // Port 0 takes any that is free. Raises an Error when it cannot listen.
  VoiceService(int relayPort, App app);
  VoiceService(const VoiceService&) = delete;
  ~VoiceService();

  int GetRelayPort() const { return relay_.GetPort(); }
  // Any thread. False for a path outside /voice/.
  bool Answer(const httplib::Request& request, httplib::Response& response);

 private:
  struct Member {
    sockaddr_in address;
    voice_wire::Token token;
  };
  struct Room {
    std::int32_t lastMember = 0;
    std::map<std::int32_t, Member> members;  // by id, in join order
  };

  void AnswerKey(const httplib::Request& request, httplib::Response& response);
  void AnswerUpload(const httplib::Request& request, httplib::Response& response);
  void AnswerFile(const std::string& id, httplib::Response& response);
  void AnswerSpeech(const std::string& id, const httplib::Request& request,
                    httplib::Response& response);
  bool HoldsKey(const httplib::Request& request);

  void Relay();
  void Join(const voice_wire::Datagram& datagram, const sockaddr_in& from);
  void Quit(const voice_wire::Datagram& datagram, const sockaddr_in& from);
  void Speak(const voice_wire::Datagram& datagram, const sockaddr_in& from);
  Member* FindSender(const voice_wire::Datagram& datagram, const sockaddr_in& from);

  App app_;
  std::string folder_;
  std::mutex mutex_;                         // of the keys and the files
  std::map<std::string, std::string> keys_;  // by open id
  voice_wire::Socket relay_;
  std::map<std::string, Room> rooms_;  // the relay's thread only
  std::atomic<bool> stopping_ = false;
  std::thread relayThread_;
};
