/*
 * Reads and writes zip archives through libzip. A reader opens a libzip source over a file, a
 * block of memory or an entry of another archive, lists the entries once in its constructor, and
 * unpacks them through EntryStream, which holds an entry to the size it claims. A writer only
 * collects items; ToBytes then builds the archive in memory, closes it and reads the bytes back.
 * Sources are reference counted, so the archive and the local handle each hold a share and either
 * may let go first.
 */
#include "velto/core/Zip.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "velto/core/Error.h"
#include "velto/core/Files.h"

namespace velto {
namespace {

constexpr std::uint64_t kPieceSize = 64 * 1024;
// An entry's claim about its size is believed only this far before the data has come.
constexpr std::uint64_t kMostToReserve = 16 * 1024 * 1024;
// A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below that,
// so month 1 and day 1 give 33.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;
// Unix file modes go in the upper 16 bits: a regular file that its owner may write and everyone
// may read.
constexpr zip_uint32_t kPlainFileAttributes = 0100644U << 16;
constexpr zip_uint32_t kDeflateLevel = 6;
constexpr std::size_t kEmptyArchiveSize = 22;
constexpr std::string_view kUnreadable = "Cannot unpack \"{0}\": {1}";
// An entry's name has a 16-bit length in the archive's headers.
constexpr std::size_t kLongestName = 0xFFFF;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// Owns libzip's error record for calls that have no archive to ask yet. Text() points into the
// record, so use it while this object lives.
class ZipFailure {
 public:
  ZipFailure() { zip_error_init(&error_); }
  ~ZipFailure() { zip_error_fini(&error_); }

  zip_error_t* Get() { return &error_; }
  const char* Text() { return zip_error_strerror(&error_); }

 private:
  zip_error_t error_;
};

// The archive takes a share of the source.
zip_t* OpenSource(const Source& source, int flags, ZipFailure& failure, std::string_view name) {
  zip_t* archive = source ? zip_open_from_source(source.get(), flags, failure.Get()) : nullptr;
  Require(archive, "Cannot open the zip archive {0}: {1}", name, failure.Text());
  // On success the archive has taken over the caller's reference, and the caller's handle will
  // still free one, so a second is added. After a failure the caller's is the only one, and it
  // frees the source.
  zip_source_keep(source.get());
  return archive;
}

// The archive must be closed by now, since closing is what puts the bytes into the source. They
// are fetched in one read, and a short count is a failure.
Bytes ReadBack(zip_source_t* source) {
  zip_stat_t status;
  Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0,
          "Cannot read the new zip archive back");
  Bytes bytes(status.size);
  const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  Require(count == std::ssize(bytes), "Cannot read the new zip archive back");
  return bytes;
}

// An entry as the data of another archive, which libzip reads in any order.
class InnerSource {
 public:
  InnerSource(zip_t* outer, const ZipEntry& entry)
      : outer_(outer), index_(entry.index), size_(entry.size) {
    zip_stat_t status;
    // An entry that cannot be examined counts as compressed, which only means the slower way of
    // seeking.
    isStored_ =
        zip_stat_index(outer, index_, 0, &status) == 0 && status.comp_method == ZIP_CM_STORE;
  }

  // libzip's callback. The object lives until libzip sends the free command, which deletes it, so
  // nothing else may delete it once a source has been made of it.
  static zip_int64_t Serve(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* source = static_cast<InnerSource*>(self);
    if (command != ZIP_SOURCE_FREE) return source->Run(command, data, length);
    delete source;
    return 0;
  }

 private:
  zip_int64_t Run(zip_source_cmd_t command, void* data, zip_uint64_t length) {
    switch (command) {
      case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_SEEKABLE;
      case ZIP_SOURCE_OPEN:
        return Rewind() ? 0 : Refuse();
      case ZIP_SOURCE_READ:
        return Read(data, length);
      case ZIP_SOURCE_SEEK:
        // A bad offset comes back as -1, which Seek refuses.
        return Seek(zip_source_seek_compute_offset(position_, size_, data, length, failure_.Get()));
      case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(position_);
      case ZIP_SOURCE_STAT:
        static_cast<zip_stat_t*>(data)->size = size_;
        static_cast<zip_stat_t*>(data)->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(failure_.Get(), data, length);
      // Closing ends up here too: the entry stays open until the next rewind or until the object
      // is deleted.
      default:
        return 0;
    }
  }

  zip_int64_t Refuse() {
    zip_error_set(failure_.Get(), ZIP_ER_READ, EIO);
    return -1;
  }

