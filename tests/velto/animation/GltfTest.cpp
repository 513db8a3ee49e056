
/*
 * Loads glTF models through the resource system and checks the objects, meshes, clips and errors
 * that come out. The input is an installed sample, a small triangle document built in memory, or
 * one of these damaged by edits to its text or bytes. Made documents go through Import, which
 * serves them as resources and loads them at once. A refused document must give a null model and
 * one error, and the tests drain the log with TakeErrors after a load, so that its errors are not
 * counted against the next one. Expected positions allow for the mirroring in x between the file's
 * space and the engine's.
 */
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "AnimationFixture.h"
#include "velto/animation/Animation.h"
#include "velto/assets/AssetSource.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/core/Random.h"
#include "velto/core/Text.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/SkinnedMeshRenderer.h"

namespace velto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// From the package assimp-testmodels.
constexpr const char* kSamples = "/usr/share/assimp/models/glTF2";

// One triangle that faces +z, with its second corner moved by a sparse accessor.
std::string MakeTriangle() {
  // The whole buffer is written as floats so that one array can hold it. Nine floats of corners
  // fill bytes 0 to 35. The float 1e-45f rounds to the smallest denormal, whose bits are the
  // integer 1, so bytes 36 to 39 read as the sparse index 1. The new corner (2, 0, 0) starts at
  // byte 40, and 13 floats make the 52 bytes that the document states.
  const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, /*index*/ 1e-45f, /*moved*/ 2, 0, 0};
  const std::string data =
      ToBase64({reinterpret_cast<const std::uint8_t*>(numbers), sizeof numbers});
  // The matrix is stored column by column: x goes to -2z, y to 2y, z to 2x, and the last column
  // moves by (1, 2, 3). Both nodes bear the same name with a slash in it, to test how names become
  // paths. There are no indices and no normals, so the importer has to supply them. Other tests
  // search this text for exact pieces to replace, so its spacing matters.
  return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "a/b", "mesh": 0, "matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 1,2,3,1]},
              {"name": "a/b"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
      "sparse": {"count": 1, "indices": {"bufferView": 0, "byteOffset": 36, "componentType": 5125},
                 "values": {"bufferView": 0, "byteOffset": 40}}}],
    "bufferViews": [{"buffer": 0, "byteLength": 52}],
    "buffers": [{"byteLength": 52, "uri": "data:application/octet-stream;base64,)" +
         data + "\"}]}";
}

class GltfTest : public AnimationFixture {
 protected:
  void SetUp() override { Resources::AddSource(AssetSource::FromFolder(kSamples)); }

  // Each call uses a new path, such as made1.gltf and then made2.gltf, so a load cannot return the
  // model of an earlier document. Binary content also goes under the .gltf ending, so the importer
  // has to tell the two forms apart by their first bytes. The result is null for a refused
  // document, and the caller must then take the error.
  Ref<SceneObject> Import(std::string content) {
    const std::string path = Format("made{0}.gltf", ++made_);
    AddResources({{path, std::move(content)}});
    return Resources::Load<SceneObject>(path);
  }

 private:
  int made_ = 0;
};

// What each refused sample gets wrong.
const std::map<std::string, std::string> kSampleFaults = {
    {"boxtextured-gltf-techniquewebgl/boxtextured.gltf", "needs the extension KHR_technique_webgl"},
    {"boxwithinfinites-gltf-binary/boxwithinfinites.glb", "-Infinity"},
    {"draco/2cylinderengine.gltf", "needs the extension KHR_draco_mesh_compression"},
    {"indexoutofrange/allindicesoutofrange.gltf", "no vertex 65535"},
    {"indexoutofrange/indexoutofrange.gltf", "no vertex 255"},
    {"missingbin/boxtextured.gltf", "BoxTextured0.bin"},
    {"recursivenodes/recursivenodes.gltf", "twice"},
    {"schemafailures/scenewrongtype.gltf", "scene is not an index"},
    {"testnorootnode/noscene.gltf", "scene is 0, but there is no scenes[0]"},
    {"wrongtypes/badarray.gltf", "meshes[0].primitives is not an array"},
    {"wrongtypes/badextension.gltf", "extensions.KHR_texture_transform is not an object"},
    {"wrongtypes/badnumber.gltf", "materials[0].normalTexture.scale is not a number"},
    {"wrongtypes/badobject.gltf", "materials[0].pbrMetallicRoughness is not an object"},
    {"wrongtypes/badstring.gltf", "scenes[0].name is not a text"},
    {"wrongtypes/baduint.gltf", "baseColorTexture.index is not an index"},
};

// The document of a sample, also of a binary one.
nlohmann::json ReadDocument(const std::string& file) {
  const std::optional<Bytes> bytes = ReadFile(file);
  // This is a view into the bytes above, which must therefore live until the parse is over. A file
  // that cannot be read makes value() throw.
  std::string_view json = AsText(bytes.value());
  if (json.starts_with("glTF")) {
    std::uint32_t length = 0;
    // A binary file has a header of 12 bytes, then the JSON chunk's length at byte 12, its type at
    // 16 and its text from 20. The copy avoids an unaligned read and takes the host to be
    // little-endian, as the format is.
    std::memcpy(&length, json.data() + 12, sizeof length);
    json = json.substr(20, length);
  }
  return nlohmann::json::parse(json);
}

// A loaded sample has what its file promises: meshes that are drawn (points are passed over), and
// the textures of its materials.
void ExpectWhole(const std::string& file, const SceneObject& model) {
  const nlohmann::json document = ReadDocument(file);
  bool hasSurfaces = false;
  for (const auto& mesh : document.value("meshes", nlohmann::json::array())) {
    // A primitive without a mode is made of triangles, which is mode 4. Mode 0 is points, so a
    // model that has nothing else must end up without a renderer.
    for (const auto& primitive : mesh["primitives"]) hasSurfaces |= primitive.value("mode", 4) != 0;
  }
  bool hasTextures = false;
  for (const auto& material : document.value("materials", nlohmann::json::array())) {
    // Only the base colour counts here, since that is compared with the main texture below. A
    // material with just a normal map promises none.
    hasTextures |= material.value("pbrMetallicRoughness", nlohmann::json::object())
                       .contains("baseColorTexture");
  }

  bool isTextured = false;
  const auto renderers = model.GetComponentsInChildren<Renderer>();
  for (Renderer* renderer : renderers) {
    if (auto* meshes = dynamic_cast<MeshRenderer*>(renderer)) {
      EXPECT_TRUE(meshes->GetSharedMesh()->IsValid());
    }
    for (const Ref<Material>& material : renderer->GetSharedMaterials()) {
      // A slot may hold no material, so it is tested before its texture is asked for.
      isTextured = isTextured || (material && material->GetMainTexture());
    }
  }
  // Equality checks both directions: surfaces must give a renderer, and a model without surfaces
  // must not get one.
  EXPECT_EQ(!renderers.empty(), hasSurfaces);
  EXPECT_EQ(isTextured, hasTextures);
}

TEST_F(GltfTest, EverySampleLoadsOrGivesOneErrorThatNamesIt) {
  if (!FolderExists(kSamples)) {
    GTEST_SKIP() << kSamples << " is missing: the package assimp-testmodels brings it";
  }
  std::map<std::string, std::string> refused;
  int loaded = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSamples)) {
    const std::string extension = entry.path().extension();
    if (extension != ".gltf" && extension != ".glb") continue;
    // The keys of kSampleFaults are in lower case, so the path is lowered too. The load then also
    // shows that resource paths ignore case, even where the file system does not.
    const std::string path = ToLower(entry.path().lexically_relative(kSamples).string());
    SCOPED_TRACE(path);
    const Ref<SceneObject> model = Resources::Load<SceneObject>(path);
    const std::vector<std::string> errors = TakeErrors();
    // A null model without an error fails here, and so does a model that loads but still logs one.
    EXPECT_EQ(errors.size(), model ? 0u : 1u);
    if (!errors.empty()) {
      EXPECT_THAT(ToLower(errors[0]), HasSubstr(path));
      refused[path] = errors[0];
    } else if (model) {
      ++loaded;
      ExpectWhole(entry.path(), Instantiate(*model));
    }
  }
  // Without this floor, an importer that passes over samples could go unnoticed, because the
  // checks below look at the refused ones alone.
  EXPECT_GE(loaded, 25);
  // Equal sizes, together with a match for each listed key, mean that exactly the listed samples
  // were refused. The size has to be compared first, because refused[path] in the loop adds an
  // empty entry for a sample that did load; that empty text then fails the match.
  EXPECT_EQ(refused.size(), kSampleFaults.size());
  for (const auto& [path, fault] : kSampleFaults)
    EXPECT_THAT(refused[path], HasSubstr(fault)) << path;
}

