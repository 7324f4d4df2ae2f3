/*
 * Taps the switches of the settings screen and follows each setting into the running managers, the
 * switch's picture, the preference file and a later launch. A state is compared as one string of
 * four words in a fixed order, built alike from the managers and from the file, so both readings
 * can be held against the same text. The file is read after the game has quit and again after the
 * binary has played on the same data.
 */
#include "screens/SettingPanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Preferences.h"
#include "framework/AudioMgr.h"
#include "gameplay/SoundControl.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

constexpr const char* kSound = "Card/SoundRow/Switch";
constexpr const char* kVibration = "Card/VibrationRow/Switch";

class SettingPanelTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    SettingPanel* OpenFromHome() {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers check the returned panel for null themselves.
        EXPECT_TRUE(Tap(Find(UIID::HomePanel), "BeforTouch/SettingButton"));
        m_App.RunFor(0.3);
        return FindAs<SettingPanel>(UIID::SettingPanel);
    }
    static AudioMgr& Audio() { return *AudioMgr::S(); }
    // What the player has set, as the switches hold it: sound, music, shake, vibration.
    static std::string Switches() {
        auto on = [](bool value) { return std::string(value ? "on" : "off"); };
        return on(Audio().isSoundEnable()) + " " + on(Audio().isMusicEnable()) + " " + on(SoundControl::S()->Shake()) +
               " " + on(Audio().isHapticEnable());
    }
    // The same as the preference file holds it, and as a later launch reads it.
    std::string StoredSwitches() const {
        // Opened anew at each call, so the result is what the last run of the game left on disk.
        std::ifstream in(m_App.dataDir() / engine::Preferences::kFileName);
        const nlohmann::json stored = nlohmann::json::parse(in);
        // An entry keeps its number under "int": 0 reads as off, any other number as on.
        auto on = [&](const char* key) {
            return std::string(stored.value(key, nlohmann::json{}).value("int", 1) ? "on" : "off");
        };
        return on(AudioMgr::SOUND_STATE_RECORD_KEY) + " " + on(AudioMgr::MUSIC_STATE_RECORD_KEY) + " " +
               on(SoundControl::kShakeKey) + " " + on(AudioMgr::HAPTIC_STATE_RECORD_KEY);
    }
};

TEST_F(SettingPanelTest, TheSoundSwitchTurnsSoundMusicAndShakeTogetherAndTheVibrationSwitchOnlyItself) {
    SettingPanel* settings = OpenFromHome();
    ASSERT_NE(settings, nullptr) << "the home screen's settings button opens it";
    struct Step {
        const char* tap;
        const char* switches; // sound, music, shake, vibration
        const char* soundImage;
        const char* vibrationImage;
    };
    // The rows build on each other: each starts from the state the one before left, so their order
    // matters. The fourth turns sound back on while vibration is off, which shows that the sound
    // switch leaves vibration alone.
    const Step steps[] = {
        {nullptr, "on on on on", "on_SettingPanel", "on_SettingPanel"},
        {kSound, "off off off on", "off_SettingPanel", "on_SettingPanel"},
        {kVibration, "off off off off", "off_SettingPanel", "off_SettingPanel"},
        {kSound, "on on on off", "on_SettingPanel", "off_SettingPanel"},
        {kVibration, "on on on on", "on_SettingPanel", "on_SettingPanel"},
    };
    for (const Step& step : steps) {
        if (step.tap) {
            ASSERT_TRUE(Tap(settings, step.tap)) << step.tap;
        }
        const std::string after = step.tap ? step.tap : "opening";
        EXPECT_EQ(Switches(), step.switches) << after;
        EXPECT_EQ(ShownSprite(settings->m_EffectMusicButtonImage.get()), step.soundImage) << after;
        // Go by the pairing here and not by the field's name: this image belongs to the vibration
        // switch, and m_EffectMusicButtonImage to the sound switch.
        EXPECT_EQ(ShownSprite(settings->m_BGMusicButtonImage.get()), step.vibrationImage) << after;
    }
    // The fallback of -1 is neither stored value, so a key that was never written fails the check.
    EXPECT_EQ(engine::Preferences::GetInt(SoundControl::kShakeKey, -1), 1) << "stored as 1 or 0";

    ASSERT_TRUE(Tap(settings, "Card/CloseButton"));
    m_App.RunFor(0.15);
    EXPECT_NE(Find(UIID::SettingPanel), nullptr) << "the close animation plays first";
    m_App.RunFor(0.3);
    EXPECT_EQ(Find(UIID::SettingPanel), nullptr);
}

TEST_F(SettingPanelTest, SwitchesTurnedOffStayOffThroughLevelsAndARestart) {
    SettingPanel* settings = OpenFromHome();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(Tap(settings, kSound));
    ASSERT_TRUE(Tap(settings, kVibration));
    ASSERT_TRUE(Tap(settings, "Card/CloseButton"));
    m_App.RunFor(0.5);
    // Sent directly, so the set-up runs without a level having to be played; music is the setting
    // it might bring back.
    EventSystem::S().Send(EventID::InitMap); // the next level's set-up
    m_App.RunFrames(2);
    EXPECT_EQ(Switches(), "off off off off") << "a level set-up brings no music back";
    m_App.Quit();
    EXPECT_EQ(StoredSwitches(), "off off off off");

    // The next launch, played by the game's binary: the player closes the offer it opens and
    // opens the settings again.
    const engine::Texture2D screen = Screenshot(6.5, std::string(kCloseOffer) + "5.0 down 96 1184\n5.1 up\n");
    ASSERT_GT(screen.width(), 0);
    // The same check as before the launch, now on the file as the binary left it.
    EXPECT_EQ(StoredSwitches(), "off off off off")
        << "the start of play and its level leave them as the player set them";
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    auto green = [](engine::Color32 c) { return c.g > 150 && c.r < 120 && c.b < 160; };
    // Grey means a middling red with the other channels close by: (180, 182, 185) passes, while a
    // near-white (240, 240, 240) is too bright.
    auto grey = [](engine::Color32 c) {
        return c.r > 140 && c.r < 215 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12;
    };
    // The switches (442..618 across; 567..663 and 727..823 down) show their grey off tracks.
    for (float top : {567.f, 727.f}) {
        // Each switch covers 176 by 96, or 16,896 pixels, so under a fifth must be grey. The zero
        // count of green beside it rules out a switch drawn as on.
        EXPECT_GT(PixelsIn(screen, 442, top, 618, top + 96, grey), 3000) << top;
        EXPECT_EQ(PixelsIn(screen, 442, top, 618, top + 96, green), 0) << top;
    }
    // Shows that the settings card itself is open, so the grey found above belongs to its
    // switches.
    EXPECT_GT(
        PixelsIn(screen, 90, 400, 630, 840, [](engine::Color32 c) { return c.r > 240 && c.g > 230 && c.b > 210; }),
        20000)
        << "the warm white card";
}

} // namespace
} // namespace QX
