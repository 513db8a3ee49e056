#pragma once

#include <cstdint>
#include <optional>

#include "velto/core/Callback.h"
#include "velto/graphics/PropertyId.h"

namespace velto {

class Camera;
class Material;
class RectTransform;
class Transform;
enum class Space;

namespace ui {
class Image;
class Slider;
}  // namespace ui

// A value of up to four numbers that a tween reads and writes, and the object that has it.
class Channel {
 public:
  enum class Form : std::uint8_t { Number, Vector2, Vector3, Color };

  // Any form of value, with zeros for the numbers that it lacks.
  struct Value : Vector4 {
    Value(float number) : Vector4(number, 0, 0, 0) {}
    Value(velto::Vector2 vector) : Vector4(vector, 0, 0) {}
    Value(velto::Vector3 vector) : Vector4(vector, 0) {}
    Value(Vector4 vector) : Vector4(vector) {}
    Value(velto::Color color) : Vector4(color.r, color.g, color.b, color.a) {}

    template <class V>
    V As() const {
      if constexpr (std::is_same_v<V, float>) {
        return x;
      } else if constexpr (std::is_same_v<V, velto::Color>) {
        return {x, y, z, w};
      } else {
        return V(static_cast<const Vector4&>(*this));
      }
    }
  };

  static Channel Position(Transform& transform, Space space);
  static Channel LocalEulerAngles(Transform& transform);
  static Channel Scale(Transform& transform);
  static Channel AnchoredPosition(RectTransform& rect);
  static Channel AnchoredPosition3D(RectTransform& rect);
  static Channel SizeDelta(RectTransform& rect);
  static Channel FieldOfView(Camera& camera);
  static Channel FillAmount(ui::Image& image);
  static Channel SliderValue(ui::Slider& slider);

  // Of a camera, light, material, sprite renderer, graphic or outline; nothing for another object.
  static std::optional<Channel> ColorOf(Shared* object);
  // The volume of an audio source, or the alpha of a canvas group, material, sprite renderer,
  // graphic or outline.
  static std::optional<Channel> FadeOf(Shared* object);

  // A named float of a material, and the alpha of a named colour; the material is the target.
  static Channel MaterialFloat(Material& material, PropertyId property);
  static Channel MaterialAlpha(Material& material, PropertyId color);

  // A value that two functions stand for. It belongs to `target` when one is given.
  static Channel Custom(Form form, Callback<Vector4()> read, Callback<void(Vector4)> write,
                        Shared* target = nullptr);

  // Just one of the numbers.
  Channel Only(int axis) const;
  // Writes whole numbers only.
  Channel Snapped(bool snaps) const;

  Form GetForm() const { return axis_ == kAllAxes ? form_ : Form::Number; }
  // The object whose value this is, also once it has been destroyed: a tween of it must die with it
  // rather than take it for none. The functions of a custom channel belong to none or to the
  // target that they were given.
  Shared* GetTarget() const;

  // The value as Write would snap it.
  Vector4 Snap(Vector4 value) const;
  Vector4 Read() const;
  void Write(const Vector4& value) const { Put<true>(value); }
  // The same, for a tween that has just seen the target alive: that is the object, unless the
  // object is a custom channel's functions, which nothing destroys.
  void WriteSeenAlive(const Vector4& value) const { Put<false>(value); }
  // Lets go of a custom channel's functions, which may well refer to the tween's own handle.
  void Close() const;

 private:
  using Reader = Vector4 (*)(Shared& object);
  using Writer = void (*)(Shared& object, const Vector4& value);
  static constexpr std::int8_t kAllAxes = -1;

  Channel(Shared& object, Form form, Reader read, Writer write)
      : object_(&object), read_(read), write_(write), form_(form) {}

  template <auto kGet, auto kSet, class T>
  static Channel Of(T& object);

  template <bool kChecksObject>
  [[gnu::always_inline]] void Put(const Vector4& value) const {
    if (!IsFinite(value)) return;
    if (adjusts_) return WriteAdjusted(value);
    write_(kChecksObject ? *object_ : *object_.GetUnchecked(), value);
  }
  void WriteAdjusted(Vector4 value) const;

  Ref<Shared> object_;
  Reader read_;
  Writer write_;
  Form form_;
  std::int8_t axis_ = kAllAxes;
  bool snaps_ = false;
  // Snaps or writes one number only: settled when the channel is made, rather than at each write.
  bool adjusts_ = false;
  bool isCustom_ = false;
};

}  // namespace velto
