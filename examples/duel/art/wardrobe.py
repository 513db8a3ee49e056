"""The wardrobe: the fighters' costumes cut into parts skinned to their skeleton, a rigid hat and a
crown, a bare skeleton for root templates, and the assets that build characters from them. The
hero is one main-root character whose variants are the two fighters; the plain hero wears a hat."""

import json

from fighters import (BONES, COSTUMES, SIDES, dress_arm, dress_head, dress_leg, dress_torso,
                      rest_places, skeleton)
from geometry import Mesh
from glb import Model

PLAYER = "Player"  # the layer that viewers draw
HEAD, RIGHT_HAND = 7, 1  # anchors of HeroComponentBase


def torso(mesh, cloth, trim, skin, hair, spiky):
    dress_torso(mesh, cloth, trim)


def arms(mesh, cloth, trim, skin, hair, spiky):
    for side in SIDES:
        dress_arm(mesh, side, cloth, trim, skin)


def legs(mesh, cloth, trim, skin, hair, spiky):
    for side in SIDES:
        dress_leg(mesh, side, cloth, trim)


def head(spiky):
    return lambda mesh, cloth, trim, skin, hair, _: dress_head(mesh, trim, skin, hair, spiky)


# In the order of the one-mesh fighter, so that a built one draws alike.
PARTS = {"torso": torso, "arms": arms, "legs": legs, "spiky": head(True), "smooth": head(False)}


def hat(mesh):
    mesh.lathe((0, 0, 0), [(0.3, 0, "#e8c040", {}), (0.06, 0.1, "#e8c040", {}),
                           (0.02, 0.16, "#a02820", {}), (0, 0.16, "#a02820", {})])


def crown(mesh):
    mesh.lathe((0, 0, 0), [(0.13, 0.11, "#ffd840", {}), (0.1, 0.12, "#ffd840", {}),
                           (0.02, 0.12, "#c89020", {}), (0, 0.11, "#c89020", {})], sides=8)


def floor(mesh):
    mesh.lathe((0, 0, 0), [(0, 0, "#8890a0", {}), (0, 1.5, "#8890a0", {}),
                           (-0.02, 1.5, "#606878", {})], sides=24)


def save_models(folder):
    (folder / "models").mkdir(parents=True, exist_ok=True)
    skeleton().save(folder / "models" / "skeleton.glb")
    for costume, colours in COSTUMES.items():
        for part, dress in PARTS.items():
            mesh = Mesh()
            dress(mesh, *colours)
            model = skeleton()
            model.mesh("Part", mesh, rest_places())
            model.save(folder / "models" / f"{costume}_{part}.glb")
    for name, shape in [("hat", hat), ("crown", crown), ("floor", floor)]:
        mesh, model = Mesh(), Model()
        shape(mesh)
        model.mesh(name.capitalize(), mesh)
        model.save(folder / "models" / f"{name}.glb")


def write(folder, path, value, comment=None):
    target = folder / path
    target.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(value, indent=1, ensure_ascii=False)
    target.write_text((f"// {comment}\n" if comment else "") + text + "\n")


def material(shader, **colours):
    value = {"class": "Material", "shader": f"shaders/{shader}"}
    if colours:
        value["colors"] = colours
    return value


def save_materials(folder):
    # The full set for battle and dialogs, the simple one for UI, each plain and in gold.
    write(folder, "materials/full.material", material("Velto/Skinned", _RimColor="#804830"))
    write(folder, "materials/simple.material", material("Velto/Lit"))
    write(folder, "materials/full_gold.material", material("Velto/Skinned", _Color="#ffd060", _RimColor="#806020"))
    write(folder, "materials/simple_gold.material", material("Velto/Lit", _Color="#ffd060"))
    write(folder, "materials/floor.material", material("Velto/Lit"))
    write(folder, "materials/exhibit.material", material("Wardrobe/Exhibit"))
    write(folder, "materials/glow.material", material("Wardrobe/Glow"))


def element(name, template=None, full="full", simple="simple", bones=True):
    value = {"class": "CustomizationElementConfigWrap", "Name": name,
             "SharedMaterials": [f"wardrobe/materials/{full}"] if full else [],
             "SimpleSharedMaterials": [f"wardrobe/materials/{simple}"] if simple else []}
    if template:
        value["ElementTemplate"] = template
    if bones:
        value["BoneNames"] = list(BONES)
        value["ElementParentBoneName"] = "Hips"
    return value


def save_parts(folder):
    for costume in COSTUMES:
        for part in PARTS:
            name = f"{costume}_{part}"
            write(folder, f"parts/{name}.template", {"layer": PLAYER, "components": [
                {"class": "SkinnedMeshRenderer", "sharedMesh": f"wardrobe/models/{name}#Part"}]})
            write(folder, f"elements/{name}.asset", element(name, f"wardrobe/parts/{name}"))
            write(folder, f"elements/{name}_gold.asset",
                  element(name, f"wardrobe/parts/{name}", "full_gold", "simple_gold"))
    write(folder, "parts/crown.template", {"layer": PLAYER, "extends": "wardrobe/models/crown"})
    write(folder, "elements/crown.asset", element("Hat", "wardrobe/parts/crown", bones=False))
    write(folder, "elements/body_gold.asset", element("Body", None, "full_gold", "simple_gold", bones=False))


