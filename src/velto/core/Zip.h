// Zip archives. Each object is for one thread at a time, and every failure throws velto::Error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Bytes.h"

struct zip;
struct zip_file;

namespace velto {

// What the archive claims. Check a name with StaysInsideFolder before making a path of it.
struct ZipEntry {
  std::string name;
  std::uint64_t size = 0;
  std::uint64_t index = 0;
  bool isStored = false;  // kept as it is, not compressed

  bool IsFile() const { return !name.ends_with('/'); }
};

class ZipReader {
 public:
  class EntryStream;

  static ZipReader Open(const std::string& path);
  static ZipReader FromMemory(Bytes archive);

  // An archive that is an entry of this one, read in place. It must not outlive this one.
  ZipReader OpenInner(const ZipEntry& entry) const;

  // In the archive's own order.
  const std::vector<ZipEntry>& GetEntries() const { return entries_; }
  // Null when no entry has exactly this name.
  const ZipEntry* Find(const std::string& name) const;

  // Both fail for an entry that unpacks to more than `limit` bytes or whose checksum is wrong.
  // By then a sink may have had some of it. What a sink throws passes through.
  Bytes Read(const ZipEntry& entry, std::uint64_t limit) const;
  void Stream(const ZipEntry& entry, std::uint64_t limit,
              const std::function<void(ByteView)>& sink) const;

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };

  ZipReader(zip* archive, Bytes memory);

  Bytes memory_;
  std::unique_ptr<zip, Closer> archive_;
  std::vector<ZipEntry> entries_;
};

// One entry, unpacked a piece at a time, so that a caller can spread the work over frames. It must
// not outlive its archive.
class ZipReader::EntryStream {
 public:
  // Fails for an entry that claims more than `limit` bytes.
  EntryStream(const ZipReader& archive, const ZipEntry& entry, std::uint64_t limit);

  // Empty at the end. Fails for an entry that unpacks to more than it claims, or whose checksum is
  // wrong; the read that finds the end compares the checksum.
  ByteView Next();

 private:
  ZipEntry entry_;
  std::unique_ptr<zip_file, int (*)(zip_file*)> file_;
  Bytes piece_;
  std::uint64_t total_ = 0;
};

enum class ZipMethod { Stored, Deflated };

// The same entries always give the same bytes: each is dated 1980-01-01 00:00:00.
class ZipWriter {
 public:
  // A name longer than the archive can hold is a failure here.
  void Add(std::string name, Bytes content, ZipMethod method = ZipMethod::Deflated);
  // The file is read when the archive is made.
  void AddFile(std::string name, std::string path, ZipMethod method = ZipMethod::Deflated);

  // Two entries with one name are a failure.
  Bytes ToBytes() const;
  void WriteTo(const std::string& path) const;

 private:
  struct Item {
    std::string name;
    ZipMethod method;
    Bytes content;
    std::string path;  // Empty when the content is in memory.
  };

  static void RequireStorableName(std::string_view name);
  static void AddTo(zip* archive, const Item& item);

  std::vector<Item> items_;
};

}  // namespace velto
