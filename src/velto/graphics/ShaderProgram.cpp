/*
 * Builds the GL program for a shader pass and a set of switches, and sends uniform values to it.
 * Prepare looks in the pass for the program of these switches and builds it on first use: the text
 * is assembled, compiled for both stages and linked, and then the uniforms and samplers that the
 * program really uses are listed. A failure is remembered and logged, with the compiler's line
 * numbers turned back into file names. Everything here but the text handling needs a current GL
 * context.
 */
#include "velto/graphics/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/graphics/ShaderSource.h"

namespace velto {
namespace {

// GLSL wants the version line before everything else, so this text has to open each stage.
constexpr std::string_view kCommonPrelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp samplerCube;
uniform mat4 uModel, uView, uProjection, uViewProjection;
uniform vec3 uCameraPosition, uLightDirection, uLightColor, uAmbient;
uniform vec4 uScreen;
uniform vec2 uClipPlanes;
uniform float uTime;
)";

// The attributes are in the order of Mesh, and the local lights as Lighting packs them.
constexpr std::string_view kVertexPrelude = R"(#define varying out
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aUv2;
uniform int uLocalLightCount;
uniform vec4 uLocalLights[12];

vec3 WorldNormal(vec3 normal) {
  vec3 x = uModel[0].xyz, y = uModel[1].xyz, z = uModel[2].xyz;
  vec3 turned = mat3(cross(y, z), cross(z, x), cross(x, y)) * normal;
  return turned * sign(dot(x, cross(y, z))) * inversesqrt(max(dot(turned, turned), 1e-36));
}

vec3 LocalLights(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < min(uLocalLightCount, 4); ++i) {
    vec4 place = uLocalLights[3 * i], color = uLocalLights[3 * i + 1], cone = uLocalLights[3 * i + 2];
    vec3 toLight = place.xyz - position * place.w;
    float squared = max(dot(toLight, toLight), 1e-8);
    vec3 direction = toLight * inversesqrt(squared);
    float reach = max(1.0 - squared * color.a, 0.0);
    float inCone = clamp(dot(direction, cone.xyz) + cone.w, 0.0, 1.0);
    sum += color.rgb * (max(dot(normal, direction), 0.0) * reach * reach * inCone);
  }
  return sum;
}
)";

// GLSL ES 3.00 has no varyings; this define and its twin in the vertex prelude turn one shared
// declaration into an output there and an input here.
constexpr std::string_view kFragmentPrelude = "#define varying in\nout vec4 fragColor;\n";

constexpr std::string_view kDefaultVaryings = "varying vec2 vUv;\nvarying vec4 vColor;\n";
constexpr std::string_view kDefaultVertexCode = R"(
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * (uModel * aPosition);
}
)";

constexpr std::string_view kTexelSizeSuffix = "_TexelSize";
// GL cuts a longer log to this size, its closing zero included.
constexpr GLsizei kMaxLogSize = 4096;

std::string Assemble(GLenum stage, const ShaderSource& source, const ShaderCode& code,
                     std::uint32_t switches) {
  std::string text(kCommonPrelude);
  text += stage == GL_VERTEX_SHADER ? kVertexPrelude : kFragmentPrelude;
  for (std::size_t i = 0; i < source.switches.size(); ++i) {
    // Bit i stands for switch i: a value of 5 defines the switches 0 and 2.
    if (switches >> i & 1) text += "#define " + source.switches[i].name + " 1\n";
  }
  text += source.declarations;
  // Goes into both stages, since the default vertex code writes what the fragment code may read.
  if (code.vertex.empty()) text += kDefaultVaryings;
  text += code.common;
  if (stage == GL_FRAGMENT_SHADER) return text + code.fragment;
  return text.append(code.vertex.empty() ? kDefaultVertexCode : code.vertex);
}

// Compilers start a complaint about the line 12 with "0:12".
std::string WithFileName(std::string_view complaint, const std::vector<std::string>& files) {
  if (complaint.starts_with("ERROR: ")) complaint.remove_prefix(complaint.find(' ') + 1);
  // A complaint without a position is laid to the first file.
  if (!complaint.starts_with("0:")) return Format("{0}: {1}", files[0], complaint);
  complaint.remove_prefix(2);
  const std::string_view digits = complaint.substr(0, complaint.find_first_not_of("0123456789"));
  const int line = ParseInt(digits).value_or(0);
  const auto file = std::min<std::size_t>(line / ShaderSource::kLinesPerFile, files.size() - 1);
  return Format("{0}:{1}{2}", files[file], line % ShaderSource::kLinesPerFile,
                complaint.substr(digits.size()));
}

std::string WithFileNames(std::string_view log, const std::vector<std::string>& files) {
  std::string text;
  for (const std::string& line : Split(Trim(log), '\n')) text += '\n' + WithFileName(line, files);
  return text;
}

// Gives the compiler's complaints; empty when it worked.
std::string CompileInto(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[kMaxLogSize] = "";
  if (!compiled) glGetShaderInfoLog(shader, kMaxLogSize, nullptr, log);
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion and frees it with the program, so no path has to
  // clean it up.
  glDeleteShader(shader);
  return log;
}

