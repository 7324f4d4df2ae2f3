/*
 * Runs the won level's screen from its opening animation to the way out. OnOpen times the sounds
 * and stars and settles m_gold, the amount that every claim works from. The single claim pays,
 * lets the gold fly, then passes through InterstitialRule to ClickEvent, which either leaves or
 * shows the knife offer. The fivefold claim hands its gold to a pop-up instead, and the plain
 * claim pays and leaves directly. m_Claimed is shared by all of them and lets only the first one
 * through.
 */
#include "screens/SuccessPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "gameplay/EffectControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "platform/AdsManager.h"
#include "screens/GoldFly.h"
#include "screens/PlaySteps.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::SuccessPanel, QX::GameScreen) {
    using S = QX::SuccessPanel;
    c.Field("m_Animation", &S::m_Animation);
    c.Field("m_CompleteImage", &S::m_CompleteImage);
    c.Field("m_StarImage", &S::m_StarImage);
    c.Field("m_AnStarImage", &S::m_AnStarImage);
    c.Field("m_GoldText", &S::m_GoldText);
    c.Field("m_ScoreText", &S::m_ScoreText);
    c.Field("m_BestScoreText", &S::m_BestScoreText);
    c.Field("m_GoldSum", &S::m_GoldSum);
    c.Field("m_AdReward", &S::m_AdReward);
    c.Field("m_Claim5", &S::m_Claim5);
    c.Field("m_NoThanks2Button", &S::m_NoThanks2Button);
    c.Field("m_ThreeClaimButton", &S::m_ThreeClaimButton);
    c.Field("m_GetRewardButton", &S::m_GetRewardButton);
    c.Field("m_NoAdReward", &S::m_NoAdReward);
    c.Field("m_KnifeReward", &S::m_KnifeReward);
    c.Field("m_GetKnifeButton", &S::m_GetKnifeButton);
    c.Field("m_NoThanksButton", &S::m_NoThanksButton);
    c.Field("m_GoldStart", &S::m_GoldStart);
    c.Field("m_GoldPoint", &S::m_GoldPoint);
}

