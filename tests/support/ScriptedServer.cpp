/*
 * Runs an HTTPS server inside the test process and answers it from a table of replies keyed by
 * path. The test fills the table while the server's callback, Handle, reads it, so one mutex
 * guards the replies, the request log and the counts. Handle logs a request before it looks for
 * the reply, so a test can wait for a request that is still stalled and then change its answer.
 */
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <utility>

#include "velto/core/Files.h"

using namespace std::chrono_literals;
using namespace velto;

ScriptedServer::ScriptedServer() {
  // The handler uses the mutex, replies and logs, so server_ is declared last: it is built after
  // them and destroyed before them.
  server_.emplace(0, [this](const auto& request, auto& response) { Handle(request, response); });
  WriteFileAtomically(GetCertificateFile(), server_->GetCertificatePem());
}

ScriptedServer::~ScriptedServer() {
  // The lock ends with this body, before the members are destroyed, so a stalled handler can take
  // it, find no reply and finish with 404.
  const std::lock_guard lock(mutex_);
  replies_.clear();  // Ends the stalls.
}

void ScriptedServer::Answer(const std::string& path, std::string body, Manner manner,
                            std::string contentType) {
  const std::lock_guard lock(mutex_);
  replies_[path] = {std::move(body), manner, std::move(contentType)};
}

void ScriptedServer::AnswerTree(const std::string& folder) {
  for (const std::string& path : ListFilesRecursively(folder)) {
    Answer(path, ReadTextFile(JoinPath(folder, path)).value());
  }
}

void ScriptedServer::Announce(int mainVersion, int subVersion, std::uint32_t manifestChecksum) {
  Answer(kVersionPath, Format(R"({{"MainVersion": {0}, "SubVersion": {1}, "ResRoot": "{2}",
                                   "FatChecksumGroup": {{"android": {3}, "ios": 1}} }})",
                              mainVersion, subVersion, server_->GetRootUrl(), manifestChecksum));
}

std::vector<std::string> ScriptedServer::TakeRequests() {
  const std::lock_guard lock(mutex_);
  // Reads and empties the log under one lock, so no request falls between the two. The counts
  // stay.
  return std::exchange(requests_, {});
}

int ScriptedServer::CountRequests(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return counts_[path];
}

void ScriptedServer::WaitForRequest(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + 2min;
  while (std::chrono::steady_clock::now() < deadline) {
    // Sleeps before taking the lock, so handlers can log in the meantime. A path that TakeRequests
    // has removed must be asked for again to end this wait.
    std::this_thread::sleep_for(5ms);
    const std::lock_guard lock(mutex_);
    if (std::count(requests_.begin(), requests_.end(), path)) return;
  }
  ADD_FAILURE() << "Nobody asked for " << path;
}

std::vector<std::string> ScriptedServer::GetOptions(std::vector<std::string> further) const {
  further.insert(further.end(), {"--version-url", GetVersionUrl(), "--ca", GetCertificateFile()});
  return further;
}

std::optional<ScriptedServer::Reply> ScriptedServer::Find(const std::string& path) {
  const std::lock_guard lock(mutex_);
  const auto found = replies_.find(path);
  return found == replies_.end() ? std::nullopt : std::optional(found->second);
}

void ScriptedServer::Handle(const httplib::Request& request, httplib::Response& response) {
  const std::string path = request.path.substr(1);
  {
    const std::lock_guard lock(mutex_);
    requests_.push_back(path);
    ++counts_[path];
  }
  // Find locks anew at each look and gives a copy, so Answer can get in between and replacing the
  // entry does no harm.
  std::optional<Reply> reply;
  while ((reply = Find(path)) && reply->manner == Manner::Stalls) std::this_thread::sleep_for(5ms);

  if (!reply) {
    response.status = 404;
  } else if (reply->manner == Manner::Honest) {
    response.set_content(reply->body, reply->contentType);
  } else {
    // Announces 11 bytes for a body of 10, then returns false to break off. The body is copied
    // into the lambda because httplib calls it after this method has returned.
    response.set_content_provider(reply->body.size() + 1, reply->contentType,
                                  [body = reply->body](auto, auto, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size());
                                    return false;
                                  });
  }
}
