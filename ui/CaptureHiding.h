#pragma once
// Objects hidden while the screen is captured for sharing, and a material texture that
// scrolls at a constant rate.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ObjectArray.h"

namespace QX {

class ShareHideComponment : public engine::MonoBehaviour {
public:
    void OnShareCaptureBegin(std::int32_t key, const ObjectArray& args);
    void OnShareCaptureEnd(std::int32_t key, const ObjectArray& args);
    // The targets, last first, or this object when there are none.
    void SetVisibleState(bool state);

    std::vector<engine::Ref<engine::GameObject>> m_Target;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class ScrollingUVs : public engine::MonoBehaviour {
public:
    int materialIndex = 0;
    engine::Vector2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";
    engine::Vector2 uvOffset;

protected:
    void LateUpdate() override;
};

} // namespace QX
