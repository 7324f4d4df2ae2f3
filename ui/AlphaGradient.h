#pragma once
// Fades the items of a list by their place among their siblings: the last is the most
// opaque, each earlier one a step more transparent, none below 0.2.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace QX {

class AlphaGradient : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Graphic> m_Target;
    float m_MaxStep = 0.2f;

    // The alpha of sibling index of count, as the frame sets it.
    static float AlphaFor(int index, int count, float maxStep);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace QX
