#include "scripting/core/GUtility.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "scripting/core/Coroutines.h"
#include "velto/core/Class.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/core/Zip.h"
#include "velto/device/Screen.h"
#include "velto/device/SystemInfo.h"
#include "velto/graphics/Texture2D.h"
#include "velto/ui/GraphicRaycaster.h"

using namespace velto;

namespace {

constexpr std::uint32_t kFnvOffsetBasis = 2166136261;
constexpr std::uint32_t kFnvPrime = 16777619;
constexpr std::size_t kSignatureStart = 8;
constexpr std::size_t kSignatureLength = 16;
constexpr int kNarrowestCut = 2;
constexpr int kSecondsPerHour = 3600;
constexpr int kLowMemoryMegabytes = 1100;

bool IsAscii(char32_t character) { return character < 0x80; }
bool NeedsSurrogates(char32_t character) { return character > 0xFFFF; }

int WidthOf(char32_t character) {
  if (IsAscii(character)) return 1;
  return NeedsSurrogates(character) ? 4 : 2;
}

void Extract(const ZipReader& archive, const ZipEntry& entry, const std::string& path) {
  if (!entry.IsFile()) return MakeFolders(path);
  AtomicFile file(path);
  archive.Stream(entry, entry.size, [&file](ByteView piece) { file.Write(piece); });
  file.Commit();
}

Task CaptureScreen(Callback<void(Texture2D&)> callback) {
  co_await EndOfFrame();
  const Ref<Texture2D> picture =
      Make<Texture2D>(Screen::GetWidth(), Screen::GetHeight(), TextureFormat::RGB24, false);
  const Vector2 size = Screen::GetSize();
  picture->ReadPixels({0, 0, size.x, size.y}, 0, 0);
  picture->Apply();
  callback(*picture);
}

// The forms below are for scripts, which may pass nil.
using MaybeText = std::optional<std::string>;

int GetLengthOrZero(MaybeText text) { return text ? GUtility::GetStringLength(*text) : 0; }

MaybeText GetCutOrNil(MaybeText text, int width) {
  return text ? GUtility::GetStringCut(*text, width) : text;
}

}  // namespace

void GUtility::Describe(Class<GUtility>& c) {
  c.StaticMethod("HashString(text)", &HashString)
      .StaticMethod("Md5Sum(text)", [](std::string_view text) { return Md5Sum(text); })
      .StaticMethod("CrcHash(text)", [](std::string_view text) { return CrcHash(text); })
      .Doc("Every character beyond ASCII counts as \"?\".")
      .StaticMethod("CrcHash(bytes)", [](const Bytes& bytes) { return CrcHash(bytes); })
      .StaticMethod("ComputeFileChecksum(path)", &ComputeFileChecksum)
      .StaticMethod("EncodeXY(payload, key)", &EncodeXY)
      .StaticMethod("iclock", &iclock)
      .StaticMethod("TimeStampToDateTime(seconds)", &TimeStampToDateTime)
      .StaticMethod("DateTimeToTimeStamp(time)", &DateTimeToTimeStamp)
      .StaticProperty("ServerTime", &ServerTime)
      .StaticProperty("ServerDateTime", &ServerDateTime)
      .StaticField("serverTimeOffset", &serverTimeOffset)
      .StaticMethod("SyncTimeFromServer(seconds)", &SyncTimeFromServer)
      .StaticMethod("GetNaturalDaysCount(from, to)", &GetNaturalDaysCount)
      .StaticMethod("GetHoursCount(from, to)", &GetHoursCount)
      .StaticMethod("NoCacheUrl(url)", &NoCacheUrl)
      .StaticMethod("CreateDirectory(path)", &CreateDirectory)
      .StaticMethod("UnZipFile(archive, folder)", &UnZipFile)
      .StaticMethod("CompressZip(entryName, data)", &CompressBytes)
      .Doc("Gives the archive's length and the archive; for nil data, only 0.")
      .StaticMethod("CompressZip(entryName, data)", [](std::string_view, MaybeText) { return 0; })
      .StaticMethod("GetStringLength(text)", &GetLengthOrZero)
      .StaticMethod("GetStringCut(text, width)", &GetCutOrNil)
      .StaticMethod("EncodeNonAsciiCharacters(text)", &EncodeNonAsciiCharacters)
      .StaticMethod("FilterEmojiString(text)", &FilterEmojiString)
      .Doc("Also doubles every \"%\".")
      .StaticMethod("StringHasEmoji(text)", &StringHasEmoji)
      .StaticMethod("RayCastUI(x, y)", &RayCastUI)
      .StaticMethod("ScreenShoot(callback)", &ScreenShoot)
      .Doc("The callback gets the screen's picture at the end of the frame.")
      .StaticMethod("GetVersionInfo", &GetVersionInfo);
}

int GUtility::HashString(std::string_view text) {
  std::uint32_t hash = kFnvOffsetBasis;
  for (char16_t unit : ToUtf16(text)) hash = (hash ^ unit) * kFnvPrime;
  return static_cast<int>(hash & 0x7FFFFFFF);
}