// 0 for a type that no property can fill.
int CountComponents(GLenum type) {
  switch (type) {
    case GL_FLOAT:
    case GL_INT:
    case GL_BOOL:
      return 1;
    case GL_FLOAT_VEC2:
      return 2;
    case GL_FLOAT_VEC3:
      return 3;
    case GL_FLOAT_VEC4:
      return 4;
    case GL_FLOAT_MAT4:
      return 16;
    default:
      // Samplers end up here, as do types such as mat3, and FindUniforms leaves them out of the
      // uniforms to fill.
      return 0;
  }
}

}  // namespace

// Works on the program in use, so this one must be bound first. The values are cut or filled with
// zeros to the uniform's size: a vec4 given 1 and 2 becomes 1 2 0 0.
void ShaderProgram::Uniform::Set(std::span<const float> values) {
  bool changed = false;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    const float value = i < values.size() ? values[i] : 0;
    // The exchange has to run for each value, even after a change is found, or sent would no
    // longer match what GL holds.
    changed |= std::exchange(sent[i], value) != value;
  }
  if (!changed) return;
  switch (type) {
    case GL_INT:
      glUniform1i(location, RoundToInt(sent[0]));
      break;
    case GL_FLOAT_VEC2:
      glUniform2fv(location, count, sent.data());
      break;
    case GL_FLOAT_VEC3:
      glUniform3fv(location, count, sent.data());
      break;
    case GL_FLOAT_VEC4:
      glUniform4fv(location, count, sent.data());
      break;
    case GL_FLOAT_MAT4:
      glUniformMatrix4fv(location, count, GL_FALSE, sent.data());
      break;
    default:
      // Floats and bools; GL takes floats for a bool and reads zero as false.
      glUniform1fv(location, count, sent.data());
  }
}

ShaderProgram* ShaderProgram::Prepare(const ShaderSource& source, ShaderPass& pass,
                                      std::uint32_t switches) {
  ShaderProgram& program = pass.programs[switches];
  // Build creates the object before it compiles, so a failed program has one too and is not built
  // again at every draw.
  if (!program.object_) {
    const std::string complaints = program.Build(source, pass, switches);
    program.failed_ = !complaints.empty();
    // Only the first failure of a pass is logged, however many sets of switches fail after it.
    if (program.failed_ && !std::exchange(pass.reported, true)) {
      Log::Error("The shader \"{0}\" does not compile:{1}", source.name,
                 WithFileNames(complaints, source.files));
    }
  }
  return program.failed_ ? nullptr : &program;
}

std::string ShaderProgram::Build(const ShaderSource& source, const ShaderPass& pass,
                                 std::uint32_t switches) {
  const GLuint program = object_.Create(GpuObject::Kind::Program);
  for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    std::string log = CompileInto(program, stage, Assemble(stage, source, pass.code, switches));
    if (!log.empty()) return log;
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[kMaxLogSize] = "";
    glGetProgramInfoLog(program, kMaxLogSize, nullptr, log);
    // Prepare reads an empty text as success, so a linker that says nothing still needs some words
    // here.
    return *log ? log : "it cannot be linked";
  }
  FindUniforms();
  return {};
}

void ShaderProgram::FindUniforms() {
  const GLuint program = object_.Get();
  uniforms_.clear();
  samplers_.clear();
  cubeSamplers_ = 0;
  modelLocation_ = glGetUniformLocation(program, "uModel");
  // The glUniform1i calls below act on the program in use.
  glUseProgram(program);
  GLint uniformCount = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
  for (GLint index = 0; index < uniformCount; ++index) {
    char fullName[256] = "";
    Uniform uniform;
    glGetActiveUniform(program, index, sizeof fullName, nullptr, &uniform.count, &uniform.type,
                       fullName);
    uniform.location = glGetUniformLocation(program, fullName);
    std::string_view name = fullName;
    // GL names an array after its first element: "uLocalLights[0]" becomes "uLocalLights", with
    // its size in count.
    if (name.ends_with("[0]")) name = name.substr(0, name.rfind('['));
    uniform.id = name;
    const bool isSampler = uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_CUBE;
    // A sampler's place in the list is its texture unit, set once here. For a 2D, a cube and a 2D
    // sampler the units are 0, 1 and 2, and the cube mask is 2. Samplers beyond kMaxSamplers are
    // left out.
    if (isSampler && samplers_.size() < kMaxSamplers) {
      if (uniform.type == GL_SAMPLER_CUBE) cubeSamplers_ |= 1u << samplers_.size();
      glUniform1i(uniform.location, static_cast<GLint>(samplers_.size()));
      samplers_.push_back(uniform.id);
    }
    const int components = CountComponents(uniform.type);
    // The model matrix is reached through modelLocation_ and not through the list.
    if (components == 0 || uniform.location == modelLocation_) continue;
    if (name.ends_with(kTexelSizeSuffix)) {
      // "_MainTex_TexelSize" notes "_MainTex" as the property whose size it is about.
      uniform.sizeOf = name.substr(0, name.size() - kTexelSizeSuffix.size());
    }
    // Zeros match what GL holds after a link, so a first Set with only zeros rightly sends
    // nothing. An array of twelve vec4 takes 48 floats.
    uniform.sent.resize(static_cast<std::size_t>(components) * uniform.count);
    uniforms_.push_back(std::move(uniform));
  }
}

}  // namespace velto
