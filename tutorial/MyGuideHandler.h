#pragma once
// A second family of guide handlers, one per row of the "myguide" table by class name. The
// game makes none of them and reads no such row; the classes show nothing.
#include "engine/core/Component.h"

namespace QX {

class MyGuideHandler {
public:
    virtual ~MyGuideHandler() = default;
    virtual void Init() {}
    virtual bool IsReady() { return false; }
    virtual void ShowMyGuide() {}

    int m_GuideId = 0;
};

class MyGuiderHandlerFirstUp : public MyGuideHandler {
public:
    void Init() override {}
    bool IsReady() override { return false; }
    void ShowMyGuide() override {}
};

} // namespace QX

// The scene side of the handlers; nothing places it.
class MyGuideHandlerTruck : public engine::MonoBehaviour {};
