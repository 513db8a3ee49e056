/*
 * Loads a glTF model, as text or binary, and hands out its numbers and pictures with their ranges
 * checked. The constructor checks the raw document before tinygltf parses it, and raises an error
 * when either step fails. Afterwards Read turns an accessor into plain numbers: it charges their
 * memory, finds the bytes through GetView, converts each item and applies sparse replacements. The
 * memory charged adds up over the life of the object, so one limit covers everything read from a
 * model.
 */
#include "velto/animation/gltf/GltfFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "velto/animation/gltf/GltfSchema.h"
#include "velto/core/Text.h"

namespace velto {
namespace {

// Bounds the file's size, the count of any one accessor and the total that is charged.
constexpr std::size_t kMemoryLimit = std::size_t{1} << 30;
constexpr int kMaxNesting = 64;
constexpr std::size_t kMaxNameLength = 200;

constexpr std::size_t kVersionOffset = 4;
constexpr std::uint32_t kBinaryVersion = 2;
// The 12 bytes of the file header are followed by the JSON chunk's size and type, 4 bytes each, so
// the text starts at 20.
constexpr std::size_t kJsonSizeOffset = 12;
constexpr std::size_t kJsonOffset = 20;
constexpr std::size_t kChunkHeaderSize = 8;

// Without these a model only looks plainer.
constexpr std::string_view kDispensableExtensions[] = {
    "KHR_materials_", "KHR_lights_", "KHR_texture_transform", "KHR_mesh_quantization"};

template <class T>
T Load(const std::uint8_t* bytes) {
  T value;
  // Copies because the bytes need not be aligned for T.
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <class T>
double LoadInteger(const std::uint8_t* bytes, bool normalized) {
  const double value = Load<T>(bytes);
  // Signed types reach one step further below zero than above: -128 / 127 is just under -1 and is
  // raised to -1.
  return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

// A double holds every value of these types exactly, so the range check in LoadItem sees the true
// number.
double LoadNumber(const std::uint8_t* bytes, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Load<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return LoadInteger<std::int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return LoadInteger<std::uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return LoadInteger<std::int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return LoadInteger<std::uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return LoadInteger<std::uint32_t>(bytes, normalized);
  }
  Fail("there is no component type {0}", type);
}

std::size_t SizeOfNumber(int type) {
  const int size = tinygltf::GetComponentSizeInBytes(type);
  Require(size > 0, "there is no component type {0}", type);
  return size;
}

template <class T>
void LoadItem(const std::uint8_t* bytes, const tinygltf::Accessor& accessor, int width, T* item) {
  const std::size_t size = SizeOfNumber(accessor.componentType);
  for (int i = 0; i < width; ++i) {
    const double number = LoadNumber(bytes + i * size, accessor.componentType, accessor.normalized);
    // Checked before the cast, which is undefined for a number outside T's range. NaN fails both
    // comparisons, so it is refused along with infinities and, for indices, negative numbers.
    Require(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max(),
            "an accessor holds the number {0}", number);
    item[i] = static_cast<T>(number);
  }
}

// The parser recurses into free-form values.
void CheckNesting(std::string_view json) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"') inText = !inText;
    // Skips the escaped character, so that \" does not end the text. Brackets within text are not
    // counted.
    if (c == '\\') ++i;
    if (inText) continue;
    depth += (c == '{' || c == '[') - (c == '}' || c == ']');
    Require(depth <= kMaxNesting, "its JSON is nested too deeply");
  }
}

// Sends the parser's file requests to the import context, which has to outlive the parse. Every
// file is said to exist, so a missing one is reported by the read.
tinygltf::FsCallbacks FilesBeside(ImportContext& context) {
  const auto read = [](Bytes* bytes, std::string* error, const std::string& name, void* user) {
    std::optional<Bytes> found = static_cast<ImportContext*>(user)->ReadSibling(name);
    if (found) *bytes = std::move(*found);
    if (!found && error) *error = "there is no such file";
    return found.has_value();
  };
  return {.FileExists = [](const std::string&, void*) { return true; },
          .ExpandFilePath = [](const std::string& name, void*) { return name; },
          .ReadWholeFile = read,
          .user_data = &context};
}

// Pictures are decoded when a material needs them. The range of one in a buffer is unchecked here.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                   const unsigned char* bytes, int size, void*) {
  // A picture in a buffer view stays there for GetImageBytes to find. Other bytes are only lent
  // for this call, so they are copied, still encoded.
  if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
  return true;
}

