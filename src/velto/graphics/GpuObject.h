#pragma once

#include <cstdint>

namespace velto {

// Owns one OpenGL object. An asset may outlive the context that it was drawn with: its objects then
// read as missing, and are made again when the next context needs them.
class GpuObject {
 public:
  enum class Kind : std::uint8_t {
    Texture,
    Buffer,
    VertexArray,
    Framebuffer,
    Renderbuffer,
    Program
  };

  GpuObject() = default;
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject() { Reset(); }

  // 0 when there is none in the current context.
  unsigned Get() const { return context_ == currentContext_ ? name_ : 0; }
  explicit operator bool() const { return Get() != 0; }
  // Tells this object from every other that the process has made, even one given the same name
  // after it was deleted: 0 when there is none.
  std::uint64_t GetSerial() const { return Get() ? serial_ : 0; }

  // Replaces the object with a new one, and gives its name.
  unsigned Create(Kind kind);
  void Reset();

  // The context is going, and takes every object with it.
  static void ForgetAll() { ++currentContext_; }

  // How many objects of a kind this process has made, for checks that a stretch of drawing makes
  // none: a render texture makes a texture and a framebuffer.
  static std::int64_t GetCreatedCount(Kind kind) { return createdCounts_[static_cast<int>(kind)]; }

 private:
  static inline std::uint32_t currentContext_ = 1;
  static inline std::uint64_t lastSerial_ = 0;
  static inline std::int64_t createdCounts_[static_cast<int>(Kind::Program) + 1] = {};

  unsigned name_ = 0;
  std::uint64_t serial_ = 0;
  std::uint32_t context_ = 0;
  Kind kind_ = Kind::Texture;
};

}  // namespace velto
