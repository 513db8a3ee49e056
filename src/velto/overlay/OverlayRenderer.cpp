/*
 * Turns the toolkit's draw lists into GL ES calls with one shader, one vertex array and two
 * buffers that are refilled for each list. Render binds the screen, sets the state, uploads a list
 * and then draws its commands one by one, each with its own clip rectangle, vertex offset and
 * texture. Texture ids are small numbers rather than GL names, and BindPicture resolves them. The
 * constructor needs a current GL context and a built font atlas.
 */
#include "velto/overlay/OverlayRenderer.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <cstddef>
#include <string>

#include "velto/core/Error.h"
#include "velto/graphics/Surface.h"
#include "velto/graphics/Texture.h"
#include "velto/overlay/OverlayPanels.h"

namespace velto {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uProjection;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 uv;
out vec4 color;
void main() {
  uv = aUv;
  color = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
})";

// The atlas is white with the glyph in its alpha, so the product gives text the colour of its
// vertices; a picture is tinted the same way.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() { fragColor = color * texture(uTexture, uv); })";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[512] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  Require(compiled != 0, "the overlay's shader did not compile: {0}", std::string(log));
  return shader;
}

GLuint Link() {
  const GLuint program = glCreateProgram();
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Locations take effect only at linking, so they are bound before it. The numbers are those that
  // PointFrom and the constructor use.
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aUv");
  glBindAttribLocation(program, 2, "aColor");
  glLinkProgram(program);
  // Only marks the shaders: GL keeps them while they are attached, and frees them with the
  // program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  Require(linked != 0, "the overlay's shader did not link");
  return program;
}

void* OffsetOf(std::size_t offset) { return reinterpret_cast<void*>(offset); }

// Vertex 0 of the draws that follow is this one of the bound buffer. The toolkit starts its 16-bit
// indices anew from a later vertex when a list outgrows them, and GL ES 3.0 draws from no base
// vertex of its own.
void PointFrom(std::size_t firstVertex) {
  // With vertices of 20 bytes, for example, vertex 1000 puts the start at byte 20000, to which
  // each attribute adds its place within the vertex.
  const std::size_t start = firstVertex * sizeof(ImDrawVert);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        OffsetOf(start + offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                        OffsetOf(start + offsetof(ImDrawVert, uv)));
  // Normalized, so that a colour byte of 255 reaches the shader as 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                        OffsetOf(start + offsetof(ImDrawVert, col)));
}

// The screen's origin is its bottom left, the toolkit's its top left.
void SetState(const ImDrawData& data, GLuint program, GLint projection, GLint texture) {
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha adds up as coverage: a half-transparent window over a half-transparent one leaves 0.5 +
  // 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The matrix is stored by columns. For a display of 800 by 600 at the origin, x from 0 to 800
  // becomes -1 to 1, and y from 0 to 600 becomes 1 to -1, which turns the picture the right way
  // up.
  const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
  const float ortho[16] = {2 / (r - l), 0, 0, 0,  0, 2 / (t - b),       0,
                           0,           0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t),
                           0,           1};
  glUseProgram(program);
  glUniformMatrix4fv(projection, 1, GL_FALSE, ortho);
  glUniform1i(texture, 0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

OverlayRenderer::OverlayRenderer() {
  program_ = Link();
  projection_ = glGetUniformLocation(program_, "uProjection");
  texture_ = glGetUniformLocation(program_, "uTexture");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers the enabled attributes, so Render has only to bind it again.
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  PointFrom(0);
  glBindVertexArray(0);
  CreateFontTexture();
}

OverlayRenderer::~OverlayRenderer() {
  glDeleteTextures(1, &fontTexture_);
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

void OverlayRenderer::CreateFontTexture() {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  // The texture has a single level, and GL's default minifying filter asks for mipmaps, without
  // which it would sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Id 1 is the font and id 2 is pictures[0], so id 5 is pictures[3]. For id 0 the subtraction wraps
// round, which is why the number itself is tested as well as the index.
bool OverlayRenderer::BindPicture(void* id, const std::vector<Ref<Texture>>& pictures) const {
  const auto number = reinterpret_cast<std::uintptr_t>(id);
  if (number == OverlayPanels::kFontId) {
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    return true;
  }
  const std::uintptr_t index = number - OverlayPanels::kFirstPictureId;
  if (number < OverlayPanels::kFirstPictureId || index >= pictures.size()) return false;
  Texture* picture = Live(pictures[index].Get());
  if (!picture || !picture->HasPixels()) return false;
  picture->Bind();
  return true;
}

void OverlayRenderer::Render(const ImDrawData& data, const std::vector<Ref<Texture>>& pictures) {
  const int width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
  const int height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
  // A display without area, as for a minimized window, would make SetState divide by zero.
  if (width <= 0 || height <= 0 || data.CmdListsCount == 0) return;
  if (!Surface::Whole(nullptr).Bind()) return;  // the screen, with what it still has to clear
  SetState(data, program_, projection_, texture_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The binding of an index buffer belongs to the vertex array, so the vertex array must be bound
  // first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    glBufferData(GL_ARRAY_BUFFER, list.VtxBuffer.Size * GLsizeiptr{sizeof(ImDrawVert)},
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.IdxBuffer.Size * GLsizeiptr{sizeof(ImDrawIdx)},
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    unsigned int firstVertex = 0;
    // The list before may have left the attributes at a later vertex.
    PointFrom(firstVertex);
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) continue;
      if (command.VtxOffset != firstVertex) PointFrom(firstVertex = command.VtxOffset);
      const ImVec2 from(command.ClipRect.x - data.DisplayPos.x,
                        command.ClipRect.y - data.DisplayPos.y);
      const ImVec2 to(command.ClipRect.z - data.DisplayPos.x,
                      command.ClipRect.w - data.DisplayPos.y);
      // GL rejects a negative scissor size and would keep the rectangle of the command before.
      if (to.x <= from.x || to.y <= from.y) continue;
      // Scissors count from the bottom: on a display 600 high, a clip from y 100 to 150 starts at
      // 600 - 150 = 450 and is 50 high.
      glScissor(static_cast<int>(from.x), static_cast<int>(data.DisplaySize.y - to.y),
                static_cast<int>(to.x - from.x), static_cast<int>(to.y - from.y));
      // A picture that has gone costs only its own command; the rest of the list is still drawn.
      if (!BindPicture(command.GetTexID(), pictures)) continue;
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), indexType,
                              OffsetOf(command.IdxOffset * sizeof(ImDrawIdx)), 1);
    }
  }
  // Back to the context's defaults, which the renderer draws from: its clears of depth obey the
  // depth mask, and would otherwise leave the next frame's depths as they were.
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace velto
