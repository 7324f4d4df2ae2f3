/*
 * Shows loaded pictures on UI images and hands their loaders back afterwards. The flip-book loads
 * its sprites synchronously, then a timer callback steps through them; new names stop the old
 * timer before anything is loaded. The texture component loads in the background, so it remembers
 * the path wanted last and checks each result against it.
 */
#include "ui/SpriteAnim.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "framework/Singleton.h"
#include "framework/Timer.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"
#include "resources/SpriteAsset.h"

ENGINE_CLASS(QX::SpriteAnim, engine::MonoBehaviour) {
    c.Field("m_TargetImage", &QX::SpriteAnim::m_TargetImage);
    c.Field("m_SpritesNames", &QX::SpriteAnim::m_SpritesNames);
    c.Field("m_Duration", &QX::SpriteAnim::m_Duration);
}
ENGINE_CLASS(QX::AsyncTexture, engine::MonoBehaviour) {
    c.Field("m_RawImage", &QX::AsyncTexture::m_RawImage);
    c.Field("m_TexturePath", &QX::AsyncTexture::m_TexturePath);
    c.Field("m_AutoHide", &QX::AsyncTexture::m_AutoHide);
}

namespace QX {

engine::Image* SpriteAnim::targetImage() {
    // OnTimeReach reads the field directly, so UpdateSprites calls this first to have it filled.
    if (!m_TargetImage) m_TargetImage = gameObject().GetComponent<engine::Image>();
    return m_TargetImage.get();
}

void SpriteAnim::Awake() { UpdateSprites(); }

void SpriteAnim::OnDestroy() {
    if (!MonoSingleton::isApplicationQuit()) CleanPreRes();
}

void SpriteAnim::set_spriteNames(std::vector<std::string> names) {
    m_SpritesNames = std::move(names);
    UpdateSprites();
}

void SpriteAnim::UpdateSprites() {
    // Releasing first keeps two timers from stepping the same image. With no names left, the
    // animation simply stays stopped.
    CleanPreRes();
    if (!targetImage() || m_SpritesNames.empty()) return;
    m_ResLoader = ResLoader::Allocate("");
    m_ResLoader->Add2Load(m_SpritesNames);
    m_ResLoader->LoadSync();
    ResMgr* mgr = ResMgr::S();
    // One slot per name keeps frames and names aligned; a sprite that fails to load leaves its
    // slot null.
    m_SpritesArray.assign(m_SpritesNames.size(), nullptr);
    for (std::size_t i = 0; i < m_SpritesNames.size(); ++i) {
        std::shared_ptr<AbstractRes> res = mgr ? mgr->GetRes(m_SpritesNames[i], false) : nullptr;
        if (res) m_SpritesArray[i] = SpriteFromAsset(res->asset());
    }
    // Shows a frame at once instead of after the first m_Duration.
    OnTimeReach(0);
    if (Timer* timer = Timer::S())
        m_TimerID = timer->Post2Scale(Run<int>(this, &SpriteAnim::OnTimeReach), m_Duration, -1);
}

void SpriteAnim::OnTimeReach(int) {
    engine::Image* image = m_TargetImage.get();
    if (!image || m_SpritesArray.empty()) return;
    // The remainder wraps the index and also brings an old one into range when the new list is
    // shorter: 4 with two sprites becomes 1.
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_SpritesArray.size());
    image->set_sprite(m_SpritesArray[static_cast<std::size_t>(m_CurrentIndex)]);
}

void SpriteAnim::CleanPreRes() {
    if (m_ResLoader) {
        m_ResLoader->Recycle2Cache();
        m_ResLoader.reset();
    }
    // An id of 0 means no timer is running, so calling this twice is harmless.
    if (m_TimerID > 0) {
        Timer::Cancel(m_TimerID);
        m_TimerID = 0;
    }
}

void AsyncTexture::Awake() {
    if (!m_RawImage) m_RawImage = gameObject().GetComponent<engine::RawImage>();
    // Goes straight to LoadTexture, since set_texturePath would see an unchanged path and return.
    LoadTexture(m_TexturePath);
}

void AsyncTexture::OnDestroy() {
    if (MonoSingleton::isApplicationQuit() || !m_ResLoader) return;
    m_ResLoader->Recycle2Cache();
    m_ResLoader.reset();
}

void AsyncTexture::set_texturePath(const std::string& path) {
    if (path == m_TexturePath) return;
    LoadTexture(path);
}

void AsyncTexture::set_sprite(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::RawImage* image = m_RawImage.get();
    if (!image) return;
    image->set_texture(sprite ? sprite->texture : nullptr);
    image->set_enabled(sprite != nullptr);
}

void AsyncTexture::LoadTexture(const std::string& path) {
    engine::RawImage* image = m_RawImage.get();
    if (!image) return;
    // The old picture goes before the new one is asked for; with m_AutoHide the image also stays
    // disabled until a load succeeds, or for good if the path is empty.
    image->set_texture(nullptr);
    if (m_AutoHide) image->set_enabled(false);
    if (m_ResLoader) m_ResLoader->ReleaseAllRes();
    // Stored before the load starts, because OnResLoadFinish compares against it.
    m_TexturePath = path;
    if (path.empty()) return;
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("AyncTexture");
    // The callback holds a Ref rather than a bare pointer, so a result that arrives after the
    // component is gone is ignored.
    m_ResLoader->Add2Load(path, ResListener{this, [ref = engine::Ref<AsyncTexture>(this)](bool ok, AbstractRes& res) {
                                                if (AsyncTexture* self = ref.get()) self->OnResLoadFinish(ok, res);
                                            }});
    m_ResLoader->LoadAsync();
}

void AsyncTexture::OnResLoadFinish(bool result, AbstractRes& res) {
    // If the path changes from a to b while a is loading, the late result for a is dropped here. A
    // failed load leaves the image as LoadTexture set it.
    if (!result || res.name() != m_TexturePath || !res.asset().has_value()) return;
    engine::RawImage* image = m_RawImage.get();
    if (!image) return;
    const auto* texture = std::any_cast<std::shared_ptr<engine::Texture2D>>(&res.asset());
    image->set_texture(texture ? *texture : nullptr);
    image->set_enabled(true);
}

} // namespace QX
