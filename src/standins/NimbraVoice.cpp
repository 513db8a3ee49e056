/*
 * Plays a voice library behind a C interface: live speech in rooms over datagrams, and recorded
 * messages through a web service. Calls check state and arguments, return a code at once and leave
 * later outcomes to notices, which NimbraVoice_Poll hands out one at a time. Polling also drives
 * the work, since DoFrameWork runs from there, at most once a frame. A receiver thread fills the
 * inbox and web answers queue notices, both under one mutex. App info has to be set and Init
 * called before rooms, recording or requests work.
 */
#include "standins/NimbraVoice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "scripting/core/GameConfig.h"
#include "standins/Journals.h"
#include "standins/VoiceWire.h"
#include "velto/Engine.h"
#include "velto/audio/Microphone.h"
#include "velto/audio/SoundBuffer.h"
#include "velto/audio/Voice.h"
#include "velto/audio/VoiceStream.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/media/Sound.h"
#include "velto/scene/Application.h"
#include "velto/scene/Time.h"
#include "velto/web/Transfer.h"

using namespace velto;

namespace {

// The library's own result codes.
enum Code : int {
  kSuccess = 0,
  kNeedAppInfo = 4098,
  kRecordingError = 4100,
  kBufferTooSmall = 4101,
  kModeError = 4102,
  kInvalidParameter = 4103,
  kCannotOpenFile = 4104,
  kNeedInit = 4105,
  kEngineError = 4106,
  kNoNotice = 4108,
  kRealTimeStateError = 8193,
  kJoinError = 8194,
  kNotInThatRoom = 8195,
  kPathError = 12290,
  kNeedKey = 12292,
  kUploadError = 12293,
};

// Notice kinds and what they report.
enum Notice : int {
  kJoined = 1,
  kQuit = 2,
  kUploaded = 3,
  kDownloaded = 4,
  kMemberVoice = 5,
  kKeyApplied = 6,
  kPlayed = 7,
  kSpeechToText = 8,
};
enum Outcome : int {
  kJoinSuccess = 1,
  kJoinTimeout = 2,
  kJoinRefused = 3,
  kQuitSuccess = 6,
  kKeySuccess = 7,
  kKeyTimeout = 8,
  kKeyRefused = 9,
  kUploadDone = 11,
  kUploadFailed = 12,
  kDownloadDone = 13,
  kDownloadFailed = 14,
  kSpeechDone = 15,
  kSpeechTimeout = 16,
  kSpeechUnknown = 17,
  kPlayDone = 21,
};

// Rooms and their microphone need kRealTime, while recording needs one of the other two. SetMode
// also takes 3 and 4, in which neither works.
enum Mode : int { kRealTime = 0, kMessages = 1, kTranslation = 2 };

constexpr int kRecordingRate = voice_wire::kSampleRate;
constexpr int kDefaultMaxMessageMs = 60'000;
constexpr int kLongestMessageMs = 60'000;
constexpr unsigned kSetMaxMessageCommand = 6100;
constexpr int kFullSpeakerVolume = 300;
constexpr int kRoomIndexShift = 28;
// The places 0 to 15 just fill the four bits that kRoomIndexShift leaves free in a 32-bit word.
constexpr int kMostRooms = 16;
// Somebody speaks who was above -40 dBFS in the last 300 ms.
constexpr double kSpeakingLevel = 0.01;
constexpr double kSpeakingSeconds = 0.3;
constexpr double kJoinRetrySeconds = 0.25;
// 12 bytes of RIFF head, 24 of format chunk and 8 of data chunk head, as MakeWave lays them out.
constexpr std::size_t kWaveHeaderSize = 44;
constexpr std::string_view kJavaEngine = "com.corvane.nimbra.voice.NimbraVoiceEngine";
// A recognised text this long still fits a poll's record with its file id.
constexpr std::size_t kLongestSpeech = 1024;

// An event waiting for a poll. What the numbers and texts hold depends on `what`: an upload puts
// the path in text and the file id in custom, while a member notice packs pairs of integers into
// custom.
struct PendingNotice {
  int what = 0;
  int intArg1 = 0;
  int intArg2 = 0;
  std::string text;
  std::string custom;
};

struct Member {
  std::unique_ptr<VoiceStream> stream;
  // Starts far in the past, so that a member first heard in silence doesn't count as speaking.
  double lastLoud = -1e9;
};

// Exists from the request to join until the room is left, refused or timed out. The member number
// and token count only once joined is set; deadline and nextTry matter only before that.
struct Room {
  std::string name;
  bool joined = false;
  std::int32_t member = 0;
  voice_wire::Token token{};
  double deadline = 0;
  double nextTry = 0;
  bool microphone = true;
  bool speaker = true;
  std::uint32_t sequence = 0;
  std::map<std::int32_t, Member> members;  // the others, as they are heard
};

double Now() { return Time::GetPreciseUnscaledTime(); }

// Root mean square on a scale from 0 to 1: samples that all stand at 16384 give 0.5. No samples
// give 0, which also avoids a division by zero.
double LevelOf(std::span<const std::int16_t> samples) {
  double sum = 0;
  for (std::int16_t sample : samples) sum += (sample / 32768.0) * (sample / 32768.0);
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Lowest byte first, whatever the machine's own order: 258 becomes the bytes 2, 1, 0, 0. Both wave
// files and poll records are built with it.
void PutInt(std::string& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift & 0xff);
}

// Reverses PutInt. It checks no bounds, so the caller has to know that four bytes follow from
// `at`.
std::uint32_t GetInt(ByteView bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

std::string MakeWave(const std::vector<std::int16_t>& samples) {
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::string wave = "RIFF";
  // The RIFF size leaves out its own first eight bytes, hence 36 and not 44. With 100 samples the
  // data takes 200 bytes, this field says 236 and the file has 244.
  PutInt(wave, 36 + dataSize);
  wave += "WAVEfmt ";
  PutInt(wave, 16);
  // Two 16-bit fields go out as one integer; as PutInt writes the low half first, the format comes
  // before the channel count.
  PutInt(wave, 1 | 1 << 16);  // PCM, one channel
  PutInt(wave, kRecordingRate);
  PutInt(wave, kRecordingRate * 2);
  PutInt(wave, 2 | 16 << 16);  // two bytes a frame, 16 bits
  wave += "data";
  PutInt(wave, dataSize);
  for (std::int16_t sample : samples) {
    wave += static_cast<char>(sample & 0xff);
    wave += static_cast<char>(sample >> 8 & 0xff);
  }
  return wave;
}

struct WaveFacts {
  std::uint32_t bytes = 0;
  float seconds = 0;
};

// Of a 16-bit PCM file as the library writes it. A data chunk that claims more than the file holds
// counts what is there.
std::optional<WaveFacts> ReadWaveHeader(ByteView file) {
  // This also covers the fixed offsets read below, the last of which, the byte rate, ends at 32.
  if (file.size() < kWaveHeaderSize) return std::nullopt;
  const std::string_view text = AsText(file);
  if (!text.starts_with("RIFF") || text.substr(8, 4) != "WAVE") return std::nullopt;
  const std::uint32_t byteRate = GetInt(file, 28);
  std::size_t at = 12;
  // A whole eight-byte chunk head has to fit, which also keeps the subtraction for the data size
  // from going below zero.
  while (at + 8 <= file.size()) {
    const std::uint32_t size = GetInt(file, at + 4);
    if (text.substr(at, 4) == "data" && byteRate > 0) {
      // In a file of 244 bytes whose data chunk starts at 36, a claim of 1000 bytes is cut to 244
      // - 36 - 8 = 200.
      const std::uint32_t data = std::min<std::uint64_t>(size, file.size() - at - 8);
      // The byte count is that of the whole file, headers included, while the seconds come from
      // the data alone.
      return WaveFacts{.bytes = static_cast<std::uint32_t>(file.size()),
                       .seconds = static_cast<float>(data) / static_cast<float>(byteRate)};
    }
    at += 8 + static_cast<std::size_t>(size);
  }
  return std::nullopt;
}

// Cuts at the first slash after the scheme's own two, keeping scheme, host and port. Text without
// a scheme comes back whole, and so does an origin without a path.
std::string OriginOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::string(url);
  const std::size_t path = url.find('/', scheme + 3);
  return std::string(url.substr(0, path));
}

int PortOf(std::string_view origin) {
  const std::size_t colon = origin.rfind(':');
  // The last colon may be the scheme's own, which is no port. An origin that names none gets 443,
  // whatever its scheme.
  if (colon == std::string_view::npos || colon < origin.find("://") + 3) return 443;
  return std::atoi(std::string(origin.substr(colon + 1)).c_str());
}

// All state of the voice library, in one global instance. The mutex covers the notices, inbox,
// verbatim records, key and generation; the rest is used without it, so the C functions need to be
// called from a single thread.
class Library {
 public:
  // The receiver has to be joined before the members go: it reads the socket and the inbox, and
  // destroying a thread that still can be joined ends the process.
  ~Library() { StopReceiving(); }

