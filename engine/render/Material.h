#pragma once
// A shader with values for its named properties. Values set for names the shader does not
// declare are kept (a later shader may use them); reads of unset names give the shader's
// default, or zero / white when it declares none.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    // A null shader falls back to the lit one, with a log line.
    explicit Material(std::shared_ptr<Shader> shader);
    explicit Material(const std::string& shaderName);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // A null shader is refused (logged) and the current one kept.
    void set_shader(std::shared_ptr<Shader> shader);
    // The shader's queue unless set; -1 goes back to the shader's.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void set_renderQueue(int queue) { renderQueue_ = queue; }

    // Properties by name, or by id (Shader::PropertyToID) where a caller sets them often.
    bool HasProperty(const std::string& name) const;
    void SetColor(const std::string& name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetVector(const std::string& name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { SetVector(id, {value, 0, 0, 0}); }
    float GetFloat(const std::string& name) const { return GetVector(name).x; }
    float GetFloat(int id) const { return GetVector(id).x; }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    void SetTexture(int id, std::shared_ptr<Texture> texture) { SlotFor(id).texture = std::move(texture); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTextureOffset(const std::string& name, Vector2 offset);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 scale);
    Vector2 GetTextureScale(const std::string& name) const;

    Color color() const { return GetColor(ColorId()); }
    void set_color(Color c) { SetColor(ColorId(), c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
    void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture(MainTexId(), std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

    // Uploads every property the shader declares to its current program.
    void ApplyProperties() const;

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector4 scaleOffset{1, 1, 0, 0};
    };
    static int ColorId() {
        static const int id = Shader::PropertyToID("_Color");
        return id;
    }
    static int MainTexId() {
        static const int id = Shader::PropertyToID("_MainTex");
        return id;
    }
    Vector4 DefaultOf(int id) const;
    const TextureSlot* FindSlot(int id) const;
    TextureSlot& SlotFor(int id);

    std::string name_;
    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
    // By property id; a material sets a handful, so a short list beats a map.
    std::vector<std::pair<int, Vector4>> values_;
    std::vector<std::pair<int, TextureSlot>> textures_;
};

} // namespace engine
