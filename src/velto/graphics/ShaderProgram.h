#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "velto/graphics/GpuObject.h"
#include "velto/graphics/PropertyId.h"

namespace velto {

struct ShaderPass;
struct ShaderSource;

// One pass, compiled with one combination of its shader's switches.
class ShaderProgram {
 public:
  static constexpr int kMaxSamplers = 16;

  struct Uniform {
    // Sends the values, padded with zeros, unless the program has them already.
    void Set(std::span<const float> values);

    PropertyId id;
    PropertyId sizeOf;  // the texture, for a "_TexelSize"
    int location = -1;
    unsigned type = 0;
    int count = 1;
    std::vector<float> sent;
  };

  // The pass's program, compiled if need be. Null if it does not compile, which is logged once.
  static ShaderProgram* Prepare(const ShaderSource& source, ShaderPass& pass,
                                std::uint32_t switches);

  unsigned GetName() const { return object_.Get(); }
  int GetModelLocation() const { return modelLocation_; }
  std::vector<Uniform>& GetUniforms() { return uniforms_; }
  // By texture unit.
  const std::vector<PropertyId>& GetSamplers() const { return samplers_; }
  bool IsCubeSampler(std::size_t unit) const { return cubeSamplers_ >> unit & 1; }

 private:
  // Gives the compiler's complaints; empty when it worked.
  std::string Build(const ShaderSource& source, const ShaderPass& pass, std::uint32_t switches);
  void FindUniforms();

  GpuObject object_;
  bool failed_ = false;
  int modelLocation_ = -1;
  std::vector<Uniform> uniforms_;
  std::vector<PropertyId> samplers_;
  std::uint32_t cubeSamplers_ = 0;  // a bit for each unit
};

}  // namespace velto
