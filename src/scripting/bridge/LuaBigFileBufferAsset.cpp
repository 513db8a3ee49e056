/*
 * Packs script chunks into one block of bytes and finds them again by name. Add appends a chunk
 * and lists its place, Encode writes the listing and then the block, and Decode reads both back in
 * that order, each Take moving the view past what it read. places_ maps a name to its index in
 * _fileSigns, so both grow together in List. Decode accepts ranges unchecked; GetChunk tests them
 * at each lookup.
 */
#include "scripting/bridge/LuaBigFileBufferAsset.h"

#include "scripting/core/GLog.h"
#include "velto/core/Digest.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

constexpr std::string_view kMagic = "DLUA";
constexpr int kNumberSize = 4;

ByteView Take(ByteView& rest, std::size_t count) {
  Require(count <= rest.size(), "the script store is cut short");
  return std::exchange(rest, rest.subspan(count)).first(count);
}

std::uint32_t TakeNumber(ByteView& rest) {
  const ByteView bytes = Take(rest, kNumberSize);
  // The bytes 44, 1, 0, 0 give 44 + 1 * 256 = 300.
  std::uint32_t number = 0;
  for (int i = 0; i < kNumberSize; ++i) number |= std::uint32_t{bytes[i]} << (8 * i);
  return number;
}

std::string TakeText(ByteView& rest) { return std::string(AsText(Take(rest, TakeNumber(rest)))); }

void PutNumber(Bytes& file, std::size_t number) {
  for (int i = 0; i < kNumberSize; ++i)
    file.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

void PutText(Bytes& file, std::string_view text) {
  PutNumber(file, text.size());
  file.insert(file.end(), text.begin(), text.end());
}

}  // namespace

std::string LuaBigFileBufferAsset::NameOfChunk(std::string_view platformFolder,
                                               std::string_view moduleName) {
  // Both separators become a plus, so "ui.login" and "ui/login" name the same chunk.
  const std::string flat = Replace(Replace(moduleName, ".", "+"), "/", "+");
  return "files/" + Md5Hex(AsBytes(Format("{0}/{1}", platformFolder, flat)));
}

Ref<LuaBigFileBufferAsset> LuaBigFileBufferAsset::Decode(ByteView file) {
  Require(AsText(Take(file, kMagic.size())) == kMagic, "it is no script store");
  Ref<LuaBigFileBufferAsset> store = Make<LuaBigFileBufferAsset>();
  store->_holder = TakeText(file);
  for (std::uint32_t left = TakeNumber(file); left > 0; --left) {
    store->List({TakeText(file), TakeNumber(file), static_cast<std::int32_t>(TakeNumber(file))});
  }
  // What follows the listing is the block, so offsets count from here and not from the start of
  // the file.
  store->_bytes.assign(file.begin(), file.end());
  return store;
}

Bytes LuaBigFileBufferAsset::Encode() const {
  Bytes file = ToBytes(kMagic);
  PutText(file, _holder);
  PutNumber(file, _fileSigns.size());
  for (const FileSign& sign : _fileSigns) {
    PutText(file, sign.FileName);
    PutNumber(file, sign.Offset);
    PutNumber(file, sign.Length);
  }
  file.insert(file.end(), _bytes.begin(), _bytes.end());
  return file;
}

void LuaBigFileBufferAsset::Add(std::string name, ByteView chunk) {
  // Length is a signed 32-bit number. Checking before List leaves the store unchanged on failure.
  Require(_bytes.size() + chunk.size() <= INT32_MAX, "The scripts are too large for one store");
  List({std::move(name), static_cast<std::uint32_t>(_bytes.size()),
        static_cast<std::int32_t>(chunk.size())});
  _bytes.insert(_bytes.end(), chunk.begin(), chunk.end());
}

void LuaBigFileBufferAsset::List(FileSign sign) {
  // For a repeated name emplace keeps the earlier index, though the later chunk is still listed
  // and encoded.
  places_.emplace(sign.FileName, _fileSigns.size());
  _fileSigns.push_back(std::move(sign));
}

std::optional<Bytes> LuaBigFileBufferAsset::GetChunk(const std::string& name) const {
  const auto found = places_.find(name);
  if (found == places_.end()) {
    GLog::LogError("Highest alert!!!  CANNOT FIND LUA FILE :  {0}", name);
    return std::nullopt;
  }
  const FileSign& sign = _fileSigns[found->second];
  // The sum needs 64 bits: in 32 bits, offset 4294967295 plus length 1 would wrap to 0 and pass.
  if (sign.Length < 0 || std::uint64_t{sign.Offset} + sign.Length > _bytes.size()) {
    GLog::LogError("The script store places {0} outside itself", name);
    return std::nullopt;
  }
  const auto first = _bytes.begin() + sign.Offset;
  return Bytes(first, first + sign.Length);
}
