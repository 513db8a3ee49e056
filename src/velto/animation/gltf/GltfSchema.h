// Checks a glTF document before it is parsed. The parser takes a field of the wrong kind, or an
// index to nothing, as if it were absent, and a model would then load without its meshes or
// textures and without a word. Only this folder includes it.
#pragma once

#include <span>
#include <string_view>

namespace velto {

// Raises an Error that names the field: for a document that is not glTF 2.0, that needs an
// extension outside `dispensable` (prefixes of names), or whose fields break the format.
void CheckGltfDocument(std::string_view json, std::span<const std::string_view> dispensable);

}  // namespace velto
