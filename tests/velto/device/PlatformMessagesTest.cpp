/*
 * Posts messages to scene objects by name and calls Java classes that are defined in C++. Messages
 * are queued from any thread and delivered when a later frame runs, so the tests post, step and
 * then look at what the receiver noted.
 */
#include <thread>

#include "support/LuaTest.h"
#include "velto/device/JavaClass.h"
#include "velto/device/PlatformMessages.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace testing;
using namespace velto;

namespace {

class Receiver : public ScriptBehaviour {
 public:
  static void Describe(Class<Receiver>& c) {
    c.Base<ScriptBehaviour>().Message("Hear(text)", &Receiver::Hear);
  }
  void Hear(const std::optional<std::string>& text) {
    if (text == "fail") throw Error("the receiver failed");
    // The frame number shows when a message was delivered, not when it was posted.
    heard.push_back(text.value_or("null") + "@" + std::to_string(Time::GetFrameCount()));
  }
  std::vector<std::string> heard;
};

using PlatformMessagesTest = LuaTest;

TEST_F(PlatformMessagesTest, MessagesFromAnyThreadReachTheOldestObjectInALaterFrame) {
  Receiver& first = SceneObject::Create("Listener").AddComponent<Receiver>();
  Receiver& second = SceneObject::Create("Listener").AddComponent<Receiver>();
  const int frame = Time::GetFrameCount();
  std::thread([] {
    PlatformMessages::Post("Listener", "Hear", "a");
    PlatformMessages::Post("Listener", "Hear", std::nullopt);
  }).join();
  // The thread has already finished, so an empty list proves that delivery waits for a frame.
  EXPECT_THAT(first.heard, IsEmpty());
  Frames();
  const std::string next = std::to_string(frame + 1);
  EXPECT_THAT(first.heard, ElementsAre("a@" + next, "null@" + next));
  EXPECT_THAT(second.heard, IsEmpty());

  // An unknown object and an unknown method are only logged, while the throwing receiver counts as
  // an error. None of them may hold up the message behind it.
  PlatformMessages::Post("Nobody", "Hear", "x");
  PlatformMessages::Post("Listener", "Wave", "x");
  PlatformMessages::Post("Listener", "Hear", "fail");
  PlatformMessages::Post("Listener", "Hear", "after");
  // Clears the log, so that only lines from the delivery are compared.
  TakeLog();
  Frames();
  EXPECT_THAT(TakeLog(),
              ElementsAre(HasSubstr("Nobody"), HasSubstr("Wave"), "the receiver failed"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(first.heard.back(), StartsWith("after@"));
}

TEST(JavaObjectTest, ThePlayerClassHoldsTheActivityAndClassesKeepTheirFields) {
  const JavaValue activity = JavaClass(JavaClass::kPlayer).GetStatic("currentActivity");
  ASSERT_TRUE(std::holds_alternative<JavaObject>(activity));
  EXPECT_EQ(std::get<JavaObject>(activity).className, JavaClass::kActivity);
  JavaClass::Define("org.example.Counter", {});
  const JavaClass counter("org.example.Counter");
  EXPECT_EQ(counter.New(), counter.New());
  counter.SetStatic("limits", JavaLongArray{1, std::int64_t(1) << 40});
  // Defining the class again must keep its static fields. The second number needs more than 32
  // bits, so a narrowed copy would show.
  JavaClass::Define("org.example.Counter", {});
  EXPECT_EQ(std::get<JavaLongArray>(counter.GetStatic("limits"))[1], std::int64_t(1) << 40);
  // A field that was not set reads as an empty value and does not throw.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(counter.GetStatic("missing")));
}

}  // namespace
