// Checksums and Base64. Pass text as AsBytes(text).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "velto/core/Bytes.h"

namespace velto {

// The CRC-32 of zip files. For data in pieces, pass the result so far as `previous`.
std::uint32_t Crc32(ByteView data, std::uint32_t previous = 0);

// Reads the file in pieces. Throws FileError when it cannot be read.
std::uint32_t Crc32OfFile(const std::string& path);

// 32 lower-case digits.
std::string Md5Hex(ByteView data);

// The standard alphabet, padded with "=". Decoding skips white space and refuses any other fault.
std::string ToBase64(ByteView data);
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace velto
