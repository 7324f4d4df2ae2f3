#pragma once
// The first screen: it shows while the start process runs and, once its show time of real
// time has passed, calls back the action it was opened with, once.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/Run.h"
#include "framework/Timer.h"
#include "ui/AbstractPanel.h"

namespace QX {

class LogoPanel : public AbstractPanel {
public:
    static constexpr float kDefaultShowTime = 3;
    // Typed a character per show time while the logo shows.
    static constexpr const char* kLoadingText = "...  ";

    // Takes the action in the first argument (none when it is not an action without
    // arguments); no arguments keep the one it has. A show timer still running starts again.
    void OnPanelOpen(const ObjectArray& args) override;
    void OnTimeReach(int count);

    float m_ShowTime = kDefaultShowTime;
    engine::Ref<engine::Text> m_LoadingText;
    Run<> m_Listener;
    // 0 before the first open, -1 once the timer has fired.
    int m_TimeID = 0;

protected:
    void OnDestroy() override;

private:
    // Every show timer posted, so that none outlives the screen.
    TimerHelper m_ShowTimers;
};

} // namespace QX
