#pragma once

#include <string_view>

#include "velto/graphics/Camera.h"
#include "velto/graphics/Material.h"

// What the post-processing stages and the auxiliary cameras share.
namespace image_effects {

// Whether this device can draw image effects into render textures.
bool IsSupported();

// The shader, or null after logging its name once as an error.
velto::Ref<velto::Shader> FindShader(std::string_view name);
// A material of that shader, or null; the material is never saved with a scene.
velto::Ref<velto::Material> MakeMaterial(std::string_view shaderName);

// A copy of the source through the material's pass, or a plain copy without a material.
void Draw(velto::Texture* source, velto::RenderTexture* destination, velto::Material* material,
          int pass = -1);

// The source through the blur's pass upwards into `via`, then from there sideways into the target.
void BlurBothWays(velto::Material& blur, int pass, velto::Texture& source,
                  velto::RenderTexture& via, velto::RenderTexture& target);

// The host's field of view, aspect, near and far planes and orthographic flag and size.
void CopyLens(velto::Camera& to, const velto::Camera& from);
// The host's position and rotation.
void CopyPlacement(velto::Camera& to, const velto::Camera& from);

// A camera on a new scene object, optionally under a parent with no local offset.
velto::Camera& MakeCamera(std::string name, velto::Transform* parent = nullptr);

// The mask of every layer but these; unknown names are left alone.
int AllLayersBut(std::initializer_list<std::string_view> names);

}  // namespace image_effects
