#pragma once
// The whole game booted headless up to its home screen, with the phone stand-in answering
// every ad at once (a rewarded ad earns its reward and closes by itself), and a player's
// finger: screens are opened by UI id with their arguments and used by tapping their parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "framework/AudioMgr.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/PlayerInfo.h"
#include "host/Phone.h"
#include "host/PhoneSettings.h"
#include "platform/UIQv.h"
#include "screens/WeaponPanel.h"
#include "tests/support/StartUpFixture.h"
#include "tests/support/PlayerRecordFixture.h"
#include "ui/AbstractPanel.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

namespace QX::test {

// Every ad loads at once, opens at once, shows its close button after `watch` seconds and
// closes itself after `close`; a rewarded ad pays before it closes.
inline std::string QuickAds(double watch = 0.2, double close = 0.5) {
    return R"({"ads": {"default": {"loadDelay": 0.05, "openDelay": 0.05, "watchSeconds": )" + std::to_string(watch) +
           R"(, "closeAfter": )" + std::to_string(close) + R"(, "reward": "beforeClose"}}})";
}

// How often the recorder has heard the event.
inline int Count(const SentEvents& events, EventID id) {
    return static_cast<int>(std::count(events.sent.begin(), events.sent.end(), id));
}

// The orange of the primary buttons in a screenshot.
inline bool PrimaryOrange(engine::Color32 c) { return c.r > 220 && c.g > 80 && c.g < 150 && c.b < 70; }

class ScreenTest : public StartUpTest {
protected:
    explicit ScreenTest(const std::string& phoneSettings = QuickAds()) {
        std::ofstream(m_App.dataDir() / host::PhoneSettings::kFileName) << phoneSettings;
        m_Phone = std::make_unique<host::Phone>(m_App.engine());
    }

    // Boots and waits for the home screen and the ads' first loads.
    void BootToHome() {
        m_App.BootFirstScene();
        ASSERT_TRUE(RunUntil([] { return Find(UIID::HomePanel) != nullptr; }, 1200)) << "the home screen opens";
        m_App.RunFor(1);
    }

    static AbstractPanel* Find(UIID id) { return UIMgr::Existing() ? UIMgr::Existing()->FindPanel(id) : nullptr; }
    template <class T>
    static T* FindAs(UIID id) {
        return dynamic_cast<T*>(Find(id));
    }
    // The weapon shop opened as a player opens it: by the home screen's button.
    WeaponPanel* OpenWeaponShop() {
        EXPECT_TRUE(Tap(Find(UIID::HomePanel), "BeforTouch/WeaponButton"));
        m_App.RunFor(0.3);
        return FindAs<WeaponPanel>(UIID::WeaponPanel);
    }
    // Opens a screen as its opener does and runs the frames of its opening.
    template <class T>
    T* Open(UIID id, const ObjectArray& args = {}) {
        UIMgr::S()->OpenPanel(id, args);
        m_App.RunFrames(2);
        return FindAs<T>(id);
    }

    // The screen point at a fraction of the part's rectangle (0.5, 0.5: its centre).
    static std::optional<engine::Vector2> PointOf(const AbstractPanel* screen, const std::string& path, float fx = 0.5f,
                                                  float fy = 0.5f) {
        return PointOf(!screen        ? nullptr
                       : path.empty() ? &screen->transform()
                                      : screen->transform().Find(path),
                       fx, fy);
    }
    static std::optional<engine::Vector2> PointOf(engine::Transform* part, float fx = 0.5f, float fy = 0.5f) {
        auto* rect = part ? part->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = rect->GetWorldCorners();
        const engine::Vector3 span = corners[2] - corners[0];
        const engine::Vector3 at = corners[0] + engine::Vector3{span.x * fx, span.y * fy, span.z * 0.5f};
        const engine::CameraView view = UIMgr::Existing()->uiRoot()->uiCamera()->View();
        return engine::RectTransformUtility::WorldToScreenPoint(&view, at);
    }