  std::mutex mutex;  // of what the web thread and the receiver hand over
  std::deque<PendingNotice> notices;
  std::deque<voice_wire::Datagram> inbox;
  std::deque<std::string> verbatim;  // records that tests hand out as they are
  std::string key;                   // the message key, once the service gave one
  int generation = 0;

  bool created = false;
  bool hasAppInfo = false;
  bool initialised = false;
  std::string appId, appKey, openId;
  std::string origin;
  // Allows recording right after Init; rooms need a change to kRealTime first.
  int mode = kTranslation;
  int maxMessageMs = kDefaultMaxMessageMs;

  bool recording = false;
  std::string recordPath;
  std::vector<std::int16_t> recorded;

  std::optional<Voice> playback;
  std::string playbackPath;

  std::vector<Room> rooms;  // in join order: a room's index is its place here
  bool multiRoom = false;
  bool micOpen = false;
  bool speakerOpen = false;
  int speakerVolume = kFullSpeakerVolume;
  std::vector<std::int32_t> forbidden;
  std::vector<std::int16_t> unsent;
  std::vector<std::int32_t> lastSpeaking;  // the members that spoke at the last notice
  // The level of the latest microphone samples, from 0 to 1, whether they were recorded or meant
  // for rooms.
  double micLevel = 0;
  int lastFrame = -1;
  std::map<std::string, std::string> stored;  // effects, music and reverb: kept, not applied
  // Held while in a room or joining one. Others speak in real time, and the times after which a
  // member falls silent or a join gives up count the game's time, which a fixed step would run
  // through in a blink.
  std::optional<Engine::RealTimeScope> paced;

  void Post(PendingNotice notice) {
    const std::lock_guard lock(mutex);
    notices.push_back(std::move(notice));
  }

  // From the web thread: a notice only while nothing has been reset since the request.
  void PostFor(int asked, PendingNotice notice) {
    const std::lock_guard lock(mutex);
    if (asked == generation) notices.push_back(std::move(notice));
  }

  // The key is written from the web thread, so it is copied out under the lock.
  std::string GetKey() {
    const std::lock_guard lock(mutex);
    return key;
  }

  std::string ServiceUrl(std::string_view path) const {
    // Until a server is set, the service is sought at the origin of the version request.
    const std::string root = origin.empty() ? OriginOf(GameConfig::versionRequestUrl) : origin;
    return root + "/voice/" + std::string(path);
  }

  HttpHeaders Credentials() { return {{"X-Open-Id", openId}, {"X-Voice-Key", GetKey()}}; }

  // Sends and gives the notice that its answer makes.
  void Ask(TransferOptions options, int msTimeout,
           std::function<PendingNotice(const TransferResult&)> answer) {
    // Milliseconds become seconds, 2500 giving 2.5; zero or less counts as one millisecond.
    options.timeoutSeconds = static_cast<float>(std::max(msTimeout, 1)) / 1000;
    options.httpsOnly = false;
    // Taken now, on the calling thread. Read inside the callback, it would match the current
    // generation even after a reset.
    const int asked = generation;
    options.onDone = [this, asked, answer = std::move(answer)](const TransferResult& result) {
      if (!result.IsSuccess()) Log::Warning("The voice service did not answer: {0}", result.error);
      // The answer is made before PostFor takes the lock. This matters because an answer may lock
      // the mutex itself, as RequestKey's does, and the mutex can't be locked twice by one thread.
      PostFor(asked, answer(result));
    };
    Transfer::Start(std::move(options));
  }

