#pragma once

namespace velto {

// Lets pictures load as textures and sprites, and shader files as shaders.
void AddGraphicsImporters();

}  // namespace velto
