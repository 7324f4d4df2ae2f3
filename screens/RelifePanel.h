#pragma once
// After a stone or a missed goal: a nine-second countdown offering to go on with the same level
// for a rewarded ad, with a decline button from the second second; declining or the end of the
// count clears the road and opens the failure screen, from which the level starts again.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GameScreen.h"

namespace QX {

class RelifePanel : public GameScreen {
public:
    static constexpr int kCount = 9;
    static constexpr float kDeclineDelay = 2;

    void OnUIInit() override;
    void OnOpen() override;
    void OnRestartClick();
    void OnCloseClick();
    // The reward: the same level goes on.
    void Continue();
    // To the failure screen.
    void False();

    engine::Ref<engine::Button> m_ContinueButton;
    engine::Ref<engine::Button> m_NoThanksButton;
    engine::Ref<engine::Image> m_TimeText;
    int m_TimeID = -1;

private:
    void ShowCount(int count);
    bool m_Left = false;
};

class FalsePanel : public GameScreen {
public:
    void OnUIInit() override;
    void OnOpen() override;
    void OnRestartClick();

    engine::Ref<engine::Button> m_RestartButton;
    engine::Ref<engine::Text> m_CurrentScore;
    engine::Ref<engine::Text> m_BestScore;
    engine::Ref<engine::Text> m_GoldSum;
};

} // namespace QX
