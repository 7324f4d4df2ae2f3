/*
 * Turns page events, button clicks and two repeating timers into changes of the home screen's
 * widgets. Set-up registers the handlers, loads or resets the day's play time and then starts the
 * one-second daily timer. Opening redraws the screen, partly by sending events that are handled
 * here as well. The second timer starts in CheckTime and steps through the aggressive goals held
 * by LevelManager. The chosen mode is kept in m_isMode, LevelManager and PlayerInfo, and
 * OnModeClick writes all three.
 */
#include "screens/HomePanel.h"

#include <cmath>
#include <sstream>

#include "engine/anim/ObjectTweens.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/types/TypeRegistry.h"
#include "framework/DateTime.h"
#include "framework/EventID.h"
#include "framework/WallClock.h"
#include "gameplay/BackGroundManager.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RoadManager.h"
#include "gameplay/SoundControl.h"
#include "screens/Attention.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::HomePanel, QX::GameScreen) {
    using H = QX::HomePanel;
    c.Field("m_BeforTouch", &H::m_BeforTouch);
    c.Field("m_AfterTouch", &H::m_AfterTouch);
    c.Field("m_NoChop", &H::m_NoChop);
    c.Field("m_LevelText", &H::m_LevelText);
    c.Field("m_ScoreText", &H::m_ScoreText);
    c.Field("m_JDbarImage", &H::m_JDbarImage);
    c.Field("m_Point", &H::m_Point);
    c.Field("m_GiftImage", &H::m_GiftImage);
    c.Field("m_BarImage", &H::m_BarImage);
    c.Field("m_Time", &H::m_Time);
    c.Field("m_SpeedBarr", &H::m_SpeedBarr);
    c.Field("m_SpeedNum", &H::m_SpeedNum);
    c.Field("m_MaxImg", &H::m_MaxImg);
    c.Field("m_PerfectImg", &H::m_PerfectImg);
    c.Field("m_GoldSum", &H::m_GoldSum);
    c.Field("m_NumImage", &H::m_NumImage);
    c.Field("m_TimeReward", &H::m_TimeReward);
    c.Field("m_SigninButton", &H::m_SigninButton);
    c.Field("m_TaskButton", &H::m_TaskButton);
    c.Field("m_FruitButton", &H::m_FruitButton);
    c.Field("m_WeaponButton", &H::m_WeaponButton);
    c.Field("m_SettingButton", &H::m_SettingButton);
    c.Field("m_FruitPoint", &H::m_FruitPoint);
    c.Field("m_WeaponPoint", &H::m_WeaponPoint);
    c.Field("m_ModeButton", &H::m_ModeButton);
    c.Field("m_ModeText", &H::m_ModeText);
    c.Field("m_ZhuanChang", &H::m_ZhuanChang);
}

namespace QX {

namespace {

constexpr float kTickSeconds = 1;
// The cover has to outlast kModeSwitchSeconds: the background changes after 1 s, while the cover
// stays up until 2 s.
constexpr float kCoverSeconds = 2;
constexpr float kModeSwitchSeconds = 1;
constexpr float kPraiseSeconds = 1;
constexpr const char* kLevelPrefix = "level  ";

PlayerInfo* Player() { return PlayerInfoMgr::data(); }

// A null reference is skipped, so handlers can switch widgets that are not assigned without
// testing each one.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void OpenScreen(UIID id) {
    if (SoundControl* sound = SoundControl::S()) sound->PlayOpenPanelSound();
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(id, ObjectArray{});
}

// The float in its shortest form, then "S": "8S", "7.5S".
std::string GoalText(float seconds) {
    std::ostringstream out;
    out << seconds << "S";
    return out.str();
}

} // namespace

// Whole seconds held, counted from 1: 0.4 gives 1 and 3.2 gives 4. The upper test caps the result
// at 5; without it a hold of 7 s would ask for sprite 8.
int HomePanel::HoldLevel(float holdTime) {
    if (holdTime >= kHoldMax) return 5;
    if (holdTime <= 0) return 1;
    return static_cast<int>(holdTime) + 1;
}

