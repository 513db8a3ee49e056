/*
 * Turns a draw list into OpenGL calls and remembers what was last sent, so that an unchanged mesh,
 * program, texture or state is not sent again. The constructor binds the surface, publishes the
 * view as global shader values and brings the context to a known state, which the destructor
 * restores. Paint binds the mesh, calls SetUp if the lights or the setup differ from the previous
 * draw, then sends the matrix and draws. SetUp picks the shader variant, fills its uniforms and
 * textures, and applies the render state last.
 */
#include "velto/graphics/Painter.h"

#include <GLES3/gl3.h>

#include "velto/graphics/BuiltinAssets.h"
#include "velto/graphics/ShaderSource.h"
#include "velto/graphics/Winding.h"
#include "velto/scene/Time.h"

namespace velto {
namespace {

constexpr GLuint kColorAttribute = 3;
constexpr RenderState kContextDefaults{.depthTest = CompareFunction::Always, .cull = CullMode::Off};
constexpr Matrix4x4 kIdentity(1);

std::int64_t drawCallCount = 0;

GLenum ToGl(BlendFactor factor) {
  // Indexed by the enum's value, so the order here must stay that of BlendFactor.
  static constexpr GLenum kFactors[] = {GL_ZERO,
                                        GL_ONE,
                                        GL_DST_COLOR,
                                        GL_SRC_COLOR,
                                        GL_ONE_MINUS_DST_COLOR,
                                        GL_SRC_ALPHA,
                                        GL_ONE_MINUS_SRC_COLOR,
                                        GL_DST_ALPHA,
                                        GL_ONE_MINUS_DST_ALPHA,
                                        GL_SRC_ALPHA_SATURATE,
                                        GL_ONE_MINUS_SRC_ALPHA};
  return kFactors[static_cast<int>(factor)];
}

GLenum ToGl(CompareFunction compare) {
  // OpenGL numbers its comparisons consecutively from GL_NEVER, so this holds as long as
  // CompareFunction keeps the same order: two past Never gives GL_EQUAL.
  return GL_NEVER + static_cast<int>(compare) - static_cast<int>(CompareFunction::Never);
}

GLenum ToGl(StencilOp op) {
  static constexpr GLenum kOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
  return kOps[static_cast<int>(op)];
}

void Enable(GLenum capability, bool enabled) {
  if (enabled) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

void Send(const BlendState& blend) {
  Enable(GL_BLEND, blend != BlendState());
  glBlendFuncSeparate(ToGl(blend.source), ToGl(blend.destination), ToGl(blend.sourceAlpha),
                      ToGl(blend.destinationAlpha));
}

void Send(const StencilState& stencil) {
  // With Always and Keep the test could neither reject a pixel nor change the buffer, since both
  // failure operations sent below are GL_KEEP.
  Enable(GL_STENCIL_TEST,
         stencil.compare != CompareFunction::Always || stencil.pass != StencilOp::Keep);
  glStencilFunc(ToGl(stencil.compare), stencil.reference, stencil.readMask);
  glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.pass));
  glStencilMask(stencil.writeMask);
}

void Send(const RenderState& state) {
  Send(state.blend);
  Send(state.stencil);
  // OpenGL writes no depth while the depth test is disabled, so a state that writes depth needs it
  // on even when it compares with Always.
  Enable(GL_DEPTH_TEST, state.depthTest != CompareFunction::Always || state.depthWrite);
  glDepthFunc(ToGl(state.depthTest));
  glDepthMask(state.depthWrite);
  Enable(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // Red is the highest of the four bits and alpha the lowest: a mask of 8 writes red only, 1 alpha
  // only.
  const auto writes = [&](int bit) { return (state.colorMask >> bit & 1) != 0; };
  glColorMask(writes(3), writes(2), writes(1), writes(0));
  Enable(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
  glPolygonOffset(state.depthOffset, state.depthOffset);
}

void PublishView(const View& view, PixelRect area) {
  static const PropertyId kView("uView"), kProjection("uProjection"),
      kViewProjection("uViewProjection"), kCameraPosition("uCameraPosition"), kScreen("uScreen"),
      kClipPlanes("uClipPlanes"), kTime("uTime");
  const Vector2 size(area.width, area.height);
  Shader::SetGlobalMatrix(kView, view.worldToView);
  Shader::SetGlobalMatrix(kProjection, view.projection);
  Shader::SetGlobalMatrix(kViewProjection, view.projection * view.worldToView);
  // The last column of the view-to-world matrix is the camera's position in the world.
  Shader::SetGlobalVector(kCameraPosition, Inverse(view.worldToView)[3]);
  // The size in pixels and its inverse: 200 x 100 gives 200, 100, 0.005, 0.01.
  Shader::SetGlobalVector(kScreen, {size, 1.0f / size});
  Shader::SetGlobalVector(kClipPlanes, {view.clipPlanes, 0, 0});
  Shader::SetGlobalFloat(kTime, Time::GetTime());
}

// The nearest source wins: the draw's own properties, then the material, the shader's defaults and
// at last the globals. The result may be null.
const PropertyValue* FindValue(const DrawList::Item& item, PropertyId id) {
  const Draw& draw = item.draw;
  const PropertyValue* value = draw.properties ? draw.properties->Find(id) : nullptr;
  if (!value && draw.material) value = draw.material->FindProperty(id);
  if (!value) value = item.shader->GetDefaults().Find(id);
  return value ? value : Shader::FindGlobal(id);
}

Texture* FindTexture(const DrawList::Item& item, PropertyId id) {
  if (item.draw.mainTexture && id == PropertyId::MainTexture()) return item.draw.mainTexture;
  const PropertyValue* value = FindValue(item, id);
  // A value that holds no texture does not end the search; the global texture is tried next.
  return value && value->texture ? value->texture.Get() : Shader::GetGlobalTexture(id);
}

// Gives the switch at position n in the shader's source the bit 1 << n, so with the first and
// third on the result is 1 | 4 = 5. The order of the switches is therefore part of the variant's
// key. A texture switch is on when any texture is found for it.
std::uint32_t GetSwitches(const DrawList::Item& item) {
  const Material* material = item.draw.material;
  std::uint32_t switches = 0, bit = 1;
  for (const auto& [name, id, isTexture] : item.shader->GetSource().switches) {
    const bool isOn =
        isTexture ? FindTexture(item, id) != nullptr
                  : Shader::IsKeywordEnabled(id) || (material && material->IsKeywordEnabled(id));
    if (isOn) switches |= bit;
    bit <<= 1;
  }
  return switches;
}

ShaderProgram* PrepareErrorProgram() {
  const Shader& shader = Shader::GetErrorShader();
  ShaderLevel* level = shader.GetActiveLevel();
  return level ? ShaderProgram::Prepare(shader.GetSource(), level->passes[0], 0) : nullptr;
}

// Only a view of the vector: it must not outlive the expression when it is made from a temporary.
std::span<const float> AsFloats(const Vector4& vector) {
  return {reinterpret_cast<const float*>(&vector), 4};
}

}  // namespace

Painter::Painter(const Surface& surface, const View& view)
    : surface_(surface),
      lighting_(Vector3(Inverse(view.worldToView)[3]), Frustum(view.projection * view.worldToView)),
      canDraw_(surface.Bind()),
      invertCulling_(view.invertCulling),
      state_(kContextDefaults) {
  if (!canDraw_) return;
  PublishView(view, surface.area);
  // Sent directly, because state_ already equals these defaults and SetState would skip the call.
  Send(state_);
  // Front faces are clockwise, as the built-in meshes are wound; this matches mirrored_ starting
  // as false.
  glFrontFace(GL_CW);
  // The constant that vertices get when no array is enabled for this attribute: white.
  glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
}

Painter::~Painter() {
  if (!canDraw_) return;
  SetState(kContextDefaults);
  // Send turns the test on for depthWrite alone, so restoring the defaults does not ensure that it
  // is off.
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void Painter::PaintAll(const DrawList& list, const Surface& surface, const View& view) {
  if (list.IsEmpty()) return;
  Painter painter(surface, view);
  list.ForEach([&](const DrawList::Item& item) { painter.Paint(item); });
}

void Painter::Paint(const DrawList::Item& item) {
  for (ShaderPass& pass : item.level->passes) Paint(item, pass);
}

void Painter::Paint(const DrawList::Item& item, ShaderPass& pass) {
  const Draw& draw = item.draw;
  const SubMesh part = draw.mesh->GetSubMesh(draw.subMesh);
  if (!canDraw_ || part.indexCount == 0) return;
  // The outcome is kept with the mesh, so one that failed to bind is skipped in the following
  // draws without another try.
  if (std::exchange(mesh_, draw.mesh) != draw.mesh) meshIsDrawable_ = mesh_->Bind();
  if (!meshIsDrawable_) return;

  const Setup setup{&pass, draw.material, draw.mainTexture, draw.properties, draw.state};
  // UseForLayer has to stand first: it must run for each draw, and after the || it would be
  // skipped whenever the setup had changed.
  if (lighting_.UseForLayer(item.layer) || setup != setup_) SetUp(item, pass);
  // Remembered even if no program came out, so that the same setup is not prepared again for the
  // next draw.
  setup_ = setup;
  if (!program_) return;

  const Matrix4x4& model = draw.matrix ? *draw.matrix : kIdentity;
  // A mirroring matrix reverses the winding of triangles, and so does an inverted view; when both
  // apply they cancel out.
  SetMirrored(IsMirroring(model) != invertCulling_);
  glUniformMatrix4fv(program_->GetModelLocation(), 1, GL_FALSE,
                     reinterpret_cast<const float*>(&model));
  // With an index buffer bound the last argument is an offset in bytes: a first index of 6 becomes
  // 24.
  glDrawElements(part.topology == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES, part.indexCount,
                 GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)));
  ++drawCallCount;
}

std::int64_t Painter::GetDrawCallCount() { return drawCallCount; }

void Painter::SetUp(const DrawList::Item& item, ShaderPass& pass) {
  ShaderProgram* program =
      ShaderProgram::Prepare(item.shader->GetSource(), pass, GetSwitches(item));
  if (!program) program = PrepareErrorProgram();
  // program_ takes the new value even when it is null, which is what makes Paint leave the draw
  // out.
  if (std::exchange(program_, program) != program && program) glUseProgram(program->GetName());
  if (!program) return;
  SendUniforms(item);
  BindTextures(item);

  // Later layers override earlier ones: the pass, then the material, then the draw itself.
  RenderState state = pass.state;
  if (item.draw.material) item.draw.material->GetState().ApplyTo(state);
  if (item.draw.state) item.draw.state->ApplyTo(state);
  SetState(state);
}

void Painter::SendUniforms(const DrawList::Item& item) {
  for (ShaderProgram::Uniform& uniform : program_->GetUniforms()) {
    if (uniform.sizeOf != PropertyId()) {
      const Texture& texture = ChooseTexture(item, uniform.sizeOf);
      const Vector2 size(texture.GetWidth(), texture.GetHeight());
      // The inverse size comes first: 256 x 128 gives 1/256, 1/128, 256, 128.
      uniform.Set(AsFloats({1.0f / size, size}));
    } else if (const PropertyValue* value = FindValue(item, uniform.id)) {
      uniform.Set(value->kind == PropertyValue::Kind::Array ? value->array
                                                            : AsFloats(value->vector));
    } else {
      // A program keeps its uniforms between draws, so one without a value is passed an empty span
      // rather than left out.
      uniform.Set({});
    }
  }
}

void Painter::BindTextures(const DrawList::Item& item) {
  const std::vector<PropertyId>& samplers = program_->GetSamplers();
  for (std::size_t unit = 0; unit < samplers.size(); ++unit) {
    Texture& texture = ChooseTexture(item, samplers[unit], program_->IsCubeSampler(unit));
    // The index is the texture unit, which is also the sampler's position in the program's list.
    if (std::exchange(textures_[unit], &texture) == &texture) continue;
    glActiveTexture(GL_TEXTURE0 + unit);
    texture.Bind();
  }
}

// Does not return null: a solid built-in texture of the kind the sampler needs stands in where
// none can be used.
Texture& Painter::ChooseTexture(const DrawList::Item& item, PropertyId id, bool isCube) const {
  const auto solid = [isCube](SolidTexture kind) -> Texture& {
    if (isCube) return BuiltinAssets::GetSolidCube(kind);
    return BuiltinAssets::GetSolid(kind);
  };
  Texture* texture = FindTexture(item, id);
  if (texture && texture->IsCube() == isCube) {
    // Sampling a texture while rendering into it is undefined in OpenGL, so the surface's own
    // textures are replaced by the clear one.
    const bool isDrawnInto = texture == surface_.color || texture == surface_.depth;
    if (texture->HasPixels() && !isDrawnInto) return *texture;
    return solid(SolidTexture::Clear);
  }
  // Nothing suitable was found, so the fallback that the shader declares for this property
  // decides.
  for (const ShaderSource::TextureProperty& declared : item.shader->GetSource().textures) {
    if (declared.id == id) return solid(declared.fallback);
  }
  return solid(SolidTexture::Clear);
}

void Painter::SetState(const RenderState& state) {
  // The exchange stores the new state before comparing the old, so state_ matches the context
  // afterwards.
  if (std::exchange(state_, state) != state) Send(state);
}

void Painter::SetMirrored(bool mirrored) {
  if (std::exchange(mirrored_, mirrored) != mirrored) glFrontFace(mirrored ? GL_CCW : GL_CW);
}

}  // namespace velto
