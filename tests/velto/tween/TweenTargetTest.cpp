#include <functional>

#include "support/EngineTest.h"
#include "velto/graphics/Material.h"
#include "velto/scene/SceneObject.h"
#include "velto/tween/JumpTween.h"
#include "velto/tween/LegsTween.h"
#include "velto/tween/LinearTween.h"
#include "velto/tween/Tweens.h"

namespace velto {
namespace {

using TweenTargetTest = EngineTest;

// When the target goes, measured against the making of its channel and of its tween.
enum class Gone { BeforeTheChannel, BeforeTheTween, BeforeTheFirstMove };

// A tween whose target is destroyed before it has moved dies without a word and never writes to
// it, whatever kind it is, however it is first moved and whenever the target went.
TEST_F(TweenTargetTest, ADestroyedTargetIsNeverWritten) {
  const Vector3 kHome(1, 2, 3), kEnd(5, 5, 5);
  const std::pair<const char*, std::function<Tween&(Channel)>> kKinds[] = {
      {"linear", [&](Channel c) -> Tween& { return Tweens::Start<LinearTween>(c, kEnd, 1.0f); }},
      {"blending",
       [&](Channel c) -> Tween& { return Tweens::Start<BlendTween>(c, kEnd, 1.0f, true); }},
      {"snapped",
       [&](Channel c) -> Tween& {
         return Tweens::Start<LinearTween>(c.Snapped(true), kEnd, 1.0f);
       }},
      {"one axis",
       [&](Channel c) -> Tween& { return Tweens::Start<LinearTween>(c.Only(1), 7.0f, 1.0f); }},
      {"legs",
       [&](Channel c) -> Tween& {
         return Tweens::Start<LegsTween>(c, LegsTween::Shake(kEnd, 1, 10, 0));
       }},
      {"jump",
       [&](Channel c) -> Tween& { return Tweens::Start<JumpTween>(c, kEnd, 1.0f, 2, 1.0f); }},
  };
  const std::pair<const char*, std::function<void(Tween&)>> kMoves[] = {
      {"a frame", [&](Tween&) { Frames(2); }},
      {"a jump", [](Tween& tween) { tween.Goto(0.5, false); }},
      {"completing", [](Tween& tween) { tween.Complete(); }},
      {"taking its start now", [](Tween& tween) { tween.Initialize(); }},
      {"turning it round", [](Tween& tween) { static_cast<ValueTween&>(tween).From(false); }},
  };
  for (const auto& [kind, start] : kKinds) {
    for (const auto& [move, apply] : kMoves) {
      for (const Gone gone :
           {Gone::BeforeTheChannel, Gone::BeforeTheTween, Gone::BeforeTheFirstMove}) {
        SCOPED_TRACE(Format("{0} tween, {1}, gone {2}", kind, move, static_cast<int>(gone)));
        SceneObject& object = SceneObject::Create("moved");
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(kHome);
        if (gone == Gone::BeforeTheChannel) DestroyImmediate(&object);
        const Channel channel = Channel::Position(transform, Space::Self);
        if (gone == Gone::BeforeTheTween) DestroyImmediate(&object);
        const Ref<Tween> tween = &start(channel);
        if (gone == Gone::BeforeTheFirstMove) DestroyImmediate(&object);
        apply(*tween);
        Frames(1);
        // The channel keeps the transform's memory, so it can still be read.
        EXPECT_EQ(transform.GetLocalPosition(), kHome);
        EXPECT_FALSE(tween->IsActive());
      }
    }
  }
}

// A material's own values are written through functions, which its destruction does not reach: the
// tween dies with the material all the same.
TEST_F(TweenTargetTest, AChannelThroughFunctionsDiesWithTheObjectItIsFor) {
  for (const Gone gone : {Gone::BeforeTheChannel, Gone::BeforeTheTween, Gone::BeforeTheFirstMove}) {
    const Ref<Material> kept = Make<Material>();
    Material& material = *kept;
    material.SetFloat("_Power", 1);
    if (gone == Gone::BeforeTheChannel) DestroyImmediate(&material);
    const Channel channel = Channel::MaterialFloat(material, "_Power");
    if (gone == Gone::BeforeTheTween) DestroyImmediate(&material);
    const Ref<Tween> tween = &Tweens::Start<LinearTween>(channel, 4.0f, 1.0f);
    if (gone == Gone::BeforeTheFirstMove) DestroyImmediate(&material);
    Frames(2);
    EXPECT_EQ(material.GetFloat("_Power"), 1) << static_cast<int>(gone);
    EXPECT_FALSE(tween->IsActive()) << static_cast<int>(gone);
  }
}

}  // namespace
}  // namespace velto