  // The relay listens at the service's port; datagrams go there, and only its own are taken.
  void AimAtService() { relayPort_ = PortOf(OriginOf(ServiceUrl(""))); }

  void EnsureSocket() {
    // Done even when the socket exists, since the service's origin may have changed since it was
    // opened.
    AimAtService();
    if (socket_) return;
    socket_ = std::make_unique<voice_wire::Socket>();
    // Cleared before the thread starts; left over from an earlier StopReceiving, it would end the
    // new receiver at once.
    stopping_ = false;
    receiver_ = std::thread([this] { Receive(); });
  }

  void Send(const voice_wire::Datagram& datagram) {
    if (socket_)
      socket_->Send(voice_wire::Encode(datagram), voice_wire::Socket::Loopback(relayPort_));
  }

  void StopReceiving() {
    if (!socket_) return;
    // The order matters: the flag ends the loop, the join waits until the receiver has left the
    // socket, and only then may the socket go.
    stopping_ = true;
    receiver_.join();
    socket_.reset();
  }

  void DoFrameWork();

 private:
  void Receive() {
    std::vector<std::uint8_t> buffer(voice_wire::kLargestDatagram);
    while (!stopping_) {
      sockaddr_in from = {};
      // An empty result only leads round the loop again, where the stop flag is looked at.
      const std::optional<std::size_t> size = socket_->Receive(buffer, from);
      // Only the relay speaks to us; a stray datagram is dropped.
      if (!size || !voice_wire::Socket::Same(from, voice_wire::Socket::Loopback(relayPort_))) {
        continue;
      }
      std::optional<voice_wire::Datagram> datagram =
          voice_wire::Decode(ByteView(buffer).first(*size));
      if (!datagram) continue;
      // Locked only for the handover, so that waiting and decoding never hold up a poll.
      const std::lock_guard lock(mutex);
      inbox.push_back(std::move(*datagram));
    }
  }

  // The pointer holds only until rooms changes, as adding or erasing moves the elements.
  Room* FindRoom(const std::string& name) {
    const auto room = std::ranges::find(rooms, name, &Room::name);
    return room == rooms.end() ? nullptr : &*room;
  }

  void TakeRecording();
  void RetryJoins();
  void SendMicrophone();
  void Handle(voice_wire::Datagram& datagram);
  void Hear(Room& room, const voice_wire::Datagram& datagram);
  template <class Visit>
  void ForEachMember(Visit visit) const;
  void NoteSpeakers();
  void NoteEndedPlayback();

  std::vector<std::int32_t> speakingNow_;
  // Kept, so that a frame in which nothing came allocates nothing.
  std::deque<voice_wire::Datagram> arrived_;

