#pragma once
// The frame rate, measured over a stretch of time and shown in the top left corner.
#include <string>

#include "engine/core/Component.h"

class ShowFPS : public engine::MonoBehaviour {
public:
    float fps() const { return m_FPS; }
    // The label's text.
    std::string Text() const;

    float fpsMeasuringDelta = 2;
    int TargetFrame = 60;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;
};