TEST_F(GltfTest, AModelOfAnotherVersionSaysWhichItIs) {
  // The length is given because the literal would otherwise end at its first zero byte. The magic,
  // the version 1 and twelve zeros make 20 bytes, so the JSON starts where a 2.0 file would also
  // have it. In the text variant "meshes" is an object, as in glTF 1.0, so the version must be
  // judged before the types of other members.
  std::string binary = "glTF" + std::string("\x01\0\0\0", 4) + std::string(12, '\0');
  AddResources({{"old.glb", binary + R"({"asset": {"version": "1.0"}})"},
                {"old.gltf", R"({"asset": {"version": "1.0"}, "meshes": {}})"}});
  for (const char* path : {"old.glb", "old.gltf"}) {
    EXPECT_FALSE(Resources::Load<SceneObject>(path));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is glTF 1.0, not 2.0")));
  }
}

TEST_F(GltfTest, AModelIsMirroredIntoOurSpaceWithItsFrontsStillOutside) {
  const Ref<SceneObject> model = Import(MakeTriangle());
  ASSERT_TRUE(model);
  // Find reads a slash as a step to a child, so the importer turns the one in "a/b" into an
  // underscore. The second node of that name gets a number to stay reachable.
  EXPECT_TRUE(model->GetTransform().Find("a_b_1"));
  const Transform& node = *model->GetTransform().Find("a_b");
  const MeshData& mesh = node.GetComponent<MeshRenderer>()->GetSharedMesh()->GetData();
  // Corners are read through the indices because their order, not that of the positions, decides
  // which side is the front.
  const auto corner = [&](int i) { return mesh.positions[mesh.indices[i]]; };

  // In the file the moved corner (2, 0, 0) goes to (0, 0, -4) and then to (1, 2, -1). Mirrored in
  // x, that is (-1, 2, -1).
  EXPECT_THAT(node.TransformPoint(mesh.positions[1]), IsNear(Vector3(-1, 2, -1)));
  // Mirroring turns the winding over: (-2, 0, 0) cross (0, 1, 0) points to -z. The importer must
  // reverse the order of the corners for the face to keep looking to +z.
  EXPECT_THAT(Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0))), IsNear(kForward));
  EXPECT_THAT(mesh.normals[0], IsNear(kForward));
}

