/*
 * Checks the model viewers UIModel and UIModelPhoto, and the character loading beneath them, by
 * running Lua scripts against scenes built from templates held in memory. The fixture registers
 * the templates, builds a canvas and defines Lua helpers. A test then opens a window, requests
 * models and runs frames until callbacks have filled the global table log. Each Run is a separate
 * chunk, so whatever a later chunk or an Eval needs has to be a Lua global; locals end with their
 * chunk. Many waits compare the exact length of log, so an added or dropped callback shifts the
 * waits that follow it.
 */
#include <malloc.h>

#include <set>

#include "render/effects/XEffectManager.h"
#include "support/LuaTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The heap in use. Under the address sanitizer, whose heap is its own, this stays 0.
std::size_t AllocatedBytes() { return mallinfo2().uordblks; }

// A screen of 200 by 100 pixels whose canvas has a unit per pixel and a reference height of 50.
// The window holds a viewer over its left half, with camera, container and lights, and a
// directional light beside it. The models show where a viewer put them, and carry presets.
class ModelViewerTest : public LuaTest {
 protected:
  // The touch coordinates in the tests depend on this size: the viewer fills the left half, x from
  // 0 to 100, so a touch at x 50 lands on it and one at x 150 lands beside it.
  void Configure(velto::EngineOptions& options) override {
    options.width = 200;
    options.height = 100;
  }

  void SetUp() override {
    LuaTest::SetUp();
    XEffectManager::Instance().ClearCache();  // the pool outlives the engines of earlier tests
    // One JSON member, without the closing brace of the object that holds it, because both window
    // templates splice it in last and then close the viewer, the child list and the root with the
    // text that follows. The names matter: tests look up Camera, Model and the lights by path. The
    // two lights also count in every childCount taken of Model.
    const std::string parts = R"json("children": [
        {"name": "Camera", "components": [{"class": "Camera"}]},
        {"name": "Model", "children": [
          {"name": "Point light (1)", "components": [{"class": "Light"}]},
          {"name": "Point light (2)", "components": [{"class": "Light"}]}]}])json";
    // The models differ on purpose. Model a has presets, a body and a shadow that starts inactive;
    // b has a shadow that starts active; c and d have no children. The window's viewer has three
    // animations, and ui/five replaces them with five while inheriting the rest. The configuration
    // chars/config offers three looks, while chars/other has m01v02 alone.
    AddResources({
        {"ui/window.template", R"({"components": [{"class": "RectTransform", "anchorMin": [0, 0],
           "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": [
           {"name": "Directional light", "components": [{"class": "Light", "type": "Directional"}]},
           {"name": "Viewer", "components": [
             {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
             {"class": "Image", "color": "#00000000"},
             {"class": "UIModel", "randAnimations": ["wave", "bow", "jump"]}], )" +
                                   parts + "}]}"},
        {"ui/photo.template", R"({"components": [{"class": "RectTransform", "anchorMin": [0, 0],
           "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": [
           {"name": "Picture", "components": [
             {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [60, 30]},
             {"class": "RawImage"}]},
           {"name": "Photo", "components": [{"class": "RectTransform"},
             {"class": "UIModelPhoto", "targetImage": "../Picture"}], )" +
                                  parts + "}]}"},
        {"ui/five.template", R"({"extends": "ui/window", "overrides": {"Viewer": {"components": [
           {"class": "UIModel", "randAnimations": ["a", "b", "c", "d", "e"]}]}}})"},
        {"presets/side.asset", R"({"class": "UIModelParams", "cameraPosition": [0, 2, -5],
           "modelScale": 2, "rotationAmend": [0, 10, 0], "light1Intensity": 3})"},
        {"models/a.template", R"({"components": [{"class": "AliveData"}, {"class": "SimpleAlive"},
           {"class": "UIModelParamsTool",
           "ForwardParams": "presets/side", "RightWardParams": "presets/side"}],
           "children": [{"name": "model"}, {"name": "shadow", "active": false}]})"},
        {"models/b.template", R"({"components": [{"class": "AliveData"}, {"class": "SimpleAlive"}],
           "children": [{"name": "shadow"}]})"},
        {"models/c.template",
         R"({"components": [{"class": "AliveData"}, {"class": "SimpleAlive"}]})"},
        {"models/d.template",
         R"({"components": [{"class": "AliveData"}, {"class": "SimpleAlive"}]})"},
        {"chars/other.asset", R"({"class": "CustomizationCharacterConfigWrap",
           "CharacterConfigurations": [{"ConfiguarationName": "m01v02"}]})"},
        {"chars/CustomizationConfig.asset", R"({"class": "CustomizationConfigWrap"})"},
        {"fx/loading.template", R"({"components": [{"class": "XEffectComponent"}]})"},
        {"chars/config.asset", R"({"class": "CustomizationCharacterConfigWrap",
           "CharacterConfigurations": [{"ConfiguarationName": "m01v00"},
             {"ConfiguarationName": "m01v02"}, {"ConfiguarationName": "m01v10"}]})"},
    });
    // These names are globals so that later chunks can use them. The function from note looks up
    // log when it is called, not when it is made, so a test may assign a fresh table and callbacks
    // created earlier still write to the current one. It records 'tag:name', or 'tag:nil' when
    // called without an object.
    Run(R"(
      V3 = Velto.Vector3
      local ui = Velto.SceneObject "UI"
      local eye = Velto.SceneObject("UICamera", ui.transform):AddComponent(Velto.Camera)
      eye.orthographic, eye.orthographicSize = true, 5
      Velto.SceneObject("Events"):AddComponent(Velto.UI.EventSystem)
      local canvasObject = Velto.SceneObject("Canvas", ui.transform)
      canvasObject:AddComponent(Velto.RectTransform)
      canvas = canvasObject:AddComponent(Velto.UI.GraphicRaycaster):GetComponent(Velto.Canvas)
      canvas.renderMode, canvas.camera, canvas.planeDistance = Velto.RenderMode.Camera, eye, 100
      scaler = canvasObject:AddComponent(Velto.UI.CanvasScaler)
      scaler.referenceResolution = Velto.Vector2(100, 50)
      function open(name) return Velto.Object.Instantiate(Velto.Resources.Load(name, Velto.SceneObject), canvas.transform) end
      log = {}
      function none() end
      function note(tag) return function(o) log[#log + 1] = tag .. ':' .. (o and o.name or 'nil') end end
      function at(o) return o.transform.localPosition end
    )");
    Frames();
  }
};

