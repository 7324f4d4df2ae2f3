/*
 * Keeps a shader together with the values set for its properties, and uploads them as uniforms and
 * bound textures before a draw. Vectors, colours and floats share one list keyed by property id;
 * textures sit in a second list with their scale and offset. Setters overwrite or append an entry,
 * and value getters fall back to the shader's default. ApplyProperties walks the properties the
 * shader declares, not the stored lists, and needs the shader's program in use, since glUniform
 * calls act on the current program. Placeholder textures are built on first need and shared
 * through RenderRegistry.
 */
#include "engine/render/Material.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> SolidTexture(Color32 c) {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->Fill(c);
    return t;
}

// A white dot fading out to its rim, so particles without a texture look round and soft.
std::shared_ptr<Texture2D> SoftDot() {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres map to -1..1, the first column to 0.5 / 32 * 2 - 1 = -0.97; corners
            // lie farther than 1 from the middle, so their fade clamps to 0.
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            float fade = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
            // The cubic eases both ends of the ramp: a fade of 0.5 gives 0.25 * 2 = 0.5, stored as
            // alpha 128.
            t->SetPixel32(
                x, y,
                Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * fade * fade * (3 - 2 * fade)))));
        }
    }
    return t;
}

// For a texture property, defaultValue.x is a code that picks the placeholder; a code other than
// black or soft dot gives white. The registry keeps ownership, so the reference outlives this
// call.
Texture& DefaultTexture(const ShaderProperty& property) {
    RenderRegistry::DefaultTextures& made = RenderRegistry::Get().defaultTextures;
    auto once = [](std::shared_ptr<Texture2D>& texture, auto make) -> Texture& {
        if (!texture) texture = make();
        return *texture;
    };
    if (property.defaultValue.x == kDefaultTextureBlack)
        return once(made.black, [] { return SolidTexture(Color32(0, 0, 0, 255)); });
    if (property.defaultValue.x == kDefaultTextureSoftDot) return once(made.softDot, SoftDot);
    return once(made.white, [] { return SolidTexture(Color32(255, 255, 255, 255)); });
}

std::shared_ptr<Shader> OrLit(std::shared_ptr<Shader> shader) {
    if (shader) return shader;
    EngineLog::Warning("Material without a shader: the lit shader is used");
    return Shader::Find(shaders::kLit);
}

} // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(OrLit(std::move(shader))) {}

// A null result from Find takes the same fallback to the lit shader.
Material::Material(const std::string& shaderName) : Material(Shader::Find(shaderName)) {}

void Material::set_shader(std::shared_ptr<Shader> shader) {
    // Other methods dereference shader_ without a check, so null must not be stored here.
    if (!shader) {
        EngineLog::Warning("Material " + name_ + ": a missing shader is not set");
        return;
    }
    shader_ = std::move(shader);
}

bool Material::HasProperty(const std::string& name) const { return shader_->FindProperty(name) != nullptr; }

Vector4 Material::DefaultOf(int id) const {
    const ShaderProperty* p = shader_->FindProperty(id);
    return p ? p->defaultValue : Vector4();
}

Color Material::GetColor(int id) const {
    Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetVector(int id, Vector4 value) {
    for (auto& [key, stored] : values_) {
        if (key == id) {
            stored = value;
            return;
        }
    }
    values_.emplace_back(id, value);
}

Vector4 Material::GetVector(int id) const {
    for (const auto& [key, stored] : values_)
        if (key == id) return stored;
    return DefaultOf(id);
}

// The result points into textures_ and goes stale once SlotFor appends a slot.
const Material::TextureSlot* Material::FindSlot(int id) const {
    for (const auto& [key, slot] : textures_)
        if (key == id) return &slot;
    return nullptr;
}

// Creates the slot on demand, so setting only an offset leaves a slot without a texture;
// ApplyProperties then binds the default texture but still uploads that offset.
Material::TextureSlot& Material::SlotFor(int id) {
    for (auto& [key, slot] : textures_)
        if (key == id) return slot;
    return textures_.emplace_back(id, TextureSlot{}).second;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const TextureSlot* slot = FindSlot(id);
    return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(const std::string& name, Vector2 offset) {
    // scaleOffset packs the scale in x, y and the offset in z, w, so each setter leaves the other
    // pair alone.
    Vector4& st = SlotFor(Shader::PropertyToID(name)).scaleOffset;
    st.z = offset.x;
    st.w = offset.y;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    const TextureSlot* slot = FindSlot(Shader::PropertyToID(name));
    Vector4 st = slot ? slot->scaleOffset : TextureSlot{}.scaleOffset;
    return {st.z, st.w};
}

void Material::SetTextureScale(const std::string& name, Vector2 scale) {
    Vector4& st = SlotFor(Shader::PropertyToID(name)).scaleOffset;
    st.x = scale.x;
    st.y = scale.y;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    const TextureSlot* slot = FindSlot(Shader::PropertyToID(name));
    Vector4 st = slot ? slot->scaleOffset : TextureSlot{}.scaleOffset;
    return {st.x, st.y};
}

void Material::ApplyProperties() const {
    int unit = 0;
    const std::vector<ShaderProperty>& properties = shader_->definition().properties;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const ShaderProperty& p = properties[i];
        int location = shader_->PropertyLocation(i);
        if (p.type == ShaderPropertyType::Texture) {
            const TextureSlot* slot = FindSlot(p.id);
            // Units are handed out in declaration order: texture, float, texture use units 0 and
            // 1. The unit must be active before Bind, and the sampler uniform receives the unit's
            // number, not the texture's name.
            glActiveTexture(GL_TEXTURE0 + unit);
            Texture& texture = slot && slot->texture ? *slot->texture : DefaultTexture(p);
            texture.Bind();
            if (location >= 0) glUniform1i(location, unit);
            int st = shader_->ScaleOffsetLocation(i);
            const Vector4 so = slot ? slot->scaleOffset : TextureSlot{}.scaleOffset;
            if (st >= 0) glUniform4f(st, so.x, so.y, so.z, so.w);
            ++unit;
            continue;
        }
        // A negative location means the program has no such uniform, so there is nothing to
        // upload.
        if (location < 0) continue;
        Vector4 v = GetVector(p.id);
        if (p.type == ShaderPropertyType::Float) glUniform1f(location, v.x);
        else glUniform4f(location, v.x, v.y, v.z, v.w);
    }
}

} // namespace engine
