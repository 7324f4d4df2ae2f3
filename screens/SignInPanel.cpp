/*
 * Shows the sign-in days and pays today's reward once, plain or doubled for an ad. OnOpen() draws
 * either the claimable or the claimed state from the player record; both reward buttons lead to
 * Claim(), which marks the day claimed, pays, hides the day's BeforeClick child and switches the
 * buttons to the claimed look. The claimed flag in the player record guards against paying twice,
 * and m_PulsingCell with mySequence carries the highlight from opening to claim.
 */
#include "screens/SignInPanel.h"

#include "engine/anim/Animator.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "screens/Attention.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::SignInPanel, QX::GameScreen) {
    using S = QX::SignInPanel;
    c.Field("m_CloseButton", &S::m_CloseButton);
    c.Field("m_DayButton", &S::m_DayButton);
    c.Field("m_GetButton", &S::m_GetButton);
    c.Field("m_Get2Button", &S::m_Get2Button);
    c.Field("m_GoldSum", &S::m_GoldSum);
}

namespace QX {

namespace {

constexpr const char* kGoldSprite = "Coin_GetPanel";

PlayerInfo* Player() { return PlayerInfoMgr::data(); }

// The image of the button's first child, which carries its label.
engine::Image* LabelOf(engine::Button* button) {
    if (!button || button->transform().childCount() == 0) return nullptr;
    return button->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
}

} // namespace

const std::array<SignInReward, SignInPanel::kDays>& SignInPanel::Rewards() {
    // The index is the sign-in day counted from 0, and the second number is the whole payment
    // after an ad, not an extra: day 2 pays 50 or 100. The row of kWeaponDay is not paid, because
    // Claim() sends events for that day instead.
    static const std::array<SignInReward, kDays> rewards = {
        {{20, 40}, {30, 60}, {50, 100}, {20, 40}, {30, 60}, {50, 100}, {0, 0}}};
    return rewards;
}

void SignInPanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_CloseButton.get(), [this] { OnCloseClick(); });
    if (m_Get2Button) m_Get2Button->onClick.AddListener([this] { OnClickGet2(); });
    if (m_GetButton) m_GetButton->onClick.AddListener([this] { OnClickGet(); });
    RegisterEvent(EventID::RefreshGold, OnEvent(this, &SignInPanel::CheckGold));
}

void SignInPanel::OnOpen() {
    GameScreen::OnOpen();
    const PlayerInfo* player = Player();
    const int day = player ? player->GetSignInDay() : 0;
    if (!player || player->GetIsGetSigninReward()) {
        ShowClaimed();
    } else {
        ShowButton(m_GetButton.get(), "组 2_SignInPanel", "GET_SignInPanel");
        ShowButton(m_Get2Button.get(), "ad_SignInPanel", "组 56_SignInPanel");
        if (engine::GameObject* face = BeforeClick(day)) {
            SetSprite(face->GetComponent<engine::Image>(), day == kWeaponDay ? "7_SignInPanel" : "use1");
            // The index is in range here because BeforeClick() returned a face only after checking
            // the day and its button.
            ButtonAnim(m_DayButton[static_cast<std::size_t>(day)]->gameObject());
        }
    }
    // Earlier days lose their face whether or not today is claimed: day 3 hides 0, 1 and 2.
    for (int before = 0; before < day; ++before)
        if (engine::GameObject* face = BeforeClick(before)) face->SetActive(false);
    CheckGold(0, {});
}

void SignInPanel::CheckGold(std::int32_t, const ObjectArray&) { ShowGold(m_GoldSum.get()); }

void SignInPanel::ButtonAnim(engine::GameObject& cell) {
    m_PulsingCell = engine::Ref<engine::Transform>(&cell.transform());
    mySequence = Pulse(cell.transform());
}

void SignInPanel::OnClickGet() {
    PlayClickSound();
    Claim(false);
}

void SignInPanel::OnClickGet2() {
    const PlayerInfo* player = Player();
    // Tested before the ad is requested, so that nobody watches one for a reward already taken.
    if (!player || player->GetIsGetSigninReward()) {
        PlayClickSound();
        return;
    }
    RequestRewardedAd([this] { GetDouble(); }, kAdPlacement);
}

void SignInPanel::GetDouble() { Claim(true); }

void SignInPanel::Claim(bool doubled) {
    PlayerInfo* player = Player();
    // A reward that arrives after today was claimed (a late advertisement) pays nothing.
    if (player && !player->GetIsGetSigninReward()) {
        // Read before SetSignInDay() so that the reward, the weapon test and the hidden face all
        // belong to the day being claimed. It must be a valid index of Rewards().
        const int day = player->GetSignInDay();
        player->SetIsGetSigninReward(true);
        player->SetSignInDay();
        const SignInReward& reward = Rewards()[static_cast<std::size_t>(day)];
        if (day == kWeaponDay) {
            SendEvent(EventID::UnLockWeapon);
            SendEvent(EventID::ShowWeaponPoint);
        } else if (UIMgr* ui = UIMgr::S()) {
            ui->OpenPanel(UIID::GetPanel,
                          ObjectArray{std::string(kGoldSprite), doubled ? reward.doubledGold : reward.gold});
        }
        if (engine::GameObject* face = BeforeClick(day)) face->SetActive(false);
    }
    if (mySequence) {
        mySequence->Kill(false);
        mySequence.reset();
    }
    // The claimed cell comes to rest at its own size, wherever the pulse was.
    if (m_PulsingCell) m_PulsingCell->set_localScale({1, 1, 1});
    // Runs even when nothing was paid, so a late reward still leaves the buttons in the claimed
    // look.
    ShowClaimed();
}

void SignInPanel::ShowClaimed() {
    ShowButton(m_GetButton.get(), "GetHui", "GetHuiBut");
    ShowButton(m_Get2Button.get(), "Get2Hui", "Get2HuiBut");
    if (!m_Get2Button) return;
    if (auto* attention = m_Get2Button->gameObject().GetComponent<engine::Animator>()) {
        // The animator is switched off before the scale is reset, since a running one could write
        // its own scale again.
        attention->set_enabled(false);
        m_Get2Button->transform().set_localScale({1, 1, 1});
    }
}

void SignInPanel::ShowButton(engine::Button* button, const char* face, const char* label) {
    if (!button) return;
    SetSprite(button->gameObject().GetComponent<engine::Image>(), face);
    SetSprite(LabelOf(button), label);
}

engine::GameObject* SignInPanel::BeforeClick(int day) const {
    // Null means no such day, no button or no BeforeClick child; callers test for it and skip the
    // day.
    if (day < 0 || static_cast<std::size_t>(day) >= m_DayButton.size() || !m_DayButton[static_cast<std::size_t>(day)])
        return nullptr;
    engine::Transform* face = m_DayButton[static_cast<std::size_t>(day)]->transform().Find("BeforeClick");
    return face ? &face->gameObject() : nullptr;
}

} // namespace QX
