// Files and folders, for any thread. Questions never throw; a failed write throws FileError.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "velto/core/Bytes.h"
#include "velto/core/Error.h"

namespace velto {

class FileError : public Error {
 public:
  FileError(std::string_view action, std::string_view path, std::error_code code);

  std::error_code GetCode() const { return code_; }
  bool IsDiskFull() const;

 private:
  std::error_code code_;
};

// Nothing when the path is not a readable, regular file. The text is not changed in any way.
std::optional<Bytes> ReadFile(const std::string& path);
std::optional<std::string> ReadTextFile(const std::string& path);

// Hands the file to `sink` in pieces. Throws FileError when it cannot be read.
void StreamFile(const std::string& path, const std::function<void(ByteView)>& sink);

// Writes a file that appears whole or not at all, even if the power fails. Until Commit the data
// is in a temporary file beside it, which is removed again if Commit is never reached.
// Missing folders are made.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();

  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // After a failed write the file can no longer be committed.
  void Write(ByteView data);
  void Write(std::string_view text) { Write(AsBytes(text)); }
  void Commit();

 private:
  void Discard();
  [[noreturn]] void Abandon();

  std::string path_;
  std::string temporaryPath_;
  int descriptor_ = -1;
};

// A hidden name in the folder of `path` that no other call gives, in this process or another.
std::string TemporaryPathBeside(std::string_view path);
// Removes the files of such names whose process was killed before it could.
void RemoveAbandonedFiles(const std::string& folder);

void WriteFileAtomically(const std::string& path, ByteView data);
void WriteFileAtomically(const std::string& path, std::string_view text);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<std::uint64_t> FileSize(const std::string& path);

// Makes the folder and those above it; one that exists is fine.
void MakeFolders(const std::string& path);
// Replaces a file that is already at `to`.
void RenameFile(const std::string& from, const std::string& to);

enum class EntryKind { File, Folder };
// When something other than a `kind` stands at `path`, renames it to a free name beside it and
// gives that name, so that the path can be used again. Nothing when the path is free or right.
std::optional<std::string> MoveAsideUnless(const std::string& path, EntryKind kind);

// These return whether they removed it. A folder goes with everything in it.
bool RemoveFile(const std::string& path);
bool RemoveFolder(const std::string& path);

// Sorted names, relative to the folder; none when it is missing.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFilesRecursively(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

// Joins with one "/". A name that starts with "/" is still put under the folder.
std::string JoinPath(std::string_view folder, std::string_view name);
// What stands before the last "/"; empty when there is none.
std::string ParentFolder(std::string_view path);

// Whether a name from outside is safe to join to a folder: it is not empty and has no root, drive,
// ".." segment or zero byte. A backslash counts as a separator.
bool StaysInsideFolder(std::string_view name);

}  // namespace velto
