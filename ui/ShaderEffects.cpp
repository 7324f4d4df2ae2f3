/*
 * Turns component fields into shader properties and, in one case, into vertices. The two image
 * effects give their graphic a material when they start, push current values into it from Update
 * and mark the graphic changed. A fade only tweens a radius field, which Update then carries to
 * the shader. Particle bounds are worked out again on each Update from the UI camera and root
 * canvas, while the ripple sets its values just before its blit.
 */
#include "ui/ShaderEffects.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Renderer.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

ENGINE_CLASS(QX::SetFlowLight, engine::MonoBehaviour) {
    c.Field("color", &QX::SetFlowLight::color);
    c.Field("power", &QX::SetFlowLight::power);
    c.Field("speed", &QX::SetFlowLight::speed);
    c.Field("largeWidth", &QX::SetFlowLight::largeWidth);
    c.Field("littleWidth", &QX::SetFlowLight::littleWidth);
    c.Field("length", &QX::SetFlowLight::length);
    c.Field("skewRadio", &QX::SetFlowLight::skewRadio);
    c.Field("moveTime", &QX::SetFlowLight::moveTime);
    c.Field("stepSpeed", &QX::SetFlowLight::stepSpeed);
    c.Field("endMoveTime", &QX::SetFlowLight::endMoveTime);
}
ENGINE_CLASS(QX::SwitchAnimShaderEffect, engine::MonoBehaviour) {
    c.Field("m_Image", &QX::SwitchAnimShaderEffect::m_Image);
    c.Field("m_Material", &QX::SwitchAnimShaderEffect::m_Material);
    c.Field("m_FadeInDuration", &QX::SwitchAnimShaderEffect::m_FadeInDuration);
    c.Field("m_FadeOutDuration", &QX::SwitchAnimShaderEffect::m_FadeOutDuration);
    c.Field("m_Radium", &QX::SwitchAnimShaderEffect::m_Radium);
}
ENGINE_CLASS(QX::EffectMask, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::PostEffectBase, engine::ImageEffect) { c.Field("shader", &QX::PostEffectBase::shader); }
ENGINE_CLASS(QX::WaterWaveEffect, QX::PostEffectBase) {
    c.Field("distanceFactor", &QX::WaterWaveEffect::distanceFactor);
    c.Field("timeFactor", &QX::WaterWaveEffect::timeFactor);
    c.Field("totalFactor", &QX::WaterWaveEffect::totalFactor);
    c.Field("waveWidth", &QX::WaterWaveEffect::waveWidth);
    c.Field("waveSpeed", &QX::WaterWaveEffect::waveSpeed);
}
ENGINE_CLASS(QX::UIMeshModify, engine::BaseMeshEffect) {
    c.Field("m_BindPos", &QX::UIMeshModify::m_BindPos);
    c.Field("m_GraphicTarget", &QX::UIMeshModify::m_GraphicTarget);
    c.Field("m_Debug", &QX::UIMeshModify::m_Debug);
}
ENGINE_CLASS(QX::MySFinder, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::MyShaderFinder, engine::MonoBehaviour) {}
ENGINE_CLASS(QX::CustomShaderFinder, engine::MonoBehaviour) {}

