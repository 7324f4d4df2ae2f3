/*
 * Checks the weapon shop from the tap on a tab to the knife in the player's hand. Tests prepare
 * gold and weapon records first, then open the shop, tap its controls and read back sprites,
 * events and the player's state. The unlock button merely sends a request with the tab's word; the
 * level flow answers with a reward pop-up, and claiming that takes the gold and equips the knife.
 * The last test needs no screen and covers the lookup of button strategies by name.
 */
#include "screens/WeaponPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "gameplay/KnifeManager.h"
#include "gameplay/SoundControl.h"
#include "screens/ButtonUpdater.h"
#include "screens/GetPanel.h"
#include "screens/GoldTipPanel.h"
#include "screens/ShopCells.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using test::SentEvents;

// The draws the shop asks the level flow for, with their tab words.
struct DrawRequests {
    DrawRequests() {
        // The handler keeps this object's address, so a DrawRequests has to stay where it was
        // built: a copy would receive no words of its own.
        EventSystem::S().Register(
            EventID::UnLockWeapon, OnEvent([this](std::int32_t, const ObjectArray& args) {
                // A request without arguments is still recorded, as "(none)", so it cannot pass
                // for no request. An argument of another type than std::string makes any_cast
                // throw.
                words.push_back(args.empty() ? std::string("(none)") : std::any_cast<std::string>(args[0]));
            }));
    }
    std::vector<std::string> words;
};

class WeaponPanelTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    // Sets the flag straight on the record and sends no event, so call it before the shop opens
    // and draws its cells. The index must belong to an existing record.
    static void UnlockRecord(int index) { Player().GetWeaponInfoHelper()->GetInfoByKey(index)->m_IsUnlock = true; }

    // Takes a position within the tab, not a record index. The tabs hold nine records each in
    // sequence, so on Common the two are equal, while record 20 is position 2 of Epic, which
    // starts at 18. Returns null when the list or the cell is absent.
    static WeaponButton* Cell(IUListView* list, int position) {
        engine::RectTransform* root = list ? list->GetCellRootByIndex(position) : nullptr;
        return root ? root->gameObject().GetComponent<WeaponButton>() : nullptr;
    }
    // Looks at the whole chain of parents, so an active object inside a hidden tab counts as not
    // shown, and so does an unset reference.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& component) {
        return component && component->gameObject().activeInHierarchy();
    }
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : "(none)";
    }
    static std::string TabSprite(const engine::Ref<engine::Button>& tab) {
        return SpriteOf(tab->gameObject().GetComponent<engine::Image>());
    }
    // Button, coin, caption and price sprites of the unlock button.
    static std::string UnlockArt(const WeaponPanel& shop) {
        // The price is a picture too: the last word is a sprite name such as "500", not a label's
        // text.
        return SpriteOf(shop.m_UnlockButton->gameObject().GetComponent<engine::Image>()) + " " +
               SpriteOf(shop.m_CoinImg.get()) + " " + SpriteOf(shop.m_UnlockImg.get()) + " " +
               SpriteOf(shop.m_CoinNumImg.get());
    }
};

