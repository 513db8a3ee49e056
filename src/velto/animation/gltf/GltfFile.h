// A parsed glTF 2.0 file. The parser trusts the file's indices and sizes, so everything is read
// through here, where they are checked. Only this folder includes it.
#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "velto/assets/Importer.h"

namespace velto {

class GltfFile {
 public:
  // Raises an Error for a file that is malformed, as do the other members.
  explicit GltfFile(ImportContext& context);

  const tinygltf::Model& GetModel() const { return model_; }

  template <class T>
  static const T& At(const std::vector<T>& items, int index, const char* what) {
    Require(index >= 0 && index < std::ssize(items), "there is no {0} {1}", what, index);
    return items[index];
  }

  int GetWidthOf(int accessor) const;
  // `width` finite numbers for each of the accessor's items.
  std::vector<float> ReadFloats(int accessor, int width);
  std::vector<std::uint32_t> ReadIndices(int accessor);
  ByteView GetImageBytes(int image) const;

  // Counts memory that is about to be taken: a small file can ask for the same data without end.
  void Charge(std::size_t bytes);

 private:
  template <class T>
  std::vector<T> Read(int accessorIndex, int width);
  template <class T>
  void ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<T>& numbers) const;
  ByteView GetView(int view, std::size_t offset, std::size_t size) const;

  tinygltf::Model model_;
  std::size_t charged_ = 0;
};

// Hands out names that differ from each other and can stand in a path.
class UniqueNames {
 public:
  // `kind` and `index` make one up where the file gives none.
  std::string Take(std::string name, const char* kind, std::size_t index);

 private:
  std::set<std::string> taken_;
};

// glTF is right-handed. Mirroring x keeps a model's front towards +z.
inline Vector3 FromGltf(const Vector3& v) { return {-v.x, v.y, v.z}; }
inline Quaternion FromGltf(const Quaternion& q) { return {q.w, q.x, -q.y, -q.z}; }

// The file's colour factors are linear, and ours are as the screen shows them.
Color FromGltf(const Color& linear);

// A weight of 1 in the file is this for a blend shape.
inline constexpr float kFullShapeWeight = 100;

}  // namespace velto
