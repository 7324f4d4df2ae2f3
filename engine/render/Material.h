#pragma once
// A shader with values for its named properties. Values set for names the shader does not
// declare are kept (a later shader may use them); reads of unset names give the shader's
// default, or zero / white when it declares none.
#include <map>
#include <memory>
#include <string>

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

    bool HasProperty(const std::string& name) const;
    void SetColor(const std::string& name, Color value);
    Color GetColor(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 value);
    Vector4 GetVector(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 offset);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 scale);
    Vector2 GetTextureScale(const std::string& name) const;

    Color color() const { return GetColor("_Color"); }
    void set_color(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

    // Uploads every property the shader declares to its current program.
    void ApplyProperties() const;

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector4 scaleOffset{1, 1, 0, 0};
    };
    Vector4 DefaultOf(const std::string& name) const;
    TextureSlot SlotOf(const std::string& name) const;

    std::string name_;
    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
    std::map<std::string, Vector4> values_;
    std::map<std::string, TextureSlot> textures_;
};

} // namespace engine