TEST_F(GltfTest, ASkinBendsUnderAnAnimatorWhoseClipAddsEventsToTheModels) {
  // The clip takes its curves from the sub-asset Clip0 of the model and adds an event of its own.
  // The model itself comes in as a child that extends the imported file.
  AddResources({{"hero.template", R"({
    "components": [{"class": "Listener"}, {"class": "Animator", "controller": {
      "class": "AnimatorController", "layers": [{"states": [{"name": "bend", "clip": {
        "source": "simple_skin/simple_skin#Clip0",
        "events": [{"time": 1, "functionName": "Note", "stringParameter": "bent"}]}}]}]}}],
    "children": [{"name": "model", "extends": "simple_skin/simple_skin"}]})"}});
  SceneObject& hero = Spawn("hero");
  const Ref<Mesh> posed = Make<Mesh>();
  // Bakes the pose of the moment into the one shared mesh and returns its last vertex, so the rest
  // position has to be taken before the animator is updated.
  const auto tip = [&] {
    hero.GetComponentInChildren<SkinnedMeshRenderer>()->BakeMesh(*posed);
    return posed->GetData().positions.back();
  };
  const Vector3 atRest = tip();

  // By then the upper bone has turned a quarter about z, anticlockwise in the file's space.
  hero.GetComponent<Animator>()->Update(1);
  const Vector3 joint = hero.GetTransform().Find("model/Node0/Node1/Node2")->GetPosition();
  const Vector3 arm = atRest - joint;
  // A quarter turn anticlockwise takes (x, y) to (-y, x); after the mirroring it runs clockwise
  // and takes it to (y, -x). An arm of (0, 1, 0) thus ends as (1, 0, 0). The joint can be read
  // after the update because turning about itself does not move it.
  EXPECT_THAT(tip(), IsNear(joint + Vector3(arm.y, -arm.x, 0)));
  EXPECT_THAT(hero.GetComponent<Listener>()->Take(), ElementsAre("bent"));
}

TEST_F(GltfTest, MorphTargetsBecomeBlendShapesThatTheModelsOwnPlayerMoves) {
  SceneObject& cube = Spawn("glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube");
  auto& renderer = *cube.GetComponentInChildren<SkinnedMeshRenderer>();
  Animation& player = *cube.GetComponent<Animation>();
  EXPECT_FALSE(player.IsPlaying());
  ASSERT_TRUE(player.Play("Square"));

  float peaks[2] = {};
  // The loop ends because the clip plays once; a looping one would keep it running for good.
  while (player.IsPlaying()) {
    player.Update(0.02f);
    for (int i : {0, 1}) peaks[i] = std::max(peaks[i], renderer.GetBlendShapeWeight(i));
  }
  // A morph weight of 1 in the file is a blend shape weight of 100 here. The tolerance is for
  // peaks that fall between two steps of 0.02 seconds.
  EXPECT_THAT(peaks, testing::Each(testing::FloatNear(100, 1)));
}

TEST_F(GltfTest, IndicesAndSizesAreCheckedBeforeUse) {
  // Nesting this deep can exhaust the stack of a parser that recurses without a limit.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Five corners need 60 of the 52 bytes, and with one corner the sparse index 1 is out of range.
  // An accessor without a view means zeros, so no buffer bounds its huge count. The offset
  // 18446744073709551600 is 2^64 - 16: adding 52 wraps to 36, which would pass a careless bounds
  // check. The rest name a material or skin that does not exist, or make node 1 both a root and a
  // child.
  const std::pair<std::string, std::string> kDamages[] = {
      {R"("count": 3)", R"("count": 5)"},
      {R"("count": 3)", R"("count": 1)"},
      {R"("bufferView": 0, "componentType": 5126, "count": 3)",
       R"("componentType": 5126, "count": 999999999)"},
      {R"("byteOffset": 40)", R"("byteOffset": -8)"},
      {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 18446744073709551600,)"},
      {R"("POSITION": 0})", R"("POSITION": 0}, "material": 3)"},
      {R"("mesh": 0)", R"("mesh": 0, "skin": 0)"},
      {R"("mesh": 0)", R"("children": [1])"},
      {R"("mesh": 0)", R"("extras": )" + deep}};
  for (const auto& [sound, damaged] : kDamages) {
    std::string text = MakeTriangle();
    // If a piece is no longer in the triangle's text, find gives npos and replace throws, so an
    // outdated entry fails instead of testing an undamaged document.
    EXPECT_FALSE(Import(text.replace(text.find(sound), sound.size(), damaged))) << sound;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".gltf")));
  }
}

