/*
 * Gives a plain UI image a new material and scrolls it by writing a growing offset in physics
 * steps, while the frame update writes an alpha factor read from a curve. Both updates depend on
 * tempMat, which stays null if the graphic is missing or of another kind.
 */
#include "render/animators/UVAniRawComponent.h"

#include <typeinfo>

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"
#include "velto/ui/Image.h"
#include "velto/ui/RawImage.h"

using namespace velto;

namespace {

constexpr std::string_view kScaledShader = "QV/UI/UVOffset";
constexpr std::string_view kPlainShader = "QV/UI/UVOffsetEx";

// Other graphics draw in ways the scrolling shaders do not know.
bool IsPlainPicture(const ui::Graphic& graphic) {
  // Applied to a reference, typeid yields the exact dynamic type, so classes derived from these
  // two are refused as well.
  const std::type_info& kind = typeid(graphic);
  return kind == typeid(ui::RawImage) || kind == typeid(ui::Image);
}

}  // namespace

void UVAniRawComponent::Describe(Class<UVAniRawComponent>& c) {
  using Self = UVAniRawComponent;
  c.Base<ScriptBehaviour>()
      .Doc("Scrolls the picture of a UI image in physics steps, and can scale its alpha.")
      .Field("u_speed", &Self::u_speed)
      .Field("v_speed", &Self::v_speed)
      .Field("raw_image", &Self::raw_image, Script)
      .Field("tempMat", &Self::tempMat, Script)
      .Field("alpha_curve", &Self::alpha_curve)
      .Field("bAlphaScale", &Self::bAlphaScale)
      .Field("elpase", &Self::elpase)
      .Field("IsStop", &Self::IsStop)
      .Field("_uvOffsets", &Self::_uvOffsets);
}

void UVAniRawComponent::OnFirstFrame() {
  raw_image = GetComponent<ui::Graphic>();
  if (!raw_image || !IsPlainPicture(*raw_image)) return;
  // The shader is chosen once, so turning bAlphaScale on later does not switch to the scaling one.
  tempMat = Material::Create(bAlphaScale ? kScaledShader : kPlainShader);
  raw_image->SetMaterial(tempMat.Get());
}

void UVAniRawComponent::OnPhysicsStep() {
  if (!tempMat) return;
  // Speeds are per second: 0.005 moves the offset by 0.05 in ten seconds. Stopping holds the
  // offset where it is, and the alpha curve keeps running.
  if (!IsStop) _uvOffsets += Time::GetPhysicsStep() * Vector2(u_speed, v_speed);
  tempMat->SetFloat("_OffsetScaleX", _uvOffsets.x);
  tempMat->SetFloat("_OffsetScaleY", _uvOffsets.y);
}

void UVAniRawComponent::OnEveryFrame() {
  if (!tempMat || !bAlphaScale) return;
  elpase += Time::GetDeltaTime();
  tempMat->SetFloat("_AlphaScale", alpha_curve.Evaluate(elpase));
}
