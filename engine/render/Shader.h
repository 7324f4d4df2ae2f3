#pragma once
// GLSL programs found by name, each with the properties a material may set on it, their
// defaults, and the fixed render state (blending, depth, culling, queue). Property and
// uniform names become small integer ids once (PropertyToID); uniform locations are looked
// up once per built program.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuHandle.h"

namespace engine {

enum class ShaderPropertyType { Color, Float, Vector, Texture };
enum class BlendMode { Opaque, AlphaBlend, Additive };

// Render queues: opaque geometry first, then what blends over it.
constexpr int kQueueGeometry = 2000;
constexpr int kQueueTransparent = 3000;

// What an unset texture property samples, chosen by its default value's x.
constexpr float kDefaultTextureBlack = 0;
constexpr float kDefaultTextureWhite = 1;
constexpr float kDefaultTextureSoftDot = 2;

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    // Colours and vectors use all four; floats use x; textures use x as above.
    Vector4 defaultValue{1, 1, 1, 1};
    int id = -1; // PropertyToID(name), filled in by the shader
};

struct ShaderDefinition {
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    std::vector<ShaderProperty> properties;
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true;
    bool zTest = true;
    bool cullBack = true;
    int queue = kQueueGeometry;
};

class Shader {
public:
    explicit Shader(ShaderDefinition definition);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The running engine's shader of that name (the built-ins are always there), or null.
    // Both throw std::logic_error without an engine.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Adds or replaces a shader under its name.
    static std::shared_ptr<Shader> Register(ShaderDefinition definition);

    const std::string& name() const { return definition_.name; }
    const ShaderDefinition& definition() const { return definition_; }
    int renderQueue() const { return definition_.queue; }
    const ShaderProperty* FindProperty(const std::string& name) const;
    const ShaderProperty* FindProperty(int id) const;
    // The id of a property or uniform name: the same for the whole process, in every shader.
    static int PropertyToID(std::string_view name);
    // Whether the program compiles and links on the current context (false without one).
    bool isSupported();

    // Makes the program current; false when it cannot be built.
    bool Use();
    // -1 when the program has no such uniform.
    int UniformLocation(const std::string& uniform);
    int UniformLocation(int id);
    // The location of the definition's property at that index, and of its texture's scale
    // and offset ("<name>_ST").
    int PropertyLocation(std::size_t index) { return UniformLocation(definition_.properties[index].id); }
    int ScaleOffsetLocation(std::size_t index) { return UniformLocation(scaleOffsetIds_[index]); }

private:
    bool Build();

    ShaderDefinition definition_;
    std::vector<int> scaleOffsetIds_; // per property
    GpuHandle program_;
    unsigned failedGeneration_ = 0;
    std::vector<int> locationsById_; // -2: not looked up yet in this program
};

} // namespace engine