bool IsBinary(const Bytes& bytes) {
  // The minimum size lets CheckDocument read the header fields without checking again.
  return bytes.size() >= kJsonOffset && AsText(bytes).starts_with("glTF");
}

// The parser is lenient, so the document is checked first.
void CheckDocument(const Bytes& bytes) {
  // Also keeps the size within the unsigned int that Parse converts it to.
  Require(bytes.size() <= kMemoryLimit, "it is too large");
  std::string_view json = AsText(bytes);
  if (IsBinary(bytes)) {
    const auto version = Load<std::uint32_t>(&bytes[kVersionOffset]);
    Require(version == kBinaryVersion, "it is glTF {0}.0, not 2.0", version);
    // substr stops at the end of the file when the stated size is larger.
    json = json.substr(kJsonOffset, Load<std::uint32_t>(&bytes[kJsonSizeOffset]));
  }
  CheckNesting(json);
  CheckGltfDocument(json, kDispensableExtensions);
}

bool Parse(ImportContext& context, tinygltf::Model& model, std::string& error) {
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(FilesBeside(context));
  parser.SetImageLoader(&KeepImageFile, nullptr);
  std::string warnings;

  Bytes& bytes = context.GetBytes();
  const auto size = static_cast<unsigned>(bytes.size());
  if (!IsBinary(bytes)) {
    return parser.LoadASCIIFromString(&model, &error, &warnings, AsText(bytes).data(), size, "");
  }
  // The parser's check of the last chunk's length forgets that chunk's header.
  bytes.resize(size + kChunkHeaderSize);
  // Passes the length from before the resize, so the added bytes do not count as part of the file.
  return parser.LoadBinaryFromMemory(&model, &error, &warnings, bytes.data(), size);
}

}  // namespace

GltfFile::GltfFile(ImportContext& context) {
  CheckDocument(context.GetBytes());
  std::string error;
  bool parsed = false;
  // The parser can fail by its result or by an exception; both end in the same error.
  try {
    parsed = Parse(context, model_, error);
  } catch (const std::exception& exception) {
    error = exception.what();
  }
  // Keeps the parser's messages, which may span several lines, on one.
  std::replace(error.begin(), error.end(), '\n', ' ');
  Require(parsed, "not a sound glTF 2.0 model: {0}", Trim(error));
}

void GltfFile::Charge(std::size_t bytes) {
  // Compares with what is left, because adding first could wrap around for a huge size. charged_
  // therefore stays within the limit.
  Require(bytes <= kMemoryLimit - charged_, "it is too large");
  charged_ += bytes;
}

ByteView GltfFile::GetView(int index, std::size_t offset, std::size_t size) const {
  const tinygltf::BufferView& view = At(model_.bufferViews, index, "buffer view");
  const Bytes& buffer = At(model_.buffers, view.buffer, "buffer").data;
  // Each offset is checked before it is subtracted, so the unsigned differences cannot wrap. In a
  // view of 60 bytes, 12 bytes at offset 50 are refused, as only 10 are left.
  Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
          "buffer view {0} ends outside its buffer", index);
  Require(offset <= view.byteLength && size <= view.byteLength - offset,
          "an accessor ends outside buffer view {0}", index);
  // The result points into the model's buffer and owns nothing.
  return ByteView(buffer).subspan(view.byteOffset + offset, size);
}

int GltfFile::GetWidthOf(int accessor) const {
  return tinygltf::GetNumComponentsInType(At(model_.accessors, accessor, "accessor").type);
}

