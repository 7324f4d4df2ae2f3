#pragma once
// The commands a step can run: wait for a press on a button, forward a press through a
// blocked UI, wait a while, block the UI, open a panel, play a sound. The highlight, the
// pointing hand and the method call are in their own files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "tutorial/AbstractGuideCommand.h"

namespace engine {
class Button;
class Transform;
} // namespace engine

namespace QX {

class IUINodeFinder;

// Ends the step on a click of the button at the node.
class ButtonCommand : public AbstractGuideCommand {
public:
    // 0: a node finder.
    void SetParam(const ObjectArray& pv) override;

    std::shared_ptr<IUINodeFinder> m_Finder;
    engine::Ref<engine::Button> m_TargetButton;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnClick();
    void ForgetButton();

    int m_ClickListener = 0;
};

class ButtonActiveSkillCommand : public ButtonCommand {
public:
    // As ButtonCommand; 1 (optional): a key, kept as text.
    void SetParam(const ObjectArray& pv) override;

    std::string m_Key;
};

// Blocks every panel and passes a press and release inside the node on to the node itself;
// a release inside the node ends the step.
class ButtonHackCommand : public AbstractGuideCommand {
public:
    // 0: a node finder.
    void SetParam(const ObjectArray& pv) override;

    std::shared_ptr<IUINodeFinder> m_Finder;
    engine::Ref<engine::Transform> m_TargetButton;
    bool m_HasDown = false;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnUpdate();
    bool IsPointerInside(engine::Transform& node) const;
    void Unsubscribe();

    bool m_IsSubscribed = false;
    // Reused by every hit test.
    static inline std::vector<engine::RaycastResult> m_Result;
};

// Ends the step after a delay of scaled game time.
class DelayCommand : public AbstractGuideCommand {
public:
    // 0: seconds, a decimal number.
    void SetParam(const ObjectArray& pv) override;

    int m_Timer = -1;
    float m_Delay = 0;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnTimeReach();
    void CancelTimer();
};

// Blocks every panel while it runs; never ends the step.
class EventPauseCommand : public AbstractGuideCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

// Opens a panel by UI id and ends the step at once.
class OpenPanelCommand : public AbstractGuideCommand {
public:
    // 0: the full name of a UI id enumeration; 1: one of its members.
    void SetParam(const ObjectArray& pv) override;

    std::string m_TypeName;
    std::string m_EnumName;
    std::int32_t m_UIID = -1;

protected:
    void OnStart() override;
};

// Plays a sound once; its end may end the step.
class PlayAudioCommand : public AbstractGuideCommand {
public:
    // 0: the sound's name; 1 (optional): whether its end ends the step.
    void SetParam(const ObjectArray& pv) override;

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnSoundEnd();
};

} // namespace QX