  std::unique_ptr<voice_wire::Socket> socket_;
  std::thread receiver_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> relayPort_ = 0;
};

Library library;

void Library::DoFrameWork() {
  // A caller may poll many times a frame to drain the notices; only the first of these polls does
  // the work.
  if (Time::GetFrameCount() == lastFrame) return;
  lastFrame = Time::GetFrameCount();
  TakeRecording();
  RetryJoins();
  SendMicrophone();
  {
    const std::lock_guard lock(mutex);
    // Only the swap happens under the lock. Handle may call Post, which takes the same mutex, so
    // handling the datagrams in here would lock up.
    arrived_.swap(inbox);
  }
  for (voice_wire::Datagram& datagram : arrived_) Handle(datagram);
  arrived_.clear();
  // Comes after the datagrams, so that speech which arrived in this frame already counts.
  NoteSpeakers();
  NoteEndedPlayback();
  // Looked at last, because timeouts and refusals above may have removed the final room.
  if (rooms.empty()) {
    paced.reset();
  } else if (!paced) {
    paced.emplace();
  }
}

void Library::TakeRecording() {
  if (!recording) return;
  const std::vector<std::int16_t> heard = Microphone::Take();
  // Widened to 64 bits before multiplying: at 60,000 ms an int would overflow from a rate of
  // 35,792 on.
  const auto most = static_cast<std::size_t>(std::int64_t{maxMessageMs} * kRecordingRate / 1000);
  // The limit may be lowered during a recording. With 1200 samples kept and a new limit of 1000,
  // this gives 1000 - 1000 = 0 where a plain subtraction would wrap to a huge number.
  const std::size_t room = most - std::min(most, recorded.size());
  // Once the limit is reached, further samples are dropped, but the microphone is still emptied
  // and the level still follows it. The recording goes on until it is stopped.
  recorded.insert(recorded.end(), heard.begin(),
                  heard.begin() + static_cast<std::ptrdiff_t>(std::min(room, heard.size())));
  micLevel = LevelOf(heard);
}

void Library::RetryJoins() {
  for (std::size_t i = 0; i < rooms.size();) {
    Room& room = rooms[i];
    if (room.joined) {
      ++i;
    } else if (Now() >= room.deadline) {
      Post({.what = kJoined, .intArg1 = kJoinTimeout, .intArg2 = 0, .text = room.name});
      // The index stays as it is, since the next room has moved into this place.
      rooms.erase(rooms.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      if (Now() >= room.nextTry) {
        // A datagram can get lost, so the request is repeated until an answer or the deadline. A
        // timeout of 1000 ms leaves time for at most four sends, a quarter of a second apart.
        room.nextTry = Now() + kJoinRetrySeconds;
        Send({.kind = voice_wire::Kind::Join,
              .appId = appId,
              .appKey = appKey,
              .openId = openId,
              .room = room.name});
      }
      ++i;
    }
  }
}

void Library::SendMicrophone() {
  if (!micOpen || mode != kRealTime) return;
  const std::vector<std::int16_t> heard = Microphone::Take();
  // A frame that brought no samples keeps the last level, so that the reading doesn't drop to 0
  // between deliveries.
  micLevel = heard.empty() ? micLevel : LevelOf(heard);
  unsent.insert(unsent.end(), heard.begin(), heard.end());
  std::size_t sent = 0;
  // Only whole frames leave. With two and a half frames waiting, two are sent and the half stays
  // in unsent for the next samples to complete.
  for (; unsent.size() - sent >= voice_wire::kFrameSamples; sent += voice_wire::kFrameSamples) {
    const auto frame = unsent.begin() + static_cast<std::ptrdiff_t>(sent);
    for (Room& room : rooms) {
      // A frame that no room takes still counts as sent, so speech from before a join isn't
      // delivered late.
      if (!room.joined || !room.microphone) continue;
      Send({.kind = voice_wire::Kind::Speak,
            .room = room.name,
            .member = room.member,
            .token = room.token,
            .sequence = room.sequence++,
            .samples = {frame, frame + voice_wire::kFrameSamples}});
    }
  }
  unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(sent));
}

void Library::Handle(voice_wire::Datagram& datagram) {
  // A datagram for a room that was left or given up meanwhile finds nothing and is dropped.
  Room* room = FindRoom(datagram.room);
  if (!room) return;
  switch (datagram.kind) {
    case voice_wire::Kind::Joined:
      // Repeated requests can bring repeated answers; only the first one is taken and told.
      if (room->joined) return;
      room->joined = true;
      room->member = datagram.member;
      room->token = datagram.token;
      Post({.what = kJoined, .intArg1 = kJoinSuccess, .intArg2 = room->member, .text = room->name});
      return;
    case voice_wire::Kind::Refused:
      if (room->joined) return;
      // Posted before the erase, which leaves `room` dangling. For the same reason the erase
      // compares with the datagram's name and not with the room's.
      Post({.what = kJoined, .intArg1 = kJoinRefused, .intArg2 = 0, .text = room->name});
      std::erase_if(rooms, [&](const Room& each) { return each.name == datagram.room; });
      return;
    case voice_wire::Kind::Heard:
      // One's own voice is not played back, should it come round.
      if (room->joined && datagram.member != room->member) Hear(*room, datagram);
      return;
    default:
      return;
  }
}

void Library::Hear(Room& room, const voice_wire::Datagram& datagram) {
  // A forbidden member is neither played nor reported as speaking.
  if (std::ranges::find(forbidden, datagram.member) != forbidden.end()) return;
  Member& member = room.members[datagram.member];
  // Noted before the speaker is looked at, so the notices of who speaks go on while the speaker is
  // closed.
  if (LevelOf(datagram.samples) > kSpeakingLevel) member.lastLoud = Now();
  if (!speakerOpen || !room.speaker) return;
  if (!member.stream) member.stream = std::make_unique<VoiceStream>(voice_wire::kSampleRate);
  // The full volume of 300 gives a gain of 1, and 150 gives 0.5. Set with each datagram, so a new
  // volume takes effect with the next speech.
  member.stream->SetGain(static_cast<float>(speakerVolume) / kFullSpeakerVolume);
  member.stream->Queue(datagram.samples);
}

template <class Visit>
void Library::ForEachMember(Visit visit) const {
  std::int32_t index = 0;  // a room's place among the joined ones
  for (const Room& room : rooms) {
    if (!room.joined) continue;
    // The word joins place and member number: member 5 in the joined room at place 2 is visited as
    // 536870912 + 5 = 536870917. Places count joined rooms only, just as NimbraVoice_QueryRoomName
    // counts them.
    for (const auto& [id, member] : room.members) visit(index << kRoomIndexShift | id, member);
    ++index;
  }
}

// Only a change of who speaks is told, and finding none allocates nothing.
void Library::NoteSpeakers() {
  // One reading of the clock for both passes, so that the list compared and the notice sent agree
  // on who speaks.
  const double now = Now();
  const auto speaks = [now](const Member& member) {
    return now - member.lastLoud <= kSpeakingSeconds;
  };
  speakingNow_.clear();
  ForEachMember([&](std::int32_t word, const Member& member) {
    if (speaks(member)) speakingNow_.push_back(word);
  });
  // Plain comparison is enough, because both lists were filled in the same order: by room, then by
  // member number.
  if (speakingNow_ == lastSpeaking) return;
  // Swapping keeps the storage of both lists for later frames.
  std::swap(speakingNow_, lastSpeaking);
  // The notice lists all members heard so far, silent ones too, as pairs of word and 1 or 0. Two
  // members make an intArg1 of 2 and 16 bytes of custom data.
  PendingNotice notice{.what = kMemberVoice};
  ForEachMember([&](std::int32_t word, const Member& member) {
    ++notice.intArg1;
    PutInt(notice.custom, static_cast<std::uint32_t>(word));
    PutInt(notice.custom, speaks(member) ? 1 : 0);
  });
  Post(std::move(notice));
}

void Library::NoteEndedPlayback() {
  // Playback that was stopped or replaced is no longer here to be seen, so only a file that played
  // to its end gives a notice.
  if (!playback || !playback->HasEnded()) return;
  playback.reset();
  Post({.what = kPlayed, .intArg1 = kPlayDone, .text = std::exchange(playbackPath, {})});
}

// Null counts as empty text, since a std::string must not be built from a null pointer.
std::string Text(const char* text) { return text ? text : ""; }

int Unless(bool refused, int code) { return refused ? code : kSuccess; }

// The rest of a poll's record: the text, then the custom data, each after its length.
std::string Serialise(const PendingNotice& notice) {
  std::string bytes;
  PutInt(bytes, static_cast<std::uint32_t>(notice.what));
  PutInt(bytes, static_cast<std::uint32_t>(notice.intArg1));
  PutInt(bytes, static_cast<std::uint32_t>(notice.intArg2));
  // Lengths are in bytes, with no terminator after the text. A notice with three bytes of text and
  // no custom data makes a record of 16 + 3 + 4 = 23 bytes.
  PutInt(bytes, static_cast<std::uint32_t>(notice.text.size()));
  bytes += notice.text;
  PutInt(bytes, static_cast<std::uint32_t>(notice.custom.size()));
  bytes += notice.custom;
  return bytes;
}

// A service that talks junk is as good as one that refuses.
bool IsAnswer(const TransferResult& result, bool wellFormed, std::string_view what) {
  // A failed transfer was already logged by Ask, so only a malformed answer gets a warning here.
  if (!result.IsSuccess()) return false;
  if (!wellFormed)
    Log::Warning("The voice service's answer to a {0} request is no such answer", what);
  return wellFormed;
}

// Success means only that the request was taken. The first datagram leaves with the next frame's
// work, and the outcome comes as a kJoined notice.
int Join(const char* roomName, int msTimeout) {
  if (!library.initialised) return kNeedInit;
  if (library.mode != kRealTime) return kRealTimeStateError;
  const std::string name = Text(roomName);
  if (!voice_wire::IsRoomName(name)) return kInvalidParameter;
  // Rooms still being joined count too, so without multi-room a second request is refused even
  // before the first is answered.
  const bool inOne = !library.rooms.empty();
  const bool inThis = std::ranges::find(library.rooms, name, &Room::name) != library.rooms.end();
  if (inThis || (inOne && !library.multiRoom) || library.rooms.size() >= kMostRooms) {
    return kJoinError;
  }
  library.EnsureSocket();
  // A timeout of 15,000 ms sets the deadline 15 seconds from now; a negative one counts as zero.
  library.rooms.push_back({.name = name, .deadline = Now() + std::max(msTimeout, 0) / 1000.0});
  Journals::Get("nimbra").WriteCall("JoinRoom", {name});
  return kSuccess;
}

int RequestKey(int msTimeout) {
  if (!library.initialised) return kNeedInit;
  TransferOptions options{.url = library.ServiceUrl("key"), .method = "POST"};
  options.headers = {
      {"X-App-Id", library.appId}, {"X-App-Key", library.appKey}, {"X-Open-Id", library.openId}};
  // Found here and not in the callback, which runs on the web thread. The reference stays good, as
  // the journals last as long as the process.
  Journal& journal = Journals::Get("nimbra");
  library.Ask(std::move(options), msTimeout, [&journal](const TransferResult& result) {
    const std::string_view key = AsText(result.body);
    // The key has to have the same form as a file id.
    const bool given = IsAnswer(result, voice_wire::IsFileId(key), "key");
    if (given) {
      const std::lock_guard lock(library.mutex);
      library.key = std::string(key);
    }
    // Anything but a well-formed key or a timeout counts as a refusal, a malformed answer
    // included.
    const int code = given                                         ? kKeySuccess
                     : result.failure == TransferFailure::TimedOut ? kKeyTimeout
                                                                   : kKeyRefused;
    // The journal gets the outcome's code, not the key.
    journal.WriteCall("ApplyMessageKey", {code});
    return PendingNotice{.what = kKeyApplied, .intArg1 = code};
  });
  return kSuccess;
}

int RequestSpeech(const char* fileID, int language, int msTimeout) {
  if (!library.initialised) return kNeedInit;
  const std::string id = Text(fileID);
  if (!voice_wire::IsFileId(id)) return kInvalidParameter;
  if (library.GetKey().empty()) return kNeedKey;
  TransferOptions options{.url =
                              library.ServiceUrl(Format("speech/{0}?language={1}", id, language))};
  options.headers = library.Credentials();
  library.Ask(std::move(options), msTimeout, [id](const TransferResult& result) {
    const std::string_view text = AsText(result.body);
    const bool heard =
        IsAnswer(result, text.size() <= kLongestSpeech && IsValidUtf8(text), "speech to text");
    const int code = heard                                         ? kSpeechDone
                     : result.failure == TransferFailure::TimedOut ? kSpeechTimeout
                                                                   : kSpeechUnknown;
    return PendingNotice{.what = kSpeechToText,
                         .intArg1 = code,
                         .text = id,
                         .custom = heard ? std::string(text) : ""};
  });
  return kSuccess;
}

}  // namespace

