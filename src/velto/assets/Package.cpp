/*
 * Builds addresses into the installed package and reads what they name. GetStreamingPath escapes
 * the archive's path and Read undoes that, so the two must change together. A broken archive gives
 * nothing, just as a missing entry does.
 */
#include "velto/assets/Package.h"

#include <filesystem>

#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/core/Zip.h"
#include "velto/scene/Application.h"

namespace velto {
namespace {

constexpr std::string_view kArchiveScheme = "jar:file://";
constexpr std::string_view kFileScheme = "file://";
constexpr std::uint64_t kMaxUnpackedSize = 1u << 31;

std::optional<Bytes> ReadFromArchive(std::string_view location) {
  // The first "!/" ends the archive's path only because GetStreamingPath escapes each "!" in that
  // path.
  const std::size_t mark = location.find("!/");
  if (mark == location.npos) return std::nullopt;
  try {
    const ZipReader archive = ZipReader::Open(PercentDecode(location.substr(0, mark)));
    const ZipEntry* entry = archive.Find(std::string(location.substr(mark + 2)));
    if (!entry || !entry->IsFile()) return std::nullopt;
    return archive.Read(*entry, kMaxUnpackedSize);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

std::string Package::GetStreamingPath() {
  const std::string& package = Application::GetOptions().package;
  if (package.empty()) return {};
  if (FolderExists(package)) return JoinPath(package, kDataFolder);
  // The percent signs go first, or the "%" of a new "%21" would be escaped again: "a!b%.zip"
  // becomes "a%21b%25.zip".
  const std::string escaped = Replace(Replace(package, "%", "%25"), "!", "%21");
  return Format("{0}{1}!/{2}", kArchiveScheme, escaped, kDataFolder);
}

bool Package::IsLocalAddress(std::string_view address) {
  return address.starts_with(kArchiveScheme) || address.starts_with(kFileScheme);
}

std::optional<Bytes> Package::Read(std::string_view address) {
  if (address.starts_with(kArchiveScheme)) {
    return ReadFromArchive(address.substr(kArchiveScheme.size()));
  }
  if (!address.starts_with(kFileScheme)) return ReadFile(std::string(address));
  // Callers mostly put a path behind the scheme as it is, without escaping it.
  const std::string path(address.substr(kFileScheme.size()));
  // So "a%20b" opens a file of exactly that name if there is one, and "a b" otherwise.
  return ReadFile(FileExists(path) ? path : PercentDecode(path));
}

std::string Package::FindBuiltinFolder() {
  std::error_code ignored;
  // A failed read leaves the folder empty, which skips the loop. From "/opt/duel/bin/run" the
  // first pass tries "/opt/duel/bin/builtin", the second "/opt/duel/builtin".
  std::string folder = std::filesystem::read_symlink("/proc/self/exe", ignored);
  while (folder.size() > 1) {
    folder = ParentFolder(folder);
    if (FolderExists(JoinPath(folder, "builtin"))) return JoinPath(folder, "builtin");
  }
  return {};
}

}  // namespace velto
