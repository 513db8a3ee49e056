/*
 * Describes the plain math and curve values by giving their constructors, fields, properties and
 * methods the names they have at run time. Each Describe fills the Class<T> it is handed through
 * chained calls, which point straight at a C++ member where they can. A lambda steps in where an
 * overload must be picked, an argument checked or a result worked out. CheckedAxis and KeyAt guard
 * the indexes that the matrix and curve methods take.
 */
#include "velto/core/ValueClasses.h"

#include "velto/core/Bounds.h"
#include "velto/core/Class.h"
#include "velto/core/Ray.h"
#include "velto/core/Rect.h"

namespace velto {
namespace {

// Returns the index so that the check can sit inside a subscript. One range serves rows and
// columns, as the matrix is 4 by 4.
int CheckedAxis(int index) {
  Require(index >= 0 && index < 4, "{0} is no row or column: they run from 0 to 3", index);
  return index;
}

std::vector<Keyframe>::iterator KeyAt(AnimationCurve& curve, int index) {
  // An index equal to the size is refused too, as it would give end(), which can be neither erased
  // nor read. An empty curve therefore has no valid index.
  Require(index >= 0 && index < std::ssize(curve.keys), "the curve has no key {0}", index);
  return curve.keys.begin() + index;
}

}  // namespace

void Describe(Class<Keyframe>& c) {
  c.Constructor("time, value, inTangent, outTangent",
                [](float time, float value, std::optional<float> in, std::optional<float> out) {
                  // Filled by position, so the order of Keyframe's members matters: all four
                  // values are floats, and a swap would still compile. A tangent that is not given
                  // becomes 0.
                  return Keyframe{time, value, in.value_or(0), out.value_or(0)};
                })
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
}

void Describe(Class<AnimationCurve>& c) {
  using Curve = AnimationCurve;
  // A curve made from keys keeps its default wrap modes. Each AddKey lambda picks one overload by
  // its arguments. getItem gives a copy, so changing that copy does not change the curve.
  c.Constructor<>()
      .Constructor("keys",
                   [](std::vector<Keyframe> keys) { return Curve{.keys = std::move(keys)}; })
      .Field("keys", &Curve::keys)
      .Field("preWrapMode", &Curve::preWrapMode)
      .Field("postWrapMode", &Curve::postWrapMode)
      .Property("length", [](Curve& self) { return static_cast<int>(self.keys.size()); })
      .Method("Evaluate(time)", &Curve::Evaluate)
      .Method("AddKey(key)", [](Curve& self, Keyframe key) { return self.AddKey(key); })
      .Method("AddKey(time, value)",
              [](Curve& self, float time, float value) { return self.AddKey(time, value); })
      .Method("RemoveKey(index)",
              [](Curve& self, int index) { self.keys.erase(KeyAt(self, index)); })
      .Method("getItem(index)", [](Curve& self, int index) { return *KeyAt(self, index); })
      .StaticMethod("Linear(startTime, startValue, endTime, endValue)", &Curve::Linear)
      .StaticMethod("EaseInOut(startTime, startValue, endTime, endValue)", &Curve::EaseInOut);
}

void Describe(Class<Rect>& c) {
  // Only x, y, width and height can be set; the other properties have just a getter. The
  // constructor fills Rect by position, so its four members must keep this order.
  c.Constructor<>()
      .Constructor("x, y, width, height", [](float x, float y, float width,
                                             float height) { return Rect{x, y, width, height}; })
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height)
      .Property("min", &Rect::GetMin)
      .Property("max", &Rect::GetMax)
      .Property("size", &Rect::GetSize)
      .Property("center", &Rect::GetCenter)
      .Property("xMin", [](Rect& self) { return self.x; })
      .Property("yMin", [](Rect& self) { return self.y; })
      .Property("xMax", [](Rect& self) { return self.GetMax().x; })
      .Property("yMax", [](Rect& self) { return self.GetMax().y; })
      .Method("Contains(point)", &Rect::Contains)
      .Method("Overlaps(other)", &Rect::Overlaps)
      .Method("ToString",
              [](Rect& r) { return Format("({0}, {1}, {2}, {3})", r.x, r.y, r.width, r.height); })
      .StaticMethod("__eq", [](Rect a, Rect b) { return a == b; });
}