def effect(colour):
    return {"layer": PLAYER, "components": [{
        "class": "ParticleSystem", "emissionRate": 40, "startColor": colour, "startLifetime": 0.5,
        "startSpeed": 0.3, "startSize": 0.12, "sizeOverLife": [[0, 1], [1, 0]],
        "shape": {"type": "Sphere", "radius": 0.15}, "randomSeed": 1}]}


def save_effects(folder):
    # After the duel's gathering sparks, kept burning.
    write(folder, "fx/tovark_embers.template", effect("#ffa040"))
    write(folder, "fx/frost_mist.template", effect("#c0e0ff"))


def root(ui=False):
    """A root template: the fighters' animator and anchors over the bare skeleton."""
    components = [{"class": "Animator", "controller": {"class": "AnimatorOverrideController", "controller": "fighters/states"}},
                  {"class": "AliveData", "nogPoint": {"head": "./model/Hips/Chest/Head",
                                                      "rightHand": "./model/Hips/Chest/RightUpperArm/RightLowerArm/RightHand"}},
                  {"class": "SimpleAlive"}]
    children = [{"name": "model", "layer": PLAYER, "extends": "wardrobe/models/skeleton"}]
    if ui:
        components.append({"class": "UIModelParamsTool", "ForwardParams": "wardrobe/presets/front",
                           "LeftWardParams": "wardrobe/presets/front", "RightWardParams": "wardrobe/presets/front"})
        children.append({"name": "shadow", "layer": PLAYER, "extends": "wardrobe/models/floor",
                         "overrides": {"Floor": {"layer": PLAYER, "components": [
                             {"class": "MeshRenderer", "sharedMaterials": ["wardrobe/materials/floor"]}]}}})
    return {"layer": PLAYER, "components": components, "children": children}


def variant(name, costume, hair, effects, gold=""):
    parts = ["torso", hair, "arms", "legs"]
    return {"ConfiguarationName": name,
            "ElementPaths": [f"wardrobe/elements/{costume}_{part}{gold}" for part in parts],
            "SubEffect": [{"EffectPath": path, "BoneNog": bone} for path, bone in effects]}


EMBERS = [("wardrobe/fx/tovark_embers", HEAD)]
MIST = [("wardrobe/fx/frost_mist", RIGHT_HAND)]


def save_characters(folder):
    write(folder, "hero/root.template", root(), "The hero's root for battles and dialogs.")
    write(folder, "hero/ui_root.template", root(ui=True), "The hero's root for viewers, over its floor.")
    write(folder, "hero/config.asset", {
        "class": "CustomizationCharacterConfigWrap", "CharacterTemplateName": "hero",
        "CharacterMainRootTemplate": "wardrobe/hero/root", "CharacterUIMainRootTemplate": "wardrobe/hero/ui_root",
        "CharacterDialogMainRootTemplate": "wardrobe/hero/root",
        "CharacterConfigurations": [
            variant("m00v00", "ember", "spiky", EMBERS), variant("m00v01", "ember", "smooth", EMBERS),
            variant("m00v02", "ember", "spiky", EMBERS, "_gold"), variant("m01v00", "frost", "smooth", MIST),
            variant("m01v10", "frost", "smooth", MIST)]},
        "The fighters as variants of one character: model 00 is Ember, 01 Frost.")
    write(folder, "hero/CustomizationConfig.asset", {"class": "CustomizationConfigWrap", "Combines": [
        {"CustomizationConfigPath": "wardrobe/rival/config", "ConfiguarationName": "m01v10"}]},
        "Frost's variant 10 lives in the rival's folder.")
    write(folder, "rival/config.asset", {
        "class": "CustomizationCharacterConfigWrap", "CharacterTemplateName": "rival",
        "CharacterMainRootTemplate": "wardrobe/hero/root", "CharacterUIMainRootTemplate": "wardrobe/hero/ui_root",
        "CharacterDialogMainRootTemplate": "wardrobe/hero/root",
        "CharacterConfigurations": [variant("m01v10", "frost", "spiky", MIST, "_gold")]})

    # A plain character: the one-mesh fighter with a hat on its head.
    plain = {"layer": PLAYER, "components": [
        {"class": "Animator", "controller": {"class": "AnimatorOverrideController", "controller": "fighters/states"}},
        {"class": "AliveData", "nogPoint": {"head": "./model/Hips/Chest/Head"}}, {"class": "SimpleAlive"}],
        "children": [{"name": "model", "layer": PLAYER, "extends": "fighters/models/ember", "overrides": {
            "Body": {"layer": PLAYER, "components": [{"class": "SkinnedMeshRenderer", "sharedMaterials": ["wardrobe/materials/full"]}]},
            "Hips/Chest/Head": {"children": [{"name": "hat", "layer": PLAYER, "position": [0, 0.2, 0], "extends": "wardrobe/models/hat"}]}}}]}
    write(folder, "plain/model.template", plain, "Ember in a hat, dressed element by element.")
    write(folder, "plain/simple_model.template", {"extends": "wardrobe/plain/model"}, "The same, for viewers.")
    write(folder, "plain/config.asset", {"class": "CustomizationCharacterConfigWrap", "CharacterTemplateName": "plain",
                                         "CharacterConfigurations": [
                                             {"ConfiguarationName": "m00v00", "SubEffect": [{"EffectPath": EMBERS[0][0], "BoneNog": HEAD}]},
                                             {"ConfiguarationName": "m00v01", "ElementPaths": ["wardrobe/elements/crown", "wardrobe/elements/body_gold"]}]})


