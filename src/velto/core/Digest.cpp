/*
 * Wraps zlib and OpenSSL for checksums and Base64, and adds the checks on size and padding that
 * the calls need.
 */
#include "velto/core/Digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <limits>

#include "velto/core/Error.h"
#include "velto/core/Files.h"

namespace velto {
namespace {

// OpenSSL counts the encoded form in an int.
constexpr std::size_t kMaxBase64Input = std::numeric_limits<int>::max() / 2;
constexpr std::size_t kMd5Size = 16;

}  // namespace

// Pieces chain: the result for "ab", passed along with "c", equals that for "abc".
std::uint32_t Crc32(ByteView data, std::uint32_t previous) {
  // zlib takes a null pointer as a request to start over.
  if (data.empty()) return previous;
  return static_cast<std::uint32_t>(crc32_z(previous, data.data(), data.size()));
}

std::uint32_t Crc32OfFile(const std::string& path) {
  // Zero is the start value, and so also the result for an empty file.
  std::uint32_t crc = 0;
  StreamFile(path, [&crc](ByteView piece) { crc = Crc32(piece, crc); });
  return crc;
}

std::string Md5Hex(ByteView data) {
  std::uint8_t digest[kMd5Size];
  Require(EVP_Digest(data.data(), data.size(), digest, nullptr, EVP_md5(), nullptr),
          "MD5 is not available on this system");
  std::string text;
  for (const std::uint8_t byte : digest) text += Format("{0:x2}", byte);
  return text;
}

std::string ToBase64(ByteView data) {
  // The cast to int below relies on this limit. Encoding grows data by a third, so half the int
  // range leaves room for the result.
  Require(data.size() <= kMaxBase64Input, "{0} bytes are too many for Base64", data.size());
  // Four bytes make two groups, so 8 characters, plus one for the zero that OpenSSL appends. The
  // resize then drops that zero.
  Bytes text((data.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
  return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0 || digits.size() > kMaxBase64Input) return std::nullopt;

  // OpenSSL reads "=" as a zero digit wherever it stands, so the padding is checked here.
  const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // "Zg==" passes with its first "=" at 2 = 4 - 2. "Z=g=" fails, since 1 < 3. Without any "=",
  // find gives npos, which is never smaller.
  if (digits.find('=') < digits.size() - padding) return std::nullopt;

  Bytes data(digits.size() / 4 * 3);
  const int size =
      EVP_DecodeBlock(data.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
  // A bad character gives -1. Padding still counts as bytes here: "Zg==" decodes to 3, of which
  // the last 2 are cut.
  if (size != std::ssize(data)) return std::nullopt;
  data.resize(data.size() - padding);
  return data;
}

}  // namespace velto
