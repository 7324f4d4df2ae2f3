#pragma once
// A test component: at creation it captures what the UI camera sees, without saving, and
// shows the picture in its raw image. The picture goes with it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace QX {

class CaptureHelperTester : public engine::MonoBehaviour {
public:
    const std::shared_ptr<engine::Texture2D>& texture() const { return m_Tex; }

    engine::Ref<engine::RawImage> m_Image;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCaptured(std::shared_ptr<engine::Texture2D> texture, std::string path);

    std::shared_ptr<engine::Texture2D> m_Tex;
};

} // namespace QX
