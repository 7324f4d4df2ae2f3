#pragma once
// A screen's gold number that climbs to the player's gold: every 0.05 s of real time it shows
// one more, first jumping to 30 below the gold when it lags by more, and stops once it shows
// the gold. One count-up runs at a time; a new start replaces the running one. Gold that
// fell below the shown value is shown at once. The timer belongs to the screen.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace QX {

class GameScreen;

class GoldCountUp {
public:
    static constexpr float kTick = 0.05f;
    static constexpr int kMaxLag = 30;

    // Starts counting from the value shown next (no text: nothing starts).
    void Start(GameScreen& owner, engine::Text* text);
    void SetShown(int value) { m_Gold = value; }
    int shown() const { return m_Gold; }
    bool running() const { return m_GoldTimeID > 0; }

private:
    void Tick();

    engine::Ref<engine::Text> m_Text;
    int m_Gold = 0;
    int m_GoldTimeID = -1;
};

} // namespace QX
