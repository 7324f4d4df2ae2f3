/*
 * Checks how QvAds shows promoted apps from a cached XML list: a row of icons that depends on the
 * screen state, and a full-screen house ad that comes back at intervals. The fixture saves the
 * list and images as files, then creates the display, taps at points on the screen and reads from
 * a recording bridge what was opened. Tap points are worked out by hand from the layout, so a
 * changed size or margin shows up as a tap that misses.
 */
#include "platform/QvAds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"
#include "platform/FileManager.h"
#include "tests/support/WebContent.h"
#include "tests/platform/BridgeFake.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::RecordingBridge;

// A screen 800 pixels wide, so that one list unit is one pixel.
constexpr float kWidth = 800;
// One less than the window's height of 1423: with y counted upwards from 0, a distance of 0 from
// the top lands on the highest pixel row, 1422.
constexpr float kHeight = 1422;

class QvAdsTest : public ::testing::Test {
protected:
    QvAdsTest() {
        // The list manager is static state, so entries and their show counts would carry over from
        // one test to the next without this.
        AdsWL::gameWLManager() = GameWLManager();
        engine::Resources::SetRoot(m_Root / "Resources");
        engine::Screen::SetWindowSize(800, 1423);
        m_Bridge = RecordingBridge::InstallNew();
    }

    // Caches a list document and the images by file name, then starts the display.
    void StartWithCache(const std::string& ads, const std::map<std::string, std::string>& images) {
        // The files have to be in place before the component is created below, since the display
        // starts from the cache.
        for (const auto& [name, bytes] : images)
            ASSERT_TRUE(FileManager::SaveNativeFile(bytes, FileManager::PathForFile(name)));
        ASSERT_TRUE(FileManager::SaveNativeFile("<game><ads>" + ads + "</ads></game>",
                                                FileManager::PathForFile(AdsWL::kCacheFile)));
        m_Display = engine::GameObject::Create("Promotion")->AddComponent<QvAds>();
        m_App.RunFrames(2);
    }

    // A tap at a point given from the top left, as the list places things.
    void TapAt(float x, float yFromTop) {
        // Taps are given to the app with y counted from the bottom, so the distance from the top
        // is turned round: 26 from the top becomes 1396.
        m_App.Tap({x, kHeight - yFromTop});
        m_App.RunFrames(3);
    }

    testing_support::TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    // The UI system starts each frame's immediate-mode GUI, as in the game.
    engine::UISystem m_Ui{m_App.engine()};
    testing_support::CapturedLog m_Log;
    std::shared_ptr<RecordingBridge::Shared> m_Bridge;
    // Null until StartWithCache has run.
    QvAds* m_Display = nullptr;
};