    // A finger tap at the centre of the part (a path below the screen's root), then a few
    // frames for the UI to answer. False when the part is not there or not shown.
    bool Tap(const AbstractPanel* screen, const std::string& path) {
        return Tap(screen ? screen->transform().Find(path) : nullptr);
    }
    // The same for a part found otherwise (a list cell, one of many clones of one name).
    // A press of a live button or toggle while sounds are on must be heard: it plays the click
    // or the sound its screen names. What it played is kept in m_Heard.
    bool Tap(engine::Transform* part) { return TapPart(part, true); }
    // A press that its screen answers without a sound: one the screen ignores (a repeat while
    // it slides away, a gift not ready yet) or an action that has no sound of its own (buying
    // in a shop, the mode toggle).
    bool TapQuietly(const AbstractPanel* screen, const std::string& path) {
        return TapPart(screen ? screen->transform().Find(path) : nullptr, false);
    }
    bool TapQuietly(engine::Transform* part) { return TapPart(part, false); }
    // Whether the last tap played the named clip.
    bool Heard(const std::string& clip) const {
        return std::find(m_Heard.begin(), m_Heard.end(), clip) != m_Heard.end();
    }
    bool TapPart(engine::Transform* part, bool heard) {
        if (!part || !part->gameObject().activeInHierarchy()) return false;
        const auto point = PointOf(part);
        if (!point) return false;
        const auto* control = part->gameObject().GetComponent<engine::Selectable>();
        const bool live = control && control->IsInteractable();
        const std::string name = part->gameObject().name(); // the press may destroy its screen
        auto soundsOn = [] { return AudioMgr::S() && AudioMgr::S()->isSoundEnable(); };
        const bool soundsWereOn = soundsOn();
        engine::SilentOutput& speaker = Speaker();
        speaker.TakeStarted();
        m_App.Tap(*point);
        m_App.RunFrames(3);
        m_Heard = speaker.TakeStarted();
        // A press that turns the sounds off is silenced with them; one that turns them on
        // came while they were off.
        if (heard && live && soundsWereOn && soundsOn()) {
            EXPECT_FALSE(m_Heard.empty()) << "a press of " << name << " plays no sound";
        }
        return true;
    }
    // The headless game's silent output, noting the clips it starts.
    static engine::SilentOutput& Speaker() {
        auto& speaker = dynamic_cast<engine::SilentOutput&>(engine::AudioOutput::Current());
        speaker.RecordStarts(true);
        return speaker;
    }
    // The finger held on the road (below the menu, above the hint) for some seconds.
    void HoldOnRoad(double seconds) {
        const auto point = PointOf(Find(UIID::HomePanel), "", 0.5f, 0.42f);
        ASSERT_TRUE(point);
        m_App.Press(*point);
        m_App.RunFor(seconds);
    }
    void Lift() {
        m_App.Release(*PointOf(Find(UIID::HomePanel), "", 0.5f, 0.42f));
        m_App.RunFrames(2);
    }

    static PlayerInfo& Player() { return *PlayerInfoMgr::data(); }
    static void SetGold(int gold) { Player().AddGoldCount(gold - Player().GetGoldCount()); }
    static std::string ShownSprite(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : "(none)";
    }

    // A run of the binary on this data folder after the fixture's boot is a later launch, which
    // opens the offer over the home screen as play starts: a script that plays the home screen
    // begins by closing it.
    static constexpr const char* kCloseOffer = "3.6 down 610 960\n3.7 up\n";

    // The game's binary, played headless for some seconds on this data folder, saves its last
    // frame; the picture is read back (empty when there is none). A seed makes the random
    // choices of the run repeat.
    engine::Texture2D Screenshot(double seconds, const std::string& inputScript = {},
                                 std::optional<unsigned> seed = std::nullopt) {
        const std::filesystem::path picture = m_App.dataDir() / "screen.png";
        std::vector<std::string> arguments = {"--screenshot", picture.string()};
        if (seed) arguments.insert(arguments.end(), {"--seed", std::to_string(*seed)});
        if (!inputScript.empty()) {
            const std::filesystem::path script = m_App.dataDir() / "input.txt";
            std::ofstream(script) << inputScript;
            arguments.insert(arguments.end(), {"--input", script.string()});
        }
        EXPECT_EQ(m_App.Relaunch(static_cast<int>(seconds * 60), {}, arguments), 0);
        engine::Texture2D image(2, 2);
        std::ifstream in(picture, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        image.LoadImage(bytes);
        return image;
    }
    // Pixels of a region that match, the region given on the 720 x 1280 reference canvas
    // from its top left corner.
    template <class Match>
    static int PixelsIn(const engine::Texture2D& image, float left, float top, float right, float bottom, Match match) {
        const float sx = image.width() / 720.f, sy = image.height() / 1280.f;
        int found = 0;
        for (int y = static_cast<int>(top * sy); y < static_cast<int>(bottom * sy); ++y)
            for (int x = static_cast<int>(left * sx); x < static_cast<int>(right * sx); ++x)
                if (match(image.GetPixel32(x, image.height() - 1 - y))) ++found;
        return found;
    }
    static bool GoldText(engine::Color32 c) { return c.r > 200 && c.g > 140 && c.b < 90; }
    // Magenta, which no sprite, text or scene material of the game uses.
    static bool ErrorColour(engine::Color32 c) { return c.r > 240 && c.g < 20 && c.b > 240; }
    // Pure white: an image whose sprite is missing draws its plain colour, and no card, sprite
    // or text of the screens is pure white over a large area.
    static bool MissingSprite(engine::Color32 c) { return c.r == 255 && c.g == 255 && c.b == 255; }

    std::unique_ptr<host::Phone> m_Phone;
    std::vector<std::string> m_Heard;
};

// The game as the desktop editor runs it: every ad goes to the ad simulator, a full-screen fake
// ad drawn by the immediate-mode GUI, whose close button pays a rewarded ad.
class SimulatedAdScreenTest : public ScreenTest {
protected:
    SimulatedAdScreenTest() : ScreenTest(R"({"editor": true})") {}

    // The finger on the simulated ad's close button in the top right corner. False when no
    // simulated ad shows.
    bool CloseSimulatedAd() {
        if (!UIQv::uiQv || !UIQv::uiQv->bShow) return false;
        const engine::Rect& close = UIQv::uiQv->closeRect;
        m_App.Tap(
            {close.x + close.width / 2, static_cast<float>(engine::Screen::height()) - (close.y + close.height / 2)});
        m_App.RunFrames(3);
        return true;
    }

    // Each frame's immediate-mode GUI, as the game's binary has it.
    engine::UISystem m_Gui{m_App.engine()};
};

} // namespace QX::test
