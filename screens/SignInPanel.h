#pragma once
// The daily sign-in: one reward a day along a cycle of seven days, gold on days 1 to 6 and a
// weapon on day 7, taken plainly or doubled for a rewarded advertisement. The cycle moves on
// only by claims, so a day without one neither advances nor resets it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/GameScreen.h"

namespace QX {

struct SignInReward {
    int gold; // 0 on the weapon day
    int doubledGold;
};

class SignInPanel : public GameScreen {
public:
    static constexpr int kDays = 7;
    static constexpr int kWeaponDay = kDays - 1;
    static constexpr const char* kAdPlacement = "SigninPanel";
    static const std::array<SignInReward, kDays>& Rewards();

    void OnUIInit() override;
    void OnOpen() override;

    void CheckGold(std::int32_t key, const ObjectArray& args);
    void ButtonAnim(engine::GameObject& cell);
    void OnClickGet();
    void OnClickGet2();
    void OnCloseClick() { CloseWithAnim(); }
    // The advertisement's reward, run one frame after it is earned.
    void GetDouble();
    void OnClickDay() {}

    engine::Ref<engine::Button> m_CloseButton;
    std::vector<engine::Ref<engine::Button>> m_DayButton;
    engine::Ref<engine::Button> m_GetButton;
    engine::Ref<engine::Button> m_Get2Button;
    engine::Ref<engine::Text> m_GoldSum;
    std::optional<engine::Sequence> mySequence;

private:
    // Today's claim, once a day: the flag, the next day of the cycle, the pay, the face.
    void Claim(bool doubled);
    void ShowClaimed();
    void ShowButton(engine::Button* button, const char* face, const char* label);
    engine::GameObject* BeforeClick(int day) const;

    engine::Ref<engine::Transform> m_PulsingCell;
};

} // namespace QX