extern "C" {

int NimbraVoice_CreateInstance() {
  library.created = true;
  return kSuccess;
}

// Null until an instance was created. The functions here take no instance, so the pointer serves
// only as a sign that there is one.
void* NimbraVoice_GetInstance() { return library.created ? &library : nullptr; }

int NimbraVoice_SetAppInfo(const char* appID, const char* appKey, const char* openID) {
  if (!library.created) return kEngineError;
  // The key may be empty, but the app id and the open id may not.
  if (!appID || !appKey || !openID || !*appID || !*openID) return kInvalidParameter;
  library.appId = appID;
  library.appKey = appKey;
  library.openId = openID;
  library.hasAppInfo = true;
  return kSuccess;
}

int NimbraVoice_SetServerInfo(const char* url) {
  // Works before Init. A null or empty address clears the origin, and ServiceUrl falls back to the
  // version request's.
  library.origin = OriginOf(Text(url));
  library.AimAtService();
  Journals::Get("nimbra").WriteCall("SetServerInfo", {library.origin});
  return kSuccess;
}

int NimbraVoice_Init() {
  if (!library.hasAppInfo) return kNeedAppInfo;
  library.initialised = true;
  return kSuccess;
}

int NimbraVoice_SetMode(int mode) {
  if (!library.initialised) return kNeedInit;
  if (mode < kRealTime || mode > 4) return kInvalidParameter;
  // A recording has to be stopped first, even to set the mode that is already on.
  if (library.recording) return kModeError;
  // Out of the rooms' mode the room microphone closes, so that a recording can have it.
  if (mode != kRealTime && library.micOpen) {
    Microphone::Stop();
    library.micOpen = false;
  }
  library.mode = mode;
  return kSuccess;
}

int NimbraVoice_Poll(char* buffer, int length) {
  if (!buffer || length < 0) return 4097;
  // Has to come before the lock, as the frame's work takes the same mutex when it posts.
  library.DoFrameWork();
  const std::lock_guard lock(library.mutex);
  if (!library.verbatim.empty()) {
    const std::string record = std::move(library.verbatim.front());
    library.verbatim.pop_front();
    // Verbatim records go ahead of the notices and are cut to the buffer, where a notice that
    // doesn't fit is refused.
    std::memcpy(buffer, record.data(), std::min(record.size(), static_cast<std::size_t>(length)));
    return kSuccess;
  }
  if (library.notices.empty()) return kNoNotice;
  const std::string record = Serialise(library.notices.front());
  library.notices.pop_front();
  // Said once, so that one notice too large for the buffer does not hold back all the others.
  if (record.size() > static_cast<std::size_t>(length)) return kBufferTooSmall;
  std::memcpy(buffer, record.data(), record.size());
  return kSuccess;
}

int NimbraVoice_Pause() { return Unless(!library.initialised, kNeedInit); }
int NimbraVoice_Resume() { return Unless(!library.initialised, kNeedInit); }

int NimbraVoice_JoinTeamRoom(const char* roomName, int msTimeout) {
  return Join(roomName, msTimeout);
}
int NimbraVoice_JoinRangeRoom(const char* roomName, int msTimeout) {
  return Join(roomName, msTimeout);
}
int NimbraVoice_JoinNationalRoom(const char* roomName, int /*role*/, int msTimeout) {
  return Join(roomName, msTimeout);
}
int NimbraVoice_ChangeRole(int /*role*/, const char* /*roomName*/) {
  return Unless(!library.initialised, kNeedInit);
}

int NimbraVoice_QuitRoom(const char* roomName, int /*msTimeout*/) {
  if (!library.initialised) return kNeedInit;
  const std::string name = Text(roomName);
  const auto room = std::ranges::find(library.rooms, name, &Room::name);
  if (room == library.rooms.end()) return kNotInThatRoom;
  // A room that never answered has given no token, so there is nothing to tell the relay.
  if (room->joined) {
    library.Send({.kind = voice_wire::Kind::Quit,
                  .room = name,
                  .member = room->member,
                  .token = room->token});
  }
  // Told at once, without waiting for the relay, and before the erase, since it still reads the
  // room. For a room not yet joined the member number is 0.
  library.Post({.what = kQuit, .intArg1 = kQuitSuccess, .intArg2 = room->member, .text = name});
  library.rooms.erase(room);
  return kSuccess;
}

int NimbraVoice_QueryRoomName(char* buffer, int length, int roomIndex) {
  if (!buffer || length <= 0 || roomIndex < 0) return 0;
  for (const Room& room : library.rooms) {
    // Rooms not yet joined are skipped without counting. With a joined, a pending and another
    // joined room, index 1 drops to 0 at the first, passes the second and stops at the third.
    if (!room.joined || roomIndex-- > 0) continue;
    const int size = std::min(static_cast<int>(room.name.size()), length);
    std::memcpy(buffer, room.name.data(), static_cast<std::size_t>(size));
    // The name has no terminator; the caller goes by the returned length, and 0 means no such
    // room.
    return size;
  }
  return 0;
}

int NimbraVoice_OpenMic() {
  if (!library.initialised) return kNeedInit;
  if (library.mode != kRealTime) return kRealTimeStateError;
  if (library.micOpen) return kSuccess;
  const MicrophoneStart start = Microphone::Start(voice_wire::kSampleRate);
  if (start != MicrophoneStart::Started) return kRecordingError;
  library.micOpen = true;
  // Drops the part frame of an earlier opening, which would otherwise run straight into the new
  // speech.
  library.unsent.clear();
  return kSuccess;
}

int NimbraVoice_CloseMic() {
  if (!library.initialised) return kNeedInit;
  // Stops only a microphone opened for the rooms; otherwise this call would cut off a recording in
  // progress.
  if (library.micOpen) Microphone::Stop();
  library.micOpen = false;
  return kSuccess;
}

int NimbraVoice_OpenSpeaker() {
  if (!library.initialised) return kNeedInit;
  library.speakerOpen = true;
  return kSuccess;
}

int NimbraVoice_CloseSpeaker() {
  if (!library.initialised) return kNeedInit;
  library.speakerOpen = false;
  for (Room& room : library.rooms) {
    // Hear makes a new stream when the member next speaks with the speaker open.
    for (auto& [id, member] : room.members) member.stream.reset();
  }
  return kSuccess;
}

int NimbraVoice_EnableRoomMicrophone(const char* roomName, int enable) {
  if (!library.initialised) return kNeedInit;
  const auto room = std::ranges::find(library.rooms, Text(roomName), &Room::name);
  if (room == library.rooms.end()) return kNotInThatRoom;
  room->microphone = enable != 0;
  return kSuccess;
}

int NimbraVoice_EnableRoomSpeaker(const char* roomName, int enable) {
  if (!library.initialised) return kNeedInit;
  const auto room = std::ranges::find(library.rooms, Text(roomName), &Room::name);
  if (room == library.rooms.end()) return kNotInThatRoom;
  room->speaker = enable != 0;
  if (!room->speaker) {
    // Silences only this room; the same member's stream in another room is kept apart.
    for (auto& [id, member] : room->members) member.stream.reset();
  }
  return kSuccess;
}

int NimbraVoice_EnableMultiRoom(int enable) {
  if (!library.initialised) return kNeedInit;
  library.multiRoom = enable != 0;
  return kSuccess;
}

int NimbraVoice_UpdateCoordinate(const char* /*roomName*/, std::int64_t, std::int64_t, std::int64_t,
                                 std::int64_t) {
  return Unless(!library.initialised, kNeedInit);
}

int NimbraVoice_ApplyMessageKey(int msTimeout) { return RequestKey(msTimeout); }

int NimbraVoice_SetMaxMessageLength(int msTime) {
  if (!library.initialised) return kNeedInit;
  if (msTime <= 0 || msTime > kLongestMessageMs) return kInvalidParameter;
  // Also holds for a recording in progress, as TakeRecording reads the limit each time.
  library.maxMessageMs = msTime;
  return kSuccess;
}

int NimbraVoice_StartRecording(const char* filePath, int /*bOptimized*/) {
  if (!library.initialised) return kNeedInit;
  // Leaving kRealTime closes the rooms' microphone, so in these modes it is free for the
  // recording.
  if (library.mode != kMessages && library.mode != kTranslation) return kModeError;
  if (!filePath || !*filePath) return kPathError;
  if (library.recording) return kRecordingError;
  if (Microphone::Start(kRecordingRate) != MicrophoneStart::Started) return kRecordingError;
  library.recording = true;
  library.recordPath = filePath;
  library.recorded.clear();
  return kSuccess;
}

int NimbraVoice_StopRecording() {
  if (!library.initialised) return kNeedInit;
  if (!library.recording) return kRecordingError;
  // Makes the frame's work run even if a poll already did it in this frame. Without this the
  // samples since that poll would be lost when the microphone stops.
  library.lastFrame = -1;
  library.DoFrameWork();
  // Cleared only after the work above, because TakeRecording does nothing without it.
  library.recording = false;
  Microphone::Stop();
  const bool written = Guarded([] {
    // The samples are taken out before the write, so a failed write still ends the recording and
    // they can't be saved by a second call.
    WriteFileAtomically(library.recordPath, MakeWave(std::exchange(library.recorded, {})));
  });
  return Unless(!written, kCannotOpenFile);
}

int NimbraVoice_UploadRecordedFile(const char* filePath, int msTimeout, int /*bPermanent*/) {
  if (!library.initialised) return kNeedInit;
  const std::string path = Text(filePath);
  if (path.empty()) return kPathError;
  const std::optional<Bytes> file = ReadFile(path);
  // A file that can't be read and one that is no wave file get the same code.
  const std::optional<WaveFacts> facts = file ? ReadWaveHeader(*file) : std::nullopt;
  if (!facts) return kCannotOpenFile;
  if (library.GetKey().empty()) return kNeedKey;
  // A recording without any samples is refused here, before a request is made.
  if (facts->seconds <= 0) return kUploadError;
  TransferOptions options{.url = library.ServiceUrl("upload"), .method = "POST", .body = *file};
  options.headers = library.Credentials();
  options.headers.emplace_back("Content-Type", "audio/wav");
  library.Ask(std::move(options), msTimeout, [path](const TransferResult& result) {
    const std::string id(AsText(result.body));
    const bool done = result.IsSuccess() && voice_wire::IsFileId(id);
    return PendingNotice{.what = kUploaded,
                         .intArg1 = done ? kUploadDone : kUploadFailed,
                         .text = path,
                         .custom = done ? id : ""};
  });
  return kSuccess;
}

int NimbraVoice_DownloadRecordedFile(const char* fileID, const char* downloadFilePath,
                                     int msTimeout, int /*bPermanent*/) {
  if (!library.initialised) return kNeedInit;
  const std::string id = Text(fileID);
  const std::string path = Text(downloadFilePath);
  if (path.empty()) return kPathError;
  if (!voice_wire::IsFileId(id)) return kInvalidParameter;
  if (library.GetKey().empty()) return kNeedKey;
  TransferOptions options{.url = library.ServiceUrl("file/" + id), .file = path};
  options.headers = library.Credentials();
  // 4,194,304 bytes, or 4 MiB.
  options.maxBytes = 4 << 20;
  library.Ask(std::move(options), msTimeout, [id, path](const TransferResult& result) {
    // Carries both path and id, so that the caller can match the notice to its request.
    return PendingNotice{.what = kDownloaded,
                         .intArg1 = result.IsSuccess() ? kDownloadDone : kDownloadFailed,
                         .text = path,
                         .custom = id};
  });
  return kSuccess;
}

int NimbraVoice_PlayRecordedFile(const char* downloadFilePath) {
  if (!library.initialised) return kNeedInit;
  const std::string path = Text(downloadFilePath);
  if (path.empty()) return kPathError;
  const std::optional<Bytes> file = ReadFile(path);
  const std::optional<Sound> sound = file ? Sound::DecodeOrWarn(*file, path) : std::nullopt;
  if (!sound || sound->samples.empty()) return kCannotOpenFile;
  // A file that is still playing gives way at once and gets no kPlayed notice.
  library.playback.reset();
  library.playback.emplace(std::make_shared<SoundBuffer>(*sound), Voice::Settings{});
  library.playbackPath = path;
  return kSuccess;
}

int NimbraVoice_StopPlayFile() {
  if (!library.initialised) return kNeedInit;
  library.playback.reset();
  library.playbackPath.clear();
  return kSuccess;
}

int NimbraVoice_SpeechToText(const char* fileID, int language, int msTimeout) {
  return RequestSpeech(fileID, language, msTimeout);
}

int NimbraVoice_ForbidMemberVoice(int member, int bEnable, const char* /*roomName*/) {
  if (!library.initialised) return kNeedInit;
  // Removed first, so that a number stands in the list at most once however often it is forbidden.
  // The room isn't looked at, so the ban holds in all of them.
  std::erase(library.forbidden, member);
  if (bEnable) library.forbidden.push_back(member);
  return kSuccess;
}

int NimbraVoice_EnableLog(int enable) {
  library.stored["log"] = std::to_string(enable);
  return Unless(!library.initialised, kNeedInit);
}

int NimbraVoice_GetMicLevel(int /*bFadeout*/) {
  if (!library.initialised) return 0;
  // Ten times as sensitive as a plain percentage: a level of 0.05 reads 50, and from 0.1 on it
  // reads 100.
  return static_cast<int>(std::lround(std::min(library.micLevel * 100 * 10, 100.0)));
}

int NimbraVoice_IsSpeaking() { return library.micLevel > kSpeakingLevel ? 1 : 0; }

int NimbraVoice_GetSpeakerLevel() {
  if (!library.initialised) return 0;
  return library.speakerOpen ? library.speakerVolume : 0;
}

int NimbraVoice_SetSpeakerVolume(int vol) {
  if (!library.initialised) return kNeedInit;
  library.speakerVolume = std::clamp(vol, 0, kFullSpeakerVolume);
  return kSuccess;
}

int NimbraVoice_TestMic() {
  if (!library.initialised) return kNeedInit;
  // Recording is taken to be impossible only in a headless run that was given no microphone file.
  return Unless(
      Application::GetOptions().microphoneFile.empty() && Application::GetOptions().headless,
      kRecordingError);
}

int NimbraVoice_GetFileParam(const char* filePath, int* bytes, float* seconds) {
  if (!bytes || !seconds) return 4097;
  const std::optional<Bytes> file = ReadFile(Text(filePath));
  const std::optional<WaveFacts> facts = file ? ReadWaveHeader(*file) : std::nullopt;
  // On failure neither output is written.
  if (!facts) return kCannotOpenFile;
  *bytes = static_cast<int>(facts->bytes);
  *seconds = facts->seconds;
  return kSuccess;
}

int NimbraVoice_invoke(unsigned nCmd, int nParam1, int /*nParam2*/, unsigned* /*pOutput*/) {
  if (!library.initialised) return kNeedInit;
  if (nCmd == kSetMaxMessageCommand) return NimbraVoice_SetMaxMessageLength(nParam1);
  return kInvalidParameter;
}

int NimbraVoice_JoinTeamRoom_Token(const char* roomName, const char* /*token*/, int /*timestamp*/,
                                   int msTimeout) {
  return Join(roomName, msTimeout);
}

int NimbraVoice_JoinNationalRoom_Token(const char* roomName, int /*role*/, const char* /*token*/,
                                       int /*timestamp*/, int msTimeout) {
  return Join(roomName, msTimeout);
}

int NimbraVoice_ApplyMessageKey_Token(const char* /*token*/, int /*timestamp*/, int msTimeout) {
  return RequestKey(msTimeout);
}

int NimbraVoice_SpeechToText_Token(const char* fileID, const char* /*token*/, int /*timestamp*/,
                                   int msTimeout, int language) {
  // Here the timeout comes before the language, the other way round than in RequestSpeech.
  return RequestSpeech(fileID, language, msTimeout);
}

namespace {
// Settings without any effect on sound all end up here; of these, only the music state is read
// back.
int Store(const char* name, const std::string& value) {
  if (!library.initialised) return kNeedInit;
  library.stored[name] = value;
  return kSuccess;
}
}  // namespace

int NimbraVoice_EnableSpeakerOn(int bEnable) { return Store("speakerOn", std::to_string(bEnable)); }
int NimbraVoice_SetMicVol(int vol) { return Store("micVolume", std::to_string(vol)); }
int NimbraVoice_SetVoiceEffects(int effects) { return Store("effects", std::to_string(effects)); }
int NimbraVoice_EnableReverb(int bEnable) { return Store("reverb", std::to_string(bEnable)); }
int NimbraVoice_SetReverbMode(int mode) { return Store("reverbMode", std::to_string(mode)); }
int NimbraVoice_GetVoiceIdentify() { return Unless(!library.initialised, kNeedInit); }
int NimbraVoice_SetBGMPath(const char* path) { return Store("music", Text(path)); }
int NimbraVoice_StartBGMPlay() { return Store("musicState", "1"); }
int NimbraVoice_StopBGMPlay() { return Store("musicState", "0"); }
int NimbraVoice_PauseBGMPlay() { return Store("musicState", "2"); }
int NimbraVoice_ResumeBGMPlay() { return Store("musicState", "1"); }
int NimbraVoice_SetBGMVol(int vol) { return Store("musicVolume", std::to_string(vol)); }
int NimbraVoice_GetBGMPlayState() {
  if (!library.initialised) return kNeedInit;
  // Before any music call the entry is missing and reads as empty text, which atoi turns into 0,
  // the same as stopped.
  return std::atoi(library.stored["musicState"].c_str());
}
int NimbraVoice_EnableNativeBGMPlay(int bEnable) {
  return Store("nativeMusic", std::to_string(bEnable));
}
int NimbraVoice_SetBitRate(int bitrate) { return Store("bitRate", std::to_string(bitrate)); }
int NimbraVoice_GetHwState() { return Unless(!library.initialised, kNeedInit); }
int NimbraVoice_SetDataFree(int enable) { return Store("dataFree", std::to_string(enable)); }
int NimbraVoice_GetAudioDeviceConnectionState() { return 0; }

}  // extern "C"

