#pragma once
// The speed-level marks of the HUD: the raw image on this object shows its texture once per
// road speed level along its height. The image is the fill of the slider on its grandparent,
// whose value is the level, so the fill grows by one mark per level.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace QX {

class JDImage : public engine::MonoBehaviour, public engine::RectTransformListener {
public:
    engine::Ref<engine::Slider> m_JdSlider;

    void OnRectTransformDimensionsChange() override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::RawImage> m_Image;
};

} // namespace QX