namespace QX {

void SetFlowLight::OnEnable() {
    maskableGraphic = gameObject().GetComponent<engine::Graphic>();
    // The cast gives null for a graphic that is not an Image; the method then returns before
    // isStart is set, so Update has nothing to do.
    image = dynamic_cast<engine::Image*>(maskableGraphic.get());
    engine::Image* target = image.get();
    if (!target) return;
    // Each enable makes a new material, so the values set here do not reach other images that use
    // the same shader.
    m_ImageMat = std::make_shared<engine::Material>(engine::Shader::Find(kShaderName));
    if (const std::shared_ptr<engine::Sprite>& sprite = target->sprite(); sprite && sprite->texture) {
        const float w = static_cast<float>(sprite->texture->width()), h = static_cast<float>(sprite->texture->height());
        // The sprite's place in its texture as fractions: 64 wide at x 128 in a texture 512 wide
        // gives widthRate 0.125 and xOffsetRate 0.25. Without a sprite or texture the rates keep
        // the values they had.
        widthRate = sprite->rect.width / w;
        heightRate = sprite->rect.height / h;
        xOffsetRate = sprite->rect.x / w;
        yOffsetRate = sprite->rect.y / h;
    }
    target->set_material(m_ImageMat);
    isStart = true;
    // The sweep starts over on each enable, so a moveTime set beforehand is lost.
    moveTime = 0;
}

void SetFlowLight::OnDisable() {
    if (engine::Image* target = image.get()) target->set_material(nullptr);
    isStart = false;
}

void SetFlowLight::Update() {
    if (!isStart || !m_ImageMat) return;
    // Advances by stepSpeed per second whatever the frame rate; at the default stepSpeed of 0 it
    // stands still.
    moveTime += stepSpeed * engine::Time::deltaTime();
    // The limits are written back to the public fields, so a value set out of range is replaced
    // there too: a length of 0.8 reads 0.5 afterwards.
    skewRadio = std::clamp(skewRadio, 0.f, 1.f);
    length = std::clamp(length, 0.f, 0.5f);
    engine::Material& m = *m_ImageMat;
    // The properties are sent again on each Update, so a field changed at run time shows without
    // enabling the component again.
    m.SetColor("_FlowlightColor", color);
    m.SetFloat("_Power", power);
    m.SetFloat("_MoveSpeed", speed);
    m.SetFloat("_LargeWidth", largeWidth);
    m.SetFloat("_LittleWidth", littleWidth);
    m.SetFloat("_SkewRadio", skewRadio);
    m.SetFloat("_Lengthlitandlar", length);
    m.SetFloat("_MoveTime", moveTime);
    m.SetFloat("_WidthRate", widthRate);
    m.SetFloat("_HeightRate", heightRate);
    m.SetFloat("_XOffset", xOffsetRate);
    m.SetFloat("_YOffset", yOffsetRate);
    // The canvas draws a copy of the material, taken again when it is marked changed.
    if (engine::Image* target = image.get()) target->SetMaterialDirty();
}

// Called from Awake and from both fades, so a fade asked for before Awake still finds its image
// and material; the flag makes later calls do nothing.
void SwitchAnimShaderEffect::Init() {
    if (m_HasInit) return;
    m_HasInit = true;
    if (!m_Image) m_Image = gameObject().GetComponent<engine::RawImage>();
    // Templates name no materials: without one set, the effect makes its own of the switch shader.
    if (!m_Material) m_Material = std::make_shared<engine::Material>(engine::Shader::Find(kShaderName));
}

void SwitchAnimShaderEffect::Awake() {
    Init();
    // Pushes the radius and material at once, without waiting for the first regular Update.
    Update();
}

void SwitchAnimShaderEffect::Update() {
    if (m_Material) m_Material->SetFloat("_Radium", m_Radium);
    engine::RawImage* image = m_Image.get();
    if (!image) return;
    // Puts the effect's material back if something else has replaced it on the image, and skips
    // the setter when it is already there.
    if (image->material() != m_Material) image->set_material(m_Material);
    image->SetMaterialDirty();
}

engine::Tween SwitchAnimShaderEffect::TweenRadium(float from, float to, float duration) {
    // The tween is given only an end value and reads its current one through the getter, so the
    // start has to be in the field first. The setter changes only the field; Update passes it to
    // the shader.
    m_Radium = from;
    return engine::Tweens::To<float>(
        engine::TweenTarget::Of(*this), [this] { return m_Radium; }, [this](float r) { m_Radium = r; }, to, duration);
}

void SwitchAnimShaderEffect::FadeIn(std::function<void()> callBack) {
    Init();
    // The radius runs from 0.46 down to -0.1 here, and FadeOut runs the same range backwards.
    TweenRadium(0.46f, -0.1f, m_FadeInDuration).OnComplete([callBack = std::move(callBack)] {
        // The callback may be empty; the check keeps an empty std::function from throwing when
        // called.
        if (callBack) callBack();
    });
}

void SwitchAnimShaderEffect::FadeOut(std::function<void()> callBack) {
    Init();
    TweenRadium(-0.1f, 0.46f, m_FadeOutDuration)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([callBack = std::move(callBack)] {
            if (callBack) callBack();
        });
}

void EffectMask::Update() {
    // Any missing link, from the manager down to the canvas rectangle, ends this Update early and
    // leaves the last bounds in place.
    UIMgr* mgr = UIMgr::Existing();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    engine::Camera* camera = root ? root->uiCamera() : nullptr;
    engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
    auto* canvasRect = canvas ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    if (!camera || !canvasRect || !own) return;
    const engine::CameraView view = camera->View();
    // The object's position goes from world to screen and then into the root canvas's local space,
    // so the bounds are canvas coordinates whatever parents lie between.
    const engine::Vector3 screen = view.WorldToScreenPoint(transform().position());
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, {screen.x, screen.y}, &view,
                                                                          local))
        return;
    const engine::Rect r = own->rect();
    // The rect is relative to the object's own pivot and local is where that pivot lies on the
    // canvas. A 200 by 100 rect with a central pivot at (50, 20) gives x from -50 to 150 and y
    // from -30 to 70.
    minX = r.x + local.x;
    minY = r.y + local.y;
    maxX = minX + r.width;
    maxY = minY + r.height;
    // The children are gathered again on each Update, so a particle system added later gets the
    // bounds as well.
    for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        auto* renderer = system->gameObject().GetComponent<engine::ParticleSystemRenderer>();
        std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
        if (!material) continue;
        // The shader takes the bounds in hundredths of a canvas unit: a minX of -50 is sent as
        // -0.5.
        material->SetFloat("_MinX", minX / 100);
        material->SetFloat("_MinY", minY / 100);
        material->SetFloat("_MaxX", maxX / 100);
        material->SetFloat("_MaxY", maxY / 100);
    }
}

