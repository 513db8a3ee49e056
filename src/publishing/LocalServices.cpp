/*
 * Packs a game into a temporary folder of its own and serves the packed tree on request; the order
 * of the members makes the folder first and removes it last, after the server is gone.
 */
#include "publishing/LocalServices.h"

#include <cstdlib>
#include <filesystem>

#include "velto/assets/Package.h"
#include "velto/core/Files.h"

using namespace velto;

LocalServices::Scratch::Scratch()
    : folder(std::filesystem::temp_directory_path() / "darozoro-XXXXXX") {
  // mkdtemp writes the real name over the X's, in place.
  Require(mkdtemp(folder.data()), "Cannot make the folder {0}", folder);
}

LocalServices::Scratch::~Scratch() { RemoveFolder(folder); }

LocalServices::LocalServices(const std::string& gameFolder, RuntimePlatform platform)
    : packed_(PackGame({gameFolder, Package::FindBuiltinFolder(), scratch_.folder, platform})) {}

std::string LocalServices::Serve() {
  server_.emplace(ServeOptions{.tree = packed_.serverTree});
  WriteFileAtomically(GetCertificateFile(), server_->GetCertificatePem());
  return server_->GetVersionUrl();
}

std::string LocalServices::GetCertificateFile() const {
  return JoinPath(scratch_.folder, "ca.pem");
}