void HomePanel::OnUIInit() {
    GameScreen::OnUIInit();
    RegisterEvent(EventID::CheckBar, OnEvent(this, &HomePanel::CheckBar));
    RegisterEvent(EventID::CheckAfterOrBefore, OnEvent(this, &HomePanel::CheckAfterOrBefore));
    RegisterEvent(EventID::ClosePanel, OnEvent(this, &HomePanel::ClosePanel));
    RegisterEvent(EventID::CheckAggresiveTime, OnEvent(this, &HomePanel::CheckTime));
    RegisterEvent(EventID::CreatGift, OnEvent(this, &HomePanel::ArriveGift));
    RegisterEvent(EventID::FirstShow, OnEvent(this, &HomePanel::FirstShow));
    RegisterEvent(EventID::TanText, OnEvent(this, &HomePanel::TanText));
    RegisterEvent(EventID::RefreshGold, OnEvent(this, &HomePanel::CheckGold));
    RegisterEvent(EventID::ChangeMode, OnEvent(this, &HomePanel::CheckMode));
    RegisterEvent(EventID::InitEvery, OnEvent(this, &HomePanel::ClearMode));
    RegisterEvent(EventID::ShowWeaponPoint, OnEvent(this, &HomePanel::ShowWeaponPoint));
    RegisterEvent(EventID::ShowFruitPoint, OnEvent(this, &HomePanel::ShowFruitPoint));
    RegisterEvent(EventID::CloseWeaponPoint, OnEvent(this, &HomePanel::CloseWeaponPoint));
    RegisterEvent(EventID::CloseFruitPoint, OnEvent(this, &HomePanel::CloseFruitPoint));
    RegisterEvent(EventID::TaskPointClose, OnEvent(this, &HomePanel::TaskPointClose));
    Wire(m_FruitButton.get(), [this] { OnFruitClick(); });
    Wire(m_WeaponButton.get(), [this] { OnWeaponClick(); });
    Wire(m_TaskButton.get(), [this] { OnTaskClick(); });
    Wire(m_SigninButton.get(), [this] { OnSignInClick(); });
    Wire(m_SettingButton.get(), [this] { OnSettingClick(); });
    Wire(m_TimeReward.get(), [this] { OnRewardClick(); });
    Wire(m_ModeButton.get(), [this] { OnModeClick(); });

    // The saved countdown goes on only within the same day. A new day clears the sign-in flag and
    // the play-time rewards and starts at 60 s with nothing played. This has to come before
    // TimeAdd, which draws m_TimeShow straight away.
    m_Day = static_cast<int>(DateTime(s_WallClock->LocalTicks()).DayOfYear());
    if (PlayerInfo* player = Player()) {
        // Only the day of the year is compared, and only here.
        if (m_Day == player->GetTodayDay()) {
            m_TimeSum = player->GetTimeSum();
            m_TimeShow = player->GetTimeShow();
        } else {
            player->SetIsGetSigninReward(false);
            player->SetTodayDay(m_Day);
            m_TimeSum = 0;
            m_TimeShow = kFirstCountdown;
            player->SetTimeSum(m_TimeSum);
            player->SetTimeShow(m_TimeShow);
            for (int i = 0; i < PlayerInfo::kTimeRewardCount; ++i) player->SetTimeReward(i, false);
        }
    }
    TimeAdd();
}

void HomePanel::OnOpen() {
    GameScreen::OnOpen();
    engine::EngineLog::Error("解锁！");
    SendEvent(EventID::CheckAfterOrBefore);
    // CheckAfterOrBefore turns m_NoChop on, so FirstShow has to follow it to leave the object
    // hidden on the first launch. The flag is saved at once, and later opens take the other
    // branch.
    if (engine::Preferences::GetInt("Launched") != 0) {
        SetActive(m_NoChop, true);
    } else {
        SendEvent(EventID::FirstShow);
        engine::Preferences::SetInt("Launched", 1);
        engine::Preferences::Save();
    }
    CheckGold(0, {});
    ShowPoint();
    if (m_SpeedBarr) m_SpeedBarr->set_fillAmount(0);
    if (m_SpeedNum) m_SpeedNum->set_text("X1");
    CheckMode(0, {});
}

