#pragma once

#include "net/ServerObject.h"
#include "support/LuaTest.h"
#include "support/Peer.h"
#include "velto/scene/SceneObject.h"

// A LuaTest with the holder in place. Its scripts have one more function:
//   open(conType[, read])  gives an active Server and a list, to which its handler adds the type of
//                          each packet or, for a game packet, what `read` gives
class NetTest : public LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    AddHolder();
    Run(R"(
      function open(conType, read)
        local seen = {}
        local server = Server(conType, true, function(packet)
          local type = packet:Type()
          seen[#seen + 1] = read and type >= 100 and read(packet) or type
        end)
        server.checkConnection = false
        server:Activate()
        return server, seen
      end)");
  }

  void AddHolder() {
    velto::SceneObject::Create("Root").AddComponent<ServerObject>();
    Frames();
  }

  // Runs frames until the condition holds.
  bool PumpUntil(const std::function<bool()>& condition) {
    return Eventually([&] {
      Frames();
      return condition();
    });
  }

  // Waits until the global `seen` is as long as this Lua list, which it must then equal.
  void ExpectSeen(const std::string& list, Where where = Where::current()) {
    FramesUntil("#seen >= #" + list, where);
    Run("expectEqual(seen, " + list + ")", where);
  }

  template <class... Texts>
  void ExpectErrors(const Texts&... texts) {
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(texts)...));
  }
};
