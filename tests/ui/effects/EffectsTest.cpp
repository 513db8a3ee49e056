/*
 * Tests the window effects: delayed and staggered children, sprite animation, swept materials,
 * orbiting objects and camera blending. Lua builds the scene and defines small functions that
 * report its state, while C++ adds the components, runs frames and compares. Times are measured in
 * game time from a start taken just after or before the effect is set off, and the checks sit
 * between the moments at which something should change. The last test runs several effects
 * together from a template.
 */
#include <limits>

#include "support/TestFiles.h"
#include "ui/effects/UIEffects.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Picture.h"
#include "velto/scene/Time.h"
#include "velto/ui/UITest.h"

namespace {

using velto::Handle;
using velto::PropertyId;
using velto::SceneObject;

// A PNG file of `columns` stripes of one pixel, each `height` high, in the given colours.
std::string StripesPng(const std::vector<velto::Color32>& columns, int height) {
  // The pixels are stored row by row with four bytes each, so every row repeats the list of
  // colours, fully opaque.
  velto::Picture picture{static_cast<int>(columns.size()), height, true, {}};
  for (int y = 0; y < height; ++y) {
    for (const velto::Color32 color : columns)
      picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, 255});
  }
  const velto::Bytes png = velto::EncodePng(picture);
  return {png.begin(), png.end()};
}

class EffectsTest : public UITest {
 protected:
  template <class T>
  T& Add(std::string_view object) {
    // The text is a Lua expression that gives a scene object. The reference lets C++ set fields on
    // a component whose object Lua made.
    return Eval<Handle<SceneObject>>(object)->AddComponent<T>();
  }

  // Runs frames until so many seconds of game time have passed since `since`.
  void Until(double since, double seconds) {
    while (velto::Time::GetPreciseTime() - since < seconds - 1e-6) Frames();
  }
};

TEST_F(EffectsTest, DelayedChildrenComeBackOnceAfterTheLatestEnabling) {
  Run(R"(
    holder = Velto.SceneObject("Holder")
    for i = 1, 2 do Velto.SceneObject("Child", holder.transform) end
    function shown() return holder.transform:GetChild(1).sceneObject.activeSelf end
  )");
  auto& delay = Add<Delay>("holder");
  delay.delayTime = 0.5f;
  // Switching the component off and on restarts the delay and hides the children without closing
  // the window itself.
  delay.SetEnabled(false);
  delay.SetEnabled(true);
  const double start = velto::Time::GetPreciseTime();
  EXPECT_FALSE(Eval<bool>("shown()"));
  Until(start, 0.3);
  // A second restart at 0.3 s moves the end from 0.5 s to 0.8 s.
  delay.SetEnabled(false);
  delay.SetEnabled(true);
  Until(start, 0.6);
  // At 0.6 s the first delay would have run out, so a child showing here would mean that the
  // restart left it running.
  EXPECT_FALSE(Eval<bool>("shown()"));
  Until(start, 0.85);
  EXPECT_TRUE(Eval<bool>("shown()"));
}

