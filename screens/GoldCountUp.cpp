/*
 * Climbs a screen's gold text with a repeating timer, reading the player's gold afresh at each
 * tick so that gold won meanwhile is counted too.
 */
#include "screens/GoldCountUp.h"

#include "gameplay/PlayerInfo.h"
#include "screens/GameScreen.h"

namespace QX {

namespace {

int PlayerGold() {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player ? player->GetGoldCount() : 0;
}

} // namespace

void GoldCountUp::Start(GameScreen& owner, engine::Text* text) {
    if (!text) return;
    m_Text = text;
    GameScreen::CancelTimer(m_GoldTimeID);
    m_GoldTimeID = owner.Every(kTick, -1, [this](int) { Tick(); });
}

void GoldCountUp::Tick() {
    engine::Text* text = m_Text.get();
    const int gold = PlayerGold();
    if (m_Gold >= gold || !text) {
        m_Gold = gold;
        if (text) text->set_text(std::to_string(m_Gold));
        GameScreen::CancelTimer(m_GoldTimeID);
        return;
    }
    // Shown 100 with gold 200 jumps to 170, writes 170 and leaves 171 for the next tick.
    if (gold - m_Gold > kMaxLag) m_Gold = gold - kMaxLag;
    text->set_text(std::to_string(m_Gold));
    ++m_Gold;
}

} // namespace QX