std::string GUtility::Md5Sum(std::string_view text) { return Md5Hex(AsBytes(text)); }
std::string GUtility::Md5Sum(ByteView bytes) { return Md5Hex(bytes); }

std::uint32_t GUtility::CrcHash(std::string_view text) {
  Bytes ascii;
  for (char32_t character : ToCodePoints(text)) {
    ascii.push_back(IsAscii(character) ? static_cast<std::uint8_t>(character) : '?');
  }
  return Crc32(ascii);
}

std::uint32_t GUtility::CrcHash(ByteView bytes) { return Crc32(bytes); }
std::uint32_t GUtility::ComputeFileChecksum(const std::string& path) { return Crc32OfFile(path); }

std::string GUtility::EncodeXY(std::string_view payload, std::string_view key) {
  std::string encoded = ToBase64(AsBytes(payload));
  std::replace(encoded.begin(), encoded.end(), '+', '-');
  std::replace(encoded.begin(), encoded.end(), '/', '_');
  std::erase(encoded, '=');
  return encoded + Md5Sum(encoded + std::string(key)).substr(kSignatureStart, kSignatureLength);
}

std::uint32_t GUtility::iclock() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::round<std::chrono::milliseconds>(sinceEpoch).count());
}

std::int64_t GUtility::ServerTime() { return DateTime::Now().GetUnixSeconds() + serverTimeOffset; }

void GUtility::SyncTimeFromServer(std::int64_t serverSeconds) {
  const std::int64_t offset =
      DateTime(serverSeconds).GetUnixSeconds() - DateTime::Now().GetUnixSeconds();
  Require(std::in_range<int>(offset), "the server time {0} is too far from now", serverSeconds);
  serverTimeOffset = static_cast<int>(offset);
}

int GUtility::GetNaturalDaysCount(const DateTime& start, const DateTime& end) {
  return end.GetDayNumber() - start.GetDayNumber();
}

int GUtility::GetHoursCount(const DateTime& start, const DateTime& end) {
  return static_cast<int>((end.GetUnixSeconds() - start.GetUnixSeconds()) / kSecondsPerHour);
}

std::string GUtility::NoCacheUrl(std::string_view url) {
  return Format("{0}?r={1}", url, ServerTime());
}

void GUtility::CreateDirectory(const std::string& path) { MakeFolders(path); }

void GUtility::UnZipFile(Bytes archive, const std::string& outputPath) {
  Require(!outputPath.empty(), "the output path is empty");
  MakeFolders(outputPath);
  const ZipReader reader = ZipReader::FromMemory(std::move(archive));
  for (const ZipEntry& entry : reader.GetEntries()) {
    if (StaysInsideFolder(entry.name)) Extract(reader, entry, JoinPath(outputPath, entry.name));
  }
}

int GUtility::CompressBytes(const std::string& entryName, const Bytes& data, Bytes& archive) {
  ZipWriter writer;
  writer.Add(entryName, data);
  archive = writer.ToBytes();
  return static_cast<int>(archive.size());
}

int GUtility::GetStringLength(std::string_view text) {
  std::size_t width = 0;
  while (!text.empty()) width += WidthOf(TakeCodePoint(text));
  return static_cast<int>(width);
}

std::string GUtility::GetStringCut(std::string_view text, int width) {
  int room = std::max(width, kNarrowestCut);
  std::size_t length = 0;
  for (std::string_view rest = text; !rest.empty(); length = text.size() - rest.size()) {
    room -= WidthOf(TakeCodePoint(rest));
    if (room < 0) break;
  }
  return std::string(text.substr(0, length));
}

std::string GUtility::EncodeNonAsciiCharacters(std::string_view text) {
  std::string encoded;
  for (char16_t unit : ToUtf16(text)) {
    if (IsAscii(unit)) {
      encoded += static_cast<char>(unit);
    } else {
      encoded += Format("\\u{0:x4}", int{unit});
    }
  }
  return encoded;
}

std::string GUtility::FilterEmojiString(std::string_view text) {
  std::u32string characters = ToCodePoints(text);
  std::erase_if(characters, NeedsSurrogates);
  return Replace(FromCodePoints(characters), "%", "%%");
}

bool GUtility::StringHasEmoji(std::string_view text) {
  const std::u32string characters = ToCodePoints(text);
  return std::any_of(characters.begin(), characters.end(), NeedsSurrogates);
}

bool GUtility::RayCastUI(float x, float y) {
  const SceneObject* canvas = SceneObject::Find("UI/Canvas");
  const auto* raycaster = canvas ? canvas->GetComponent<ui::GraphicRaycaster>() : nullptr;
  Require(raycaster, "there is no UI/Canvas with a raycaster");
  const std::vector<ui::RaycastResult> hits = raycaster->Raycast({x, y});
  return !hits.empty() && hits[0].sceneObject->GetName().find("Template") == std::string::npos;
}

std::string GUtility::ScreenShoot(Callback<void(Texture2D&)> callback) {
  Coroutines::Run(CaptureScreen(std::move(callback)));
  return GetVersionInfo();
}

bool GUtility::IsLowMemoryDevice() {
  return SystemInfo::GetSystemMemorySize() < kLowMemoryMegabytes;
}
