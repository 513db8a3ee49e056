#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scripting/core/DateTime.h"
#include "velto/core/Bytes.h"
#include "velto/core/Callback.h"

namespace velto {
class Texture2D;
}

// Small services that scripts and several subsystems share. Main thread only, but for iclock.
class GUtility {
 public:
  static void Describe(velto::Class<GUtility>& c);

  // FNV-1a over the UTF-16 units, without the sign bit.
  static int HashString(std::string_view text);
  static std::string Md5Sum(std::string_view text);
  static std::string Md5Sum(velto::ByteView bytes);
  // Every character beyond ASCII counts as "?".
  static std::uint32_t CrcHash(std::string_view text);
  static std::uint32_t CrcHash(velto::ByteView bytes);
  // Throws velto::FileError when the file cannot be read.
  static std::uint32_t ComputeFileChecksum(const std::string& path);
  // The payload in URL-safe Base64, followed by 16 digits of a digest of that and the key.
  static std::string EncodeXY(std::string_view payload, std::string_view key);

  // The low 32 bits of the milliseconds since 1970.
  static std::uint32_t iclock();
  static DateTime TimeStampToDateTime(std::int64_t seconds) { return DateTime(seconds); }
  static std::int64_t DateTimeToTimeStamp(const DateTime& time) { return time.GetUnixSeconds(); }
  static std::int64_t ServerTime();
  static DateTime ServerDateTime() { return DateTime(ServerTime()); }
  static void SyncTimeFromServer(std::int64_t serverSeconds);
  // The local midnights between the two.
  static int GetNaturalDaysCount(const DateTime& start, const DateTime& end);
  static int GetHoursCount(const DateTime& start, const DateTime& end);

  static std::string NoCacheUrl(std::string_view url);
  static void CreateDirectory(const std::string& path);
  // Entries whose names lead out of the folder are skipped. Files written before an error stay.
  static void UnZipFile(velto::Bytes archive, const std::string& outputPath);
  // Makes an archive of one entry, and gives its length.
  static int CompressBytes(const std::string& entryName, const velto::Bytes& data,
                           velto::Bytes& archive);

  // Display widths: 1 for an ASCII character, 2 for every other UTF-16 unit.
  static int GetStringLength(std::string_view text);
  static std::string GetStringCut(std::string_view text, int width);
  static std::string EncodeNonAsciiCharacters(std::string_view text);
  // Also doubles every "%": scripts hand the result to functions that take a pattern.
  static std::string FilterEmojiString(std::string_view text);
  static bool StringHasEmoji(std::string_view text);

  // Whether a graphic of "UI/Canvas" is at this screen point. When the front-most one has
  // "Template" in its name, none is.
  static bool RayCastUI(float x, float y);
  // Hands the screen's picture over at the end of this frame, and gives GetVersionInfo's text.
  static std::string ScreenShoot(velto::Callback<void(velto::Texture2D&)> callback);
  // The version service's last reply. Raises an Error while there is none. The updater, which
  // holds it, defines this (src/resources/updater/Updater.cpp).
  static std::string GetVersionInfo();
  static bool IsLowMemoryDevice();

  // Seconds from the local clock to the server's.
  static inline int serverTimeOffset = 0;
};
