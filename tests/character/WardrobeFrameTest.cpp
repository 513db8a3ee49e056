/*
 * Runs the real player on the duel's assets with small Lua scripts and judges characters by the
 * frames it draws and the lines it prints. The Wardrobe fixture writes assets and script into a
 * game folder, and Take plays a set number of frames, keeps the printed output and returns the
 * screenshot. PunchScript and ViewerScript wrap a test's own Lua in a common scene, so two runs
 * differ only in the part under test. Output is checked after Take, since that is what fills it.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/PlayerRun.h"
#include "support/TestFiles.h"
#include "velto/core/Files.h"

namespace {

using testing::HasSubstr;

// The duel's assets, the wardrobe among them, loose rather than in packs, with a script of the
// test's own.
class Wardrobe : public PlayerRun {
 public:
  // The one-mesh fighter, whole.template, is written next to the copied assets. It has the same
  // animator controller as a built fighter's pose needs, and its Body gets the full material in
  // place of the model's own.
  explicit Wardrobe(const std::string& script) {
    const std::string assets = RepositoryPath("examples/duel/assets");
    for (const std::string& name : velto::ListFilesRecursively(assets))
      Write({{"assets/" + name, velto::ReadTextFile(velto::JoinPath(assets, name)).value()}});
    Write({{"scripts/main.lua", script},
           {"assets/whole.template",
            R"({"components": [{"class": "Animator", "controller": "fighters/states"}],
                "children": [{"name": "model", "extends": "fighters/models/ember", "overrides": {"Body":
                  {"components": [{"class": "SkinnedMeshRenderer", "sharedMaterials": ["wardrobe/materials/full"]}]}}}]})"}});
  }

  Screenshot Take(const std::string& size, int frames = 20) {
    // A fixed step makes the time passed depend on the frame count and not on the speed of the
    // machine, so separate runs reach comparable frames.
    const ProcessResult result =
        Play({"--fixed-step", "--frames", std::to_string(frames), "--size", size});
    EXPECT_EQ(result.status, 0) << result.log;
    output = result.output;
    return GetScreenshot();
  }

  std::string output;
};

// A fighter seen from its front, posed in the middle of "Punch" and held there.
std::string PunchScript(const std::string& load) {
  // The load text is pasted into a running task, so it may yield, and it must set the local
  // character, on which the task waits. Speed 0 after Play holds the pose at 0.4 of the clip,
  // whatever frame the character arrived on. A script that also sets the global After gets the
  // posed character.
  return R"(
    function main()
      Velto.SceneObject.Find("BootScreen"):SetActive(false)
      local eye = Velto.SceneObject("eye")
      local camera = eye:AddComponent(Velto.Camera)
      camera.clearFlags, camera.backgroundColor = Velto.CameraClearFlags.SolidColor, Color(0.1, 0.1, 0.2, 1)
      camera.fieldOfView = 30
      eye.transform.position, eye.transform.eulerAngles = Vector3(4, 1, 0), Vector3(0, -90, 0)
      local sun = Velto.SceneObject("sun"):AddComponent(Velto.Light)
      sun.type, sun.transform.eulerAngles = Velto.LightType.Directional, Vector3(30, -60, 0)
      Velto.StartTask(function()
        local character
        )" +
         load + R"(
        while not character do coroutine.yield() end
        character.transform.position = Vector3(0, 0, 0)
        local animator = character:GetComponent(Velto.Animator)
        animator:Play('Punch', 0, 0.4)
        animator.speed = 0
        if After then After(character) end
      end)
      return true
    end)";
}

// The effect is switched off because the one-mesh fighter it is compared with has none. The second
// load is read straight after the call, without a yield, so it must have answered before
// returning; its character is then destroyed to keep it out of the picture.
const char* kBuild = R"(
  CustomizeCharacter.LoadCharacterAsync('wardrobe/hero/config', 'm00v00', function(c) character = c end)
  while not character do coroutine.yield() end
  local glow = CustomizeCharacter.GetBoneEffect(character)
  print('effect ' .. glow.name .. ' on ' .. glow.transform.parent.name)
  glow:SetActive(false)
  local again
  CustomizeCharacter.LoadCharacterAsync('wardrobe/hero/config', 'm00v00', function(c) again = c end)
  print('answered inside: ' .. tostring(again ~= nil))
  Velto.Object.Destroy(again))";

// The camera clears to (0.1, 0.1, 0.2), about (26, 26, 51) in bytes, and the limits leave some
// room around that.
bool IsBackground(velto::Color32 pixel) { return pixel.b > 40 && pixel.r < 35 && pixel.g < 35; }

TEST(WardrobeFrameTest, AFighterBuiltFromPartsDrawsLikeTheOneMeshFighterInTheSamePose) {
  Wardrobe parts(PunchScript(kBuild));
  const Screenshot built = parts.Take("240x240");
  EXPECT_EQ(parts.output, "effect tovark_embers(Clone) on Head\nanswered inside: true\n");
  Wardrobe whole(PunchScript(
      "character = Velto.Object.Instantiate(Velto.Resources.Load('whole', Velto.SceneObject))"));
  const Screenshot one = whole.Take("240x240");

  int body = 0, differing = 0;
  for (std::size_t i = 0; i < one.pixels.size(); ++i) {
    const velto::Color32 a = built.pixels[i], b = one.pixels[i];
    // A pixel is skipped only when both pictures show background there. A part missing from one
    // fighter thus still counts, as body and as differing.
    if (IsBackground(a) && IsBackground(b)) continue;
    ++body;
    // The three channel differences are summed, so 10 in each, 30 in all, is still taken as equal.
    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++differing;
  }
  // Without a lower bound two empty pictures would agree. The view has 57600 pixels in all.
  EXPECT_GT(body, 5000) << "the fighter fills much of the view";
  EXPECT_LT(differing, body / 100) << "of " << body;
}

// Bone-attached effects ride their bone, a second effect step leaves one set, and a re-skin
// recolours the same character with the simple set of its variant.
const char* kReskin = R"(
  CustomizeCharacter.LoadCharacterAsync('wardrobe/hero/config', 'm00v00', function(c) character = c end)
  while not character do coroutine.yield() end
  CustomizeCharacter.GetBoneEffect(character):SetActive(false)
  After = function(c)
    local head = c.transform:Find('model/Hips/Chest/Head')
    local glow = CustomizeCharacter.GetBoneEffect(c)
    local animator = c:GetComponent(Velto.Animator)
    local places = {}
    for step = 1, 2 do
      animator:Play('Punch', 0, step * 0.3)
      animator:Update(0)
      places[step] = head.position
      assert((glow.transform.position - head.position).magnitude < 1e-4, 'the effect keeps to the head')
    end
    assert((places[1] - places[2]).magnitude > 0.05, 'and the head moves')
    animator:Play('Punch', 0, 0.4)
    local done
    CustomizeCharacter.RefreshCutomization(c, 'wardrobe/hero/config', VARIANT, function(o) done = o end)
    Velto.StartTask(function()
      while not done do coroutine.yield() end
      local sets = 0
      for _, t in ipairs(c:GetComponentsInChildren(Velto.Transform, true)) do
        if t.name == 'tovark_embers(Clone)' then sets = sets + 1 end
      end
      print('same: ' .. tostring(done == c) .. ', sets: ' .. sets)
      CustomizeCharacter.GetBoneEffect(c):SetActive(false)
    end)
  end)";

TEST(WardrobeFrameTest, EffectsRideTheirBoneAndAReskinRecoloursTheSameCharacter) {
  const auto reskinned = [](const char* variant) {
    // VARIANT is set as a global before main is defined, and After reads it when it calls for the
    // re-skin. The plain variant goes through the same refresh, so the two runs differ in the
    // variant alone.
    Wardrobe game(std::string("VARIANT = '") + variant + "'\n" + PunchScript(kReskin));
    const Screenshot screen = game.Take("160x160", 30);
    EXPECT_EQ(game.output, "same: true, sets: 1\n");
    long red = 0, blue = 0;
    for (const velto::Color32 pixel : screen.pixels) {
      if (IsBackground(pixel)) continue;
      // Despite its name this sum takes green too, as gold is made of both. A pixel of (200, 150,
      // 70) adds 350 here and 70 to blue, a ratio of 0.2; a ratio does not grow with the number of
      // pixels the fighter covers.
      red += pixel.r + pixel.g;
      blue += pixel.b;
    }
    return static_cast<double>(blue) / static_cast<double>(red);
  };
  const double plain = reskinned("m00v00"), gold = reskinned("m00v02");
  EXPECT_LT(gold, plain * 0.8) << "the gold set takes blue away";
}

// The title's viewer: a hero on its floor, with its soft shadow behind its feet.
std::string ViewerScript(const std::string& afterOpening) {
  // The pasted text runs once the window exists and before the model is asked for, so it can
  // change the window's light through the global window.
  return R"(
    function main()
      Velto.StartTask(function()
        coroutine.yield()
        Velto.Object.Destroy(Velto.SceneObject.Find("UI/Canvas/BootScreen"))
        window = Velto.Object.Instantiate(Velto.Resources.Load('ui/viewer', Velto.SceneObject),
          Velto.SceneObject.Find("UI/Canvas").transform)
        )" +
         afterOpening + R"(
        local viewer = window.transform:Find('Viewer'):GetComponent(UIModel)
        viewer:LoadModel('wardrobe/hero/simple', 'wardrobe/hero/config', 'm00v00', function(m)
          print('shown ' .. m.name) end, function() end)
      end)
      return true
    end)";
}

TEST(WardrobeFrameTest, TheViewersModelCastsItsSoftShadowOnItsFloor) {
  Wardrobe lit(ViewerScript(""));
  const Screenshot shaded = lit.Take("320x180");
  EXPECT_EQ(lit.output, "shown ui_root(Clone)\n");
  Wardrobe unlit(
      ViewerScript("window.transform:Find('Directional light'):GetComponent("
                   "Velto.Light).shadows = Velto.LightShadows.None"));
  const Screenshot open = unlit.Take("320x180");
  int floor = 0, darker = 0;
  for (std::size_t i = 0; i < open.pixels.size(); ++i) {
    const velto::Color32 pixel = open.pixels[i];
    // The floor is picked from the picture without shadows, because shadowed floor could fall
    // below these limits and drop out of the count.
    if (!(pixel.b > pixel.r + 25 && pixel.r > 60)) continue;  // the floor's blue grey
    ++floor;
    // Blue must fall by more than 3 levels: from 120, 117 does not count and 116 does. This passes
    // over slight differences between the two runs.
    if (shaded.pixels[i].b + 3 < pixel.b) ++darker;
  }
  EXPECT_GT(floor, 3000);
  EXPECT_GT(darker, 100) << "of " << floor;
}

TEST(WardrobeFrameTest, ThePhotoViewersImageShowsTheModel) {
  // UIModelPhoto takes the place of the window's UIModel, which is removed at once so that only
  // one of them handles the viewer. It is switched off and on before loading, so the picture must
  // also survive that.
  Wardrobe game(R"(
    function main()
      Velto.StartTask(function()
        coroutine.yield()
        Velto.Object.Destroy(Velto.SceneObject.Find("UI/Canvas/BootScreen"))
        local canvas = Velto.SceneObject.Find("UI/Canvas").transform
        local picture = Velto.SceneObject("Picture", canvas)
        picture.layer = 5
        local rect = picture:AddComponent(Velto.RectTransform)
        rect.sizeDelta, rect.anchoredPosition = Velto.Vector2(300, 400), Velto.Vector2(-300, 0)
        picture:AddComponent(Velto.UI.RawImage)
        local template = Velto.Resources.Load('ui/viewer', Velto.SceneObject)
        local window = Velto.Object.Instantiate(template, canvas)
        local viewer = window.transform:Find('Viewer')
        Velto.Object.DestroyImmediate(viewer:GetComponent(UIModel))
        local photo = viewer.sceneObject:AddComponent(UIModelPhoto)
        photo.targetImage = picture:GetComponent(Velto.UI.RawImage)
        photo.enabled = false
        photo.enabled = true
        photo:LoadModel('wardrobe/hero/simple', 'wardrobe/hero/config', 'm00v00', function(m)
          print('shown ' .. m.name) end, function() end)
      end)
      return true
    end)");
  const Screenshot screen = game.Take("640x360");
  EXPECT_EQ(game.output, "shown ui_root(Clone)\n");
  // At half the canvas's scale the picture spans x 95 to 245 and y 80 to 280 of the 640 by 360
  // screen; the rest stays black.
  int inside = 0, outside = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const velto::Color32 pixel = screen.At(x, y);
      const bool shows = pixel.r > 60 && pixel.r > pixel.b + 40;  // the fighter's red cloth
      // The centre lies 150 pixels left of the screen's, at x 170 and y 180, and the half sides
      // are 75 and 100.
      const bool within = x >= 95 && x < 245 && y >= 80 && y < 280;
      if (shows) ++(within ? inside : outside);
    }
  }
  EXPECT_GT(inside, 200);
  // The model must reach the screen through the image alone; a camera drawing it directly would
  // leave red pixels elsewhere.
  EXPECT_EQ(outside, 0);
}

// The plain hero wears a hat that its variant 01 swaps for a crown, with its body gilded; the
// hero's variant 10 is built from the rival's folder, in gold.
TEST(WardrobeFrameTest, APlainBuildSwapsTheHatAndAVariantTenComesFromTheRivalsFolder) {
  Wardrobe game(R"(
    function main()
      Velto.StartTask(function()
        local plain, rival
        CustomizeCharacter.LoadCharacterAsync('wardrobe/plain/model', 'wardrobe/plain/config', 'm00v01',
                                              function(c) plain = c end)
        CustomizeCharacter.LoadCharacterAsync('wardrobe/hero/config', 'm01v10', function(c) rival = c end)
        while not (plain and rival) do coroutine.yield() end
        -- the part takes the hat renderer's place and name, and its own renderer the full set
        local crown = plain.transform:Find('model/Hips/Chest/Head/hat/Hat/Crown')
        print(crown:GetComponent(Velto.MeshRenderer).sharedMaterials[1].name)
        print(plain.transform:Find('model/Body'):GetComponent(Velto.SkinnedMeshRenderer).sharedMaterials[1].name)
        local body = rival.transform:Find('model/RenderGameobject'):GetComponent(Velto.SkinnedMeshRenderer)
        print(body.sharedMaterials[1].name .. ' x' .. #body.sharedMaterials)
        Velto.Application.Quit()
      end)
      return true
    end)");
  // The script quits by itself once both characters are there, so 200 frames is only an upper
  // limit. The screenshot is not looked at, hence the small size.
  game.Take("64x64", 200);
  // In print order: the crown's material, the plain hero's gilded body, then the rival's body with
  // its four materials.
  EXPECT_EQ(game.output, "full\nfull_gold\nfull_gold x4\n");
}

}  // namespace
