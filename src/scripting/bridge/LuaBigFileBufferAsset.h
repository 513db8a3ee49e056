#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "velto/assets/Asset.h"

// The packed script store: every chunk that was shipped with the package, in one block of bytes.
//
// Its file is "DLUA", the holder, the number of chunks, each chunk's name, offset and length, and
// then the block. Numbers have four bytes, the lowest first; a text follows its length.
class LuaBigFileBufferAsset : public velto::DataAsset {
 public:
  static constexpr std::string_view kExtension = ".luastore";

  struct FileSign {
    std::string FileName;
    std::uint32_t Offset = 0;
    std::int32_t Length = 0;
  };

  // The asset name of a module's chunk: "files/" and the MD5 of, say, "jit/ui+login".
  static std::string NameOfChunk(std::string_view platformFolder, std::string_view moduleName);

  // Raises an Error for a damaged file.
  static velto::Ref<LuaBigFileBufferAsset> Decode(velto::ByteView file);
  velto::Bytes Encode() const;

  void Add(std::string name, velto::ByteView chunk);
  // A copy of the first chunk of this name. A missing one and a bad range are logged.
  std::optional<velto::Bytes> GetChunk(const std::string& name) const;

  const std::vector<FileSign>& FileSigns() const { return _fileSigns; }
  const velto::Bytes& BigBytes() const { return _bytes; }
  const std::string& Holder() const { return _holder; }

 private:
  void List(FileSign sign);

  std::string _holder;
  std::vector<FileSign> _fileSigns;
  velto::Bytes _bytes;
  std::unordered_map<std::string, std::size_t> places_;
};
