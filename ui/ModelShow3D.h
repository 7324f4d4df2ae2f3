#pragma once
// A 3D model shown inside the UI: a camera of its own renders the model into a temporary
// render texture that a raw image shows. The manager stands the cameras far apart along x,
// away from the scene and from each other, on the avatar layer.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/Singleton.h"

namespace QX {

// The render texture a model view allocates.
struct RenderTextureConfig {
    int m_Width = 0;
    int m_Height = 0;
    int m_Depth = 0;
    engine::RenderTextureFormat m_Format = engine::RenderTextureFormat::ARGBHalf;
    engine::FilterMode m_FilterMode = engine::FilterMode::Point;
    engine::TextureWrapMode m_WrapMode = engine::TextureWrapMode::Repeat;
    bool m_ReadWrite = false;

    std::shared_ptr<engine::RenderTexture> Allocate() const;

    template <class Visit>
    static void Describe(RenderTextureConfig& c, Visit&& v) {
        v("m_Width", c.m_Width);
        v("m_Height", c.m_Height);
        v("m_Depth", c.m_Depth);
        v("m_Format", c.m_Format);
        v("m_FilterMode", c.m_FilterMode);
        v("m_WrapMode", c.m_WrapMode);
        v("m_ReadWrite", c.m_ReadWrite);
    }
};

class ModelShow3D : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    engine::Transform* cameraRoot() const;

    engine::Ref<engine::RawImage> m_Image;
    engine::Ref<engine::Camera> m_Camera;
    RenderTextureConfig m_Config;
    std::shared_ptr<engine::RenderTexture> m_RenderTexture;
};

class ModelShow3DMgr : public TMonoSingleton<ModelShow3DMgr> {
public:
    static constexpr int LAYER_AVATAR_SHOW = 9;

    void AddModelShow(ModelShow3D& target);
    engine::Vector3 RequestNextPosition();

    int m_OffsetX = 100;
    int m_NextCount = 0;
};

} // namespace QX
