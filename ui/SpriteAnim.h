#pragma once
// Pictures loaded by name and shown on their object: a sprite flip-book stepping on the
// scaled clock, and a texture loaded in the background onto a raw image.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RawImage;
struct Sprite;
} // namespace engine

namespace QX {

class AbstractRes;
class ResLoader;

// The frames show on the object's image, the engine's sprite renderer of the interface.
class SpriteAnim : public engine::MonoBehaviour {
public:
    engine::Image* targetImage();
    const std::vector<std::string>& spriteNames() const { return m_SpritesNames; }
    void set_spriteNames(std::vector<std::string> names);
    void UpdateSprites();
    void OnTimeReach(int count);
    void CleanPreRes();
    int timerID() const { return m_TimerID; }

    engine::Ref<engine::Image> m_TargetImage;
    std::vector<std::string> m_SpritesNames;
    float m_Duration = 1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shared with the image, so a frame on show stays valid after the loader lets go.
    std::vector<std::shared_ptr<engine::Sprite>> m_SpritesArray;
    int m_TimerID = 0;
    int m_CurrentIndex = 0;
    std::shared_ptr<ResLoader> m_ResLoader;
};

class AsyncTexture : public engine::MonoBehaviour {
public:
    const std::string& texturePath() const { return m_TexturePath; }
    void set_texturePath(const std::string& path);
    void set_sprite(const std::shared_ptr<engine::Sprite>& sprite);
    void LoadTexture(const std::string& path);

    engine::Ref<engine::RawImage> m_RawImage;
    std::string m_TexturePath;
    bool m_AutoHide = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResLoadFinish(bool result, AbstractRes& res);

    std::shared_ptr<ResLoader> m_ResLoader;
};

} // namespace QX