// A toggle that comes back switches off its group's other one, whose listener opens the window
// again while its children are coming back: the rest of them wait for the new delay.
TEST_F(EffectsTest, AWindowOpenedAgainWhileItsChildrenComeBackShowsTheRestAfterTheNewDelay) {
  Run(R"(
    holder = Velto.SceneObject("Holder")
    local group = Velto.SceneObject("Group"):AddComponent(UI.ToggleGroup)
    local function toggle(parent)
      local toggle = Velto.SceneObject("Toggle", parent):AddComponent(UI.Toggle)
      toggle.group = group
      return toggle
    end
    toggle(holder.transform).isOn = true
    Velto.SceneObject("Second", holder.transform)
    holder:SetActive(false)
    local other = toggle()
    other.isOn = true
    other.onValueChanged:AddListener(function(on)
      if not on then holder:SetActive(false) holder:SetActive(true) end
    end)
    function shown()
      local transform = holder.transform
      return tostring(transform:GetChild(0).sceneObject.activeSelf) .. " " .. tostring(transform:GetChild(1).sceneObject.activeSelf)
    end
  )");
  // The holder is still inactive, so the delay first starts when the window is opened below.
  Add<Delay>("holder").delayTime = 0.2f;
  const double start = velto::Time::GetPreciseTime();
  Run("holder:SetActive(true)");
  Until(start, 0.3);
  // At 0.2 s the first toggle comes back and the listener closes and opens the window, which hides
  // it again. The new delay ends at 0.4 s.
  EXPECT_EQ(Eval<std::string>("shown()"), "false false");
  Until(start, 0.45);
  // The second return is not interrupted: the other toggle is already off, so its listener has no
  // change to hear of.
  EXPECT_EQ(Eval<std::string>("shown()"), "true true");
}

// A showing child's script that removes the delay leaves the window to come back whole; one that
// enables the delay again, over and over, holds the rest until the latest delay.
TEST_F(EffectsTest, AShowingChildsScriptThatRemovesOrRestartsTheDelayLeavesNoChildHidden) {
  for (const bool removes : {true, false}) {
    SCOPED_TRACE(removes ? "removes" : "restarts");
    Run(R"(
      holder = Velto.SceneObject("Holder")
      for i = 1, 3 do Velto.SceneObject("Child", holder.transform) end
      function shown()
        local transform, seen = holder.transform, ""
        for i = 0, 2 do seen = seen .. (transform:GetChild(i).sceneObject.activeSelf and "+" or "-") end
        return seen
      end
    )");
    auto& delay = Add<Delay>("holder");
    delay.delayTime = 0.2f;
    // The hook sits on the middle child, so one child has been shown and one is still hidden when
    // it runs.
    Eval<Handle<SceneObject>>("holder.transform:GetChild(1).sceneObject")->AddComponent<ShowHook>();
    int showings = 0;
    // Set after the component has been added, so that adding it cannot be counted as a showing.
    ShowHook::shown = [&] {
      // Acts on the first showing alone; restarting on every one would keep the children from ever
      // coming back.
      if (++showings > 1) return;
      if (removes) {
        // Destroys the delay while it is still going through the children, so the rest must be
        // shown without relying on it.
        velto::DestroyImmediate(&delay);
        return;
      }
      // Three restarts in a row must leave one pending delay and not three.
      for (int i = 0; i < 3; ++i) {
        delay.SetEnabled(false);
        delay.SetEnabled(true);
      }
    };
    const double start = velto::Time::GetPreciseTime();
    Run("holder:SetActive(false) holder:SetActive(true)");
    Until(start, 0.3);
    // After a removal at 0.2 s all children are there at once. After a restart even the first,
    // already shown, is hidden again until 0.4 s.
    EXPECT_EQ(Eval<std::string>("shown()"), removes ? "+++" : "---");
    Until(start, 0.45);
    EXPECT_EQ(Eval<std::string>("shown()"), "+++");
    // The restarted delay shows the middle child a second time; the removed one has no second
    // round.
    EXPECT_EQ(showings, removes ? 1 : 2);
    // The hook is static and refers to this round's locals, so it must be cleared before they go
    // out of scope.
    ShowHook::shown = nullptr;
    Run("Velto.Object.DestroyImmediate(holder)");
  }
}