namespace QX {

namespace {

constexpr float kStarStep = 0.5f;
constexpr float kEvenStarsDelay = 4.5f;
constexpr float kSunDelay = 1;
constexpr float kEvenJingleDelay = 3;
constexpr float kGoldFlyDelay = 0.5f;
constexpr float kGoldFlyTime = 0.8f;
constexpr float kDeclineDelay = 3;

PlayerInfo* Player() { return PlayerInfoMgr::data(); }
// Without a player record the counter reads 1, which is odd and fills no star, so the screen still
// opens with its short sequence.
int StarCount() {
    const PlayerInfo* player = Player();
    return player ? player->GetStarCount() : 1;
}
int Level() {
    PlayerInfo* player = Player();
    return player ? player->GetCurrentLevel() : 1;
}
void PlayStar() {
    if (SoundControl* sound = SoundControl::S()) sound->PlayStarSound();
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Enable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->set_interactable(on);
}
void CountForGoldTasks(int gold) {
    if (LevelManager* level = LevelManager::S()) level->CheckTaskCount("Gold", gold);
}

} // namespace

// With isTan set, the ad comes at odd levels from 5 on: 5, 7, 9. Otherwise it comes when level and
// logLevel have the same parity: with logLevel 3, level 5 shows one and level 6 does not.
bool SuccessPanel::ShowsInterstitial(bool isTan, int level, int logLevel) {
    if (isTan) return level >= 5 && level % 2 == 1;
    return level % 2 == logLevel % 2;
}

// Two counts make one star: 1 gives none, 2 and 3 give one, 4 and 5 give two, 6 gives three.
int SuccessPanel::FilledStars(int starCount) {
    if (starCount >= 6) return 3;
    if (starCount >= 4) return 2;
    if (starCount >= 2) return 1;
    return 0;
}

void SuccessPanel::OnUIInit() {
    GameScreen::OnUIInit();
    RegisterEvent(EventID::RefreshGold,
                  OnEvent([this](std::int32_t, const ObjectArray&) { m_CountUp.Start(*this, m_GoldSum.get()); }));
    RegisterEvent(EventID::FreeFruit, OnEvent([](std::int32_t, const ObjectArray&) {}));
    Wire(m_Claim5.get(), [this] { OnClickReward5(); });
    Wire(m_ThreeClaimButton.get(), [this] { OnClickFree5(); });
    Wire(m_NoThanks2Button.get(), [this] { OnClickClaimNoThanks(); });
    Wire(m_GetRewardButton.get(), [this] { OnClickGetReward(); });
    Wire(m_GetKnifeButton.get(), [this] { OnGetKnifeClick(); });
    Wire(m_NoThanksButton.get(), [this] { OnClickKnifeNoThanks(); });
}

void SuccessPanel::OnOpen() {
    GameScreen::OnOpen();
    const int stars = StarCount();
    const int level = Level();
    engine::EngineLog::Error(std::to_string(stars));
    if (m_Animation) m_Animation->Stop();
    float jingleDelay = 0;
    const char* clip = "2_1";
    // An even counter has a longer opening: the sun sound after 1 second, the jingle after 3 and
    // the stars from 4.5. An odd one starts its jingle and stars at once. The clip and these
    // delays belong together, so change them as a set.
    if (stars % 2 == 0) {
        After(kSunDelay, [] {
            if (SoundControl* sound = SoundControl::S()) sound->PlaySuccessSun();
        });
        clip = "02";
        jingleDelay = kEvenJingleDelay;
    }
    if (m_Animation) m_Animation->Play(clip);
    After(jingleDelay, [] {
        if (SoundControl* sound = SoundControl::S()) sound->PlaySuccessSound();
    });
    const LevelManager* flow = LevelManager::S();
    const ItemType type = flow ? flow->m_CurItemType : ItemType::FRUIT;
    // Other item types keep the picture the image already has.
    if (m_CompleteImage && (type == ItemType::FRUIT || type == ItemType::GOLD))
        m_CompleteImage->set_sprite(FindSprite(type == ItemType::FRUIT ? "LevelComplete" : "SweetsComplete", false));
    Show(m_AdReward, true);
    // At these levels the fivefold claim is free, so its button replaces the advertisement group.
    if (level <= kFreeFiveFoldLevel) {
        Show(m_AdReward, false);
        if (m_ThreeClaimButton) m_ThreeClaimButton->gameObject().SetActive(true);
    }
    if (EffectControl* effects = EffectControl::S()) effects->RecycleCai();
    BeginStars(stars);
    ComputeGold(level);
    const PlayerInfo* player = Player();
    if (m_ScoreText) m_ScoreText->set_text(std::to_string(flow ? flow->m_CurrentScore : 0));
    if (m_BestScoreText) m_BestScoreText->set_text(std::to_string(player ? player->GetBestScore() : 0));
    m_CountUp.SetShown(player ? player->GetGoldCount() : 0);
    m_CountUp.Start(*this, m_GoldSum.get());
}

// Three steps run half a second apart. With a counter of 4, two stars are filled: at 4.5 s star 0
// appears and star 2 is hidden, at 5 s star 1 appears, and at 5.5 s the m_AnStarImage entry of the
// last place is shown.
void SuccessPanel::BeginStars(int starCount) {
    // What each of the three steps shows, by the number of filled stars.
    const int filled = FilledStars(starCount);
    auto step = [this, filled](int i) {
        if (i == 0 && filled < 3) {
            for (int hidden = std::max(filled, 0); hidden < 3; ++hidden) Show(m_StarImage[hidden], false);
        }
        if (i < filled) {
            PlayStar();
            Show(m_StarImage[i], true);
        } else {
            Show(m_AnStarImage[i], true);
        }
    };
    // The steps index both lists from 0 to 2 without a check of their own, so a shorter list means
    // that no step is scheduled.
    if (m_StarImage.size() < 3 || m_AnStarImage.size() < 3) return;
    const float start = starCount % 2 == 1 ? 0 : kEvenStarsDelay;
    // The timers fire after this function has returned, so each one holds its own copy of step.
    for (int i = 0; i < 3; ++i) After(start + kStarStep * static_cast<float>(i), [step, i] { step(i); });
}

// The record already points past the won level, hence level - 1. A level without a handler is
// worth 0. A special level replaces that amount with 50 while a cut gift adds 5 to whatever is
// there, so the order matters: both together give 55.
void SuccessPanel::ComputeGold(int level) {
    handler = LevelManager::HandlerOf(level - 1);
    m_gold = handler ? handler->info()->GetGold() : 0;
    const LevelManager* flow = LevelManager::S();
    if (flow && flow->m_CurItemType == ItemType::SPECIAL) m_gold = kSpecialGold;
    const PlayerInfo* player = Player();
    if (player && player->m_IsCutGift) m_gold += kGiftGold;
    if (m_GoldText) m_GoldText->set_text(std::to_string(m_gold));
}

void SuccessPanel::DisableClaims() {
    // Disabled buttons stop new presses only; the flag also stops a claim already on its way, such
    // as an advertisement's reward that arrives later.
    m_Claimed = true;
    for (const auto* button : {&m_Claim5, &m_NoThanks2Button, &m_ThreeClaimButton, &m_GetRewardButton})
        Enable(*button, false);
}

void SuccessPanel::OnClickReward5() {
    if (m_Claimed) return;
    // The buttons stay live while the ad shows: an ad that never pays leaves the other claims.
    RequestRewardedAd([this] { ClaimFive(); }, "SuccessClaim*5");
}

void SuccessPanel::OnClickFree5() {
    if (m_Claimed) return;
    PlayClickSound();
    NextFrame([this] { ClaimFive(); });
}

void SuccessPanel::ClaimFive() {
    // Checked again because an advertisement or a frame has passed since the press, and another
    // claim may have gone through meanwhile.
    if (m_Claimed) return;
    DisableClaims();
    CountForGoldTasks(m_gold);
    // At six stars the style is fixed at 3; otherwise it is drawn at random.
    const int style = StarCount() == kLotteryStars ? 3 : engine::Random::Range(1, 3);
    if (UIMgr* ui = UIMgr::S())
        ui->OpenPanel(UIID::GetPanel, ObjectArray{std::string("Coin_GetPanel"), m_gold * 5, true, style});
}

// Has no guard of its own: callers test m_Claimed and call DisableClaims first, or the same gold
// would be added twice.
void SuccessPanel::PayOnce() {
    if (PlayerInfo* player = Player()) player->AddGoldCount(m_gold);
    CountForGoldTasks(m_gold);
}

void SuccessPanel::OnClickClaimNoThanks() {
    if (m_Claimed) return;
    DisableClaims();
    PayOnce();
    if (SoundControl* sound = SoundControl::S()) sound->PlayGoldFlySound();
    const engine::Transform* to = m_GoldPoint.get();
    // With no starting point or no flight there is nothing to wait for, so the rule runs at once.
    // Otherwise it is due after the delay and the flight, 0.5 + 0.8 = 1.3 seconds.
    if (!m_GoldStart || !FlyGoldLight(transform(), *m_GoldStart, to, kGoldFlyDelay, kGoldFlyTime, true)) {
        InterstitialRule();
        return;
    }
    // The rule follows the flight's end; the screen's own timer, so it ends with the screen.
    Timer* timer = Timer::S();
    if (!timer) return;
    // The callback asks the reference for the screen when it fires, since the screen may be gone
    // by then.
    engine::Ref<SuccessPanel> self(this);
    timer->Post2Scale(Run<int>([self](int) {
                          if (SuccessPanel* screen = self.get()) screen->InterstitialRule();
                      }),
                      kGoldFlyDelay + kGoldFlyTime);
}

// Both ways end in ClickEvent, directly or from the advertisement's callback, so a step added
// there runs with and without an interstitial.
void SuccessPanel::InterstitialRule() {
    PlayerInfo* player = Player();
    if (player && ShowsInterstitial(player->m_IsTan, Level(), player->m_LogLevel)) {
        player->m_IsWatchAd = true;
        engine::Ref<SuccessPanel> self(this);
        AdsManager::ShowFullAds(Run<>([self] {
                                    if (SuccessPanel* screen = self.get()) screen->ClickEvent();
                                }),
                                "finish", true);
        return;
    }
    ClickEvent();
}

void SuccessPanel::ClickEvent() {
    NextFrame([this] {
        const int stars = StarCount();
        const int r = engine::Random::Range(0, 3);
        // The knife offer needs a draw of 0, fewer than six stars and level 7 or above; failing
        // one of these, the screen leaves. Six stars must leave here, because only Leave leads to
        // the lottery.
        if (r != 0 || stars == kLotteryStars || Level() < kKnifeOfferLevel) {
            Leave(stars == kLotteryStars);
            return;
        }
        Show(m_KnifeReward, true);
        // The level's ribbon stands out above the card; the offer covers only the card.
        if (m_CompleteImage) m_CompleteImage->gameObject().SetActive(false);
        // The decline button is held back and appears three seconds after the offer.
        if (m_NoThanksButton) m_NoThanksButton->gameObject().SetActive(false);
        After(kDeclineDelay, [this] {
            if (m_NoThanksButton) m_NoThanksButton->gameObject().SetActive(true);
        });
        Show(m_AdReward, false);
        Show(m_NoAdReward, false);
    });
}

// The caller decides on the lottery and passes it in, so the star counter is read before the next
// level is set up.
void SuccessPanel::Leave(bool lottery) {
    NextLevelOrLottery(lottery);
    CloseSelfPanel();
    HideCompleteEffect();
}

// The shortest claim: no flight, no interstitial and no knife offer between the pay and the way
// out.
void SuccessPanel::OnClickGetReward() {
    if (m_Claimed) return;
    DisableClaims();
    PayOnce();
    Leave(StarCount() == kLotteryStars);
}

void SuccessPanel::OnGetKnifeClick() {
    PlayClickSound();
    // InitMap is sent directly instead of going through Leave. ClickEvent makes no offer at six
    // stars, so this skips no lottery.
    EventSystem::S().Send(EventID::InitMap);
    CloseSelfPanel();
    HideCompleteEffect();
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::WeaponPanel);
}

void SuccessPanel::OnClickKnifeNoThanks() {
    PlayClickSound();
    EventSystem::S().Send(EventID::InitMap);
    CloseSelfPanel();
    HideCompleteEffect();
}

} // namespace QX
