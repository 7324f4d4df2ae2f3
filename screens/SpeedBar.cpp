/*
 * Reads the knife's hold time at each fixed step and turns it into the bar's fill and the
 * multiplier text; num keeps the last multiplier so that only a change makes the text pop.
 */
#include "screens/SpeedBar.h"

#include <cmath>

#include "engine/types/TypeRegistry.h"
#include "gameplay/KnifeManager.h"
#include "screens/Attention.h"
#include "screens/HomePanel.h"

ENGINE_CLASS(QX::SpeedBar, engine::MonoBehaviour) {
    c.Field("m_SpeedBar", &QX::SpeedBar::m_SpeedBar);
    c.Field("m_SpeedNum", &QX::SpeedBar::m_SpeedNum);
}

namespace QX {

void SpeedBar::FixedUpdate() {
    const KnifeManager* knife = KnifeManager::S();
    const float hold = knife ? knife->m_DurCutTime : 0;
    const int n = HomePanel::HoldLevel(hold);
    // The fraction of the current second: a hold of 2.4 fills 0.4. From kHoldMax on the bar stays
    // full instead of wrapping to empty, and a negative hold counts as 0.
    const float fill = hold >= HomePanel::kHoldMax ? 1.f : std::fmod(std::max(hold, 0.f), 1.f);
    if (m_SpeedBar) m_SpeedBar->set_fillAmount(fill);
    if (m_SpeedNum) m_SpeedNum->set_text("x " + std::to_string(n));
    if (n == num) return;
    num = n;
    if (!m_SpeedNum) return;
    Pop(m_SpeedNum->transform(), 1.2f, 0.2f, 0.1f);
}

} // namespace QX
