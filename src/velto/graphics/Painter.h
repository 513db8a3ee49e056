#pragma once

#include <array>
#include <cstdint>

#include "velto/graphics/DrawList.h"
#include "velto/graphics/Lighting.h"
#include "velto/graphics/PropertyBlock.h"
#include "velto/graphics/ShaderProgram.h"
#include "velto/graphics/Surface.h"

namespace velto {

struct View {
  Matrix4x4 worldToView;
  Matrix4x4 projection;
  Vector2 clipPlanes{0, 1};
  bool invertCulling = false;
};

// Turns draws into OpenGL calls, leaving out those that would change nothing. While one lives, no
// other drawing may happen and nothing that it draws may change. Between painters, every test and
// mask of the context is at its default, which is what clearing and copying rely on.
class Painter {
 public:
  Painter(const Surface& surface, const View& view);
  Painter(const Painter&) = delete;
  ~Painter();

  // An empty list does not even need a context.
  static void PaintAll(const DrawList& list, const Surface& surface, const View& view);

  // Draws all of its passes, or one of them.
  void Paint(const DrawList::Item& item);
  void Paint(const DrawList::Item& item, ShaderPass& pass);

  // Since the process began.
  static std::int64_t GetDrawCallCount();

 private:
  // All that decides a draw's program, uniforms and state, apart from its matrix and the lights.
  struct Setup {
    const ShaderPass* pass = nullptr;
    const Material* material = nullptr;
    const Texture* mainTexture = nullptr;
    const PropertyBlock* properties = nullptr;
    const StateOverrides* state = nullptr;

    bool operator==(const Setup&) const = default;
  };

  void SetUp(const DrawList::Item& item, ShaderPass& pass);
  void SendUniforms(const DrawList::Item& item);
  void BindTextures(const DrawList::Item& item);
  // A texture of the wrong kind for the sampler counts as none.
  Texture& ChooseTexture(const DrawList::Item& item, PropertyId id, bool isCube = false) const;
  void SetState(const RenderState& state);
  void SetMirrored(bool mirrored);

  Surface surface_;
  Lighting lighting_;
  bool canDraw_;
  bool invertCulling_;

  Setup setup_;
  ShaderProgram* program_ = nullptr;
  RenderState state_;
  bool mirrored_ = false;
  Mesh* mesh_ = nullptr;
  bool meshIsDrawable_ = false;
  std::array<const Texture*, ShaderProgram::kMaxSamplers> textures_ = {};
};

}  // namespace velto
