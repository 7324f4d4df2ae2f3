#pragma once
// The hold multiplier of the HUD: a fill that follows the knife's hold time within each second
// and the text "x N", which pops when N changes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QX {

class SpeedBar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> m_SpeedBar;
    engine::Ref<engine::Text> m_SpeedNum;
    int num = 0;

protected:
    void FixedUpdate() override;
};

} // namespace QX
