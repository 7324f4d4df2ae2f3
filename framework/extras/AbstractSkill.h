#pragma once
// Base of skills: keeps the run time and the links to its record, system and releaser, and
// offers hooks for the start, each update and the removal.
#include <memory>

#include "framework/extras/ISkill.h"

namespace QX {

class AbstractSkill : public ISkill {
public:
    const std::shared_ptr<SkillInfo>& skillInfo() const override { return m_SkillInfo; }
    void setSkillInfo(std::shared_ptr<SkillInfo> info) override { m_SkillInfo = std::move(info); }
    AbstractSkillSystem* skillSystem() const override { return m_SkillSystem; }
    ISkillReleaser* skillReleaser() const override { return m_SkillReleaser; }
    void DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;

    // Seconds since the start: the sum of the update steps.
    float runTime() const { return m_RunTime; }
    // Asks the system the skill runs in to remove it; nothing outside a system.
    void StopSelf();

protected:
    virtual void OnSkillUpdate(float) {}
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

private:
    float m_RunTime = 0;
    std::shared_ptr<SkillInfo> m_SkillInfo;
    AbstractSkillSystem* m_SkillSystem = nullptr;
    ISkillReleaser* m_SkillReleaser = nullptr;
};

} // namespace QX
