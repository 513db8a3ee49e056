/*
 * Reads, writes, lists and names files on top of POSIX calls and std::filesystem. Reading goes
 * through ReadPieces, and writing goes through AtomicFile, which fills a temporary file and
 * renames it into place. POSIX failures are reported through errno, so LastError must be called
 * before anything else can overwrite it.
 */
#include "velto/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>

#include "velto/core/Text.h"

namespace velto {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPieceSize = 64 * 1024;

std::error_code LastError() { return {errno, std::generic_category()}; }

// The system would cut a path at a zero byte and so reach another file; "" reaches none.
const char* Native(const std::string& path) {
  return path.find('\0') == std::string::npos ? path.c_str() : "";
}

struct OpenFile {
  int descriptor;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }
};

// Returns an empty code on success. The sink may already have received pieces when an error comes
// back.
std::error_code ReadPieces(const std::string& path, const std::function<void(ByteView)>& sink) {
  // Opening a pipe must not wait, and a device could be read for ever.
  const OpenFile file{open(Native(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat status;
  if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0) return LastError();
  // The check uses the open descriptor, not the path, so it applies to the very file that is read.
  if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::invalid_argument);

  Bytes piece(kPieceSize);
  // Zero means the end of the file and stops the loop. A count of -1 enters it, and a read
  // interrupted by a signal is simply repeated.
  while (const ssize_t count = read(file.descriptor, piece.data(), piece.size())) {
    if (count > 0) {
      sink(ByteView(piece).first(count));
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return {};
}

template <class Container>
std::optional<Container> ReadWhole(const std::string& path) {
  Container content;
  // The size is only a hint to save reallocations. The file may change meanwhile, and append takes
  // whatever arrives.
  content.reserve(FileSize(path).value_or(0));
  const auto append = [&content](ByteView piece) {
    const auto* first = reinterpret_cast<const typename Container::value_type*>(piece.data());
    content.insert(content.end(), first, first + piece.size());
  };
  if (ReadPieces(path, append)) return std::nullopt;
  return content;
}

// The iterator type decides whether subfolders are entered. An error on the way ends the walk and
// leaves the names found so far.
template <class Iterator>
std::vector<std::string> List(const std::string& folder, fs::file_type type) {
  std::vector<std::string> names;
  std::error_code error, ignored;
  Iterator entry(Native(folder), fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != Iterator(); entry.increment(error)) {
    // The status follows links, so a link to a file counts as a file, while a broken link matches
    // neither type and is skipped.
    if (entry->status(ignored).type() != type) continue;
    names.push_back(entry->path().lexically_relative(folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

FileError::FileError(std::string_view action, std::string_view path, std::error_code code)
    : Error(Format("Cannot {0} \"{1}\": {2}", action, path, code.message())), code_(code) {}

bool FileError::IsDiskFull() const {
  // std::errc has no value for an exceeded quota, so that one is compared by number.
  return code_ == std::errc::no_space_on_device || code_.value() == EDQUOT;
}

std::optional<Bytes> ReadFile(const std::string& path) { return ReadWhole<Bytes>(path); }

std::optional<std::string> ReadTextFile(const std::string& path) {
  return ReadWhole<std::string>(path);
}

void StreamFile(const std::string& path, const std::function<void(ByteView)>& sink) {
  if (const std::error_code error = ReadPieces(path, sink)) throw FileError("read", path, error);
}

// The process id separates processes and the counter separates calls: "saves/a.dat" may give
// "saves/.412-0.tmp". It stays in the same folder because rename cannot cross file systems.
std::string TemporaryPathBeside(std::string_view path) {
  static std::atomic<unsigned> serial;
  return JoinPath(ParentFolder(path), Format(".{0}-{1}.tmp", getpid(), serial++));
}

void RemoveAbandonedFiles(const std::string& folder) {
  for (const std::string& name : ListFiles(folder)) {
    if (!name.starts_with('.') || !name.ends_with(".tmp")) continue;
    // In ".412-0.tmp" the "-" is at 4, so three characters from 1 give "412". A name without a
    // number gives 0 and is left alone.
    const int process = ParseInt(name.substr(1, name.find('-') - 1)).value_or(0);
    // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH means it is
    // gone; EPERM means it runs under another user. Zero and negative ids would address process
    // groups.
    if (process > 0 && kill(process, 0) != 0 && errno == ESRCH) RemoveFile(JoinPath(folder, name));
  }
}

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
  const std::string folder = ParentFolder(path_);
  if (!folder.empty()) MakeFolders(folder);
  // O_EXCL refuses a name that exists, such as one left by an earlier process with the same id.
  // The next round gets a new serial.
  do {
    temporaryPath_ = TemporaryPathBeside(path_);
    descriptor_ = open(Native(temporaryPath_), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (descriptor_ < 0 && errno == EEXIST);
  if (descriptor_ >= 0) return;
  // No file was made, so Discard must have no name to remove.
  temporaryPath_.clear();
  Abandon();
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Write(ByteView data) {
  while (!data.empty()) {
    const ssize_t count = write(descriptor_, data.data(), data.size());
    if (count >= 0) {
      // A write may take only part: 10 of 30 bytes leaves 20 for the next round.
      data = data.subspan(count);
    } else if (errno != EINTR) {
      Abandon();
    }
  }
}

void AtomicFile::Commit() {
  // The data must reach the disk before the rename gives it the final name. The descriptor is set
  // to -1 before the result of close is known, so that Discard cannot close it again.
  if (fsync(descriptor_) != 0 || close(std::exchange(descriptor_, -1)) != 0) Abandon();
  if (rename(temporaryPath_.c_str(), Native(path_)) != 0) Abandon();
  // From here the destructor has nothing to remove.
  temporaryPath_.clear();
}

void AtomicFile::Discard() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  if (!temporaryPath_.empty()) RemoveFile(std::exchange(temporaryPath_, {}));
}

void AtomicFile::Abandon() {
  // Closing and unlinking in Discard can change errno, so the cause is saved first.
  const std::error_code cause = LastError();
  Discard();
  throw FileError("write", path_, cause);
}

void WriteFileAtomically(const std::string& path, ByteView data) {
  AtomicFile file(path);
  file.Write(data);
  file.Commit();
}

void WriteFileAtomically(const std::string& path, std::string_view text) {
  WriteFileAtomically(path, AsBytes(text));
}

bool FileExists(const std::string& path) { return FileSize(path).has_value(); }

bool FolderExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(Native(path), ignored);
}

// An empty file gives 0, not nothing, so FileExists holds for it. A folder gives nothing.
std::optional<std::uint64_t> FileSize(const std::string& path) {
  struct stat status;
  if (stat(Native(path), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

void MakeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(Native(path), error);
  if (error) throw FileError("make the folder", path, error);
}

void RenameFile(const std::string& from, const std::string& to) {
  if (rename(Native(from), Native(to)) == 0) return;
  const std::error_code cause = LastError();
  throw FileError("rename", from, cause);
}

std::optional<std::string> MoveAsideUnless(const std::string& path, EntryKind kind) {
  struct stat status;
  // lstat looks at a link itself, so a broken link counts as something in the way. The stat below
  // follows links, so a link to the right kind is accepted.
  if (lstat(Native(path), &status) != 0) return std::nullopt;
  const bool isRight =
      stat(Native(path), &status) == 0 &&
      (kind == EntryKind::File ? S_ISREG(status.st_mode) : S_ISDIR(status.st_mode));
  if (isRight) return std::nullopt;

  std::string aside;
  // The empty name forces a first round. If "a.damaged-1" is taken, "a.damaged-2" is tried.
  for (int serial = 1; aside.empty() || lstat(Native(aside), &status) == 0; ++serial) {
    aside = Format("{0}.damaged-{1}", path, serial);
  }
  RenameFile(path, aside);
  return aside;
}

bool RemoveFile(const std::string& path) { return unlink(Native(path)) == 0; }

bool RemoveFolder(const std::string& path) {
  // This also turns away a path with a zero byte, which remove_all would receive without the check
  // in Native.
  if (!FolderExists(path)) return false;
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  return List<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<std::string> ListFilesRecursively(const std::string& folder) {
  return List<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder) {
  return List<fs::directory_iterator>(folder, fs::file_type::directory);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  // With no folder the name is returned unchanged, even with a leading "/".
  if (folder.empty()) return std::string(name);
  while (folder.ends_with('/')) folder.remove_suffix(1);
  while (name.starts_with('/')) name.remove_prefix(1);
  return std::string(folder).append("/").append(name);
}

std::string ParentFolder(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  // Keeps at least one character, so the parent of "/a" is "/", while that of "a/b" is "a".
  return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

bool StaysInsideFolder(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const std::string path = Replace(name, "\\", "/");
  const bool rooted = path[0] == '/' || (path.size() > 1 && path[1] == ':');
  // The added slashes let one search find ".." at the start, middle or end, while "a..b" still
  // passes.
  return !rooted && ("/" + path + "/").find("/../") == std::string::npos;
}

}  // namespace velto
