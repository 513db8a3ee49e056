#pragma once

#include <optional>
#include <string>

#include "publishing/HttpsServer.h"

struct ServeOptions {
  std::string tree;  // as the packer made it
  int port = 0;
  // To announce in place of the tree's own.
  std::optional<int> mainVersion;
  std::optional<int> subVersion;
};

// The version service and the content server of one packed game, on this machine. It reads the tree
// at every request, so a game that is packed again is served at once.
class ContentServer {
 public:
  // Raises an Error for a folder that is no such tree, and when it cannot listen.
  explicit ContentServer(ServeOptions options);

  std::string GetVersionUrl() const;
  // The root that a player must trust.
  std::string GetCertificatePem() const { return server_.GetCertificatePem(); }

 private:
  HttpsServer server_;
};