namespace nimbra_voice_standin {

void Reset() {
  // Comes first, so that the receiver can't put anything into the inbox after it was cleared.
  library.StopReceiving();
  // Has to look at both flags before they are cleared below.
  if (library.recording || library.micOpen) Microphone::Stop();
  {
    const std::lock_guard lock(library.mutex);
    library.notices.clear();
    library.inbox.clear();
    library.verbatim.clear();
    library.key.clear();
    // Raised under the same lock that clears the notices, so no notice of an earlier request can
    // slip in between.
    ++library.generation;
  }
  // The instance stays created; only app info and Init are needed again.
  library.hasAppInfo = library.initialised = false;
  library.origin.clear();
  library.mode = kTranslation;
  library.maxMessageMs = kDefaultMaxMessageMs;
  library.recording = false;
  library.recorded.clear();
  library.playback.reset();
  library.rooms.clear();
  library.paced.reset();
  library.multiRoom = library.micOpen = library.speakerOpen = false;
  library.speakerVolume = kFullSpeakerVolume;
  library.forbidden.clear();
  library.unsent.clear();
  library.lastSpeaking.clear();
  library.lastFrame = -1;
  library.stored.clear();
}

std::size_t TakeArrivals() {
  const std::lock_guard lock(library.mutex);
  // What is counted here is also removed, so these datagrams never reach Handle.
  return std::exchange(library.inbox, {}).size();
}

void PostVerbatim(std::string record) {
  const std::lock_guard lock(library.mutex);
  library.verbatim.push_back(std::move(record));
}

JavaClass GetJavaEngine() {
  if (!JavaClass::Exists(kJavaEngine)) {
    // The Java side starts with the application and the activity that runs it.
    const auto start = [](const JavaArguments& arguments) -> JavaValue {
      const bool given = arguments.GetCount() == 2 && !arguments.IsNull(0) && !arguments.IsNull(1);
      Require(given, "The voice engine starts with an application and an activity");
      arguments.Get<JavaObject>(0);
      arguments.Get<JavaObject>(1);
      return {};
    };
    // Noting writes before it runs `start`, so an init with wrong arguments stands in the journal
    // as well.
    JavaClass::Define(
        kJavaEngine,
        {{"getInstance",
          [](const JavaArguments&) -> JavaValue { return JavaClass(kJavaEngine).New(); }},
         {"init", Journals::Noting("nimbra", "init", start)}});
  }
  return JavaClass(kJavaEngine);
}

}  // namespace nimbra_voice_standin