TEST_F(ModelViewerTest, ShownModelsTakeTheirPresetAndTheLeastRecentOfFourIsDestroyed) {
  // The last argument is a callback that runs before the model is shown. It records that the model
  // has no parent at that moment, which separates it from the first callback, run once the model
  // is in place.
  Run(R"(
    window = open('ui/window')
    viewer = window.transform:Find('Viewer'):GetComponent(UIModel)
    viewer.direction = 2
    viewer:LoadModel('models/a', note('shown'), function(o)
      log[#log + 1] = 'before:' .. tostring(o.transform.parent == nil) end)
  )");
  FramesUntil("#log == 2");
  // The scale of 2, the camera position and the light intensity of 3 come from presets/side, which
  // the model's own component names. The directional light is a sibling of the viewer, so this
  // also covers settings that reach outside the viewer's own children.
  Run(R"(
    expectEqual(log, {'before:true', 'shown:a(Clone)'})
    local a = viewer.transform:Find('Model/a(Clone)')
    expectEqual(at(a), V3(0, 0, 0))
    expectEqual(a.transform.localScale, V3(2, 2, 2))
    local body = a.transform:Find('model')
    expectEqual(body.localScale, V3(-1, 1, 1))
    expectNear(body.localRotation, Velto.Quaternion.Euler(0, 280, 0))
    assert(a.transform:Find('shadow').sceneObject.activeSelf, 'the shadow shows with the model')
    expectEqual(viewer.transform:Find('Camera').localPosition, V3(0, 2, -5))
    expectEqual(viewer.transform:Find('Model/Point light (1)'):GetComponent(Velto.Light).intensity, 3)
    local sun = window.transform:Find('Directional light'):GetComponent(Velto.Light)
    expectEqual(sun.shadows, Velto.LightShadows.Soft)
    expectNear(sun.shadowStrength, 0.3)
    expectNear(viewer.transform:Find('Camera'):GetComponent(Velto.Camera).fieldOfView, 60)

    log = {}
    viewer:LoadModel('models/b', note('b'), none)
  )");
  // The previous chunk replaced log, so the count starts again from zero here.
  FramesUntil("#log == 1");
  // Showing b moves a far away instead of destroying it. That is why the second request for a is
  // answered inside the call: log is compared in the same chunk, with no frame in between. Those
  // two entries stay in log, so c brings the count to 3 and d to 4.
  Run(R"(
    local a = viewer.transform:Find('Model/a(Clone)')
    expectEqual(at(a), V3(10000, 10000, 10000))
    assert(not a.transform:Find('shadow').sceneObject.activeSelf, 'a parked model hides its shadow')
    log = {}
    viewer:LoadModel('models/a', note('again'), note('post'))
    expectEqual(log, {'post:a(Clone)', 'again:a(Clone)'})
    expectEqual(at(a), V3(0, 0, 0))
    viewer:LoadModel('models/c', note('c'), none)
  )");
  FramesUntil("#log == 3");
  // This is the fourth distinct path. The order of last showing is now b, a, c, d, because the
  // repeated request moved a ahead of b, so b is the one to go. Without that repeat, a would be
  // the oldest.
  Run("viewer:LoadModel('models/d', note('d'), none)");
  FramesUntil("#log == 4");
  Run(R"(
    assert(viewer.transform:Find('Model/b(Clone)') == nil, 'b was shown least recently')
    assert(viewer.transform:Find('Model/a(Clone)'), 'showing a again made it recent')
  )");
}

TEST_F(ModelViewerTest, AClearDuringALoadParksTheModelOnArrivalAndBadArgumentsAreErrors) {
  // The clear comes in the same chunk as the request, before a frame has run, so the model arrives
  // only after it. The callback still runs, and the wait below depends on that.
  Run(R"(
    viewer = open('ui/window').transform:Find('Viewer'):GetComponent(UIModel)
    viewer:LoadModel('models/b', note('b'), none)
    viewer:ClearModel()
  )");
  FramesUntil("#log == 1");
  // LoadModel has a short form with path and two callbacks, and a long form with a configuration
  // and a look between them. Leaving out either callback is an error, shown here once in each
  // form. Direction 3 is refused, while 2 is accepted in the test above. A path that does not
  // exist is different: the call itself succeeds, and the error is reported later.
  Run(R"(
    local b = viewer.transform:Find('Model/b(Clone)')
    expectEqual(at(b), V3(10000, 10000, 10000))
    assert(not b.transform:Find('shadow').sceneObject.activeSelf)
    -- the path stayed current: asking again shows it at once
    viewer:LoadModel('models/b', note('again'), none)
    expectEqual(log[2], 'again:b(Clone)')
    expectError('direction', function() viewer.direction = 3 end)
    expectError('', function() viewer:LoadModel(nil, none, none) end)
    expectError('callback', function() viewer:LoadModel('models/b', nil, none) end)
    expectError('callback', function() viewer:LoadModel('models/b', 'chars/config', 'm01v00', none, nil) end)
    viewer:LoadModel('models/missing', note('missing'), none)
  )");
  // A fixed number of frames, as the failed load gives no callback to wait for.
  Frames(3);
  // A load that yields nothing leaves the viewer free for the next one.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("models/missing")));
  Run("viewer:LoadModel('models/c', 'chars/config', 'm01v00', note('next'), none)");
  // Entries one and two are 'b' and 'again', so the third has to be 'next'. A callback for the
  // missing model would have filled that place already.
  FramesUntil("#log == 3");
  // Two point lights, the parked b and the newly shown c make four.
  EXPECT_EQ(Eval<int>("viewer.transform:Find('Model').childCount"), 4);
}

TEST_F(ModelViewerTest, OnlyTheLastQueuedRequestIsServedAndItsOwnRequestsWaitTheirTurn) {
  // d is cached already, so that its request is answered inside the call that serves it.
  Run("CustomizeCharacter.LoadCharacterAsync('models/d', 'chars/config', 'm01v00', note('early'))");
  FramesUntil("#log == 1");
  // The load of a is under way while b, c and d are requested, and each request replaces the one
  // waiting before it, so d is served next. Its callback asks for c and then b while d is still
  // being served, and the same rule leaves b. The helper loadingEffects searches inactive children
  // too, so it tests activeInHierarchy itself; only the request for a names an effect.
  Run(R"(
    log = {}
    function loadingEffects()
      local count = 0
      for _, t in ipairs(viewer.sceneObject:GetComponentsInChildren(Velto.Transform, true)) do
        if t.name:find('loading') and t.sceneObject.activeInHierarchy then count = count + 1 end
      end
      return count
    end
    viewer = open('ui/window').transform:Find('Viewer'):GetComponent(UIModel)
    viewer:LoadModel('models/a', 'chars/config', 'm01v00', note('a'), none, 'fx/loading')
    for _, name in ipairs({'b', 'c'}) do
      viewer:LoadModel('models/' .. name, 'chars/config', 'm01v00', note(name), none)
    end
    viewer:LoadModel('models/d', 'chars/config', 'm01v00', function(o)
      note('d')(o)
      viewer:LoadModel('models/c', 'chars/config', 'm01v00', note('c again'), none)
      viewer:LoadModel('models/b', 'chars/config', 'm01v00', note('b again'), none)
    end, none)
  )");
  // Seen first, while a is still loading, so that the zero at the end shows the effect was removed
  // and not that it never appeared.
  FramesUntil("loadingEffects() == 1");
  FramesUntil("#log == 3");
  Frames(3);  // c, queued before b, never calls back
  // A fresh load bears one '(Clone)' suffix, as a and b do here. The three on d mark a copy taken
  // by way of the cache.
  Run(R"(
    expectEqual(log, {'a:a(Clone)', 'd:d(Clone)(Clone)(Clone)', 'b again:b(Clone)'})
    expectEqual(loadingEffects(), 0)
  )");
}

TEST_F(ModelViewerTest, ACurrentCustomisedModelIsReskinnedInPlaceOrRebuiltForAnotherRange) {
  Run(R"(
    viewer = open('ui/window').transform:Find('Viewer'):GetComponent(UIModel)
    viewer:LoadModel('models/a', 'chars/config', 'm01v00', note('first'), none)
  )");
  FramesUntil("#log == 1");
  // Going from m01v00 to m01v02 stays within one range, so the model is kept and given a new look.
  // The global first holds on to its transform for the check after the rebuild.
  Run(R"(
    first = viewer.transform:Find('Model/a(Clone)')
    viewer:LoadModel('models/a', 'chars/config', 'm01v02', note('reskin'), note('post'))
  )");
  FramesUntil("#log == 3");
  // A re-skin runs both callbacks again, the preparing one first, just as a new load does. The
  // look m01v10 belongs to another range and forces a new model.
  Run(R"(
    expectEqual(log, {'first:a(Clone)', 'post:a(Clone)', 'reskin:a(Clone)'})
    viewer:LoadModel('models/a', 'chars/config', 'm01v10', note('rebuilt'), none)
  )");
  FramesUntil("#log == 4");
  EXPECT_FALSE(Eval<bool>("Velto.Object.Exists(first)")) << "the rebuild replaced the model";
  // Two lights and one model: the old one is destroyed, not parked beside its replacement.
  EXPECT_EQ(Eval<int>("viewer.transform:Find('Model').childCount"), 3);
}

TEST_F(ModelViewerTest, TouchesTurnTheModelAndTapsPlayAnAnimationThatTheScriptHears) {
  Run(R"(
    viewer = open('ui/window').transform:Find('Viewer'):GetComponent(UIModel)
    viewer:SetGestureClickedEvent(function(name) print('tapped ' .. name) end)
    viewer:LoadModel('models/b', note('b'), none)
  )");
  FramesUntil("#log == 1");
  Play({"touch down 0 50 50", "touch up 0"});
  const std::vector<std::string> prints = TakePrints();
  // One tap gives exactly one event. The animation is drawn at random, so only the prefix of the
  // text can be checked.
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_THAT(prints[0], testing::StartsWith("tapped "));
  Run("model = viewer.transform:Find('Model/b(Clone)')");
  // The first move only records its point. Dragging right turns the model by a negative angle:
  // twice at 400 and, while x rests, once at 200 degrees a second, in frames of a thirtieth.
  Play({"touch down 0 20 50", "touch move 0 30 50", "touch move 0 40 50", "touch move 0 50 50",
        "touch move 0 50 60", "touch up 0"});
  // The turn adds up to -1000 / 30, about -33.3 degrees, which reads back as about 326.7 because
  // Euler angles are reported from 0 to 360.
  EXPECT_NEAR(Eval<float>("model.localEulerAngles.y"), 360 - (400 + 400 + 200) / 30.0, 0.5);
  // A touch outside the viewer, on the window's right half, turns nothing.
  Play({"touch down 0 150 50", "touch move 0 170 50", "touch move 0 190 50", "touch up 0"});
  // The same angle as before, since the expected value has no new term for these moves.
  EXPECT_NEAR(Eval<float>("model.localEulerAngles.y"), 360 - 1000 / 30.0, 0.5);
}

TEST_F(ModelViewerTest, WithPressureTapsPlayTheLeadingAnimationsAndHardPressesTheTrailingOnes) {
  Play({"touch down 0 150 50 5", "touch up 0"});  // the device has shown that it has pressure
  // Five animations make the split visible: a and b answer taps, while c, d and e answer hard
  // presses.
  Run(R"(
    viewer = open('ui/five').transform:Find('Viewer'):GetComponent(UIModel)
    viewer:SetGestureClickedEvent(function(name) print(name) end)
    viewer:LoadModel('models/b', note('b'), none)
  )");
  FramesUntil("#log == 1");
  std::set<std::string> taps, presses;
  // The fifth number of a touch is its pressure, and the empty step keeps the finger down for a
  // while before it lifts. Given even draws, eight taps all giving one name have a chance of 1 in
  // 128, and eight presses 1 in 2187, so falling short of three names by bad luck is about 1 in
  // 280,000.
  for (int i = 0; i < 8; ++i) {
    Play({"touch down 0 50 50", "touch up 0"});
    for (const std::string& name : TakePrints()) taps.insert(name);
    Play({"touch down 0 50 50 5", "", "touch up 0"});
    for (const std::string& name : TakePrints()) presses.insert(name);
  }
  EXPECT_THAT(taps, testing::IsSubsetOf({"a", "b"}));
  EXPECT_THAT(presses, testing::IsSubsetOf({"c", "d", "e"}));
  EXPECT_GE(taps.size() + presses.size(), 3u) << "both draw at random";
}

TEST_F(ModelViewerTest, ThePhotoTextureFollowsTheImageAndIsRemadeOnEachEnable) {
  struct Case {
    float width, height, scale;
    int textureWidth, textureHeight;
  };
  // The texture has the image's size in pixels, with the longer side limited to 1024 and the
  // proportions kept. 600 by 300 at scale 2 is 1200 by 600, which shrinks to 1024 by 512; the
  // second case is the same turned upright. 400 by 300 fits and stays as it is. A width of 0.2
  // becomes 1, as a texture needs at least one pixel.
  for (const Case& c : {Case{600, 300, 2, 1024, 512}, Case{300, 600, 2, 512, 1024},
                        Case{400, 300, 1, 400, 300}, Case{0.2f, 5, 1, 1, 5}}) {
    Run("scaler.scaleFactor = " + std::to_string(c.scale));
    // Both anchors of the picture are at the same corner, so sizeDelta is its whole size and
    // replaces the template's 60 by 30.
    Run(R"(
      window = open('ui/photo')
      window.transform:Find('Picture').sizeDelta = Velto.Vector2()" +
        std::to_string(c.width) + ", " + std::to_string(c.height) + R"()
      photo = window.transform:Find('Photo'):GetComponent(UIModelPhoto)
    )");
    Frames();
    // The size is copied into a global table before the window is destroyed, so the checks below
    // read plain numbers and not a texture whose owner is gone. Destroying the window also keeps
    // each case apart from the next.
    Run(R"(
      local image = window.transform:Find('Picture'):GetComponent(Velto.UI.RawImage)
      local before = image.texture
      photo.enabled = false
      assert(image.texture == nil and not image.sceneObject.activeSelf, 'disabling clears the image')
      photo.enabled = true
      texture = image.texture
      assert(texture ~= before, 'enabling makes a new texture')
      size = {texture.width, texture.height}
      Velto.Object.Destroy(window)
    )");
    EXPECT_EQ(Eval<int>("size[1]"), c.textureWidth) << c.width << " by " << c.height;
    EXPECT_EQ(Eval<int>("size[2]"), c.textureHeight) << c.width << " by " << c.height;
    Frames();
  }
}

TEST_F(ModelViewerTest, APhotoModelArrivingAfterAClearIsParkedWithItsStartAnimationOff) {
  // The scale of 3 is there to be overwritten: the last check expects 10 on each axis, whatever a
  // script had set before.
  Run(R"(
    window = open('ui/photo')
    photo = window.transform:Find('Photo'):GetComponent(UIModelPhoto)
    photo.transform.localScale = V3(3, 3, 3)
    photo:LoadModel('models/c', note('c'), none)
    photo:ClearModel()
  )");
  FramesUntil("#log == 1");
  Run(R"(
    local c = photo.transform:Find('Model/c(Clone)')
    expectEqual(at(c), V3(10000, 10000, 10000))
    local off = 0
    for _, b in ipairs(c:GetComponents(Velto.Behaviour)) do if not b.enabled then off = off + 1 end end
    expectEqual(off, 1) -- its start animation
    expectEqual(photo.transform.localScale, V3(10, 10, 10))
  )");
}

TEST_F(ModelViewerTest, ALoadingEffectThatArrivesAfterTheViewerIsGoneEndsAtOnce) {
  // The window is destroyed in the chunk that starts the load, so both the character and the
  // effect arrive when there is no viewer left to take them.
  Run(R"(
    window = open('ui/window')
    viewer = window.transform:Find('Viewer'):GetComponent(UIModel)
    viewer:LoadModel('models/a', 'chars/config', 'm01v00', note('a'), none, 'fx/loading')
    Velto.Object.Destroy(window)
  )");
  Frames(10);
  EXPECT_EQ(Eval<int>("#log"), 1) << "the callback still runs";
  // Each also accepts an empty list, so the error about the container is permitted but not
  // required; any other error fails the test.
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("no model container")));
  EXPECT_TRUE(
      Eval<bool>("Velto.SceneObject.Find('Effects') == nil or "
                 "Velto.SceneObject.Find('Effects').transform.childCount <= 1"));
}