TEST_F(WeaponPanelTest, OpensOnTheCommonTabWithTheRecordsDrawnAndAlwaysReopensThere) {
    SentEvents sent({EventID::CloseWeaponPoint});
    SetGold(321);
    UnlockRecord(2);
    WeaponPanel* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(sent.sent, std::vector<EventID>{EventID::CloseWeaponPoint});
    EXPECT_TRUE(Shown(shop->m_WeaponListView));
    EXPECT_FALSE(Shown(shop->m_SurvivalListView));
    EXPECT_EQ(shop->m_GoldSum->text(), "321");
    EXPECT_EQ(TabSprite(shop->m_CommonButton), "Tap2");
    EXPECT_EQ(TabSprite(shop->m_EpicButton), "Tap1");
    EXPECT_EQ(UnlockArt(*shop), "Button1_ShopPanel LiangCoin Unlock_ShopPanel 500");

    WeaponButton* equipped = Cell(shop->m_WeaponListView.get(), 0);
    WeaponButton* unlocked = Cell(shop->m_WeaponListView.get(), 2);
    WeaponButton* locked = Cell(shop->m_WeaponListView.get(), 1);
    ASSERT_TRUE(equipped && unlocked && locked);
    EXPECT_TRUE(Shown(equipped->m_UsingImage));
    EXPECT_FALSE(Shown(unlocked->m_UsingImage));
    EXPECT_EQ(SpriteOf(unlocked->m_CenterImage.get()), "Knife2");
    EXPECT_FALSE(Shown(unlocked->m_LockedImage));
    EXPECT_TRUE(Shown(locked->m_LockedImage));
    EXPECT_FALSE(Shown(locked->m_CenterImage));
    EXPECT_FALSE(Shown(locked->m_ButtonIcon)) << "a gold-priced weapon keeps its button art";

    ASSERT_TRUE(Tap(shop, "Card/Tabs/EpicButton"));
    EXPECT_TRUE(Shown(shop->m_EpicListView));
    EXPECT_FALSE(Shown(shop->m_WeaponListView));
    EXPECT_EQ(TabSprite(shop->m_EpicButton), "Tap2");
    EXPECT_EQ(TabSprite(shop->m_CommonButton), "Tap1");
    EXPECT_EQ(UnlockArt(*shop), "Button1_ShopPanel LiangCoin Unlock_ShopPanel 1500");
    EXPECT_EQ(SpriteOf(Cell(shop->m_EpicListView.get(), 0)->m_ButtonBg.get()), "Panel");

    // Closed while Epic is showing, so the reopened shop proves that the tab is not remembered. At
    // 0.2 s the screen must still exist, at 0.5 s it must be gone.
    ASSERT_TRUE(Tap(shop, "Card/CloseButton"));
    m_App.RunFor(0.2);
    EXPECT_NE(Find(UIID::WeaponPanel), nullptr) << "closes at the end of its animation";
    m_App.RunFor(0.3);
    ASSERT_EQ(Find(UIID::WeaponPanel), nullptr);
    shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop->m_WeaponListView));
    EXPECT_FALSE(Shown(shop->m_EpicListView));
}

TEST_F(WeaponPanelTest, TheUnlockButtonAsksForADrawOnlyWithTheTabsGoldAndALockedWeapon) {
    struct Case {
        const char* tab;
        int gold;
        bool tip;
        const char* word;
    };
    // Probes each listed tab one coin below its price and exactly at it: 499 brings the tip, 500
    // brings the draw, so the price itself is enough. A null word means that no draw is expected.
    const Case cases[] = {
        {"CommonButton", 499, true, nullptr},     {"CommonButton", 500, false, "Common"},
        {"SurvivalButton", 999, true, nullptr},   {"SurvivalButton", 1000, false, "Survival"},
        {"LegendaryButton", 1999, true, nullptr}, {"LegendaryButton", 2000, false, "Legendary"},
    };
    WeaponPanel* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    DrawRequests draws;
    for (const Case& c : cases) {
        draws.words.clear();
        SetGold(c.gold);
        ASSERT_TRUE(Tap(shop, std::string("Card/Tabs/") + c.tab));
        ASSERT_TRUE(Tap(shop, "Card/UnlockButton"));
        m_App.RunFor(0.3);
        auto* tip = FindAs<GoldTipPanel>(UIID::GoldTipPanel);
        EXPECT_EQ(tip != nullptr, c.tip) << c.tab << " " << c.gold;
        EXPECT_EQ(draws.words, c.word ? std::vector<std::string>{c.word} : std::vector<std::string>{})
            << c.tab << " " << c.gold;
        // Has to come before the pop-up below is claimed, because the claim is what takes the
        // knife's price.
        EXPECT_EQ(Player().GetGoldCount(), c.gold) << "the button itself takes no gold";
        if (tip) {
            ASSERT_TRUE(Tap(tip, "Card/CloseButton"));
        }
        // Whichever pop-up came is closed and given time to go, so that the next case's taps reach
        // the shop again.
        if (auto* reward = FindAs<GetPanel>(UIID::GetPanel)) {
            ASSERT_TRUE(Tap(reward, "Card/ClaimButton"));
        }
        m_App.RunFor(1.5);
    }
}

TEST_F(WeaponPanelTest, ATabWithEveryWeaponUnlockedShowsTheSpentArtAndDrawsNothing) {
    // Records 9 to 17 are the whole Survival tab. With 5000 gold against a price of 1000, a
    // shortage of gold cannot be the reason that no draw follows.
    for (int index = 9; index < 18; ++index) UnlockRecord(index);
    SetGold(5000);
    WeaponPanel* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    DrawRequests draws;
    ASSERT_TRUE(Tap(shop, "Card/Tabs/SurvivalButton"));
    EXPECT_EQ(UnlockArt(*shop), "Button_ShopPanel AnCoin Unlock2_ShopPanel 1000_An");
    ASSERT_TRUE(Tap(shop, "Card/UnlockButton"));
    EXPECT_TRUE(draws.words.empty());
    EXPECT_EQ(Find(UIID::GoldTipPanel), nullptr);
}