TEST_F(EffectsTest, ChildrenAppearOneAFrameAndSpritesStepAtTheirRate) {
  Run(R"(
    local holder = Velto.SceneObject("Holder")
    for i = 1, 3 do Velto.SceneObject("Child" .. i, holder.transform) end
    activator = holder:AddComponent(DelayActive)
    activator:GenDelayActive()
    function count()
      local active = 0
      for i = 0, 2 do if holder.transform:GetChild(i).sceneObject.activeSelf then active = active + 1 end end
      return active
    end
    local texture = Velto.Texture2D(8, 8)
    sprites = {}
    for i = 1, 4 do sprites[i] = Velto.Sprite.Create(texture, Velto.Rect(0, 0, i, i)) end
    picture = add(UI.Image, canvas, 0, 0, 10, 10)
    function shownFrame()
      for i, sprite in ipairs(sprites) do if picture.sprite == sprite then return i - 1 end end
      return -1
    end
  )");
  // One child a frame, and isDone turns true a frame after the last child, not together with it.
  for (const char* expected : {"1 false", "2 false", "3 false", "3 true"}) {
    Frames();
    EXPECT_EQ(Eval<std::string>("count() .. ' ' .. tostring(activator.isDone)"), expected);
  }

  auto& animation = Add<UIImageAnima>("picture.sceneObject");
  for (int i = 1; i <= 4; ++i) {
    animation.SpriteFrames.push_back(
        Eval<velto::Ref<velto::Sprite>>(velto::Format("sprites[{0}]", i)));
  }
  // Its first frame does not play without AutoPlay, and keeps the direction to resume in.
  animation.Foward = false;
  animation.mCurFrame = 3;
  Frames();
  animation.Resume();
  const auto play = [&](int steps) {
    std::vector<int> shown;
    // Allows 20 frames for each step, so an animation that never ends fails the comparison instead
    // of hanging the test.
    for (int frame = 0; frame < steps * 20 && animation.IsPlaying; ++frame) {
      Frames();
      const int now = Eval<int>("shownFrame()");
      // Records changes of picture, not frames, so the result does not depend on how many frames a
      // step takes.
      if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    return shown;
  };
  // It starts with -1, as the picture has none of the sprites yet. Resuming at 3 goes on to 2, so
  // sprite 3 is not shown.
  EXPECT_THAT(play(3), testing::ElementsAre(-1, 2, 1, 0));
  animation.Stop();
  animation.Play();
  EXPECT_THAT(play(4), testing::ElementsAre(0, 1, 2, 3));
  // After a forward run the current frame is one past the last; after a backward run, below, it is
  // one before the first, -1.
  EXPECT_EQ(animation.mCurFrame, 4);
  // Without a Stop in between, playing goes on from 4, which is past the end, so it finishes at
  // once and sprite 3 stays.
  animation.Play();
  EXPECT_THAT(play(1), testing::ElementsAre(3));
  EXPECT_FALSE(animation.IsPlaying);
  animation.PlayReverse();
  EXPECT_THAT(play(4), testing::ElementsAre(3, 2, 1, 0));
  EXPECT_EQ(animation.mCurFrame, -1);
  animation.Rewind();
  EXPECT_EQ(Eval<int>("shownFrame()"), 0);
  // Sprite 0 is 1 pixel wide, so the picture has given up the 10 it was made with.
  EXPECT_EQ(Eval<float>("picture.transform.sizeDelta.x"), 1);  // the sprite's own size
  animation.mCurFrame = std::numeric_limits<int>::max();       // from a template
  // Counting up from the largest int would overflow, so the step has to wrap to 0 without adding
  // first.
  animation.Loop = true;
  while (animation.mCurFrame == std::numeric_limits<int>::max()) Frames();
  EXPECT_EQ(animation.mCurFrame, 0);
  // There are four frames, so 9 is out of range: it is reported as an error and nothing throws.
  animation.SetSprite(9);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no frame 9")));
}

TEST_F(EffectsTest, MaterialsSweepTheirTexturesAndLearnTheSpritesInnerRectangle) {
  Run(R"(
    material = Velto.Material(Velto.Shader.Find("Velto/UI/Plain"))
    flow = add(UI.Image, canvas, 0, 0, 10, 10)
    flow.material = material
    odd = add(UI.Text, canvas, 0, 0, 10, 10)
    odd.material = Velto.Material(Velto.Shader.Find("Velto/UI/Plain"))
    local texture = Velto.Texture2D(100, 100)
    flash = add(UI.Image, canvas, 0, 0, 80, 40)
    flash.sprite = Velto.Sprite.Create(texture, nil, nil, nil, Velto.Vector4(10, 20, 30, 40))
    flash.material = Velto.Material(Velto.Shader.Find("Velto/UI/Plain"))
    attach(flash, MainLineMaskFlash)
  )");
  auto& sweep = Add<UIAniOnce>("flow.sceneObject");
  sweep.USpeed = 0.5f;
  sweep.UOff = 0.25f;
  // A straight line from 0 at 0 s to 1 at 4 s.
  sweep.alpha_curve = velto::AnimationCurve::Linear(0, 0, 4, 1);
  auto& mask = Add<UiAniRawMask>("flow.sceneObject");
  // This one is put on a text, to show that the mask leaves a graphic other than a picture alone.
  Add<UiAniRawMask>("odd.sceneObject");
  const double start = velto::Time::GetPreciseTime();
  Until(start, 3);
  auto* material = Eval<velto::Ref<velto::Material>>("material").Get();
  const velto::Vector4 sweepTiling = material->GetVector(PropertyId("_FlowlightTex").GetTiling());
  // The offset starts at 0.25 and moves 0.5 a second, so it has gone one width after 2 s and
  // stands at 1.25, where 3 s of sweeping would have reached 1.75.
  EXPECT_FLOAT_EQ(sweepTiling.z, 1.25f);  // stopped after one width
  // The curve is still followed after the sweep has stopped: at 3 s it gives 3 / 4.
  EXPECT_NEAR(material->GetFloat("_Power"), 0.75f, 0.02f);
  sweep.Property = "_DetailTex";  // a renamed property is swept from the next step on
  Until(start, 3.2);
  // The new property gets the offset already reached, which shows that a finished sweep still
  // writes it at each step.
  EXPECT_FLOAT_EQ(material->GetVector(PropertyId("_DetailTex").GetTiling()).z, 1.25f);
  EXPECT_NEAR(mask._uvOffsets.x, 3 * 0.005f, 0.001f);
  EXPECT_NEAR(material->GetVector(PropertyId("_MaskTex").GetTiling()).z, mask._uvOffsets.x, 1e-6f);
  // The borders of 10, 20, 30 and 40 pixels on a sprite of 100 leave an inner rectangle from (0.1,
  // 0.2) to (0.7, 0.6). The last two numbers are its far corner and not its size. The ratio is
  // that of the picture, 80 / 40 = 2.
  Run(R"(
    expectNear(odd.material:GetVector("_MaskTex_ST"), Velto.Vector4(0, 0, 0, 0))  -- not a plain picture
    local flashing = flash:GetComponent(MainLineMaskFlash)
    expectNear(flashing.UVs, Velto.Vector4(0.1, 0.2, 0.7, 0.6))
    expectNear(flash.material:GetVector("_UVScaleOffset"), Velto.Vector4(0.1, 0.2, 0.7, 0.6))
    expectNear(flash.material:GetFloat("_Ratio"), 2)
  )");
}

TEST_F(EffectsTest, AnObjectOrbitsItsTargetWhileBothSwitchesAreOn) {
  // The moon starts 2 units to the right of the pivot at the same height, which angle() reports as
  // 0 degrees. It negates z so that a positive turn about the up axis gives a growing angle.
  Run(R"(
    local pivot = Velto.SceneObject("Pivot")
    pivot.transform.position = V3(1, 2, 3)
    moon = Velto.SceneObject("Moon")
    moon.transform.position = V3(3, 2, 3)
    orbit = moon:AddComponent(Rotate)
    orbit.Target = pivot.transform
    function angle()
      local p = moon.transform.position
      return math.deg(math.atan2(-(p.z - 3), p.x - 1)), p.y
    end
  )");
  const double start = velto::Time::GetPreciseTime();
  Until(start, 2);
  // Ten degrees in 2 s, so the factor it starts with turns it by 5 degrees a second. The height
  // must not change.
  Run(R"(
    local degrees, height = angle()
    expectNear(degrees, 10, 0.2)
    expectNear(height, 2)
    orbit.enabled = false
  )");
  // Had the disabled component gone on, the angle would have grown during these frames.
  Frames(10);
  Run(R"(
    expectNear(angle(), 10, 0.2)
    spinner = Velto.SceneObject("Spinner"):AddComponent(Rotate)
    spinner.Target, spinner.RotationFactor = spinner.transform, 1500
    spinner.x, spinner.y, spinner["local"] = true, true, true
  )");
  // A single frame, so that deltaTime below is the very time by which the spinner turned.
  Frames();
  // The order shows in the height of its forward direction. For a turn of 30 degrees, up before
  // right gives -0.5, while right before up would give -0.5 * cos(30), about -0.433.
  Run(R"(
    -- It turns about its own up and then about its right as that turn left it, so it looks down.
    local turned = math.rad(1500 * Velto.Time.deltaTime)
    expectNear(spinner.transform.forward.y, -math.sin(turned), 1e-3)
  )");
}

TEST_F(EffectsTest, TheUICameraMixesInWhatThePlayerCameraSees) {
  // Stands in for the blend shader with an even mix, which makes the expected colour easy to tell.
  AddResources({{"shaders/QV/Hero/ToUIBlend.shader", R"(
    texture _MainTex white
    texture _BlendTex black
    @pass
    depthwrite off
    cull Off
    @fragment
    void main() { fragColor = mix(texture(_MainTex, vUv), texture(_BlendTex, vUv), 0.5); }
  )"}});
  // Neither camera has anything to look at but its background: red for the player's, blue for the
  // test's. The lower depth has the player's drawn first.
  Run(R"(
    local player = Velto.SceneObject("PlayerCamera"):AddComponent(Velto.Camera)
    player.backgroundColor, player.depth = Color(1, 0, 0, 1), -5
    camera.backgroundColor = Color(0, 0, 1, 1)
  )");
  Add<UiBlend>("camera.sceneObject");
  Frames(2);
  const velto::Color mixed = velto::Graphics::CaptureScreen()->GetPixel(100, 50);
  // Half of each background; a missing blend texture would be black and leave no red.
  EXPECT_NEAR(mixed.r, 0.5f, 0.02f);
  EXPECT_NEAR(mixed.b, 0.5f, 0.02f);
}

// A window template whose effects run by themselves: children that come back late or in turn, a
// picture whose frames a clip's events choose, and a texture that a flow light sweeps.
TEST_F(EffectsTest, AWindowTemplatesEffectsRunWithoutAScript) {
  const velto::Color32 red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
  // In the halves picture the first two of four columns are red, so a texture coordinate below 0.5
  // reads red and one above it green. The flow shader adds the swept offset to that coordinate.
  AddResources(
      {{"pics/red.png", StripesPng(std::vector(20, red), 20)},
       {"pics/green.png", StripesPng(std::vector(20, green), 20)},
       {"pics/blue.png", StripesPng(std::vector(20, blue), 20)},
       {"pics/halves.png", StripesPng({red, red, green, green}, 1)},
       {"shaders/Test/Flow.shader", R"(
        queue Transparent
        texture _FlowlightTex white
        @pass
        depthwrite off
        cull Off
        @fragment
        void main() { fragColor = texture(_FlowlightTex, vUv * _FlowlightTex_ST.xy + _FlowlightTex_ST.zw); }
      )"},
       {"flow.material", R"({"class": "Material", "shader": "shaders/Test/Flow",
                            "textures": {"_FlowlightTex": "pics/halves"}})"},
       {"frames.asset", R"({"class": "AnimationClip", "events": [
          {"time": 0.1, "functionName": "SetSprite", "intParameter": 2},
          {"time": 0.3, "functionName": "Rewind"}]})"},
       {"effects.template", R"({"components": [{"class": "RectTransform", "anchorMin": [0, 0],
                                                 "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
       "children": [
        {"name": "Delayed", "components": [{"class": "RectTransform"}, {"class": "Delay", "delayTime": 0.3}],
         "children": [{"name": "Late", "components": [{"class": "RectTransform"}]}]},
        {"name": "InTurn", "components": [{"class": "RectTransform"},
           {"class": "DelayActive", "delayActive": ["./One", "./Two"]}],
         "children": [{"name": "One", "active": false}, {"name": "Two", "active": false}]},
        {"name": "Frames", "components": [
           {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "sizeDelta": [50, 50]},
           {"class": "Image"},
           {"class": "UIImageAnima", "SpriteFrames": ["pics/red", "pics/green", "pics/blue"]},
           {"class": "Animation", "clip": "frames"}]},
        {"name": "Flow", "components": [
           {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "anchoredPosition": [100, 0], "sizeDelta": [100, 100]},
           {"class": "RawImage", "texture": "pics/halves", "material": "flow"},
           {"class": "UIAniOnce", "USpeed": 0.5}]}]})"}});
  Run(R"(
    window = Velto.Object.Instantiate(Velto.Resources.Load("effects", Velto.SceneObject), canvas.transform)
    function active(path) return window.transform:Find(path).sceneObject.activeSelf end
    function state()
      return ("%s %s %s %s"):format(tostring(active("Delayed/Late")), tostring(active("InTurn/One")),
        tostring(active("InTurn/Two")), tostring(window.transform:Find("InTurn"):GetComponent(DelayActive).isDone))
    end
  )");
  const double start = velto::Time::GetPreciseTime();
  // Instantiating alone shows nothing yet; the children wait for the first frame.
  EXPECT_EQ(Eval<std::string>("state()"), "false false false false");
  // The picture at the left, and the left end of the swept texture.
  const auto colors = [&] { return ColorsAt({{5, 5}, {110, 50}}); };
  // The picture has no sprite yet and is white. The second point lies 10 pixels into a texture 100
  // wide, at 0.1, and so in the red half.
  EXPECT_EQ(colors(), "WR");
  // Taken after the look at the colours, by which time the first child is already active.
  std::vector<std::string> turns{Eval<std::string>("state()")};
  for (int frame = 0; frame < 2; ++frame) {
    Frames();
    turns.push_back(Eval<std::string>("state()"));
  }
  // The children come one at a time, with isDone a frame after the second. The delayed child stays
  // hidden throughout.
  EXPECT_THAT(turns, testing::ElementsAre("false true false false", "false true true false",
                                          "false true true true"));
  const auto at = [&](double seconds) {
    // The times are counted from the common start, so successive calls must ask for growing ones.
    Until(start, seconds);
    return colors();
  };
  EXPECT_EQ(at(0.2), "BR");  // the clip's first event chose the last frame
  EXPECT_FALSE(Eval<bool>("active('Delayed/Late')"));
  EXPECT_EQ(at(0.4), "RR");  // its second rewound the frames, which now play
  // The delay of 0.3 s has passed, although no script took part.
  EXPECT_TRUE(Eval<bool>("active('Delayed/Late')"));
  // Compares the picture alone: it has moved on from red to green by itself.
  EXPECT_EQ(at(0.65).front(), 'G');
  // The offset is now about 0.525, so the second point reads the texture at about 0.625, in the
  // green half.
  EXPECT_EQ(at(1.05), "BG");  // played to the end, and half a sweep
  // Stopped at an offset of 1, the point reads 1.1, which wraps to 0.1 and is red. A sweep still
  // running would be at about 1.625 and show green.
  EXPECT_EQ(at(3.05), "BR");  // one sweep of the width, and no more
}

}  // namespace