void HomePanel::OnFruitClick() { OpenScreen(UIID::FruitPanel); }
void HomePanel::OnWeaponClick() { OpenScreen(UIID::WeaponPanel); }
void HomePanel::OnTaskClick() { OpenScreen(UIID::TaskPanel); }
void HomePanel::OnSignInClick() { OpenScreen(UIID::SigninPanel); }
void HomePanel::OnSettingClick() { OpenScreen(UIID::SettingPanel); }
void HomePanel::OnRewardClick() { OpenScreen(UIID::TimePanel); }
void HomePanel::OnStartClick() { LevelManager::m_IsStart = true; }

void HomePanel::OnChangeDao() {
    PlayerInfo* player = Player();
    if (!player) return;
    // Past the last weapon the index wraps to the first, so it always names a weapon.
    const int count = player->GetAllWeaponCount();
    const int next = player->GetUseWeaponId() + 1;
    // With 12 weapons, id 11 becomes 12 % 12 = 0. A count of 0 skips the modulo, which would
    // divide by zero.
    player->SetUseWeaponId(count > 0 ? next % count : next);
    if (KnifeManager* knife = KnifeManager::S()) knife->Respawn();
}

// --- the daily play-time countdown

void HomePanel::TimeAdd() {
    // The value -2 means that no daily timer was started yet; the id from Every replaces it, so a
    // second call does nothing.
    if (m_TimeID2 != -2) return;
    ShowCountdown();
    m_TimeID2 = Every(kTickSeconds, -1, [this](int) { OnTick(); });
}

// A second counts only while the countdown is not 0 and the Start preference is set. It then moves
// from m_TimeShow to m_TimeSum, and both are stored for set-up to read back on the same day.
// Otherwise the cap is checked and the gift wiggles.
void HomePanel::OnTick() {
    if (m_TimeShow != 0 && engine::Preferences::GetInt("Start") != 0) {
        StopGiftWiggle();
        ++m_TimeSum;
        --m_TimeShow;
        if (PlayerInfo* player = Player()) {
            player->SetTimeSum(m_TimeSum);
            player->SetTimeShow(m_TimeShow);
        }
        ShowCountdown();
    } else {
        CheckReward();
        ButtonAnim();
    }
    CheckSignin();
}

// Draws minutes and seconds with one sprite per digit, named by the digit itself. 754 s is minute
// 12 and second 34, so the images get 1, 2, 3 and 4. With fewer than four images only the first
// digits are drawn.
void HomePanel::ShowCountdown() {
    m_Minute = m_TimeShow / 60;
    m_Second = m_TimeShow % 60;
    const int digits[4] = {m_Minute / 10, m_Minute % 10, m_Second / 10, m_Second % 10};
    for (std::size_t i = 0; i < 4 && i < m_NumImage.size(); ++i)
        SetSprite(m_NumImage[i].get(), std::to_string(digits[i]));
}

// Once 1800 seconds are counted, the remaining time is forced to 0 and the digits are hidden.
// Below the cap nothing changes here, and a countdown at 0 waits for a claimed reward to set a new
// time.
void HomePanel::CheckReward() {
    if (m_TimeSum < kDailyPlayCap) return;
    m_TimeShow = 0;
    if (PlayerInfo* player = Player()) player->SetTimeShow(0);
    for (const auto& image : m_NumImage) SetActive(image, false);
}

// Resetting mySequence matters as much as killing it, because ButtonAnim starts a wiggle only when
// it is empty. The angles go back to zero since a killed tween can stop in mid-swing.
void HomePanel::StopGiftWiggle() {
    if (mySequence) mySequence->Kill(false);
    mySequence.reset();
    if (engine::Transform* gift = Gift()) gift->set_localEulerAngles({0, 0, 0});
}

// Runs on each waiting tick, so a sequence already there is left alone instead of being started
// again on top of itself. Once the last play-time reward is claimed, the gift comes to rest for
// good reason: no reward is left to announce.
void HomePanel::ButtonAnim() {
    PlayerInfo* player = Player();
    if (player && player->GetTimeReward(PlayerInfo::kTimeRewardCount - 1)) {
        StopGiftWiggle();
        return;
    }
    engine::Transform* gift = Gift();
    if (mySequence || !gift) return;
    mySequence = Wiggle(*gift);
}