TEST_F(WeaponPanelTest, TappingAnUnlockedKnifeEquipsItAndMovesTheInUseMark) {
    UnlockRecord(4);
    WeaponPanel* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    IUListView* list = shop->m_WeaponListView.get();
    // Tapped before the event listener below exists; the unchanged weapon id shows that the lock
    // held.
    ASSERT_TRUE(TapQuietly(&Cell(list, 1)->m_ActionButton->transform()));
    EXPECT_EQ(Player().GetUseWeaponId(), 0) << "a locked knife does nothing";
    SentEvents sent({EventID::UseWeapon});
    ASSERT_TRUE(Tap(&Cell(list, 4)->m_ActionButton->transform()));
    EXPECT_TRUE(Heard(SoundControl::Button_Click));
    EXPECT_EQ(Player().GetUseWeaponId(), 4);
    EXPECT_EQ(sent.sent, std::vector<EventID>{EventID::UseWeapon});
    EXPECT_TRUE(Shown(Cell(list, 4)->m_UsingImage));
    EXPECT_FALSE(Shown(Cell(list, 0)->m_UsingImage));
    ASSERT_TRUE(TapQuietly(&Cell(list, 4)->m_ActionButton->transform()));
    EXPECT_EQ(sent.sent.size(), 1u) << "the knife in use stays as it is";
}

TEST_F(WeaponPanelTest, AKnifeDrawnForGoldIsPaidEquippedAndInTheHand) {
    SetGold(500);
    WeaponPanel* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(shop, "Card/UnlockButton"));
    m_App.RunFor(0.5);
    auto* reward = FindAs<GetPanel>(UIID::GetPanel);
    ASSERT_NE(reward, nullptr) << "the level flow draws a locked knife of the tab";
    ASSERT_TRUE(Tap(reward, "Card/ClaimButton"));
    m_App.RunFor(1.5);
    // The test does not know in advance which knife is drawn, so it reads the equipped one. Knife
    // 0 was in use at the start, so an id above 0 proves the change, and one below 9 keeps it
    // within Common.
    const int knife = Player().GetUseWeaponId();
    ASSERT_GT(knife, 0);
    ASSERT_LT(knife, 9) << "a knife of the Common tab";
    auto record = Player().GetWeaponInfoHelper()->GetInfoByKey(knife);
    EXPECT_TRUE(record->GetIsUnlock());
    EXPECT_EQ(Player().GetGoldCount(), 500 - record->GetGoldCost()) << "the drawn knife's own price";
    EXPECT_TRUE(Shown(Cell(shop->m_WeaponListView.get(), knife)->m_UsingImage));
    EXPECT_FALSE(Shown(Cell(shop->m_WeaponListView.get(), 0)->m_UsingImage));
    ASSERT_NE(KnifeManager::S(), nullptr);
    ASSERT_TRUE(KnifeManager::S()->m_Knife);
    EXPECT_EQ(KnifeManager::S()->m_Knife->name(), "Knife" + std::to_string(knife)) << "the new knife is in the hand";
}

TEST_F(WeaponPanelTest, AnAdPricedKnifeShowsTheAdIconOnTheYellowButton) {
    auto info = Player().GetWeaponInfoHelper()->GetInfoByKey(5);
    // Changed before the shop opens, since the cell picks its art from this flag: a gold-priced
    // knife hides the icon, an ad-priced one shows it.
    info->m_IsNeedGold = false;
    WeaponPanel* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    WeaponButton* cell = Cell(shop->m_WeaponListView.get(), 5);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->m_LockedImage));
    EXPECT_TRUE(Shown(cell->m_ButtonIcon));
    EXPECT_EQ(SpriteOf(cell->m_ButtonIcon.get()), "HomePanelUpgradeButtonADICON");
    EXPECT_EQ(SpriteOf(cell->m_ButtonBg.get()), "HomePaneUpgradeButtonYellow");
}

