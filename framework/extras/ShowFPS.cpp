/*
 * Counts frames and sums their delta times until the sum passes fpsMeasuringDelta, then stores the
 * average rate, which OnGUI draws. The reading stays 0 until the first stretch ends.
 */
#include "framework/extras/ShowFPS.h"

#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/Format.h"

ENGINE_CLASS(ShowFPS, engine::MonoBehaviour) {
    c.Field("fpsMeasuringDelta", &ShowFPS::fpsMeasuringDelta);
    c.Field("TargetFrame", &ShowFPS::TargetFrame);
}

std::string ShowFPS::Text() const { return "FPS: " + QX::NumberText(m_FPS); }

void ShowFPS::Start() {
    timePassed = 0;
    engine::Time::set_targetFrameRate(TargetFrame);
}

void ShowFPS::Update() {
    ++m_FrameCount;
    timePassed += engine::Time::deltaTime();
    if (timePassed > fpsMeasuringDelta) {
        // Divides by the time really elapsed, not the nominal stretch: 121 frames in 2.02 s give
        // about 59.9.
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        timePassed = 0;
        m_FrameCount = 0;
    }
}

void ShowFPS::OnGUI() {
    // Colour and font size are shared GUI state, so both are put back after drawing.
    const engine::Color previousColor = engine::GUI::color();
    const int previousSize = engine::GUI::fontSize();
    engine::GUI::set_color(engine::Color(1, 0.5f, 0, 1));
    engine::GUI::set_fontSize(32);
    engine::GUI::Label(engine::Rect(0, 0, 200, 200), Text());
    engine::GUI::set_color(previousColor);
    engine::GUI::set_fontSize(previousSize);
}
