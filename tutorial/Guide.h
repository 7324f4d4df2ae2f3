#pragma once
// A guide in progress and its steps. Both watch a list of triggers and react when all of
// them are ready at once: a guide then becomes active and watches all of its unfinished
// steps; a step whose required step is done becomes active and starts its commands. The
// first command that ends a step advances the guide; the guide's last step finishes it.
#include <memory>
#include <optional>
#include <vector>

#include "tables/TDStartTables.h"
#include "tutorial/GuideTriggers.h"

namespace QX {

class AbstractGuideCommand;
class GuideStep;

class GuideTriggerHandler {
public:
    virtual ~GuideTriggerHandler();

    // Begins watching; false when the handler cannot be tracked.
    bool StartTrack();
    void StopTrack();
    // Triggers from a trigger-list text and a common-parameter text; empty when none was made.
    static std::vector<std::shared_ptr<ITrigger>> LoadTrigger(const std::string& context, const std::string& common);

    bool isTracking() const { return m_IsTracking; }

protected:
    virtual bool CheckNeedJump() { return false; }
    virtual void OnAllTriggerEvent(bool ready) { (void)ready; }
    // None when there is nothing to watch.
    virtual std::optional<std::vector<std::shared_ptr<ITrigger>>> GetTriggerArray() { return std::nullopt; }

    void OnTriggerEvent(bool result, ITrigger* trigger);
    // A share of the handler's own ownership, held while its own triggers and commands may
    // drop the last other owner.
    virtual std::shared_ptr<void> KeepAlive() = 0;

private:
    void CheckAllTriggers();

    std::optional<std::vector<std::shared_ptr<ITrigger>>> m_Trigger;
    bool m_IsTracking = false;
};

class Guide : public GuideTriggerHandler, public std::enable_shared_from_this<Guide> {
public:
    explicit Guide(int guideID) : m_GuideId(guideID) {}

    int guideID() const { return m_GuideId; }
    bool isActive() const { return m_IsActive; }
    int lastFinishStepID() const { return m_LastFinishStepID; }
    const std::vector<std::shared_ptr<GuideStep>>* steps() const { return m_GuideSteps ? &*m_GuideSteps : nullptr; }

    bool ActiveSelf();
    void OnStepFinish(GuideStep& step, bool forceFinishAllSteps);
    bool IsStepFinish(int stepID) const { return m_LastFinishStepID >= stepID; }

protected:
    bool CheckNeedJump() override;
    void OnAllTriggerEvent(bool ready) override;
    std::optional<std::vector<std::shared_ptr<ITrigger>>> GetTriggerArray() override;
    std::shared_ptr<void> KeepAlive() override { return shared_from_this(); }

private:
    void TrackNextStep();
    void ClearSelf();
    void Finish();

    int m_GuideId;
    std::optional<std::vector<std::shared_ptr<GuideStep>>> m_GuideSteps;
    bool m_IsActive = false;
    int m_LastFinishStepID = 0;
};

class GuideStep : public GuideTriggerHandler, public std::enable_shared_from_this<GuideStep> {
public:
    explicit GuideStep(int stepID) : m_GuideStepID(stepID) {}

    int stepID() const { return m_GuideStepID; }
    bool isActive() const { return m_IsActive; }
    std::shared_ptr<Guide> guide() const { return m_Guide.lock(); }
    void set_guide(const std::shared_ptr<Guide>& guide) { m_Guide = guide; }

    // Called by a command that ends the step.
    void OnCommandFinish();
    void Finish();

protected:
    void OnAllTriggerEvent(bool ready) override;
    std::optional<std::vector<std::shared_ptr<ITrigger>>> GetTriggerArray() override;
    std::shared_ptr<void> KeepAlive() override { return shared_from_this(); }

private:
    bool ActiveSelf();

    int m_GuideStepID;
    std::weak_ptr<Guide> m_Guide;
    std::optional<std::vector<std::shared_ptr<AbstractGuideCommand>>> m_Commands;
    bool m_IsActive = false;
};

} // namespace QX