template <class T>
std::vector<T> GltfFile::Read(int accessorIndex, int width) {
  // GetWidthOf also checks the index, so the accessor can be taken directly below.
  Require(GetWidthOf(accessorIndex) == width, "accessor {0} has the wrong type", accessorIndex);
  const tinygltf::Accessor& accessor = model_.accessors[accessorIndex];
  const std::size_t count = accessor.count;
  // At least one item is needed for `count - 1` below, and the upper bound keeps the size passed
  // to Charge from overflowing.
  Require(count > 0 && count <= kMemoryLimit, "accessor {0} has a bad count", accessorIndex);
  Charge(count * width * sizeof(T));

  // Starts as zeros, which is what an accessor without a buffer view holds before its sparse items
  // are applied.
  std::vector<T> numbers(count * width);
  if (accessor.bufferView != -1) {
    const std::size_t size = SizeOfNumber(accessor.componentType) * width;
    // A stride of 0 means the items are packed. Three floats then advance by 12 bytes, or by 32
    // where the view is interleaved with that stride.
    const std::size_t stride =
        std::max(size, At(model_.bufferViews, accessor.bufferView, "buffer view").byteStride);
    // The last item needs no padding after it: three items of 12 bytes at stride 32 take 76 bytes,
    // not 96.
    const ByteView bytes =
        GetView(accessor.bufferView, accessor.byteOffset, (count - 1) * stride + size);
    for (std::size_t i = 0; i < count; ++i) {
      LoadItem(&bytes[i * stride], accessor, width, &numbers[i * width]);
    }
  }
  if (accessor.sparse.isSparse) ApplySparse(accessor, width, numbers);
  return numbers;
}

template <class T>
void GltfFile::ApplySparse(const tinygltf::Accessor& accessor, int width,
                           std::vector<T>& numbers) const {
  const auto& sparse = accessor.sparse;
  // A negative count becomes a huge one here and fails the next check.
  const auto count = static_cast<std::size_t>(sparse.count);
  Require(count <= accessor.count, "a sparse accessor has a bad count");
  const std::size_t indexSize = SizeOfNumber(sparse.indices.componentType);
  const std::size_t itemSize = SizeOfNumber(accessor.componentType) * width;
  const ByteView indices =
      GetView(sparse.indices.bufferView, sparse.indices.byteOffset, count * indexSize);
  const ByteView items =
      GetView(sparse.values.bufferView, sparse.values.byteOffset, count * itemSize);
  for (std::size_t i = 0; i < count; ++i) {
    const double index = LoadNumber(&indices[i * indexSize], sparse.indices.componentType, false);
    // Keeps the write below inside `numbers`, which has `width` entries for each item. When an
    // index is repeated, the later item wins.
    Require(index >= 0 && index < static_cast<double>(accessor.count),
            "a sparse accessor has no item {0}", index);
    LoadItem(&items[i * itemSize], accessor, width,
             &numbers[static_cast<std::size_t>(index) * width]);
  }
}

std::vector<float> GltfFile::ReadFloats(int accessor, int width) {
  return Read<float>(accessor, width);
}

std::vector<std::uint32_t> GltfFile::ReadIndices(int accessor) {
  return Read<std::uint32_t>(accessor, 1);
}

ByteView GltfFile::GetImageBytes(int index) const {
  const tinygltf::Image& image = At(model_.images, index, "image");
  if (image.bufferView == -1) {
    Require(!image.image.empty(), "its picture \"{0}\" is missing", image.uri);
    return image.image;
  }
  // GetView makes the range check that was put off when the image was parsed.
  return GetView(image.bufferView, 0,
                 At(model_.bufferViews, image.bufferView, "buffer view").byteLength);
}

Color FromGltf(const Color& linear) {
  constexpr float kGamma = 2.2f;
  // Clamps first, since a negative base would give NaN. A linear 0.5 becomes about 0.73; alpha is
  // not encoded.
  const auto encode = [](float channel) { return std::pow(Clamp01(channel), 1 / kGamma); };
  return {encode(linear.r), encode(linear.g), encode(linear.b), Clamp01(linear.a)};
}

// Makes a name unique by appending the index until it is new: a second "Arm" with index 7 becomes
// "Arm_7", or "Arm_7_7" if that is taken too. The name grows each time, so the loop ends.
std::string UniqueNames::Take(std::string name, const char* kind, std::size_t index) {
  // An empty or overlong name is replaced, not shortened, by the kind and index.
  if (name.empty() || name.size() > kMaxNameLength) name = kind + std::to_string(index);
  std::replace(name.begin(), name.end(), '/', '_');
  while (!taken_.insert(name).second) name += "_" + std::to_string(index);
  return name;
}

}  // namespace velto