// A plain one-colour picture; its size is what matters, as the layout and the tap points follow
// from it.
std::string Png(int width, int height) {
    engine::Texture2D image(width, height);
    image.Fill(engine::Color32{60, 160, 240, 255});
    std::vector<std::uint8_t> png = image.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

// An entry of type 0, shown in the row. The package may be an app's package name, which opens a
// store page, or a web address, which is opened as a URL.
std::string Icon(const std::string& package, const std::string& filename) {
    return "<ad><adtype>0</adtype><package>" + package + "</package><img>https://promo.example/i.png</img><filename>" +
           filename + "</filename></ad>";
}

// An entry of type 1, shown full screen: at most 2 times, with 180 s of game time between.
std::string HouseAd(const std::string& package, const std::string& filename) {
    return "<ad><adtype>1</adtype><package>" + package + "</package><img>https://promo.example/h.png</img><filename>" +
           filename + "</filename><showinterval>180</showinterval><showcount>2</showcount></ad>";
}

TEST_F(QvAdsTest, IconsFormARowAndATapOpensTheirApp) {
    // No image for either: both show the 60 x 60 placeholder, from (25, 25) with 5 between.
    StartWithCache(Icon("com.promo.first", "first.png") + Icon("https://promo.example/second", "second.png"), {});
    ASSERT_TRUE(m_Display->gameImgTmp);
    EXPECT_EQ(m_Display->gameImgTmp->width(), 60);
    EXPECT_EQ(m_Display->gameCloseTmp->width(), 45);
    EXPECT_EQ(m_Display->gameCloseTmp->height(), 46);

    // The first icon covers 25 to 85 both ways, the gap runs from 85 to 90, and the second icon
    // covers 90 to 150 across. The taps at (26, 26) and (92, 84) are thus just inside a corner of
    // each, and 87 is in the gap.
    TapAt(26, 26);
    EXPECT_EQ(m_Bridge->storePages, (std::vector<std::string>{"com.promo.first"}));
    TapAt(87, 50); // the gap between the two icons
    TapAt(92, 84);
    EXPECT_EQ(m_Bridge->urls, (std::vector<std::string>{"https://promo.example/second"}));
    EXPECT_EQ(m_Bridge->storePages.size(), 1u);
    // Far from both icons; the sum of 2 shows that neither kind of opening was added.
    TapAt(400, 700);
    EXPECT_EQ(m_Bridge->storePages.size() + m_Bridge->urls.size(), 2u);
}

TEST_F(QvAdsTest, TheRowFollowsTheScreenStateAndItsShowFlags) {
    const std::string flagged =
        "<ad><adtype>0</adtype><package>com.promo.store</package><img>https://promo.example/i.png</img>"
        "<filename>s.png</filename><MenuShow>false</MenuShow><StoreShow>true</StoreShow></ad>";
    StartWithCache(flagged, {});
    TapAt(30, 30); // not shown in the menu
    EXPECT_TRUE(m_Bridge->storePages.empty());
    m_Bridge->state = GameStateQv::MORE;
    m_App.RunFrames(1);
    // The same offset of (30, 30) into the row as the menu tap, so the two taps differ in the
    // row's place and the state alone.
    TapAt(30, 440); // the store row starts at (0, 410)
    EXPECT_EQ(m_Bridge->storePages, (std::vector<std::string>{"com.promo.store"}));
}

TEST_F(QvAdsTest, AHouseAdReturnsAfterItsIntervalAtMostItsCount) {
    StartWithCache(HouseAd("com.promo.house", "house.png"), {{"house.png", Png(300, 200)}});
    // The image centred, its close button at its top right corner.
    const float w = 300, h = 200;
    // With these sizes left is 250 and top 611. The 45-wide close button begins at x = 250 + 300 -
    // 45 = 505, and the tap 20 further in both ways lands at (525, 631).
    const float left = (kWidth - w) / 2, top = (kHeight - h) / 2;
    EXPECT_TRUE(m_Display->bShowFullAds);
    const std::shared_ptr<GameWL> entry = AdsWL::gameWLManager().gameWLS.at(0);
    // The count goes up when the ad is shown, not when it is closed.
    EXPECT_EQ(entry->hasShowCount, 1);
    TapAt(left + w - 45 + 20, top + 20);
    EXPECT_FALSE(m_Display->bShowFullAds);
    EXPECT_TRUE(m_Bridge->storePages.empty());

    engine::Time::set_timeScale(60);
    m_App.RunFor(2.9); // 174 s of game time
    EXPECT_FALSE(m_Display->bShowFullAds);
    // Now 3.1 s at 60 times speed, or 186 s of game time, which is past the 180 s interval.
    m_App.RunFor(0.2);
    EXPECT_TRUE(m_Display->bShowFullAds);
    EXPECT_EQ(entry->hasShowCount, 2);
    engine::Time::set_timeScale(1);
    TapAt(left + w - 45 + 20, top + 20);
    EXPECT_FALSE(m_Display->bShowFullAds);

    engine::Time::set_timeScale(60);
    // 240 s of game time, well past another interval; the ad stays away because its count of 2 is
    // used up.
    m_App.RunFor(4);
    EXPECT_FALSE(m_Display->bShowFullAds);
    EXPECT_EQ(entry->hasShowCount, 2);
}

TEST_F(QvAdsTest, ATapOnAHouseAdOpensItsAppAndItStaysUp) {
    StartWithCache(HouseAd("https://promo.example/house", "house.png"), {{"house.png", Png(200, 100)}});
    ASSERT_TRUE(m_Display->bShowFullAds);
    // The image covers x from 300 to 500 and y from 661 to 761. The tap at (320, 711) is on it and
    // far from the close button at the right.
    TapAt(kWidth / 2 - 80, kHeight / 2);
    EXPECT_EQ(m_Bridge->urls, (std::vector<std::string>{"https://promo.example/house"}));
    EXPECT_TRUE(m_Display->bShowFullAds);
}

TEST_F(QvAdsTest, DuringPlayNoHouseAdIsShownOrCounted) {
    // Set before the display starts, so it does not see the menu state even for a frame.
    m_Bridge->state = GameStateQv::GAMEPLAY;
    StartWithCache(HouseAd("com.promo.house", "house.png"), {{"house.png", Png(300, 200)}});
    m_App.RunFrames(5);
    EXPECT_FALSE(m_Display->bShowFullAds);
    // A show held back by play must not use up one of the entry's two.
    EXPECT_EQ(AdsWL::gameWLManager().gameWLS.at(0)->hasShowCount, 0);
}

} // namespace
