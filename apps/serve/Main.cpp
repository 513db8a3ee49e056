// darozoro-serve: the version service and the content server of a packed game, on this machine.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "publishing/ContentServer.h"
#include "velto/core/Files.h"

int main(int argc, char** argv) try {
  ServeOptions options = {.port = 8080};
  std::string certificateFile = "darozoro-ca.pem";
  CLI::App app("Serves a packed game over HTTPS on the loopback address, until it is interrupted.");
  app.option_defaults()->always_capture_default();
  app.add_option("tree", options.tree, "The folder \"server\" that darozoro-pack made")->required();
  app.add_option("--port", options.port, "0 takes any that is free")->check(CLI::Range(0, 65535));
  app.add_option("--ca", certificateFile, "Where to write the certificate that players must trust");
  app.add_option("--main-version", options.mainVersion, "Announce this in place of the tree's");
  app.add_option("--sub-version", options.subVersion, "Announce this in place of the tree's");
  CLI11_PARSE(app, argc, argv);

  // Before the server's threads exist, so that these signals are left to the wait below.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const ContentServer server(options);
  velto::WriteFileAtomically(certificateFile, server.GetCertificatePem());
  std::cout << "--version-url " << server.GetVersionUrl() << " --ca " << certificateFile
            << std::endl;
  int received = 0;
  sigwait(&endings, &received);
} catch (const std::exception& failure) {
  std::cerr << "darozoro-serve: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
