// How a pass tests and blends its fragments, and how a material or a single draw changes that.
#pragma once

#include <cstdint>
#include <optional>

#include "velto/core/Enum.h"

namespace velto {

enum class BlendFactor : std::uint8_t {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha
};
VELTO_ENUM(BlendFactor, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor,
           DstAlpha, OneMinusDstAlpha, SrcAlphaSaturate, OneMinusSrcAlpha);

enum class CompareFunction : std::uint8_t {
  Never = 1,
  Less,
  Equal,
  LessEqual,
  Greater,
  NotEqual,
  GreaterEqual,
  Always
};
VELTO_ENUM(CompareFunction, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);

// The front of a triangle is the side from which its corners run clockwise.
enum class CullMode : std::uint8_t { Off, Front, Back };
VELTO_ENUM(CullMode, Off, Front, Back);

enum class StencilOp : std::uint8_t { Keep, Zero, Replace, Increment, Decrement, Invert };
VELTO_ENUM(StencilOp, Keep, Zero, Replace, Increment, Decrement, Invert);

struct BlendState {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::Zero;
  BlendFactor sourceAlpha = source;
  BlendFactor destinationAlpha = destination;

  bool operator==(const BlendState&) const = default;
};

// A fragment passes when (reference & readMask) `compare` (stored & readMask) holds.
struct StencilState {
  CompareFunction compare = CompareFunction::Always;
  std::uint8_t reference = 0;
  StencilOp pass = StencilOp::Keep;
  std::uint8_t readMask = 0xff;
  std::uint8_t writeMask = 0xff;

  bool operator==(const StencilState&) const = default;
};

// A colour mask has a bit for each channel: red 8, green 4, blue 2, alpha 1.
inline constexpr std::uint8_t kAllChannels = 15;

struct RenderState {
  BlendState blend;
  StencilState stencil;
  CompareFunction depthTest = CompareFunction::LessEqual;
  bool depthWrite = true;
  CullMode cull = CullMode::Back;
  std::uint8_t colorMask = kAllChannels;
  std::int8_t depthOffset = 0;  // negative is towards the camera

  bool operator==(const RenderState&) const = default;
};

// What is set here replaces the shader's own state, in every pass.
struct StateOverrides {
  std::optional<BlendState> blend;
  std::optional<StencilState> stencil;
  std::optional<CompareFunction> depthTest;
  std::optional<bool> depthWrite;
  std::optional<CullMode> cull;
  std::optional<std::uint8_t> colorMask;

  void ApplyTo(RenderState& state) const {
    if (blend) state.blend = *blend;
    if (stencil) state.stencil = *stencil;
    if (depthTest) state.depthTest = *depthTest;
    if (depthWrite) state.depthWrite = *depthWrite;
    if (cull) state.cull = *cull;
    if (colorMask) state.colorMask = *colorMask;
  }

  bool operator==(const StateOverrides&) const = default;
};

// Lower queues are drawn first. Up to kLastOpaque things are drawn in the order that is cheapest,
// after it from far to near.
struct RenderQueue {
  static constexpr int kBackground = 1000;
  static constexpr int kGeometry = 2000;
  static constexpr int kAlphaTest = 2450;
  static constexpr int kLastOpaque = 2500;
  static constexpr int kTransparent = 3000;
  static constexpr int kOverlay = 4000;
  static constexpr int kLast = 5000;
};

}  // namespace velto
