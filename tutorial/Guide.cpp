#include "tutorial/Guide.h"

#include <string>

#include "framework/Log.h"
#include "tutorial/AbstractGuideCommand.h"
#include "tutorial/GuideFactories.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideTableText.h"

namespace QX {

namespace {

using TriggerList = std::optional<std::vector<std::shared_ptr<ITrigger>>>;

TriggerList NonEmpty(std::vector<std::shared_ptr<ITrigger>> list) {
    if (list.empty()) return std::nullopt;
    return list;
}

} // namespace

// ---- GuideTriggerHandler ----

GuideTriggerHandler::~GuideTriggerHandler() = default;

std::vector<std::shared_ptr<ITrigger>> GuideTriggerHandler::LoadTrigger(const std::string& context,
                                                                        const std::string& common) {
    return GuideConfigParamProcess::LoadList(context, common, GuideTriggerFactory::S(), kTriggerListMessages);
}

bool GuideTriggerHandler::StartTrack() {
    std::shared_ptr<void> alive = KeepAlive();
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (!m_Trigger) m_Trigger = GetTriggerArray();
        if (!m_Trigger) return false;
        m_IsTracking = true;
        for (std::size_t i = 0; m_IsTracking && i < m_Trigger->size(); ++i)
            (*m_Trigger)[i]->Start([this](bool result, ITrigger* trigger) { OnTriggerEvent(result, trigger); });
    }
    // A report while starting may have ended the handler already; it must not start again.
    if (m_IsTracking) CheckAllTriggers();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!m_IsTracking) return;
    m_IsTracking = false;
    for (std::size_t i = 0; m_Trigger && i < m_Trigger->size(); ++i) (*m_Trigger)[i]->Stop();
}

void GuideTriggerHandler::OnTriggerEvent(bool, ITrigger*) {
    std::shared_ptr<void> alive = KeepAlive();
    CheckAllTriggers();
}

void GuideTriggerHandler::CheckAllTriggers() {
    if (!m_Trigger || m_Trigger->empty()) return;
    for (std::size_t i = 0; i < m_Trigger->size(); ++i) {
        if (!(*m_Trigger)[i]->isReady()) {
            OnAllTriggerEvent(false);
            return;
        }
    }
    OnAllTriggerEvent(true);
}

// ---- Guide ----

TriggerList Guide::GetTriggerArray() {
    RecordPtr<TDGuide> row = TDGuideTable::GetData(m_GuideId);
    if (!row) return std::nullopt;
    return NonEmpty(LoadTrigger(row->trigger(), row->commonParam()));
}

bool Guide::CheckNeedJump() {
    RecordPtr<TDGuide> row = TDGuideTable::GetData(m_GuideId);
    if (!row) return true;
    if (row->jumpTrigger().empty()) return false;
    // Built fresh and never started: only triggers ready by themselves count.
    std::vector<std::shared_ptr<ITrigger>> jump = LoadTrigger(row->jumpTrigger(), row->commonParam());
    if (jump.empty()) return false;
    for (const auto& trigger : jump)
        if (!trigger->isReady()) return false;
    return true;
}

void Guide::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive) ActiveSelf();
}

bool Guide::ActiveSelf() {
    if (m_IsActive) return true;
    m_IsActive = true;
    if (!m_GuideSteps) {
        m_LastFinishStepID = GuideMgr::GetGuideLastStep(m_GuideId);
        std::vector<std::shared_ptr<GuideStep>> steps;
        for (const RecordPtr<TDGuideStep>& row : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
            if (row->id() <= m_LastFinishStepID) continue;
            auto step = std::make_shared<GuideStep>(row->id());
            step->set_guide(shared_from_this());
            steps.push_back(std::move(step));
        }
        if (steps.empty()) {
            // Every step is done already (the run that reached the last one stopped before
            // the guide was saved as finished): finish it now, or it would wait for good.
            RecordPtr<TDGuideStep> last = TDGuideStepTable::GetGuideLastStep(m_GuideId);
            if (last && last->id() <= m_LastFinishStepID) Finish();
            return false;
        }
        m_GuideSteps = std::move(steps);
    }
    Log::i("#Guide Start:" + std::to_string(m_GuideId));
    TrackNextStep();
    return true;
}