  // Opening the entry afresh is what returns to its start; the reset closes the earlier handle.
  bool Rewind() {
    position_ = 0;
    file_.reset(zip_fopen_index(outer_, index_, 0));
    return file_ != nullptr;
  }

  zip_int64_t Read(void* data, zip_uint64_t length) {
    const zip_int64_t count = file_ ? zip_fread(file_.get(), data, length) : -1;
    if (count < 0) return Refuse();
    position_ += count;
    return count;
  }

  zip_int64_t Seek(zip_int64_t offset) {
    if (offset < 0 || !file_) return Refuse();
    const auto target = static_cast<std::uint64_t>(offset);
    if (isStored_) {
      position_ = target;
      return zip_fseek(file_.get(), offset, SEEK_SET) == 0 ? 0 : Refuse();
    }
    // Deflated data can only be read from its start.
    if (target < position_ && !Rewind()) return Refuse();
    // Moves forward by unpacking and discarding. From 5000 to 12000 it reads 7000 bytes; from 5000
    // to 3000 it has rewound first and reads 3000. Data that ends before the target is a failure.
    for (char skipped[BUFSIZ]; position_ < target;) {
      if (Read(skipped, std::min(sizeof skipped, target - position_)) <= 0) return Refuse();
    }
    return 0;
  }

  zip_t* outer_;
  std::uint64_t index_;
  std::uint64_t size_;
  std::uint64_t position_ = 0;
  bool isStored_;
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file_{nullptr, zip_fclose};
  ZipFailure failure_;
};

// libzip writes nothing at all for an archive without entries.
Bytes EmptyArchive() {
  // The end record's signature, then zeros up to its full length, so that its entry counts, sizes
  // and offsets all read as zero.
  Bytes endRecord = ToBytes("PK\5\6");
  endRecord.resize(kEmptyArchiveSize);
  return endRecord;
}

}  // namespace

// Discarding closes the archive without writing anything.
void ZipReader::Closer::operator()(zip* archive) const { zip_discard(archive); }

ZipReader ZipReader::Open(const std::string& path) {
  Require(FileSize(path) > 0U, "Cannot open the zip archive {0}: it is missing or empty", path);
  ZipFailure failure;
  const Source source(zip_source_file_create(path.c_str(), 0, -1, failure.Get()), zip_source_free);
  return {OpenSource(source, ZIP_RDONLY, failure, path), {}};
}

ZipReader ZipReader::FromMemory(Bytes archive) {
  Require(!archive.empty(), "Cannot open the zip archive in memory: it is empty");
  ZipFailure failure;
  // The 0 leaves the buffer's ownership with us, so it must live as long as the archive does.
  const Source source(zip_source_buffer_create(archive.data(), archive.size(), 0, failure.Get()),
                      zip_source_free);
  // The braces are evaluated from left to right, so the archive is opened before the bytes move.
  // Moving them must keep their storage in place, as a vector does, because libzip goes on reading
  // from that address.
  return {OpenSource(source, ZIP_RDONLY, failure, "in memory"), std::move(archive)};
}

ZipReader ZipReader::OpenInner(const ZipEntry& entry) const {
  ZipFailure failure;
  auto inner = std::make_unique<InnerSource>(archive_.get(), entry);
  const Source source(zip_source_function_create(&InnerSource::Serve, inner.get(), failure.Get()),
                      zip_source_free);
  if (source) static_cast<void>(inner.release());  // The source frees it.
  return {OpenSource(source, ZIP_RDONLY, failure, entry.name), {}};
}

// The memory is declared before the archive and so is destroyed after it, as an archive that reads
// from it needs. The entries are pushed in index order, so an entry's index is also its place in
// the list; Find relies on that.
ZipReader::ZipReader(zip* archive, Bytes memory) : memory_(std::move(memory)), archive_(archive) {
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive, 0));
  for (std::uint64_t index = 0; index < count; ++index) {
    zip_stat_t status;
    if (zip_stat_index(archive, index, 0, &status) != 0) {
      Fail("Cannot list the zip archive: {0}", zip_strerror(archive));
    }
    const bool isStored =
        (status.valid & ZIP_STAT_COMP_METHOD) && status.comp_method == ZIP_CM_STORE;
    entries_.push_back({status.name, status.size, index, isStored});
  }
}

const ZipEntry* ZipReader::Find(const std::string& name) const {
  const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
  // The lookup sees a name only up to its first null character, so the whole name is compared
  // again: "a", a null and "b" must not find "a".
  return index >= 0 && entries_[index].name == name ? &entries_[index] : nullptr;
}

