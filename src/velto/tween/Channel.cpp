/*
 * Lets tweens read and write many kinds of values in one way: a channel holds an object and two
 * plain function pointers that pass the value as a Vector4. Of makes these from a getter and a
 * setter fixed at compile time, while Custom puts two callbacks into a Functions object that
 * stands in for the object. Only and Snapped return altered copies, whose writes pass through
 * WriteAdjusted.
 */
#include "velto/tween/Channel.h"

#include <functional>

#include "velto/audio/AudioSource.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Light.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/SpriteRenderer.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/Image.h"
#include "velto/ui/Outline.h"
#include "velto/ui/RectTransform.h"
#include "velto/ui/Slider.h"

namespace velto {
namespace {

// The place of alpha in a Value made from a colour.
constexpr int kAlpha = 3;

// Shared, so that a channel can hold it where it would otherwise hold the target.
struct Functions : Shared {
  Callback<Vector4()> read;
  Callback<void(Vector4)> write;
  Ref<Shared> target;
};

// Every type but the three named counts as a colour.
template <class V>
constexpr Channel::Form kFormOf = std::is_same_v<V, float>     ? Channel::Form::Number
                                  : std::is_same_v<V, Vector2> ? Channel::Form::Vector2
                                  : std::is_same_v<V, Vector3> ? Channel::Form::Vector3
                                                               : Channel::Form::Color;

// A material's colour functions serve named colours too, and a light's colour is a plain field, so
// these give Of the getter and setter shapes that it needs.
Color GetMainColor(Material& material) { return material.GetColor(); }
void SetMainColor(Material& material, Color color) { material.SetColor(color); }
Color GetLightColor(Light& light) { return light.color; }
void SetLightColor(Light& light, Color color) { light.color = color; }

}  // namespace

template <auto kGet, auto kSet, class T>
Channel Channel::Of(T& object) {
  using V = std::remove_cvref_t<std::invoke_result_t<decltype(kGet), T&>>;
  // The lambdas capture nothing, as kGet and kSet are template arguments, and so convert to plain
  // function pointers. Their casts hold because the object passed along is a T.
  return Channel(
      object, kFormOf<V>,
      [](Shared& self) -> Vector4 { return Value(std::invoke(kGet, static_cast<T&>(self))); },
      [](Shared& self, const Vector4& value) {
        std::invoke(kSet, static_cast<T&>(self), Value(value).As<V>());
      });
}

Channel Channel::Position(Transform& transform, Space space) {
  return space == Space::World
             ? Of<&Transform::GetPosition, &Transform::SetPosition>(transform)
             : Of<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(transform);
}

Channel Channel::LocalEulerAngles(Transform& transform) {
  // The transform keeps only a quaternion, so an angle written as 370 need not read back as 370.
  return Of<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(transform);
}

Channel Channel::Scale(Transform& transform) {
  return Of<&Transform::GetLocalScale, &Transform::SetLocalScale>(transform);
}

Channel Channel::AnchoredPosition(RectTransform& rect) {
  return Of<&RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition>(rect);
}

Channel Channel::AnchoredPosition3D(RectTransform& rect) {
  return Of<&RectTransform::GetAnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>(rect);
}

Channel Channel::SizeDelta(RectTransform& rect) {
  return Of<&RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta>(rect);
}

Channel Channel::FieldOfView(Camera& camera) {
  return Of<&Camera::GetFieldOfView, &Camera::SetFieldOfView>(camera);
}

Channel Channel::FillAmount(ui::Image& image) {
  return Of<&ui::Image::GetFillAmount, &ui::Image::SetFillAmount>(image);
}

Channel Channel::SliderValue(ui::Slider& slider) {
  return Of<&ui::Slider::GetValue, &ui::Slider::SetValue>(slider);
}

std::optional<Channel> Channel::ColorOf(Shared* object) {
  if (auto* camera = Cast<Camera>(object)) {
    return Of<&Camera::GetBackgroundColor, &Camera::SetBackgroundColor>(*camera);
  }
  if (auto* light = Cast<Light>(object)) return Of<GetLightColor, SetLightColor>(*light);
  if (auto* material = Cast<Material>(object)) return Of<GetMainColor, SetMainColor>(*material);
  if (auto* sprite = Cast<SpriteRenderer>(object)) {
    return Of<&SpriteRenderer::GetColor, &SpriteRenderer::SetColor>(*sprite);
  }
  if (auto* graphic = Cast<ui::Graphic>(object)) {
    return Of<&ui::Graphic::GetColor, &ui::Graphic::SetColor>(*graphic);
  }
  if (auto* outline = Cast<ui::Outline>(object)) {
    return Of<&ui::Outline::GetEffectColor, &ui::Outline::SetEffectColor>(*outline);
  }
  return std::nullopt;
}

std::optional<Channel> Channel::FadeOf(Shared* object) {
  if (auto* source = Cast<AudioSource>(object)) {
    return Of<&AudioSource::GetVolume, &AudioSource::SetVolume>(*source);
  }
  if (auto* group = Cast<CanvasGroup>(object)) {
    return Of<&CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha>(*group);
  }
  const std::optional<Channel> color = ColorOf(object);
  // Cameras and lights have a colour but do not fade by its alpha.
  if (!color || Cast<Camera>(object) || Cast<Light>(object)) return std::nullopt;
  return color->Only(kAlpha);
}

Channel Channel::MaterialFloat(Material& material, PropertyId property) {
  Material* self = &material;  // the tween dies with its target before it could outlive it
  // Plain function pointers have no room for the property, hence callbacks that capture it.
  return Custom(
      Form::Number, [self, property] { return Vector4(self->GetFloat(property), 0, 0, 0); },
      [self, property](Vector4 value) { self->SetFloat(property, value.x); }, &material);
}

Channel Channel::MaterialAlpha(Material& material, PropertyId color) {
  Material* self = &material;
  return Custom(
      Form::Number, [self, color] { return Vector4(self->GetColor(color).a, 0, 0, 0); },
      [self, color](Vector4 value) {
        // Reads the colour anew at each write, so that changes to its red, green and blue in the
        // meantime survive.
        Color shown = self->GetColor(color);
        shown.a = value.x;
        self->SetColor(color, shown);
      },
      &material);
}

Channel Channel::Custom(Form form, Callback<Vector4()> read, Callback<void(Vector4)> write,
                        Shared* target) {
  const Ref<Functions> functions = Make<Functions>();
  functions->read = std::move(read);
  functions->write = std::move(write);
  functions->target = target;
  Channel channel(
      *functions, form, [](Shared& self) { return static_cast<Functions&>(self).read(); },
      [](Shared& self, const Vector4& value) { static_cast<Functions&>(self).write(value); });
  // Marks object_ as a Functions, which the casts in GetTarget and Close depend on.
  channel.isCustom_ = true;
  return channel;
}

Shared* Channel::GetTarget() const {
  return isCustom_ ? static_cast<Functions&>(*object_).target.GetUnchecked()
                   : object_.GetUnchecked();
}

Channel Channel::Only(int axis) const {
  Channel channel = *this;
  channel.axis_ = static_cast<std::int8_t>(axis);
  // Snapped settles whether a write adjusts the value.
  return channel.Snapped(snaps_);
}

Channel Channel::Snapped(bool snaps) const {
  Channel channel = *this;
  channel.snaps_ = snaps;
  // Must follow both settings, because Put skips the rounding and the choice of one number when it
  // is false.
  channel.adjusts_ = snaps || axis_ != kAllAxes;
  return channel;
}

Vector4 Channel::Snap(Vector4 value) const {
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  for (int i = 0; snaps_ && i < 4; ++i) value[i] = std::nearbyint(value[i]);
  return value;
}

Vector4 Channel::Read() const {
  const Vector4 value = read_(*object_);
  // A single number moves to x, where WriteAdjusted expects it: axis 1 of (1, 2, 3) reads as (2,
  // 0, 0, 0).
  return axis_ == kAllAxes ? value : Value(value[axis_]);
}

void Channel::WriteAdjusted(Vector4 value) const {
  // Snaps before the other numbers are read back, so that only the written one is rounded: 4.6 on
  // axis 1 of (0.3, 1.2, 0.7) gives (0.3, 5, 0.7).
  value = Snap(value);
  if (axis_ != kAllAxes) {
    const float number = value.x;
    value = read_(*object_);
    value[axis_] = number;
  }
  write_(*object_, value);
}

void Channel::Close() const {
  if (!isCustom_) return;
  // Copies of a custom channel share one Functions, so this empties them all, and none may be read
  // or written afterwards. Clearing the callbacks breaks the cycle that arises when they hold the
  // tween that holds the channel.
  auto& functions = static_cast<Functions&>(*object_);
  functions.read = nullptr;
  functions.write = nullptr;
  functions.target = nullptr;
}

}  // namespace velto
