/*
 * Drives the fruit shop with taps in the running game and reads the outcome from its cells, the
 * player's gold and the events sent. SetUp boots to the home screen, and three of the tests then
 * enter the shop through its home button. They set the gold first, tap, and let frames run
 * wherever a cell or pop-up needs time to follow. The last test works on a screenshot instead and
 * counts pixels by colour inside fixed boxes.
 */
#include "screens/FruitPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "screens/GoldTipPanel.h"
#include "screens/ShopCells.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

using test::SentEvents;

class FruitPanelTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    // A failed tap is reported with EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value. Callers therefore check the pointer themselves before using it.
    FruitPanel* OpenFromHome() {
        EXPECT_TRUE(Tap(Find(UIID::HomePanel), "BeforTouch/FruitButton"));
        m_App.RunFor(0.3);
        return FindAs<FruitPanel>(UIID::FruitPanel);
    }
    // Gives null when the list is null or has no cell root at that position, so a test asserts the
    // result before reading the cell's parts.
    static FruitButton* Cell(const engine::Ref<IUListView>& list, int position) {
        engine::RectTransform* root = list ? list->GetCellRootByIndex(position) : nullptr;
        return root ? root->gameObject().GetComponent<FruitButton>() : nullptr;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : "(none)";
    }
};

TEST_F(FruitPanelTest, OpensOnTheFruitTabAndGatesTheDrawByTheTabsGold) {
    // The recorder has to exist before the shop opens, because CloseFruitPoint is sent during the
    // opening. The exact comparison below also shows that opening alone sends no UnLockFruit.
    SentEvents sent({EventID::CloseFruitPoint, EventID::UnLockFruit});
    std::vector<std::string> words;
    EventSystem::S().Register(EventID::UnLockFruit, OnEvent([&words](std::int32_t, const ObjectArray& args) {
                                  words.push_back(std::any_cast<std::string>(args.at(0)));
                              }));
    SetGold(999);
    FruitPanel* shop = OpenFromHome();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(sent.sent, std::vector<EventID>{EventID::CloseFruitPoint});
    EXPECT_TRUE(shop->m_FruitListView->gameObject().activeSelf());
    EXPECT_FALSE(shop->m_SweetListView->gameObject().activeSelf());
    for (int position = 0; position < 3; ++position) {
        FruitButton* cell = Cell(shop->m_FruitListView, position);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(Shown(cell->m_LockedImage)) << "a new record starts with three items";
        EXPECT_EQ(SpriteOf(cell->m_CenterImage.get()), "Fruit" + std::to_string(position));
    }
    EXPECT_TRUE(Shown(Cell(shop->m_FruitListView, 3)->m_LockedImage));

    ASSERT_TRUE(Tap(shop, "Card/Tabs/VegetableButton"));
    ASSERT_TRUE(Tap(shop, "Card/UnlockButton"));
    m_App.RunFor(0.3);
    auto* tip = FindAs<GoldTipPanel>(UIID::GoldTipPanel);
    ASSERT_NE(tip, nullptr) << "999 gold is below the vegetables' 1000";
    ASSERT_TRUE(Tap(tip, "Card/CloseButton"));
    m_App.RunFor(0.5);
    // Exactly the price is enough: 999 opened the gold tip, 1000 draws. The word list then holds
    // one entry, so the refused tap sent no unlock.
    SetGold(1000);
    ASSERT_TRUE(Tap(shop, "Card/UnlockButton"));
    EXPECT_EQ(words, std::vector<std::string>{"Vegetable"});
    EXPECT_EQ(Find(UIID::GoldTipPanel), nullptr);
}

TEST_F(FruitPanelTest, ALockedItemIsBoughtOnTheSpotOnceTheGoldIsThere) {
    FruitPanel* shop = OpenFromHome();
    ASSERT_NE(shop, nullptr);
    FruitButton* cell = Cell(shop->m_FruitListView, 3);
    ASSERT_NE(cell, nullptr);
    const int price = cell->handler()->info()->GetGoldCost();
    SetGold(price - 1);
    // The cell picks up a changed balance while frames run, so its state is read after one frame
    // and not straight after SetGold.
    m_App.RunFrames(1);
    EXPECT_FALSE(cell->isActionAble());
    // An item cell has no sound of its own, bought or not.
    ASSERT_TRUE(TapQuietly(&cell->m_ActionButton->transform()));
    EXPECT_EQ(Player().GetGoldCount(), price - 1) << "too little gold buys nothing";
    EXPECT_TRUE(Shown(cell->m_LockedImage));

    // The 7 on top makes the remainder telling: price + 7 - price leaves 7, so any other sum taken
    // would show.
    SetGold(price + 7);
    m_App.RunFrames(1);
    EXPECT_TRUE(cell->isActionAble()) << "the cell follows the gold without an event";
    ASSERT_TRUE(TapQuietly(&cell->m_ActionButton->transform()));
    EXPECT_EQ(Player().GetGoldCount(), 7);
    EXPECT_TRUE(cell->handler()->isUnlock());
    EXPECT_FALSE(Shown(cell->m_LockedImage));
    EXPECT_EQ(SpriteOf(cell->m_CenterImage.get()), "Fruit3");
    ASSERT_TRUE(TapQuietly(&cell->m_ActionButton->transform()));
    EXPECT_EQ(Player().GetGoldCount(), 7) << "an unlocked item is not bought again";
}

TEST_F(FruitPanelTest, TheUnlockLightOfASweetLightsItsCellOnTheSweetTab) {
    FruitPanel* shop = OpenFromHome();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(shop, "Card/Tabs/SweetButton"));
    // The argument 30 is expected to light position 3 of the sweet list, so it is not a position
    // within the tab.
    EventSystem::S().Send(EventID::FruitUnlockEffect, ObjectArray{30});
    FruitButton* cell = Cell(shop->m_SweetListView, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->transform().Find(ShopPanel::kBloomName)->gameObject().activeSelf());
}

TEST_F(FruitPanelTest, TheShopOverThePlaySceneShowsTheFirstItemsAndTheLocks) {
    // The home screen's collection button (reference space, from the bottom) after the logo.
    const engine::Texture2D screen = Screenshot(6, std::string(kCloseOffer) + "4.5 down 624 650\n4.6 up\n");
    ASSERT_GT(screen.width(), 0);
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    // The box is a strip 27 wide and 387 high, 10449 pixels, so about half of it must be card
    // white.
    EXPECT_GT(PixelsIn(screen, 29, 600, 56, 987, [](engine::Color32 c) { return c.r > 240 && c.g > 230 && c.b > 210; }),
              5000)
        << "the warm white card";
    // The second row of cells: three locks; the first row: three pictures, no lock.
    const auto lockGrey = [](engine::Color32 c) {
        // Grey means medium brightness with neighbouring channels less than 12 apart: (160, 165,
        // 158) counts, (160, 140, 120) does not.
        return c.r > 120 && c.r < 210 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12;
    };
    // Both boxes measure 140 by 134, or 18760 pixels. A lock must fill over 8000 of them, while a
    // picture may contain up to 1999 grey ones of its own.
    EXPECT_GT(PixelsIn(screen, 80, 623, 220, 757, lockGrey), 8000);
    EXPECT_LT(PixelsIn(screen, 80, 413, 220, 547, lockGrey), 2000);
    EXPECT_GT(PixelsIn(screen, 160, 1027, 560, 1127, test::PrimaryOrange), 8000);
}

} // namespace
} // namespace QX