void HomePanel::SigninAnim() {
    if (signinSequence || !m_SigninButton) return;
    signinSequence = Wiggle(m_SigninButton->transform());
}

void HomePanel::CheckSignin() {
    PlayerInfo* player = Player();
    if (!player) return;
    if (!player->GetIsGetSigninReward()) {
        SigninAnim();
    } else if (signinSequence) {
        // The sequence is kept, so the wiggle does not come back this run.
        signinSequence->Kill(false);
        if (m_SigninButton) m_SigninButton->transform().set_localEulerAngles({0, 0, 0});
    }
}

// --- layout, bar, praise, hold image

void HomePanel::CheckAfterOrBefore(std::int32_t, const ObjectArray&) {
    SetActive(m_NoChop, true);
    PlayerInfo* player = Player();
    if (player && player->GetIsStartGame()) {
        // The play group still holds the last level's figures until its first redraw.
        ShowScore();
        SetActive(m_AfterTouch, true);
        SetActive(m_BeforTouch, false);
        if (player->GetCurrentLevel() == 1) SetActive(m_AfterTouch, false);
    } else {
        SetActive(m_BeforTouch, true);
        SetActive(m_AfterTouch, false);
        if (m_LevelText) m_LevelText->set_text(kLevelPrefix + std::to_string(player ? player->GetCurrentLevel() : 1));
        ShowPoint();
    }
    const LevelManager* level = LevelManager::S();
    const float width = m_Point ? m_Point->rect().width : 0;
    // An aim of 0 or a null level becomes 1, so the divisions below stay defined.
    const float aim = level && level->m_AimScore > 0 ? static_cast<float>(level->m_AimScore) : 1.f;
    engine::Transform* goals = !m_BarImage.empty() && m_BarImage[0] ? m_BarImage[0]->transform().parent() : nullptr;
    const bool aggresive = level && level->m_ModeType == ModeType::Aggresive;
    SetActive(m_GiftImage, !aggresive);
    SetActive(m_Time, aggresive);
    if (goals) goals->gameObject().SetActive(aggresive);
    if (aggresive) {
        // Each mark sits at its share of the bar: with a width of 600, an aim of 60 and a goal of
        // 20, x is 600 * 20 / 60 = 200. The loop ends with the shorter list, and the gift is
        // placed by the same rule.
        for (std::size_t i = 0; i < m_BarImage.size() && i < level->m_AggresiveScore.size(); ++i)
            if (m_BarImage[i])
                m_BarImage[i]->transform().set_localPosition({width * level->m_AggresiveScore[i] / aim, 0, 0});
    } else if (m_GiftImage) {
        const float gift = level ? static_cast<float>(level->m_GiftScore) : 0.f;
        m_GiftImage->transform().set_localPosition({width * gift / aim, 0, 0});
    }
}

void HomePanel::CheckBar(std::int32_t, const ObjectArray&) {
    ShowScore();
    if (m_ScoreText) Pop(m_ScoreText->transform(), 1.2f, 0.1f, 0.1f);
}

// The text shows the level's current score, while the fill is the player's score over the aim, so
// 15 of 60 fills a quarter.
void HomePanel::ShowScore() {
    const LevelManager* level = LevelManager::S();
    if (m_ScoreText) m_ScoreText->set_text(std::to_string(level ? level->m_CurrentScore : 0));
    PlayerInfo* player = Player();
    if (m_JDbarImage && level && level->m_AimScore > 0 && player)
        m_JDbarImage->set_fillAmount(static_cast<float>(player->GetScore()) / static_cast<float>(level->m_AimScore));
}

void HomePanel::ClosePanel(std::int32_t, const ObjectArray&) {
    SetActive(m_BeforTouch, false);
    SetActive(m_AfterTouch, false);
    if (m_LevelText) m_LevelText->set_text(std::string(kLevelPrefix) + "0");
    if (m_JDbarImage) m_JDbarImage->set_fillAmount(0);
}

void HomePanel::ArriveGift(std::int32_t, const ObjectArray&) {
    if (PlayerInfo* player = Player()) player->m_IsCreatGift = true;
}

void HomePanel::FirstShow(std::int32_t, const ObjectArray&) { SetActive(m_NoChop, false); }

