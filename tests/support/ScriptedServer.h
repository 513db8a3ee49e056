#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "publishing/HttpsServer.h"
#include "support/TestFiles.h"

// A version service and content server that answers what a test has written by hand.
class ScriptedServer {
 public:
  enum class Manner {
    Honest,
    ClosesEarly,  // announces more than it sends
    Stalls,       // sends nothing until it is told to answer something else
  };

  static constexpr const char* kVersionPath = "api/ver/get";
  static constexpr const char* kBinary = "application/octet-stream";

  ScriptedServer();
  ~ScriptedServer();

  // Paths have no leading "/". Any other gets 404. Answering a stalled path again releases it.
  void Answer(const std::string& path, std::string body, Manner manner = Manner::Honest,
              std::string contentType = kBinary);
  // Answers with every file of a tree that the packer made.
  void AnswerTree(const std::string& folder);
  // A version record whose ResRoot is this server.
  void Announce(int mainVersion, int subVersion, std::uint32_t manifestChecksum = 0);

  // The paths asked for since the last call.
  std::vector<std::string> TakeRequests();
  void WaitForRequest(const std::string& path);
  // How often the path was asked for, taken or not.
  int CountRequests(const std::string& path);

  std::string GetRootUrl() const { return server_->GetRootUrl(); }
  std::string GetVersionUrl() const { return GetRootUrl() + kVersionPath; }
  std::string GetCertificateFile() const { return folder_.PathOf("ca.pem"); }
  // The player's options for using this server.
  std::vector<std::string> GetOptions(std::vector<std::string> further = {}) const;

 private:
  struct Reply {
    std::string body;
    Manner manner;
    std::string contentType;
  };

  void Handle(const httplib::Request& request, httplib::Response& response);
  std::optional<Reply> Find(const std::string& path);

  TemporaryFolder folder_;
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::map<std::string, int> counts_;
  std::optional<HttpsServer> server_;
};