TEST_F(ModelViewerTest, AScriptRestartDuringALoadLeavesTheViewerReadyForTheNext) {
  // The window gets a fixed name because the Lua globals end with the machine, and the new one
  // must find the same viewer by its path in the scene.
  Run(R"(
    open('ui/window').name = 'Window'
    viewer = canvas.transform:Find('Window/Viewer'):GetComponent(UIModel)
    viewer:LoadModel('models/a', 'chars/config', 'm01v00', note('a'), none, 'fx/loading')
  )");
  Frames();
  RestartMachine();
  // Time for the interrupted load to finish, so that the next request meets a viewer whose earlier
  // load ended without a callback it could call.
  Frames(10);
  TakeErrors();  // the old machine's callbacks cannot be called
  // Nothing that SetUp defined in Lua survives the restart, so this chunk uses neither note nor
  // none and writes its callbacks inline.
  Run(R"(
    local viewer = Velto.SceneObject.Find('UI/Canvas/Window/Viewer'):GetComponent(UIModel)
    shown = nil
    viewer:LoadModel('models/b', 'chars/config', 'm01v00', function(o) shown = o end, function() end)
  )");
  FramesUntil("shown ~= nil");
  EXPECT_EQ(Eval<std::string>("shown.name"), "b(Clone)");
}

