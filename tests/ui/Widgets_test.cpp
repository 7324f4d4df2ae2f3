/*
 * Drives the widgets of the test panel through taps and simulated time, and reads the result from
 * the components they control. The fixture opens the panel before each test, and widgets are then
 * fetched by their path in it. Sounds are checked by counting playing audio sources over a span of
 * frames, and time labels by running the clock slightly past whole seconds.
 */
#include "ui/Widgets.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/WidgetsFixture.h"

namespace QX::testpanels {
namespace {

// A source may have no clip, so that is checked before its name is read. Sources playing other
// clips are not counted.
int SoundsPlaying(const std::string& clip) {
    int playing = 0;
    for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>())
        if (source->isPlaying() && source->clip() && source->clip()->name() == clip) ++playing;
    return playing;
}

class SoundButtonTest : public WidgetsTest {
protected:
    // The most plays of the clip at once over the next frames (clips load asynchronously).
    int PlayingSoon(const std::string& clip) {
        // The peak is kept because a clip may start some frames in and end before the last one. An
        // expected 0 thus means silence in all 20 frames.
        int most = 0;
        for (int frame = 0; frame < 20; ++frame) {
            m_App.RunFrames(1);
            most = std::max(most, SoundsPlaying(clip));
        }
        return most;
    }
};

TEST_F(SoundButtonTest, ASoundButtonPlaysItsSoundOrTheDefaultAndTheSwitchSilencesAll) {
    int clicks = 0;
    Widget<SoundButton>("Sound")->onClick.AddListener([&] { ++clicks; });
    TapOn(*m_Panel, "Sound");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PlayingSoon("buttonSound"), 1);

    // No sound of its own and no default: nothing plays; with a default, that one does.
    m_App.RunFor(1);
    TapOn(*m_Panel, "Quiet");
    EXPECT_EQ(PlayingSoon("buttonSound"), 0);
    // Set on the class, not on one button, so this and the sound switch would carry over into
    // later tests; the end of the test puts both back.
    SoundButton::set_defaultClickSound("buttonSound");
    TapOn(*m_Panel, "Quiet");
    EXPECT_EQ(PlayingSoon("buttonSound"), 1);

    SoundButton::set_enableSoundButton(false);
    // Lets the previous sound run out, so that it is not counted as a new one.
    m_App.RunFor(1);
    TapOn(*m_Panel, "Sound");
    TapOn(*m_Panel, "Quiet");
    EXPECT_EQ(PlayingSoon("buttonSound"), 0);
    // The switch silences the sound but the click still reaches its listener.
    EXPECT_EQ(clicks, 2);
    SoundButton::set_enableSoundButton(true);
    SoundButton::set_defaultClickSound("");
}

TEST_F(WidgetsTest, AToggleShowsOneOfItsTwoObjects) {
    EXPECT_TRUE(Part(*m_Panel, "Switch/On").activeSelf());
    EXPECT_FALSE(Part(*m_Panel, "Switch/Off").activeSelf());
    TapOn(*m_Panel, "Switch");
    EXPECT_FALSE(Part(*m_Panel, "Switch/On").activeSelf());
    EXPECT_TRUE(Part(*m_Panel, "Switch/Off").activeSelf());
}

TEST_F(WidgetsTest, AProgressBarFillsItsImagesOneAfterAnother) {
    auto* bar = Widget<MultiStepProgressBar>("Bar");
    // Shares from the widths: 100, 100 and 200 of 400.
    EXPECT_EQ(bar->precents(), (std::vector<float>{0.25f, 0.25f, 0.5f}));
    struct Case {
        float progress, a, b, c;
    };
    // Progress is spent on the shares in order. At 0.75 the first two images use up 0.25 each and
    // the remaining 0.25 half fills the third, whose share is 0.5. At 0.1 the first shows 0.1 /
    // 0.25 = 0.4. The value 1.4 fills all three and reads back as 1.
    for (const Case& k : {Case{0.5f, 1, 1, 0}, Case{0.75f, 1, 1, 0.5f}, Case{0.1f, 0.4f, 0, 0}, Case{1.4f, 1, 1, 1}}) {
        bar->set_progress(k.progress);
        EXPECT_FLOAT_EQ(Widget<engine::Image>("Bar/A")->fillAmount(), k.a) << k.progress;
        EXPECT_FLOAT_EQ(Widget<engine::Image>("Bar/B")->fillAmount(), k.b) << k.progress;
        EXPECT_FLOAT_EQ(Widget<engine::Image>("Bar/C")->fillAmount(), k.c) << k.progress;
    }
    EXPECT_FLOAT_EQ(bar->progress(), 1);
}

TEST_F(WidgetsTest, ATimeLabelCountsDownToZeroAndReportsOnceBelowIt) {
    auto* label = Widget<TimeLabel>("Clock");
    auto* text = Widget<engine::Text>("Clock");
    int reached = 0;
    label->OnTimeReach = [&] { ++reached; };
    label->CustomFormater = [](int seconds) { return std::to_string(seconds); };
    // The first step is taken at once, so a label set to 2 shows 1 without waiting. It shows 0 a
    // second later with no report, and the report comes with the step after that.
    label->SetTime(2);
    EXPECT_EQ(text->text(), "1");
    m_App.RunFor(1.02);
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(reached, 0);
    m_App.RunFor(1.02);
    // Below zero: shown as 0 and reported once.
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(reached, 1);
    m_App.RunFor(2.05);
    EXPECT_EQ(reached, 1);
    // Setting the time it already has must not arm the report again.
    label->SetTime(label->time());
    EXPECT_EQ(reached, 1);
    // A new time arms the report again.
    label->SetTime(1);
    m_App.RunFor(2.05);
    EXPECT_EQ(reached, 2);

    // This mode counts up, again with an immediate first step: 0 shows as 1. It raises no report.
    label->m_TimeMode = TimeMode::Normal;
    label->SetTime(0);
    EXPECT_EQ(text->text(), "1");
    m_App.RunFor(1.02);
    EXPECT_EQ(text->text(), "2");
    EXPECT_EQ(reached, 2);
}

TEST_F(WidgetsTest, ARaycastAreaDrawsNothingButTakesTaps) {
    int clicks = 0;
    // The count can rise only if the tap is raycast to the area, so it stands in for anything
    // visible.
    Widget<engine::Button>("Area")->onClick.AddListener([&] { ++clicks; });
    m_App.RunFrames(1);
    TapOn(*m_Panel, "Area");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Part(*m_Panel, "Area").layer(), 10);
}

} // namespace
} // namespace QX::testpanels