def save_presets(folder):
    write(folder, "presets/front.asset", {"class": "UIModelParams", "cameraPosition": [0, 2.3, -6.5], "modelScale": 1,
                                          "light1Position": [1.5, 1.8, -2], "light1Intensity": 0.3,
                                          "light2Position": [-2.5, 1, 0], "light2Intensity": 0.2})


def save_viewer(folder):
    lights = [{"name": f"Point light ({n})", "layer": PLAYER,
               "components": [{"class": "Light", "type": "Point", "cullingMask": [PLAYER]}]} for n in (1, 2)]
    stretched = {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    write(folder.parent / "ui", "viewer.template", {"layer": "UI", "components": [stretched], "children": [
        {"name": "Directional light", "layer": PLAYER, "components": [
            {"class": "Light", "type": "Directional", "intensity": 0.8, "cullingMask": [PLAYER]}]},
        {"name": "Touch", "layer": "UI", "components": [stretched, {"class": "Image", "color": "#00000000"}]},
        # A canvas unit is a 72nd of a world unit where the screen is 720 units high: the viewer
        # brings its model and camera back to the world's size.
        {"name": "Viewer", "layer": "UI", "scale": [72, 72, 72], "components": [
            {"class": "RectTransform"},
            {"class": "UIModel", "gestureRect": "../Touch", "randAnimations": ["Cheer", "Punch"]}],
         "children": [
             {"name": "Camera", "layer": PLAYER, "rotation": [14, 0, 0], "components": [{
                 "class": "Camera", "depth": 5, "clearFlags": "Depth", "cullingMask": [PLAYER],
                 "nearClipPlane": 0.1, "farClipPlane": 50}]},
             {"name": "Model", "layer": PLAYER, "children": lights}]}]},
        "A window that shows a character model over the whole screen, in front of the stage.")


SHADERS = {
    "Exhibit": """// A model dissolving in: eaten away where _Amount is high, behind a glowing edge, and lit up by
// _AllPower at its rim.
queue AlphaTest
tag RenderType TransparentCutout
texture _MainTex white
float _Amount 1
float _AllPower 1
color _RimColor 1 0.8 0.4 1
color _DissolveColor 1 0.5 0.1 1

@pass
@common
varying vec3 lit;
varying vec3 place;
varying float rim;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  vec3 light = uAmbient + uLightColor * max(dot(normal, uLightDirection) * 0.6 + 0.08, 0.0);
  lit = aColor.rgb * light;
  place = aPosition.xyz * 12.0;
  float edge = 1.0 - abs(dot(normal, normalize(uCameraPosition - position.xyz)));
  rim = edge * edge;
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
  vec3 wave = sin(place + 1.7 * sin(place.yzx * 1.3 + 0.5));
  float left = 0.5 + 0.16 * (wave.x + wave.y + wave.z) - _Amount;
  if (left < 0.0) discard;
  float edge = 1.0 - clamp(left / 0.08, 0.0, 1.0);
  vec3 color = mix(lit * texture(_MainTex, vec2(0.5)).rgb, _DissolveColor.rgb, edge * step(0.001, _Amount));
  fragColor = vec4(color + _RimColor.rgb * (rim * _AllPower), 1.0);
}
""",
    "Glow": """// A hit's flash, added over what the first material drew: _InnerPower everywhere, _AllPower at the rim.
queue Transparent
tag RenderType Transparent
color _GlowColor 1 0.9 0.7 1
float _InnerPower 0
float _AllPower 0

@pass
blend One One
depthwrite off
@common
varying float rim;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  rim = 1.0 - abs(dot(normal, normalize(uCameraPosition - position.xyz)));
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
  fragColor = vec4(_GlowColor.rgb * (_InnerPower + _AllPower * rim), 1.0);
}
""",
}


def save_shaders(folder):
    (folder / "Wardrobe").mkdir(parents=True, exist_ok=True)
    for name, text in SHADERS.items():
        (folder / "Wardrobe" / f"{name}.shader").write_text(text)


def save(folder, shaders):
    save_models(folder)
    save_materials(folder)
    save_parts(folder)
    save_effects(folder)
    save_characters(folder)
    save_presets(folder)
    save_viewer(folder)
    save_shaders(shaders)