// A script may destroy a shown model, even while a viewer re-skins it; the next request for its
// path loads it afresh, in both viewers and for both kinds of load.
TEST_F(ModelViewerTest, AModelThatAScriptDestroyedIsLoadedAgainOnTheNextRequest) {
  // Configurations that nothing has loaded yet, so that each re-skin waits for its own.
  for (const char* name : {"chars/late1.asset", "chars/late2.asset"}) {
    AddResources({{name, R"({"class": "CustomizationCharacterConfigWrap",
                     "CharacterConfigurations": [{"ConfiguarationName": "m01v02"}]})"}});
  }
  // The function show adds the two callbacks after whatever arguments it is given, so it serves
  // the short and the long form alike. It clears shown first, so a wait cannot be satisfied by the
  // model of an earlier request.
  Run(R"(
    viewers = {}
    for _, kind in ipairs({{'ui/window', 'Viewer', UIModel}, {'ui/photo', 'Photo', UIModelPhoto}}) do
      viewers[#viewers + 1] = open(kind[1]).transform:Find(kind[2]):GetComponent(kind[3])
    end
    function show(viewer, ...)
      local args = {...}
      shown = nil
      args[#args + 1] = function(o) shown = o end
      args[#args + 1] = function() end
      viewer:LoadModel(unpack(args))
    end
  )");
  for (const int viewer : {1, 2}) {
    // Sets the global viewer ahead of each chunk. The numbers start at 1 because they index a Lua
    // table.
    const std::string use = "viewer = viewers[" + std::to_string(viewer) + "] ";
    Run(use + "show(viewer, 'models/c')");
    FramesUntil("shown ~= nil");
    Run("Velto.Object.Destroy(shown)");
    // The destruction has to take effect before the path is requested again, or the viewer could
    // still find the old model there.
    Frames();
    Run(use + "show(viewer, 'models/c')");
    FramesUntil("shown ~= nil");
    EXPECT_EQ(Eval<std::string>("shown.name"), "c(Clone)") << "viewer " << viewer;

    Run(use + "show(viewer, 'models/d', 'chars/config', 'm01v00')");
    FramesUntil("shown ~= nil");
    // The new configuration is not loaded yet, so the re-skin is still waiting when its model is
    // destroyed in the same chunk.
    Run(use + R"(
      local first = shown
      show(viewer, 'models/d', 'chars/late' .. (viewer == viewers[1] and 1 or 2), 'm01v02')
      Velto.Object.Destroy(first)
    )");
    Frames(5);
    EXPECT_TRUE(Eval<bool>("shown == nil")) << "a lost re-skin calls nobody back";
    // Success here also shows that the lost re-skin did not leave the viewer waiting, since a busy
    // viewer would only queue this request.
    Run(use + "show(viewer, 'models/d', 'chars/config', 'm01v02')");
    FramesUntil("shown ~= nil");
    EXPECT_TRUE(Eval<bool>("Velto.Object.Exists(shown) and shown.transform.parent ~= nil"))
        << "viewer " << viewer;
  }
}

// A thousand loads of seven characters through a cache of five that sweeps, and viewers made and
// destroyed on the way, leave the memory and the objects where twenty left them.
TEST_F(ModelViewerTest, LoadsEvictionsAndViewersLeaveNothingBehind) {
  // The remainders by 4 and by 7 drift against each other, so each path meets both configurations:
  // load 5 takes models/b with chars/other, load 9 takes models/b with chars/config. That gives
  // more combinations than the cache of five can hold, which forces evictions. Each character is
  // destroyed in its callback, and every 25th load also opens a viewer and destroys it while its
  // own load is pending.
  Run(R"(
    CustomizeCharacter.SetCacheMaxCache(5)
    CustomizeCharacter.SetCacheEnableUnload(true)
    loads = 0
    function load(i)
      local done
      local names = {'a', 'b', 'c', 'd'}
      local path = 'models/' .. names[i % 4 + 1]
      local config = i % 7 < 4 and 'chars/config' or 'chars/other'
      CustomizeCharacter.LoadCharacterAsync(path, config, 'm01v0' .. (i % 7 < 4 and 0 or 2), function(c)
        Velto.Object.Destroy(c)
        loads = loads + 1
      end)
      if i % 25 == 0 then
        local window = open('ui/window')
        window.transform:Find('Viewer'):GetComponent(UIModel):LoadModel(path, none, none)
        Velto.Object.Destroy(window)
      end
    end
    function objects() return #Velto.Object.FindAll(Velto.SceneObject, true) end
  )");
  const auto loadUpTo = [&](int count) {
    // Starts from the Lua counter, so the second call goes on at load 20 instead of repeating the
    // first ones. Loads run one at a time, each finished before the next begins.
    for (int i = Eval<int>("loads"); i < count; ++i) {
      Run("load(" + std::to_string(i) + ")");
      FramesUntil("loads == " + std::to_string(i + 1));
      TakeLog();
    }
    Frames(3);  // for the last sweep and the frame's destruction
  };
  // A warm-up before measuring: by load 11 every combination of path and configuration has
  // occurred, and load 0 has opened a viewer, so what is allocated once is already in the
  // baseline.
  loadUpTo(20);
  const int objects = Eval<int>("objects()");
  const std::size_t memory = AllocatedBytes();
  loadUpTo(1000);
  EXPECT_EQ(Eval<int>("objects()"), objects);
  // Objects must match exactly, but the heap may grow by a fiftieth, or 2 percent. Under the
  // address sanitizer both figures are 0 and the comparison holds trivially.
  EXPECT_LE(AllocatedBytes(), memory + memory / 50) << "from " << memory;
}

}  // namespace
