/*
 * Stands in for a voice chat backend in two halves. Answer handles HTTP requests: a client first
 * trades the app's id and key for a key of its own, then uploads messages, fetches them and asks
 * for their text. Relay runs on a thread of its own and passes speech datagrams between the
 * members of a room. The halves share no changing state but the random generator: `keys_` is
 * guarded by `mutex_`, while `rooms_` belongs to the relay thread alone and needs no lock.
 */
#include "publishing/VoiceService.h"

#include <httplib.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/media/Sound.h"

using namespace velto;

namespace {

constexpr std::string_view kRoot = "voice/";
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kBadRequest = 400;
constexpr std::size_t kIdLength = 32;
// Speech is heard where any 20 ms of the message lies above -40 dBFS.
constexpr double kSpeechWindowSeconds = 0.02;
// As a share of full scale: 20 * log10(0.01) is -40 dB, or about 328 of 32768.
constexpr double kSpeechLevel = 0.01;

// What speech to text makes of any message in which somebody speaks, by language.
const std::map<int, std::string> kPhrases = {
    {0, "\u4f60\u597d\uff0c\u6211\u4eec\u4e00\u8d77\u53bb\u6253\u8d25\u4ed6\u4eec\u5427"},
    {1, "Hello, let's go and beat them together"},
};

std::optional<Sound> DecodeSound(ByteView file) {
  return Sound::DecodeOrWarn(file, "A voice message");
}

// The relay thread and the HTTP side draw from the same generator, hence the lock. Digits are
// added until there are enough, and the surplus is cut off.
std::string RandomHex(std::size_t digits) {
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  const std::lock_guard lock(mutex);
  std::string hex;
  while (hex.size() < digits) hex += Format("{0:x16}", random());
  hex.resize(digits);
  return hex;
}

// Takes the root mean square of one window after another, from the first of each frame's two
// samples. At 16000 Hz a window is 320 frames. A rest shorter than a window is not looked at, so a
// message under 20 ms has no speech, nor has one whose frequency is too low to give a window.
bool HasSpeech(const Sound& sound) {
  const auto window = static_cast<std::size_t>(sound.frequency * kSpeechWindowSeconds);
  const std::size_t frames = sound.samples.size() / 2;
  for (std::size_t start = 0; window > 0 && start + window <= frames; start += window) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) {
      const double sample = sound.samples[2 * i] / 32768.0;
      sum += sample * sample;
    }
    if (std::sqrt(sum / static_cast<double>(window)) > kSpeechLevel) return true;
  }
  return false;
}

}  // namespace

VoiceService::VoiceService(int relayPort, App app)
    : app_(std::move(app)),
      folder_(std::filesystem::temp_directory_path() / "darozoro-voice-XXXXXX"),
      relay_(relayPort) {
  Require(mkdtemp(folder_.data()), "Cannot make the folder {0}", folder_);
  // Started last, since the thread uses the other members at once.
  relayThread_ = std::thread([this] { Relay(); });
}

VoiceService::~VoiceService() {
  stopping_ = true;
  // Relay looks at the flag only between two calls of Receive, so this waits for the current one
  // to return.
  relayThread_.join();
  RemoveFolder(folder_);
}

// False leaves the response untouched, for a path outside "voice/". "/voice/file/ab" loses its
// slash and root, and AnswerFile gets "ab".
bool VoiceService::Answer(const httplib::Request& request, httplib::Response& response) {
  std::string_view path = request.path;
  while (path.starts_with('/')) path.remove_prefix(1);
  if (!path.starts_with(kRoot)) return false;
  path.remove_prefix(kRoot.size());
  const bool posted = request.method == "POST";
  // Asked before HoldsKey, because a client has no key until this is answered.
  if (posted && path == "key") {
    AnswerKey(request, response);
  } else if (!HoldsKey(request)) {
    response.status = kForbidden;
  } else if (posted && path == "upload") {
    AnswerUpload(request, response);
  } else if (!posted && path.starts_with("file/")) {
    AnswerFile(std::string(path.substr(5)), response);
  } else if (!posted && path.starts_with("speech/")) {
    AnswerSpeech(std::string(path.substr(7)), request, response);
  } else {
    response.status = kNotFound;
  }
  return true;
}

void VoiceService::AnswerKey(const httplib::Request& request, httplib::Response& response) {
  const std::string openId = request.get_header_value("X-Open-Id");
  if (request.get_header_value("X-App-Id") != app_.id ||
      request.get_header_value("X-App-Key") != app_.key || openId.empty()) {
    response.status = kForbidden;
    return;
  }
  const std::lock_guard lock(mutex_);
  std::string& key = keys_[openId];
  // A user who asks again gets the same key, so an earlier session of theirs stays valid.
  if (key.empty()) key = RandomHex(kIdLength);
  response.set_content(key, "text/plain");
}

// A request without the headers reads as empty strings and fails, since AnswerKey stores neither
// an empty id nor an empty key.
bool VoiceService::HoldsKey(const httplib::Request& request) {
  const std::lock_guard lock(mutex_);
  const auto found = keys_.find(request.get_header_value("X-Open-Id"));
  return found != keys_.end() && found->second == request.get_header_value("X-Voice-Key");
}

