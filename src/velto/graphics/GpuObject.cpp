/*
 * Makes and deletes one OpenGL object, with the GL call picked by the kind kept beside its name.
 * Create drops what was held, then stamps the new object with the current context and a serial
 * that is not used again. Reset works only on a name of that same context.
 */
#include "velto/graphics/GpuObject.h"

#include <GLES3/gl3.h>

namespace velto {

unsigned GpuObject::Create(Kind kind) {
  Reset();
  kind_ = kind;
  context_ = currentContext_;
  serial_ = ++lastSerial_;
  ++createdCounts_[static_cast<int>(kind)];
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &name_);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &name_);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case Kind::Program:
      name_ = glCreateProgram();
      break;
  }
  return name_;
}

void GpuObject::Reset() {
  // Reads 0 for a name from a forgotten context, which is then dropped without a GL call: the new
  // context may have given that number to another object.
  const unsigned name = Get();
  name_ = 0;
  if (name == 0) return;
  switch (kind_) {
    case Kind::Texture:
      glDeleteTextures(1, &name);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

}  // namespace velto
