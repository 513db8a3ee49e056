#pragma once

#include <memory>
#include <optional>
#include <string>

#include "publishing/HttpsServer.h"
#include "publishing/VoiceService.h"
#include "scripting/core/GameConfig.h"

struct ServeOptions {
  std::string tree;  // as the packer made it
  int port = 0;
  // To announce in place of the tree's own.
  std::optional<int> mainVersion;
  std::optional<int> subVersion;
  VoiceService::App voiceApp = {GameConfig::voiceAppId, GameConfig::voiceAppKey};
};

// The version service, the content server of one packed game and the voice service, on this
// machine; the voice service's room relay listens on UDP at the same port. It reads the tree at
// every request, so a game that is packed again is served at once.
class ContentServer {
 public:
  // Raises an Error for a folder that is no such tree, and when it cannot listen.
  explicit ContentServer(ServeOptions options);

  std::string GetVersionUrl() const;
  int GetRelayPort() const { return voice_->GetRelayPort(); }
  // The root that a player must trust.
  std::string GetCertificatePem() const { return server_->GetCertificatePem(); }

 private:
  std::optional<VoiceService> voice_;  // made after the server, which stops before it goes
  std::unique_ptr<HttpsServer> server_;
};