void VoiceService::AnswerUpload(const httplib::Request& request, httplib::Response& response) {
  // Decoded only as a check: what is stored, and later served, is the body as it came.
  const std::optional<Sound> sound = DecodeSound(AsBytes(request.body));
  if (!sound || sound->samples.empty()) {
    response.status = kBadRequest;
    return;
  }
  const std::string id = RandomHex(kIdLength);
  WriteFileAtomically(JoinPath(folder_, id), request.body);
  response.set_content(id, "text/plain");
}

void VoiceService::AnswerFile(const std::string& id, httplib::Response& response) {
  // The id comes from the URL and becomes a file name, so it must pass IsFileId before it is
  // joined to the folder. A bad id and an unknown one both give 404.
  const std::optional<Bytes> file =
      voice_wire::IsFileId(id) ? ReadFile(JoinPath(folder_, id)) : std::nullopt;
  if (!file) {
    response.status = kNotFound;
    return;
  }
  response.set_content(std::string(AsText(*file)), "audio/wav");
}

void VoiceService::AnswerSpeech(const std::string& id, const httplib::Request& request,
                                httplib::Response& response) {
  const std::optional<Bytes> file =
      voice_wire::IsFileId(id) ? ReadFile(JoinPath(folder_, id)) : std::nullopt;
  if (!file) {
    response.status = kNotFound;
    return;
  }
  const std::optional<Sound> sound = DecodeSound(*file);
  // A missing or non-numeric language becomes 0 and picks the first phrase. An unknown one, like
  // silence, gives an empty text and not an error.
  const auto phrase = kPhrases.find(std::atoi(request.get_param_value("language").c_str()));
  const bool heard = sound && phrase != kPhrases.end() && HasSpeech(*sound);
  response.set_content(heard ? phrase->second : "", "text/plain; charset=utf-8");
}

void VoiceService::Relay() {
  std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
  while (!stopping_) {
    sockaddr_in from = {};
    const std::optional<std::size_t> size = relay_.Receive(buffer, from);
    if (!size) continue;
    const std::optional<voice_wire::Datagram> datagram =
        voice_wire::Decode(ByteView(buffer).first(*size));
    // What does not decode is dropped without an answer, as are the kinds that the switch does not
    // name.
    if (!datagram) continue;
    switch (datagram->kind) {
      case voice_wire::Kind::Join:
        Join(*datagram, from);
        break;
      case voice_wire::Kind::Quit:
        Quit(*datagram, from);
        break;
      case voice_wire::Kind::Speak:
        Speak(*datagram, from);
        break;
      default:
        break;
    }
  }
}

void VoiceService::Join(const voice_wire::Datagram& datagram, const sockaddr_in& from) {
  // The answer stays a refusal unless the checks below pass; a refused join makes no room.
  voice_wire::Datagram answer{.kind = voice_wire::Kind::Refused, .room = datagram.room};
  if (datagram.appId == app_.id && datagram.appKey == app_.key &&
      voice_wire::IsRoomName(datagram.room)) {
    Room& room = rooms_[datagram.room];
    // A join that is asked again, because the answer got lost, gets the same answer.
    auto member = std::find_if(room.members.begin(), room.members.end(), [&](const auto& entry) {
      return voice_wire::Socket::Same(entry.second.address, from);
    });
    if (member == room.members.end()) {
      Member joined{.address = from, .token = {}};
      const std::string token = RandomHex(2 * voice_wire::kTokenSize);
      for (std::size_t i = 0; i < voice_wire::kTokenSize; ++i) {
        // Two hex digits make one byte of the token: "a3" becomes 163.
        joined.token[i] = static_cast<std::uint8_t>(std::stoi(token.substr(2 * i, 2), nullptr, 16));
      }
      // Numbers count up and are not given out again while the room lasts, so a late datagram
      // cannot pass for a newer member's.
      member = room.members.emplace(++room.lastMember, joined).first;
    }
    answer = {.kind = voice_wire::Kind::Joined,
              .room = datagram.room,
              .member = member->first,
              .token = member->second.token};
  }
  relay_.Send(voice_wire::Encode(answer), from);
}

VoiceService::Member* VoiceService::FindSender(const voice_wire::Datagram& datagram,
                                               const sockaddr_in& from) {
  // Looked up with `find`, as `[]` would make a room for any name that is sent.
  const auto room = rooms_.find(datagram.room);
  if (room == rooms_.end()) return nullptr;
  const auto member = room->second.members.find(datagram.member);
  if (member == room->second.members.end()) return nullptr;
  Member& sender = member->second;
  // The number alone is not enough: the address and the token must both be those of the join.
  if (!voice_wire::Socket::Same(sender.address, from) || sender.token != datagram.token) {
    return nullptr;
  }
  return &sender;
}

void VoiceService::Quit(const voice_wire::Datagram& datagram, const sockaddr_in& from) {
  if (!FindSender(datagram, from)) return;
  Room& room = rooms_[datagram.room];
  room.members.erase(datagram.member);
  // The last to leave takes the room along, and its count of members with it.
  if (room.members.empty()) rooms_.erase(datagram.room);
}

void VoiceService::Speak(const voice_wire::Datagram& datagram, const sockaddr_in& from) {
  if (!FindSender(datagram, from)) return;
  voice_wire::Datagram heard = datagram;
  heard.kind = voice_wire::Kind::Heard;
  const Bytes bytes = voice_wire::Encode(heard);
  // Encoded once for all. If member 2 of three speaks, 1 and 3 get it.
  for (const auto& [id, member] : rooms_[datagram.room].members) {
    if (id != datagram.member) relay_.Send(bytes, member.address);
  }
}
