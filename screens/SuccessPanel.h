#pragma once
// The screen of a won level: a jingle and zero to three stars by the star counter, the level's
// score and best score, the level's gold and the player's gold counting up. The player takes
// the gold once (then perhaps an interstitial), five times for a rewarded ad (free after the
// first three won levels) or at once; from level 7 a knife offer may follow. Leaving sets up
// the next level, or opens the lottery at six stars.
#include <array>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/ProgressHandlers.h"
#include "screens/GameScreen.h"
#include "screens/GoldCountUp.h"

namespace QX {

class SuccessPanel : public GameScreen {
public:
    static constexpr int kLotteryStars = 6;
    // The first three won levels leave the record at level 4 or less.
    static constexpr int kFreeFiveFoldLevel = 4;
    static constexpr int kKnifeOfferLevel = 7;
    static constexpr int kSpecialGold = 50;
    static constexpr int kGiftGold = 5;

    void OnUIInit() override;
    void OnOpen() override;

    void OnClickReward5();
    void OnClickFree5();
    void OnClickClaimNoThanks();
    void OnClickGetReward();
    void OnGetKnifeClick();
    void OnClickKnifeNoThanks();
    void ClaimFive();
    void ClickEvent();

    // Whether the single claim at level L is followed by an interstitial.
    static bool ShowsInterstitial(bool isTan, int level, int logLevel);
    // Filled stars for a star counter S (1 to 6).
    static int FilledStars(int starCount);

    engine::Ref<engine::Animation> m_Animation;
    engine::Ref<engine::Image> m_CompleteImage;
    std::vector<engine::Ref<engine::GameObject>> m_StarImage;
    std::vector<engine::Ref<engine::GameObject>> m_AnStarImage;
    engine::Ref<engine::Text> m_GoldText;
    engine::Ref<engine::Text> m_ScoreText;
    engine::Ref<engine::Text> m_BestScoreText;
    engine::Ref<engine::Text> m_GoldSum;
    engine::Ref<engine::GameObject> m_AdReward;
    engine::Ref<engine::Button> m_Claim5;
    engine::Ref<engine::Button> m_NoThanks2Button;
    engine::Ref<engine::Button> m_ThreeClaimButton;
    engine::Ref<engine::Button> m_GetRewardButton;
    engine::Ref<engine::GameObject> m_NoAdReward;
    engine::Ref<engine::GameObject> m_KnifeReward;
    engine::Ref<engine::Button> m_GetKnifeButton;
    engine::Ref<engine::Button> m_NoThanksButton;
    engine::Ref<engine::Transform> m_GoldStart;
    engine::Ref<engine::Transform> m_GoldPoint;

    int m_gold = 0;
    std::shared_ptr<LevelHandler> handler;

    GoldCountUp& goldCountUp() { return m_CountUp; }

private:
    void BeginStars(int starCount);
    void ComputeGold(int level);
    // Every claim button stops reacting at the first claim, so a level pays once.
    void DisableClaims();
    void PayOnce();
    void Leave(bool lottery);
    void InterstitialRule();

    GoldCountUp m_CountUp;
    bool m_Claimed = false;
};

} // namespace QX
