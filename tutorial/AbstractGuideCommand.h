#pragma once
// What an active tutorial step does on the screen. A step starts its commands when it
// becomes active and finishes them when it ends (forceClean false) or is interrupted because
// a trigger is no longer ready (forceClean true); the same objects start again when it comes
// back. Any command may end its step.
#include <memory>

#include "framework/ObjectArray.h"

namespace QX {

class GuideStep;

class AbstractGuideCommand : public std::enable_shared_from_this<AbstractGuideCommand> {
public:
    virtual ~AbstractGuideCommand() = default;

    virtual void SetParam(const ObjectArray& pv) { (void)pv; }

    // OnStart once per activation.
    void Start();
    // OnFinish once per activation.
    void Finish(bool forceClean);

    bool isRunning() const { return m_IsRunning; }
    std::shared_ptr<GuideStep> guideStep() const { return m_GuideStep.lock(); }
    void set_guideStep(const std::shared_ptr<GuideStep>& step) { m_GuideStep = step; }

protected:
    virtual void OnStart() {}
    virtual void OnFinish(bool forceClean) { (void)forceClean; }

    // Ends the owning step; the guide advances at once and finishes this command with it.
    void FinishStep();

private:
    std::weak_ptr<GuideStep> m_GuideStep;
    bool m_IsRunning = false;
};

} // namespace QX
