#pragma once
// The shaders every build has: lit and unlit scene surfaces with fog, transparent surfaces,
// the UI default, particles, the UI and screen effects, and the plain copy used by blits.
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

// Names of the built-in shaders.
namespace shaders {
inline constexpr const char* kLit = "Lit";
inline constexpr const char* kUnlit = "Unlit";
inline constexpr const char* kUnlitTransparent = "Unlit/Transparent";
inline constexpr const char* kUIDefault = "UI/Default";
inline constexpr const char* kParticlesAlpha = "Particles/Alpha Blended";
inline constexpr const char* kParticlesAdditive = "Particles/Additive";
inline constexpr const char* kParticlesClipped = "Custom/Particles/Clipped";
inline constexpr const char* kFlowlight = "Custom/UI/Flowlight";
inline constexpr const char* kCircleSwitch = "Custom/UI/CircleSwitch";
inline constexpr const char* kEmojiText = "UI/EmojiText";
inline constexpr const char* kHighlightMask = "Custom/UI/HighlightMask";
inline constexpr const char* kWaterWave = "Custom/WaterWave";
inline constexpr const char* kBlit = "Hidden/Blit";
} // namespace shaders

std::vector<ShaderDefinition> BuiltinShaderDefinitions();

} // namespace engine
