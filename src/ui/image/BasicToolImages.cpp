// The script facade's image operations: greys, quarter turns, and refreshes of two widgets.
#include "scripting/core/BasicTool.h"
#include "ui/chart/UIMatrixStarComponent.h"
#include "ui/scroll/UITiltScrollRectComponent.h"
#include "velto/core/Log.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/Shader.h"
#include "velto/graphics/Texture2D.h"
#include "velto/ui/Image.h"
#include "velto/ui/RawImage.h"
#include "velto/ui/UIMaterials.h"

using namespace velto;

namespace {

// Both of these shaders go through SetGrey, which replaces the whole material. The soft grey below
// needs no shader of its own, because it only sets a float on a copy of the material in use.
constexpr const char* kHeadGrey = "QV/UI/UIHeadGrey";
constexpr const char* kDefaultGrey = "QV/UI/Default Grey";
constexpr const char* kGreyIntensity = "_GrayIntensity";

// A missing shader is logged, and the graphic keeps its material.
void SetGrey(ui::Graphic& graphic, bool isGrey, const char* shaderName) {
  // Clearing comes before the lookup, so switching grey off works even when the shader is missing.
  if (!isGrey) return graphic.SetMaterial(nullptr);
  Ref<Shader> shader = Shader::Find(shaderName);
  if (!shader) return Log::Error("The grey shader \"{0}\" is missing", shaderName);
  // Each call makes its own material, so two greyed graphics never share one. The Ref made here
  // ends with this statement, so nothing in this function keeps the material alive afterwards.
  graphic.SetMaterial(Make<Material>(std::move(shader)).Get());
}

}  // namespace

void BasicTool::DescribeImages(Class<BasicTool>& c) {
  // The script names and parameter lists are plain text beside the function pointers, so a changed
  // signature needs its string changed too.
  c.StaticMethod("SetHeadGrey(image, isGrey)", &SetHeadGrey)
      .Doc("True gives the image a new grey material; false clears its material, whoever set it.")
      .StaticMethod("SetImageGrey(image, isGrey)", &SetImageGrey)
      .StaticMethod("SetRawImageGrey(image, isGrey)", &SetRawImageGrey)
      .StaticMethod("SetImageSoftGrey(image, isGrey)", &SetImageSoftGrey)
      .Doc("A copy of the image's material with \"_GrayIntensity\" at 1 or 0.")
      .StaticMethod("UpdateTiltScroll(object)", &UpdateTiltScroll)
      .StaticMethod("UpdateMatrixStar(object, Attack, Defense, Skill, Speed, Auxiliary, callback)",
                    &UpdateMatrixStar)
      .Doc("Without a radar chart on the object, nothing happens and the callback never comes.")
      .StaticMethod("UpdateMatrix(object, attr1, attr2, attr3, attr4, attr5, attr6, callback)",
                    &UpdateMatrix)
      .StaticMethod("RotateTexture(texture, angle)", &RotateTexture)
      .Doc(
          "A new texture a quarter turned for exactly 90 or -90; the same one for any other "
          "angle.");
}

void BasicTool::SetHeadGrey(ui::Image& image, bool isGrey) { SetGrey(image, isGrey, kHeadGrey); }

void BasicTool::SetImageGrey(ui::Image& image, bool isGrey) {
  SetGrey(image, isGrey, kDefaultGrey);
}

void BasicTool::SetRawImageGrey(ui::RawImage& image, bool isGrey) {
  SetGrey(image, isGrey, kDefaultGrey);
}

// Unlike SetGrey, false does not clear the material here: the image ends up with a copy whose
// intensity is 0.
void BasicTool::SetImageSoftGrey(ui::Image& image, bool isGrey) {
  const Material* current = image.GetMaterial();
  // Working on a copy keeps the change away from other graphics that use the same material. An
  // image without a material starts from the plain UI one.
  Ref<Material> copy = (current ? *current : ui::UIMaterials::GetPlain()).Copy();
  copy->SetFloat(kGreyIntensity, isGrey ? 1.0f : 0.0f);
  image.SetMaterial(copy.Get());
}

void BasicTool::UpdateTiltScroll(SceneObject& object) {
  // An object without the layout group is left alone, with no error.
  if (auto* layout = object.GetComponent<UITiltLayoutGroupComponent>()) layout->Revert();
}

void BasicTool::UpdateMatrixStar(SceneObject& object, float Attack, float Defense, float Skill,
                                 float Speed, float Auxiliary, Callback<void()> callback) {
  if (auto* chart = object.GetComponent<UIMatrixStarComponent>())
    chart->RevertBuild(Attack, Defense, Skill, Speed, Auxiliary, std::move(callback));
}

// Drives the same chart component as UpdateMatrixStar, through the overload that takes six values.
void BasicTool::UpdateMatrix(SceneObject& object, float attr1, float attr2, float attr3,
                             float attr4, float attr5, float attr6, Callback<void()> callback) {
  if (auto* chart = object.GetComponent<UIMatrixStarComponent>())
    chart->RevertBuild(attr1, attr2, attr3, attr4, attr5, attr6, std::move(callback));
}

// The turned texture keeps the source's filter and wrap, without mipmaps.
Ref<Texture2D> BasicTool::RotateTexture(Texture2D& texture, float angle) {
  // The comparison is exact, so 270 or 89.9 also hands back the source itself. A caller that then
  // edits the result edits the source.
  if (angle != 90 && angle != -90) return &texture;
  const int width = texture.GetWidth();
  const int height = texture.GetHeight();
  const std::vector<Color32> source = texture.GetPixels();
  std::vector<Color32> turned(source.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The turned rows are `height` pixels long. In a 3 by 2 source, the pixel at x = 2, y = 0
      // goes to (3 - 1 - 2) * 2 + 0 = 0 for 90, and to 2 * 2 + 2 - 1 - 0 = 5 for -90. Each source
      // pixel gets a place of its own, so the target is filled without gaps.
      const int to = angle == 90 ? (width - 1 - x) * height + y : x * height + height - 1 - y;
      turned[static_cast<std::size_t>(to)] = source[static_cast<std::size_t>(y * width + x)];
    }
  }
  // Width and height trade places, which has to match the row length used in the loop.
  Ref<Texture2D> result = Make<Texture2D>(height, width, TextureFormat::RGBA32, false);
  result->SetFilterMode(texture.GetFilterMode());
  result->SetWrapMode(texture.GetWrapMode());
  result->SetPixels(turned);
  result->Apply();
  return result;
}