// A binary model cut anywhere is one error; one whose lengths lie is at most one.
TEST_F(GltfTest, ACutOrLyingBinaryModelIsOneError) {
  const std::optional<std::string> sound =
      ReadTextFile(kSamples + std::string("/BoxTextured-glTF-Binary/BoxTextured.glb"));
  if (!sound) GTEST_SKIP() << kSamples << " is missing: the package assimp-testmodels brings it";
  // The step grows with the length: 0 to 8 one by one, then 10, 12, 14, 16, 19 and so on. Cuts are
  // dense in the header and sparse in the bulk, and the full length is not among them.
  for (std::size_t length = 0; length < sound->size(); length += 1 + length / 8) {
    EXPECT_FALSE(Import(sound->substr(0, length))) << length;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".gltf"))) << length;
  }
  std::uint32_t jsonLength = 0;
  std::memcpy(&jsonLength, sound->data() + 12, sizeof jsonLength);
  // These are the places of the file's total length, the JSON chunk's length and the length of the
  // chunk after it. Among the claims, 3 breaks the alignment to four bytes, and 0xFFFFFFF0 plus 20
  // wraps to 4 in 32 bits.
  for (const std::size_t place : {std::size_t{8}, std::size_t{12}, std::size_t{20} + jsonLength}) {
    for (const std::uint32_t claim : {0u, 3u, 0x7FFFFFFFu, 0xFFFFFFF0u, 0xFFFFFFFFu}) {
      std::string text = *sound;
      std::memcpy(text.data() + place, &claim, sizeof claim);
      // Some lies may be tolerated, so a model that does load is also instantiated, to bring bad
      // data to light.
      if (const Ref<SceneObject> model = Import(std::move(text))) Instantiate(*model);
      EXPECT_LE(TakeErrors().size(), 1u) << place << " " << claim;
    }
  }
}

TEST_F(GltfTest, RandomDamageNeverCrashes) {
  // The fixed seed makes a failing round repeatable.
  Random random(1);
  for (const char* name :
       {"/simple_skin/simple_skin.gltf", "/BoxTextured-glTF-Binary/BoxTextured.glb"}) {
    const std::string sound = *ReadTextFile(kSamples + std::string(name));
    for (int round = 0; round < 300; ++round) {
      std::string text = sound;
      for (int left = 2; left > 0;) {
        const int place = random.Range(0, static_cast<int>(text.size()));
        // Past byte 20 only digits are replaced, which keeps most of the JSON readable, so the
        // damage reaches indices, counts and offsets instead of stopping at the parser. A rejected
        // place does not count towards the two changes.
        if (place > 20 && (text[place] < '0' || text[place] > '9')) continue;
        // There are eleven characters to pick from, so Range must leave out its upper end, as it
        // must for the place above.
        text[place] = "0123456789-"[random.Range(0, 11)];
        --left;
      }
      if (const Ref<SceneObject> model = Import(text)) {
        SceneObject& object = Instantiate(*model);
        // Playing and updating evaluates the damaged key frames, which loading alone may not
        // touch.
        if (auto* player = object.GetComponent<Animation>(); player && player->Play())
          player->Update(1);
      }
      EXPECT_LE(TakeErrors().size(), 1u);
    }
  }
}

}  // namespace
}  // namespace velto
