// The hit-debug settings: data that an editor reads, kept by scenes and templates.
#include "debug/DebugClasses.h"
#include "debug/PlayerDebug.h"
#include "support/EngineTest.h"
#include "velto/assets/Resources.h"
#include "velto/scene/SceneObject.h"

namespace {

using namespace velto;

class PlayerDebugTest : public EngineTest {
 protected:
  // The template names its component by class, so the debug classes must be registered before a
  // test body loads one.
  PlayerDebugTest() {
    ClassList list;
    AddDebugClasses(list);
    list.Register();
  }
};

TEST_F(PlayerDebugTest, ATemplateKeepsEverySettingAndAnInstanceItsOwnHits) {
  AddResources({{"fighter.template", R"({"children": [{"name": "Head"}], "components": [{
      "class": "PlayerDebug", "hits": ["./Head"], "lastHitPoint": [1, 2, 3], "hitRange": 0.5,
      "pauseOnAttackEvent": true, "pauseOnEventType": "OnAttack"}]})"}});
  const Ref<SceneObject> original = Resources::Load<SceneObject>("fighter");
  ASSERT_TRUE(original);
  SceneObject& fighter = Instantiate(*original);
  const auto* settings = fighter.GetComponent<PlayerDebug>();
  ASSERT_TRUE(settings);
  ASSERT_EQ(settings->hits.size(), 1u);
  // The path ./Head is resolved from the object that carries the component. The instance's hit
  // must be the instance's own Head; a reference that still pointed into the loaded template would
  // fail here.
  EXPECT_EQ(settings->hits[0].Get(), fighter.GetTransform().Find("Head"));
  EXPECT_EQ(settings->lastHitPoint, Vector3(1, 2, 3));
  EXPECT_EQ(settings->hitRange, 0.5f);
  EXPECT_TRUE(settings->pauseOnAttackEvent);
  EXPECT_EQ(settings->pauseOnEventType, "OnAttack");
  // The template leaves this setting out, so it stays unset.
  EXPECT_FALSE(settings->delegateMethod);
}

}  // namespace