void HomePanel::TanText(std::int32_t, const ObjectArray&) {
    if (!m_PerfectImg) return;
    SetActive(m_PerfectImg, true);
    static constexpr const char* kPraise[] = {nullptr, "good _", "great _", "Excellent _", "perfect _"};
    const RoadManager* road = RoadManager::S();
    const int speed = road ? road->m_SpeedLevel : 0;
    // Speed levels 1 to 4 choose the sprite. The test keeps out the null in slot 0 and indexes
    // past the table; the image then keeps its former sprite.
    if (speed >= 1 && speed <= 4) SetSprite(m_PerfectImg.get(), kPraise[speed]);
    m_PerfectImg->SetNativeSize();
    engine::Transform& praise = m_PerfectImg->transform();
    praise.set_localScale({0.7f, 0.7f, 0.7f});
    Pop(praise, 1.1f, 0.2f, 0.1f);
    After(kPraiseSeconds, [this] { SetActive(m_PerfectImg, false); });
}

void HomePanel::CheckGold(std::int32_t, const ObjectArray&) { ShowGold(m_GoldSum.get()); }

// The hold time is polled on each physics step. A hold of 3.2 s shows JD4, and JD5 begins at 4 s,
// but the max image waits for the full 5 s.
void HomePanel::FixedUpdate() {
    const KnifeManager* knife = KnifeManager::S();
    const float hold = knife ? knife->m_DurCutTime : 0;
    SetSprite(m_SpeedBarr.get(), "JD" + std::to_string(HoldLevel(hold)));
    SetActive(m_MaxImg, hold >= kHoldMax);
}

void HomePanel::ShowWeaponPoint(std::int32_t, const ObjectArray&) { SetActive(m_WeaponPoint, true); }
void HomePanel::ShowFruitPoint(std::int32_t, const ObjectArray&) { SetActive(m_FruitPoint, true); }
void HomePanel::CloseWeaponPoint(std::int32_t, const ObjectArray&) { SetActive(m_WeaponPoint, false); }
void HomePanel::CloseFruitPoint(std::int32_t, const ObjectArray&) { SetActive(m_FruitPoint, false); }

void HomePanel::TaskPointClose(std::int32_t, const ObjectArray&) {
    if (engine::Transform* tip = TaskTip()) tip->gameObject().SetActive(false);
}

void HomePanel::ShowPoint() {
    PlayerInfo* player = Player();
    engine::Transform* tip = TaskTip();
    if (!player || !tip) return;
    for (int slot = 0; slot < PlayerInfo::kTaskShowNum; ++slot) {
        const int task = player->GetCurrentTaskId(slot);
        if (task < 0) continue;
        const TaskInfoHelper* tasks = player->GetTaskInfoHelper();
        const auto handler = tasks ? tasks->GetTaskHandlerByIndex(task) : nullptr;
        // A count equal to the target already qualifies. The first such task lights the tip and
        // ends the scan, since one is enough.
        if (handler && player->GetTaskCount(task) >= handler->info()->GetCount()) {
            tip->gameObject().SetActive(true);
            return;
        }
        if (slot == PlayerInfo::kTaskShowNum - 1) tip->gameObject().SetActive(false);
    }
}

// --- mode switch and the aggressive countdown

void HomePanel::ShowModeTexts(int shown) {
    // At most one text stays visible, and an index outside the list hides them all. The callers
    // pass 0 while the mode is locked, 1 for the aggressive mode and 2 for the normal one.
    for (std::size_t i = 0; i < m_ModeText.size(); ++i) SetActive(m_ModeText[i], static_cast<int>(i) == shown);
}