void Guide::TrackNextStep() {
    std::shared_ptr<Guide> alive = shared_from_this();
    for (std::size_t i = 0; m_GuideSteps && i < m_GuideSteps->size(); ++i) {
        std::shared_ptr<GuideStep> step = (*m_GuideSteps)[i];
        if (step->stepID() > m_LastFinishStepID) {
            step->StartTrack();
        } else {
            step->Finish();
        }
    }
}

void Guide::OnStepFinish(GuideStep& step, bool forceFinishAllSteps) {
    std::shared_ptr<Guide> alive = shared_from_this();
    if (step.stepID() > m_LastFinishStepID) {
        m_LastFinishStepID = step.stepID();
        if (GuideMgr* mgr = GuideMgr::S()) mgr->FinishStep(m_GuideId, step.stepID());
    }
    RecordPtr<TDGuideStep> last = TDGuideStepTable::GetGuideLastStep(m_GuideId);
    if (last && last->id() != m_LastFinishStepID && !forceFinishAllSteps) {
        TrackNextStep();
        return;
    }
    Finish();
}

void Guide::Finish() {
    ClearSelf();
    if (GuideMgr* mgr = GuideMgr::S()) mgr->FinishGuide(*this);
    Log::i("#Guide Finish:" + std::to_string(m_GuideId));
}

void Guide::ClearSelf() {
    StopTrack();
    if (!m_IsActive) return;
    m_IsActive = false;
    std::optional<std::vector<std::shared_ptr<GuideStep>>> steps = std::move(m_GuideSteps);
    m_GuideSteps.reset();
    if (!steps) return;
    for (const std::shared_ptr<GuideStep>& step : *steps) step->Finish();
}

// ---- GuideStep ----

TriggerList GuideStep::GetTriggerArray() {
    RecordPtr<TDGuideStep> row = TDGuideStepTable::GetData(m_GuideStepID);
    if (!row) return std::nullopt;
    return NonEmpty(LoadTrigger(row->trigger(), row->commonParam()));
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (ready && !m_IsActive) {
        RecordPtr<TDGuideStep> row = TDGuideStepTable::GetData(m_GuideStepID);
        std::shared_ptr<Guide> guide = m_Guide.lock();
        if (row && row->requireStepId() > 0 && guide && guide->lastFinishStepID() < row->requireStepId()) return;
        ActiveSelf();
        return;
    }
    if (!ready && m_IsActive) {
        m_IsActive = false;
        for (std::size_t i = 0; m_Commands && i < m_Commands->size(); ++i) (*m_Commands)[i]->Finish(true);
    }
}

bool GuideStep::ActiveSelf() {
    if (m_IsActive) return true;
    if (!m_Commands) {
        RecordPtr<TDGuideStep> row = TDGuideStepTable::GetData(m_GuideStepID);
        if (!row) return false;
        auto commands = GuideConfigParamProcess::LoadList(row->command(), row->commonParam(), GuideCommandFactory::S(),
                                                          kCommandListMessages);
        if (commands.empty()) return false;
        m_Commands = std::move(commands);
    }
    Log::i("#GuideStep Start:" + std::to_string(m_GuideStepID));
    m_IsActive = true;
    std::shared_ptr<GuideStep> self = shared_from_this();
    // A command that ends the step at its start finishes the step: the commands after it
    // are not started on a step that has ended.
    for (std::size_t i = 0; m_IsActive && i < m_Commands->size(); ++i) {
        std::shared_ptr<AbstractGuideCommand> command = (*m_Commands)[i];
        command->set_guideStep(self);
        command->Start();
    }
    return true;
}

void GuideStep::OnCommandFinish() {
    std::shared_ptr<GuideStep> self = shared_from_this();
    if (std::shared_ptr<Guide> owner = m_Guide.lock()) owner->OnStepFinish(*this, false);
}

void GuideStep::Finish() {
    StopTrack();
    if (!m_IsActive) return;
    m_IsActive = false;
    for (std::size_t i = 0; m_Commands && i < m_Commands->size(); ++i) (*m_Commands)[i]->Finish(false);
    Log::i("#GuideStep Finish:" + std::to_string(m_GuideStepID));
}

} // namespace QX