TEST_F(WeaponPanelTest, TheUnlockLightShinesForASecondOnlyOnTheShownTabsCell) {
    WeaponPanel* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(shop, "Card/Tabs/EpicButton"));
    IUListView* list = shop->m_EpicListView.get();
    // Looks the cell up anew on each call and expects the bloom child to exist, since the result
    // of Find is dereferenced.
    auto bloom = [&](int position) {
        return &Cell(list, position)->transform().Find(ShopPanel::kBloomName)->gameObject();
    };
    // The event carries a record index. 5 belongs to Common and 30 lies past Epic's 18 to 26, so
    // neither may light a cell here; 20 - 18 = 2 gives the cell that does.
    EventSystem::S().Send(EventID::WeaponUnlockEffect, ObjectArray{5});
    EventSystem::S().Send(EventID::WeaponUnlockEffect, ObjectArray{30});
    for (int position = 0; position < 9; ++position)
        EXPECT_FALSE(bloom(position)->activeSelf()) << "other tabs' records";
    EventSystem::S().Send(EventID::WeaponUnlockEffect, ObjectArray{20});
    EXPECT_TRUE(bloom(2)->activeSelf());
    // Checks on both sides of one second: still lit after 0.9 s, dark after 1.1 s.
    m_App.RunFor(0.9);
    EXPECT_TRUE(bloom(2)->activeSelf());
    m_App.RunFor(0.2);
    EXPECT_FALSE(bloom(2)->activeSelf());
}

TEST_F(WeaponPanelTest, AnAdvertisementPaysOneHundredFiftyGoldThroughTheRewardPopUp) {
    SetGold(40);
    WeaponPanel* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(shop, "GoldBar/AddGold"));
    EXPECT_TRUE(Player().m_IsWatchAd);
    // Time for the advertisement to end and the pop-up to open. The gold stays at 40 until the
    // claim adds 150, which makes 190.
    m_App.RunFor(1.5);
    auto* reward = FindAs<GetPanel>(UIID::GetPanel);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Player().GetGoldCount(), 40) << "paid when claimed";
    ASSERT_TRUE(Tap(reward, "Card/ClaimButton"));
    m_App.RunFor(1.5);
    EXPECT_EQ(Player().GetGoldCount(), 190);
    EXPECT_EQ(shop->m_GoldSum->text(), "190");
}

TEST_F(WeaponPanelTest, TheShopOverThePlaySceneShowsTheEquippedKnifeTheLocksAndTheUnlockButton) {
    // The home screen's knife button (reference space, from the bottom) a moment after the logo.
    const engine::Texture2D screen = Screenshot(6, std::string(kCloseOffer) + "4.5 down 624 830\n4.6 up\n");
    ASSERT_GT(screen.width(), 0);
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    // The bounds are well below the size of the area, so soft edges and details do not matter:
    // this strip is 27 by 387, or 10449 pixels, and 5000 must match.
    EXPECT_GT(PixelsIn(screen, 29, 600, 56, 987, [](engine::Color32 c) { return c.r > 240 && c.g > 230 && c.b > 210; }),
              5000)
        << "the warm white card";
    EXPECT_GT(
        PixelsIn(screen, 80, 549, 220, 581, [](engine::Color32 c) { return c.g > 170 && c.r < 110 && c.b < 150; }),
        1000)
        << "the in-use mark on the first knife";
    EXPECT_GT(PixelsIn(screen, 293, 413, 427, 547,
                       [](engine::Color32 c) {
                           // Grey means neighbouring channels less than 12 apart: 150, 155, 160
                           // passes, while 200, 180, 180 fails on its first pair.
                           return c.r > 120 && c.r < 210 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12;
                       }),
              8000)
        << "the lock over the second knife";
    EXPECT_GT(PixelsIn(screen, 160, 1027, 560, 1127, test::PrimaryOrange), 8000)
        << "the orange unlock button while a knife of the tab is locked";
}

TEST(ButtonUpdaterTest, OneStrategyPerNameAndAnUnknownNameFailsOnce) {
    ButtonUpdater* weapon = ButtonUpdater::GetUpdater(ButtonUpdater_Weapon::kName);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(ButtonUpdater::GetUpdater(ButtonUpdater_Weapon::kName), weapon);
    EXPECT_NE(dynamic_cast<ButtonUpdater_Fruit*>(ButtonUpdater::GetUpdater(ButtonUpdater_Fruit::kName)), nullptr);
    // The capture starts after the successful lookups, so its error count covers the unknown name
    // alone. Two requests for that name leave one error, which shows that the failure is
    // remembered.
    testing_support::CapturedLog log;
    EXPECT_EQ(ButtonUpdater::GetUpdater("QX.ButtonUpdater_Missing"), nullptr);
    EXPECT_TRUE(log.Has("Not Find ButtonUpdater Class:QX.ButtonUpdater_Missing"));
    EXPECT_EQ(ButtonUpdater::GetUpdater("QX.ButtonUpdater_Missing"), nullptr);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 1u) << "no second attempt";
    EXPECT_EQ(ButtonUpdater::GetUpdater(""), nullptr);
}

} // namespace
} // namespace QX
