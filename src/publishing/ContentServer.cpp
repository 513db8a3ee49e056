#include "publishing/ContentServer.h"

#include <httplib.h>

#include <fstream>
#include <memory>
#include <vector>

#include "publishing/VersionRecord.h"
#include "velto/core/Error.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

constexpr std::string_view kVersionPath = "api/ver/get";
constexpr std::size_t kPieceSize = 256 << 10;
constexpr int kNotFound = 404;

VersionRecord ReadRecord(const std::string& tree) {
  const std::optional<std::string> text = ReadTextFile(JoinPath(tree, kVersionRecordFile));
  Require(text, "{0} is no server tree: it has no {1}", tree, kVersionRecordFile);
  VersionRecord record;
  ReadStoredForm(*text, record);
  return record;
}

void AnswerVersion(const ServeOptions& options, const httplib::Request& request,
                   httplib::Response& response) {
  VersionRecord record = ReadRecord(options.tree);
  record.MainVersion = options.mainVersion.value_or(record.MainVersion);
  record.SubVersion = options.subVersion.value_or(record.SubVersion);
  record.ResRoot = Format("https://{0}/", request.get_header_value("Host"));
  response.set_content(ToJson(record), "application/json");
}

void AnswerFile(const std::string& tree, std::string_view name, httplib::Response& response) {
  constexpr const char* kType = "application/octet-stream";
  const std::string path = JoinPath(tree, name);
  const std::optional<std::uint64_t> size = FileSize(path);
  if (!StaysInsideFolder(name) || !size) {
    response.status = kNotFound;
    return;
  }
  if (*size == 0) return response.set_content("", kType);

  const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
  const auto piece = std::make_shared<std::vector<char>>(std::min(*size, kPieceSize));
  response.set_content_provider(
      *size, kType, [file, piece](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        length = std::min(length, piece->size());
        return file->seekg(offset).read(piece->data(), length) && sink.write(piece->data(), length);
      });
}

HttpsServer::Handler HandlerFor(ServeOptions options, std::optional<VoiceService>& voice) {
  ReadRecord(options.tree);
  return [options, &voice](const httplib::Request& request, httplib::Response& response) {
    if (voice && voice->Answer(request, response)) return;
    if (request.method != "GET") {
      response.status = kNotFound;
      return;
    }
    // A platform without a folder of its own asks with two slashes.
    std::string_view name = request.path;
    while (name.starts_with('/')) name.remove_prefix(1);
    if (name == kVersionPath) return AnswerVersion(options, request, response);
    AnswerFile(options.tree, name, response);
  };
}

}  // namespace

ContentServer::ContentServer(ServeOptions options) {
  // Any free port on TCP may have its twin on UDP taken; then another pair is tried. The servers
  // that failed are held until the end, so that no port comes back.
  constexpr int kMostTries = 16;
  std::vector<std::unique_ptr<HttpsServer>> failed;
  for (int tries = 1;; ++tries) {
    server_ = std::make_unique<HttpsServer>(options.port, HandlerFor(options, voice_));
    try {
      voice_.emplace(server_->GetPort(), options.voiceApp);
      return;
    } catch (const Error&) {
      if (options.port != 0 || tries == kMostTries) throw;
      failed.push_back(std::move(server_));
    }
  }
}

std::string ContentServer::GetVersionUrl() const {
  return Format("{0}{1}", server_->GetRootUrl(), kVersionPath);
}
