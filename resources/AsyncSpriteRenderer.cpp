/*
 * Fills an image with a sprite fetched by name through a resource loader that the component keeps
 * between loads. Awake settles the image and starts the first load, a later Load releases what the
 * previous one held, and OnDestroy hands the loader back.
 */
#include "resources/AsyncSpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "resources/ResLoader.h"
#include "resources/SpriteAsset.h"

ENGINE_CLASS(QX::AsyncSpriteRenderer, engine::MonoBehaviour) {
    c.Field("m_SpriteRenderer", &QX::AsyncSpriteRenderer::m_SpriteRenderer);
    c.Field("m_SpriteName", &QX::AsyncSpriteRenderer::m_SpriteName);
    c.Field("m_IsAsync", &QX::AsyncSpriteRenderer::m_IsAsync);
}

namespace QX {

void AsyncSpriteRenderer::Awake() {
    if (!m_SpriteRenderer) m_SpriteRenderer = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (m_SpriteRenderer) Load(m_SpriteName);
}

void AsyncSpriteRenderer::Load(const std::string& sprite) {
    if (!m_SpriteRenderer || sprite.empty()) return;
    if (m_Loader) m_Loader->ReleaseAllRes();
    else m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
    m_SpriteName = sprite;
    // The callback is added before loading starts and asks for the image again when it runs, as an
    // asynchronous load may finish later.
    m_Loader->Add2Load(sprite, {this, [this](bool ok, AbstractRes& res) {
                                    if (!ok) return;
                                    if (engine::Image* image = m_SpriteRenderer.get())
                                        image->set_sprite(SpriteFromAsset(res.asset()));
                                }});
    if (m_IsAsync) m_Loader->LoadAsync();
    else m_Loader->LoadSync();
}

void AsyncSpriteRenderer::OnDestroy() {
    if (!m_Loader) return;
    // Empties the member first, so that the component no longer refers to the loader while it is
    // recycled.
    std::shared_ptr<ResLoader> loader = std::move(m_Loader);
    m_Loader.reset();
    loader->Recycle2Cache();
}

} // namespace QX
