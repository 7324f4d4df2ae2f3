#pragma once
// Shows a sprite loaded by resource name on an image of its object, synchronously or through
// the load queue. It holds the sprite's resources until the next Load or its destruction.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace QX {

class ResLoader;

class AsyncSpriteRenderer : public engine::MonoBehaviour {
public:
    void Load(const std::string& sprite);

    engine::Image* spriteRenderer() const { return m_SpriteRenderer.get(); }
    const std::string& spriteName() const { return m_SpriteName; }

    void Awake() override;
    void OnDestroy() override;

    // The engine draws sprites through images: the image to fill, taken from the same object
    // when unset.
    engine::Ref<engine::Image> m_SpriteRenderer;
    std::string m_SpriteName;
    bool m_IsAsync = false;

private:
    std::shared_ptr<ResLoader> m_Loader;
};

} // namespace QX
