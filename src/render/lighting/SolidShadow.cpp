/*
 * Moves a shadow under a character each frame and sizes it by the height of its owner. The first
 * frame looks up the hero component among the parents, and later frames read the head and foot
 * points through it. While the component, the owner or one of those points is missing, the shadow
 * keeps its last place and size.
 */
#include "render/lighting/SolidShadow.h"

#include "battle/fighter/HeroComponentBase.h"
#include "velto/graphics/Renderer.h"

using namespace velto;

namespace {

constexpr float kNeutralTint = 0.5f;

}  // namespace

void SolidShadow::Describe(Class<SolidShadow>& c) {
  c.Base<ScriptBehaviour>()
      .Field("groundHeight", &SolidShadow::groundHeight)
      .Field("heightScale", &SolidShadow::heightScale)
      .Field("localPositionY", &SolidShadow::localPositionY)
      .Field("alpha", &SolidShadow::alpha)
      .Field("scale", &SolidShadow::scale)
      .Field("owner", &SolidShadow::owner);
}

void SolidShadow::OnFirstFrame() {
  heroComponent = GetSceneObject().GetComponentInParent<HeroComponentBase>();
  if (!owner && heroComponent) owner = &heroComponent->GetTransform();
  if (!localPositionY) return;
  const auto* renderer = GetComponent<Renderer>();
  if (Material* material = renderer ? renderer->GetSharedMaterial() : nullptr) {
    // Alpha is read just this once, so a later change to it does not retint the shadow.
    material->SetColor("_TintColor", {kNeutralTint, kNeutralTint, kNeutralTint, alpha});
  }
}

void SolidShadow::OnEveryFrame() {
  if (!heroComponent || !heroComponent->nogPoint || !owner) return;
  const HeroComponentBase::BoneNogPoint& anchors = *heroComponent->nogPoint;
  if (!anchors.head || !anchors.leftFoot || !anchors.rightFoot) return;

  const Vector3 feet = (anchors.leftFoot->GetPosition() + anchors.rightFoot->GetPosition()) * 0.5f;
  const Vector3 centre = (anchors.head->GetPosition() + feet) * 0.5f;
  Transform& transform = GetTransform();
  transform.SetPosition({centre.x, groundHeight, centre.z});
  if (localPositionY) {
    const Vector3 local = transform.GetLocalPosition();
    // Keeps the x and z that follow from the world position set above.
    transform.SetLocalPosition({local.x, groundHeight, local.z});
  }
  // Not clamped: high enough up, the shadow grows again, turned over.
  const float factor = scale * (1 - (owner->GetPosition().y - groundHeight) * heightScale);
  // With the defaults, an owner 1 above groundHeight gives 1 - 1 * 0.2 = 0.8, and one 5 above
  // gives 0.
  transform.SetLocalScale({factor, factor, factor});
}
