#pragma once

#include <string>

#include "publishing/ContentServer.h"
#include "publishing/GamePacker.h"

// Makes a game's folder playable for as long as this lives: packs it into a temporary folder and,
// if asked, serves the result. So a run in development takes the same road as one on a phone.
class LocalServices {
 public:
  // Raises an Error that says what is wrong with the game.
  LocalServices(const std::string& gameFolder, velto::RuntimePlatform platform);

  const std::string& GetPackage() const { return packed_.package; }

  // Starts the server and gives its version service's address.
  std::string Serve();
  // The root that the player must trust, once it serves.
  std::string GetCertificateFile() const;

 private:
  struct Scratch {
    Scratch();
    Scratch(const Scratch&) = delete;
    ~Scratch();

    std::string folder;
  };

  Scratch scratch_;
  PackedGame packed_;
  std::optional<ContentServer> server_;
};
