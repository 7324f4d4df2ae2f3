#pragma once
// Scene components that drive the custom shaders through their material properties: a band
// of light sweeping across an image, a radius-driven cover on a raw image, particle systems
// clipped to a UI element's rectangle, a full-screen water ripple, and a mesh modifier that
// puts a graphic's quad on four given corners.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class Graphic;
class Image;
class RawImage;
} // namespace engine

namespace QX {

class SetFlowLight : public engine::MonoBehaviour {
public:
    static constexpr const char* kShaderName = "Custom/UI/Flowlight";

    float widthRate = 1, heightRate = 1;
    float xOffsetRate = 0, yOffsetRate = 0;
    engine::Color color{1, 0.92156863f, 0.015686275f, 1};
    float power = 0.55f;
    float speed = 5;
    float largeWidth = 0.003f, littleWidth = 0.0003f;
    float length = 0.1f;
    float skewRadio = 0.2f;
    float moveTime = 0;
    float stepSpeed = 0;
    float endMoveTime = 0;
    bool isStart = false;
    const std::shared_ptr<engine::Material>& imageMat() const { return m_ImageMat; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::Graphic> maskableGraphic;
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Material> m_ImageMat;
};

class SwitchAnimShaderEffect : public engine::MonoBehaviour {
public:
    static constexpr const char* kShaderName = "Custom/UI/CircleSwitch";

    void FadeIn(std::function<void()> callBack);
    void FadeOut(std::function<void()> callBack);
    float radium() const { return m_Radium; }

    engine::Ref<engine::RawImage> m_Image;
    std::shared_ptr<engine::Material> m_Material;
    float m_FadeInDuration = 1;
    float m_FadeOutDuration = 1;
    float m_Radium = 0.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    void Init();
    engine::Tween TweenRadium(float from, float to, float duration);

    bool m_HasInit = false;
};

class EffectMask : public engine::MonoBehaviour {
public:
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

protected:
    void Update() override;
};

class PostEffectBase : public engine::ImageEffect {
public:
    // Made on first use; none when the shader is missing or not supported here.
    engine::Material* _Material();

    std::shared_ptr<engine::Shader> shader;

private:
    std::shared_ptr<engine::Material> _material;
};

class WaterWaveEffect : public PostEffectBase {
public:
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       engine::RenderTexture* destination) override;
    // The ring's distance from the centre now.
    float curWaveDis() const;

    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 1;
    float waveWidth = 0.3f;
    float waveSpeed = 0.3f;
    float waveStartTime = 0;

protected:
    void OnEnable() override;
};

class UIMeshModify : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::VertexHelper& vertices) override;

    std::vector<engine::Vector3> m_BindPos;
    engine::Ref<engine::Graphic> m_GraphicTarget;
    bool m_Debug = false;
};

class MySFinder : public engine::MonoBehaviour {
protected:
    void Start() override;
};

// Markers without behaviour of their own.
class MyShaderFinder : public engine::MonoBehaviour {};
class CustomShaderFinder : public engine::MonoBehaviour {};

} // namespace QX