Bytes ZipReader::Read(const ZipEntry& entry, std::uint64_t limit) const {
  Bytes content;
  content.reserve(std::min({entry.size, limit, kMostToReserve}));
  Stream(entry, limit,
         [&content](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); });
  return content;
}

void ZipReader::Stream(const ZipEntry& entry, std::uint64_t limit,
                       const std::function<void(ByteView)>& sink) const {
  EntryStream stream(*this, entry, limit);
  for (ByteView piece = stream.Next(); !piece.empty(); piece = stream.Next()) sink(piece);
}

ZipReader::EntryStream::EntryStream(const ZipReader& archive, const ZipEntry& entry,
                                    std::uint64_t limit)
    : entry_(entry), file_(nullptr, zip_fclose) {
  // Together with the check of the total in Next, this keeps what is handed out within the limit,
  // whatever the entry really holds.
  Require(entry.size <= limit, "Cannot unpack \"{0}\": it is larger than {1} bytes", entry.name,
          limit);
  file_.reset(zip_fopen_index(archive.archive_.get(), entry.index, 0));
  if (!file_) Fail(kUnreadable, entry.name, zip_strerror(archive.archive_.get()));
  // The extra byte gives an empty entry a buffer to read into, and lets a small entry that runs
  // over its claim show it at once: one that claims 10 bytes is read with room for 11.
  piece_.resize(std::min(entry.size, kPieceSize) + 1);
}

ByteView ZipReader::EntryStream::Next() {
  const zip_int64_t count = zip_fread(file_.get(), piece_.data(), piece_.size());
  if (count < 0) Fail(kUnreadable, entry_.name, zip_file_strerror(file_.get()));
  total_ += count;
  Require(total_ <= entry_.size, kUnreadable, entry_.name, "it is longer than it claims");
  // A count of zero is the end, which is right only when the total has reached the claimed size.
  Require(count > 0 || total_ == entry_.size, kUnreadable, entry_.name,
          "it is shorter than it claims");
  // The view is into the shared buffer, so the next call overwrites it.
  return ByteView(piece_).first(count);
}

void ZipWriter::Add(std::string name, Bytes content, ZipMethod method) {
  RequireStorableName(name);
  items_.push_back({std::move(name), method, std::move(content), {}});
}

void ZipWriter::AddFile(std::string name, std::string path, ZipMethod method) {
  RequireStorableName(name);
  Require(FileExists(path), "Cannot pack \"{0}\": there is no such file", path);
  items_.push_back({std::move(name), method, {}, std::move(path)});
}

void ZipWriter::RequireStorableName(std::string_view name) {
  Require(name.size() <= kLongestName,
          "Cannot pack an entry whose name is {0} bytes long: a zip archive holds names of at most "
          "{1} bytes",
          name.size(), kLongestName);
}

void ZipWriter::AddTo(zip* archive, const Item& item) {
  // Neither kind of source copies its data here: the content and the file are read when the
  // archive is closed, so the item must stay until then.
  zip_source_t* source =
      item.path.empty() ? zip_source_buffer(archive, item.content.data(), item.content.size(), 0)
                        : zip_source_file(archive, item.path.c_str(), 0, -1);
  const zip_int64_t index =
      source ? zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
  // A successful add hands the source to the archive; after a failed one it is still ours to free.
  if (index < 0) zip_source_free(source);

  const int method = item.method == ZipMethod::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  // Stops at the first step that fails, so that the archive's error text is about that step.
  const bool added =
      index >= 0 && zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
      zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0 &&
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFileAttributes) ==
          0;
  if (!added) Fail("Cannot pack \"{0}\": {1}", item.name, zip_strerror(archive));
}

Bytes ZipWriter::ToBytes() const {
  if (items_.empty()) return EmptyArchive();
  ZipFailure failure;
  const Source output(zip_source_buffer_create(nullptr, 0, 0, failure.Get()), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      OpenSource(output, ZIP_TRUNCATE, failure, "in memory"), zip_discard);
  for (const Item& item : items_) AddTo(archive.get(), item);
  // This is where the data is read, compressed and written. After a failure the archive is still
  // open, and its handle discards it.
  if (zip_close(archive.get()) != 0) {
    Fail("Cannot make the zip archive: {0}", zip_strerror(archive.get()));
  }
  static_cast<void>(archive.release());  // Closing has freed it.
  return ReadBack(output.get());
}

// The whole archive is made before the path is touched, so a failure to pack leaves an existing
// file as it was.
void ZipWriter::WriteTo(const std::string& path) const { WriteFileAtomically(path, ToBytes()); }

}  // namespace velto