void HomePanel::OnModeClick() {
    PlayerInfo* player = Player();
    if (!player || player->GetCurrentLevel() < kModeLevel) {
        OpenScreen(UIID::ModeTipPanel);
        ShowModeTexts(0);
        return;
    }
    // The button stays off until the delayed step below has run, so a second click cannot flip the
    // mode before the background has followed the first.
    if (m_ModeButton) m_ModeButton->set_interactable(false);
    SetActive(m_ZhuanChang, true);
    After(kCoverSeconds, [this] { SetActive(m_ZhuanChang, false); });
    SoundControl* sound = SoundControl::S();
    if (sound) sound->PlayButtonClickSound();
    ModeType mode;
    // Here m_isMode still holds the mode being left. The button shows the mode that the next click
    // would bring, so switching to normal puts on the aggressive sprite and the other way round.
    if (m_isMode) {
        if (sound) sound->PlayBGM();
        mode = ModeType::Normal;
        if (m_ModeButton) SetSprite(m_ModeButton->gameObject().GetComponent<engine::Image>(), "AggresiveButton");
        ShowModeTexts(2);
    } else {
        if (sound) sound->PlayAggresiveBGM();
        mode = ModeType::Aggresive;
        if (m_ModeButton) SetSprite(m_ModeButton->gameObject().GetComponent<engine::Image>(), "NormalButton");
        ShowModeTexts(1);
    }
    // The mode goes to both holders because CheckTime reads LevelManager and CheckMode reads
    // PlayerInfo. m_isMode follows last, after the branch above has used its old value.
    if (LevelManager* level = LevelManager::S()) level->m_ModeType = mode;
    player->SetModeType(mode);
    m_isMode = mode == ModeType::Aggresive;
    After(kModeSwitchSeconds, [this] {
        if (BackGroundManager* background = BackGroundManager::S()) background->ChangeBg();
        if (RoadManager* road = RoadManager::S()) road->CreateBg();
        if (m_ModeButton) m_ModeButton->set_interactable(true);
    });
}

void HomePanel::CheckMode(std::int32_t, const ObjectArray&) {
    PlayerInfo* player = Player();
    if (!player || player->GetCurrentLevel() < kModeLevel) {
        ShowModeTexts(0);
        return;
    }
    engine::Image* image = m_ModeButton ? m_ModeButton->gameObject().GetComponent<engine::Image>() : nullptr;
    if (player->GetModeType() == ModeType::Normal) {
        SetSprite(image, "AggresiveButton");
        ShowModeTexts(2);
    } else if (player->GetModeType() == ModeType::Aggresive) {
        SetSprite(image, "NormalButton");
        ShowModeTexts(1);
    }
}

void HomePanel::CheckTime(std::int32_t, const ObjectArray&) {
    LevelManager* level = LevelManager::S();
    if (!level || level->m_ModeType != ModeType::Aggresive) return;
    // Resumes at the first goal with time left. The search stops at 2, the last goal, even if its
    // time is used up, so the index stays within the three.
    int goal = 0;
    while (goal < 2 && level->m_Time[goal] <= 0) ++goal;
    ShowGoalTime(goal);
    CancelTimer(m_TimeID);
    // The index is shared with the callback, which outlasts this call and has to remember the goal
    // from tick to tick.
    auto current = std::make_shared<int>(goal);
    m_TimeID = Every(kTickSeconds, -1, [this, current](int) { AggresiveTick(*current); });
}

void HomePanel::AggresiveTick(int& goal) {
    LevelManager* level = LevelManager::S();
    if (!level) return;
    const RoadManager* road = RoadManager::S();
    const bool moving = road && road->m_RoadSpeed != 0;
    if (level->m_KnifeCount < level->m_AggresiveScore[goal] && moving) {
        level->m_Time[goal] -= 1;
        if (level->m_Time[goal] <= 0) {
            SendEvent(EventID::False);
            CancelTimer(m_TimeID);
        }
    } else {
        engine::EngineLog::Error("完成一个小目标");
        ++goal;
    }
    // m_index receives 3 once the last goal is done. Only the local index then goes back to 2,
    // because ShowGoalTime would otherwise read m_Time[3].
    level->m_index = goal;
    if (goal == 3) {
        CancelTimer(m_TimeID);
        goal = 2;
    }
    ShowGoalTime(goal);
}

void HomePanel::ShowGoalTime(int goal) {
    const LevelManager* level = LevelManager::S();
    if (m_Time && level) m_Time->set_text(GoalText(level->m_Time[goal]));
}

engine::Transform* HomePanel::Gift() const { return m_TimeReward ? m_TimeReward->transform().Find("Gift") : nullptr; }
engine::Transform* HomePanel::TaskTip() const { return m_TaskButton ? m_TaskButton->transform().Find("Tip") : nullptr; }

} // namespace QX
