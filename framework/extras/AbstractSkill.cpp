/*
 * Drives a skill's hooks and keeps its links valid around them, from release through updates to
 * removal.
 */
#include "framework/extras/AbstractSkill.h"

#include "framework/extras/AbstractSkillSystem.h"

namespace QX {

void AbstractSkill::DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) {
    m_RunTime = 0;
    m_SkillSystem = system;
    m_SkillReleaser = releaser;
    // Runs after the links are set, so the hook can already use the system and releaser.
    OnSkillRelease();
    if (releaser != nullptr) releaser->OnSkillRelease(this);
}

void AbstractSkill::DoSkillRemove() {
    OnSkillRemove();
    if (ISkillReleaser* releaser = m_SkillReleaser) {
        // Cleared before the call, so a nested removal does not notify the releaser twice.
        m_SkillReleaser = nullptr;
        releaser->OnSkillRemove(this);
    }
    m_SkillInfo = nullptr;
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    // Added first, so the hook sees a run time that includes this step.
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

void AbstractSkill::StopSelf() {
    if (m_SkillSystem != nullptr) m_SkillSystem->RemoveSkill(this);
}

} // namespace QX