void Describe(Class<Ray>& c) {
  // direction is a property and not a field so that setting it normalizes, as the constructor
  // does: (0, 0, 5) becomes (0, 0, 1), and a vector no longer than kTinyLength becomes zero.
  c.Constructor(
       "origin, direction",
       [](Vector3 origin, Vector3 direction) { return Ray{origin, Normalized(direction)}; })
      .Field("origin", &Ray::origin)
      .Property(
          "direction", [](Ray& self) { return self.direction; },
          [](Ray& self, Vector3 direction) { self.direction = Normalized(direction); },
          Stored | Script)
      .Method("GetPoint(distance)", &Ray::GetPoint);
}

void Describe(Class<Bounds>& c) {
  // Setting size stores half of it in extents and leaves center alone: (2, 4, 6) gives extents of
  // (1, 2, 3). The two Encapsulate methods share a name and differ in the type of their argument.
  c.Constructor<>()
      .Constructor("center, size", &Bounds::FromCenterSize)
      .Field("center", &Bounds::center)
      .Field("extents", &Bounds::extents)
      .Property("size", &Bounds::GetSize,
                [](Bounds& self, Vector3 size) { self.extents = size * 0.5f; })
      .Property("min", &Bounds::GetMin)
      .Property("max", &Bounds::GetMax)
      .Method("Contains(point)", &Bounds::Contains)
      .Method("Intersects(other)", &Bounds::Intersects)
      .Method("ClosestPoint(point)", &Bounds::ClosestPoint)
      .Method("IntersectRay(ray)", &Bounds::IntersectRay)
      .Doc("How far along the ray the box begins, or nil.")
      .Method("Encapsulate(point)", [](Bounds& self, Vector3 point) { self.Encapsulate(point); })
      .Method("Encapsulate(other)", [](Bounds& self, Bounds other) { self.Encapsulate(other); })
      .StaticMethod("__eq", [](Bounds a, Bounds b) { return a == b; });
}

void Describe(Class<BoundingSphere>& c) {
  // No empty constructor is described, so position and radius must both be given.
  c.Constructor("position, radius",
                [](Vector3 position, float radius) { return BoundingSphere{position, radius}; })
      .Field("position", &BoundingSphere::position)
      .Field("radius", &BoundingSphere::radius);
}

void Describe(Class<Matrix4x4>& c) {
  using Matrix = Matrix4x4;
  // The written-out return types make each result a Matrix or Vector4, whatever type the glm
  // expression has. __mul is described twice, with a matrix on the left both times; the type of
  // the right operand tells them apart.
  c.Name("Velto.Matrix4x4")
      .Constructor<>()
      .StaticProperty("identity", [] { return Matrix(1); })
      .Property("inverse", [](Matrix& self) { return Inverse(self); })
      .Property("transpose", [](Matrix& self) -> Matrix { return glm::transpose(self); })
      .Property(
          "columns", [](Matrix& m) { return std::vector<Vector4>{m[0], m[1], m[2], m[3]}; },
          [](Matrix& m, const std::vector<Vector4>& columns) {
            // With fewer than four, the next line would read past the end; more would be dropped
            // unnoticed.
            Require(columns.size() == 4, "a matrix has four columns");
            m = Matrix(columns[0], columns[1], columns[2], columns[3]);
          },
          Stored | Script)
      .Method(
          "getItem(row, column)",
          [](Matrix& m, int row, int column) { return m[CheckedAxis(column)][CheckedAxis(row)]; })
      .Method("setItem(row, column, value)",
              [](Matrix& m, int row, int column, float value) {
                // glm subscripts by column first, so the order is the reverse of the arguments:
                // row 0, column 3 is m[3][0].
                m[CheckedAxis(column)][CheckedAxis(row)] = value;
              })
      .Method("MultiplyPoint(point)", &MultiplyPoint)
      .Method("MultiplyPoint3x4(point)", &MultiplyPoint3x4)
      .Method("MultiplyVector(vector)", &MultiplyVector)
      .StaticMethod("TRS(position, rotation, scale)", &Trs)
      .StaticMethod("Perspective(fieldOfView, aspect, near, far)", &Perspective)
      .StaticMethod("Ortho(left, right, bottom, top, near, far)", &Ortho)
      .StaticMethod("__mul", [](const Matrix& a, const Matrix& b) -> Matrix { return a * b; })
      .StaticMethod("__mul", [](const Matrix& m, Vector4 v) -> Vector4 { return m * v; })
      .StaticMethod("__eq", [](const Matrix& a, const Matrix& b) { return a == b; });
}

}  // namespace velto