engine::Material* PostEffectBase::_Material() {
    // While the shader is missing or unsupported nothing is stored, so the next call tries again.
    // Once made, the material is kept even if the shader field changes.
    if (!_material && shader && shader->isSupported()) _material = std::make_shared<engine::Material>(shader);
    return _material.get();
}

// Enabling restarts the wave from distance 0.
void WaterWaveEffect::OnEnable() { waveStartTime = engine::Time::time(); }

// Two seconds after enabling, at the default speed of 0.3, the distance is 0.6.
float WaterWaveEffect::curWaveDis() const { return (engine::Time::time() - waveStartTime) * waveSpeed; }

void WaterWaveEffect::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                                    engine::RenderTexture* destination) {
    engine::Material* material = _Material();
    // Without its shader the ripple is left out and the picture passes through unchanged.
    if (!material) {
        engine::Blit(source, destination);
        return;
    }
    material->SetFloat("_distanceFactor", distanceFactor);
    material->SetFloat("_timeFactor", timeFactor);
    material->SetFloat("_totalFactor", totalFactor);
    material->SetFloat("_waveWidth", waveWidth);
    material->SetFloat("_curWaveDis", curWaveDis());
    engine::Blit(source, destination, material, engine::Time::time());
}

void UIMeshModify::ModifyMesh(engine::VertexHelper& vertices) {
    // With fewer than four corners the graphic's own mesh stays as it was.
    if (m_BindPos.size() < 4) return;
    std::vector<engine::UIVertex> stream;
    // The vertices are copied out before Clear, because their texture coordinates are needed for
    // the new quad.
    vertices.GetUIVertexStream(stream);
    vertices.Clear();
    if (stream.size() < 5) return;
    // The stream lists triangles, not corners. For a quad given as 0 1 2, 2 3 0, entry 3 repeats
    // corner 2, so the fourth corner is found at entry 4; hence the minimum of five entries.
    const std::size_t uvFrom[4] = {0, 1, 2, 4};
    // Only positions and texture coordinates are set per corner; the vertex colour is plain white,
    // so the graphic's tint is not carried over.
    for (std::size_t i = 0; i < 4; ++i)
        vertices.AddVert(m_BindPos[i], engine::Color32(255, 255, 255, 255), stream[uvFrom[i]].uv0);
    // Both triangles share the edge from corner 0 to corner 2, so m_BindPos must list the corners
    // in order around the quad.
    vertices.AddTriangle(0, 1, 2);
    vertices.AddTriangle(0, 2, 3);
}

// Looks the material's shader up again by its own name and keeps the present one if nothing is
// found. It works on the shared material, so other renderers using that material change with it.
void MySFinder::Start() {
    auto* renderer = gameObject().GetComponent<engine::Renderer>();
    std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    if (material && material->shader())
        if (std::shared_ptr<engine::Shader> found = engine::Shader::Find(material->shader()->name()))
            material->set_shader(found);
}

} // namespace QX
