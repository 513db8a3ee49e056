// A shader file, taken apart.
#pragma once

#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "velto/graphics/BuiltinAssets.h"
#include "velto/graphics/PropertyBlock.h"
#include "velto/graphics/RenderState.h"
#include "velto/graphics/ShaderProgram.h"

namespace velto {

using ShaderTags = std::map<std::string, std::string, std::less<>>;

// GLSL, with #line directives that lead back to the file.
struct ShaderCode {
  std::string common;
  std::string vertex;
  std::string fragment;
};

struct ShaderPass {
  RenderState state;
  ShaderCode code;
  // One for each combination of switches that has been drawn.
  std::map<std::uint32_t, ShaderProgram> programs;
  bool reported = false;
};

struct ShaderLevel {
  int lod = INT_MIN;
  int queue = RenderQueue::kGeometry;
  ShaderTags tags;
  std::vector<ShaderPass> passes;
};

// A name that is #defined while a keyword is enabled, or while a texture is set.
struct ShaderSwitch {
  std::string name;
  PropertyId id;
  bool isTexture = false;
};

struct ShaderSource {
  struct TextureProperty {
    PropertyId id;
    SolidTexture fallback;
    bool isCube = false;
  };

  static constexpr std::size_t kMaxSwitches = 32;
  // Not every compiler reports the file number of a #line, so the line number holds both.
  static constexpr int kLinesPerFile = 100000;

  // Raises an Error, with the file and line, for a mistake outside the GLSL.
  static ShaderSource Parse(std::string_view text, std::string_view file,
                            const Shader::IncludeReader& readInclude = {});

  std::vector<std::string> files;  // its own, then those included
  std::string name;
  std::string declarations;  // the uniforms of its properties
  PropertyBlock defaults;
  std::vector<TextureProperty> textures;
  std::vector<ShaderSwitch> switches;
  std::vector<ShaderLevel> levels;  // at least one
};

}  // namespace velto
