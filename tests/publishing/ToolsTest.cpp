/*
 * Takes a packed game through publishing: its server tree is served and fetched, first by a server
 * inside the test process, then by the separate pack, serve and player programs. The first test
 * checks which paths a client can fetch. The second checks that a player started from the release
 * package runs the script of a later patch.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>

#include "publishing/ContentServer.h"
#include "support/PlayerRun.h"
#include "support/TestGame.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"

using namespace testing;
using namespace velto;

namespace {

TEST(ContentServerTest, ServesItsTreeAndNothingOutsideIt) {
  TestGame game;
  const PackedGame packed = game.Pack();
  const ContentServer server({.tree = packed.serverTree, .mainVersion = 132});
  const TemporaryFolder folder;
  folder.Write({{"ca.pem", server.GetCertificatePem()}});
  // The address is taken from the version URL by cutting off the API path, so the test needs no
  // port number of its own.
  const std::string host = Replace(server.GetVersionUrl(), "/api/ver/get", "");
  httplib::Client client(host);
  client.set_ca_cert_path(folder.PathOf("ca.pem"));
  client.set_read_timeout(60);

  EXPECT_THAT(client.Get("/api/ver/get?ver=1")->body,
              AllOf(HasSubstr("132"), HasSubstr("1227"), HasSubstr('"' + host + "/\"")));
  const httplib::Result manifest = client.Get("/android/fat?r=5");
  EXPECT_EQ(manifest->body, ReadTextFile(packed.serverTree + "/android/fat"));
  EXPECT_TRUE(manifest->has_header("Content-Length"));
  // Climbing out with plain or percent-encoded dots, a folder, the root and an absolute path must
  // all look like missing files.
  for (const char* path :
       {"/../package.zip", "/%2e%2e/package.zip", "/android", "/", "//etc/passwd"}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }
}

TEST(ToolsTest, APatchShipsInThreeCommands) {
  const TemporaryFolder out;
  PlayerRun game({{"scripts/main.lua", "function main() print('shipped') return true end"}});
  const auto pack = [&](std::vector<std::string> options) {
    options.push_back(game.GetGameFolder());
    const ProcessResult result = Process("darozoro-pack", options).Wait();
    EXPECT_EQ(result.status, 0) << result.log;
  };
  pack({"--out", out.PathOf("release")});

  // The release was packed before this rewrite, so the printed word tells which of the two scripts
  // the player ran.
  game.Write({{"scripts/main.lua", "function main() print('patched') return true end"}});
  pack({"--out", out.PathOf("patch"), "--sub-version", "1228"});
  Process server("darozoro-serve",
                 {out.PathOf("patch/server"), "--port=0", "--ca", out.PathOf("ca")});
  // Port 0 lets the system choose, so the test must wait for the printed line, which is then split
  // at spaces into the player's first options.
  ASSERT_TRUE(server.WaitForOutput("\n"));
  std::vector<std::string> options = Split(Trim(server.GetOutput()), ' ');
  options.insert(options.end(), {out.PathOf("release/package.zip"), "--headless", "--size=64x36",
                                 "--frames=1", "--data", out.PathOf("data")});
  const ProcessResult played = Process("darozoro", options).Wait();
  EXPECT_EQ(played.output, "patched\n") << played.log;

  server.Signal(SIGINT);
  EXPECT_EQ(server.Wait().status, 0);
}

}  // namespace
