/*
 * Each view allocates a temporary texture as it wakes, points both its camera and its raw image at
 * it, then hands the camera to the manager. The manager takes the camera under its own transform
 * and gives it the next slot along x. When the view is destroyed it releases the texture and
 * destroys the camera's object itself, since the camera hangs under the manager by then.
 */
#include "ui/ModelShow3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"
#include "ui/UITools.h"

namespace engine {
template <>
struct FieldCodec<QX::RenderTextureConfig> : RecordCodec<QX::RenderTextureConfig> {};
} // namespace engine

ENGINE_CLASS(QX::ModelShow3D, engine::MonoBehaviour) {
    c.Field("m_Image", &QX::ModelShow3D::m_Image);
    c.Field("m_Camera", &QX::ModelShow3D::m_Camera);
    c.Field("m_Config", &QX::ModelShow3D::m_Config);
}
ENGINE_CLASS(QX::ModelShow3DMgr, engine::MonoBehaviour) { c.Field("m_OffsetX", &QX::ModelShow3DMgr::m_OffsetX); }

namespace QX {

std::shared_ptr<engine::RenderTexture> RenderTextureConfig::Allocate() const {
    auto texture = engine::RenderTexture::GetTemporary(m_Width, m_Height, m_Depth, m_Format);
    if (!texture) return nullptr;
    texture->set_filterMode(m_FilterMode);
    texture->set_wrapMode(m_WrapMode);
    return texture;
}

void ModelShow3D::Awake() {
    m_RenderTexture = m_Config.Allocate();
    if (engine::Camera* camera = m_Camera.get()) {
        camera->set_targetTexture(m_RenderTexture);
        camera->ResetAspect();
    }
    if (engine::RawImage* image = m_Image.get()) image->set_texture(m_RenderTexture);
    if (ModelShow3DMgr* manager = ModelShow3DMgr::S()) manager->AddModelShow(*this);
}

void ModelShow3D::OnDestroy() {
    if (m_RenderTexture) engine::RenderTexture::ReleaseTemporary(m_RenderTexture);
    m_RenderTexture.reset();
    if (engine::Camera* camera = m_Camera.get()) engine::Object::Destroy(&camera->gameObject());
    m_Camera = {};
}

engine::Transform* ModelShow3D::cameraRoot() const {
    engine::Camera* camera = m_Camera.get();
    return camera ? &camera->transform() : nullptr;
}

void ModelShow3DMgr::AddModelShow(ModelShow3D& target) {
    engine::Transform* camera = target.cameraRoot();
    if (!camera) return;
    camera->SetParent(&transform(), true);
    // Asked for only after SetParent, because RequestNextPosition expects the new camera to be
    // counted among the children.
    camera->set_position(RequestNextPosition());
    camera->set_localScale({1, 1, 1});
    UITools::SetGameObjectLayer(&gameObject(), LAYER_AVATAR_SHOW);
}

engine::Vector3 ModelShow3DMgr::RequestNextPosition() {
    // A single child is the newcomer itself, so numbering starts over. With an offset of 100,
    // three views stand at 100, 200 and 300; if the first goes, the next still gets 400.
    if (transform().childCount() == 1) m_NextCount = 0;
    const engine::Vector3 next{static_cast<float>(m_OffsetX * (m_NextCount + 1)), 0, 0};
    ++m_NextCount;
    return next;
}

} // namespace QX
