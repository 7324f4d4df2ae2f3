#pragma once
// The interfaces of the skill framework: timed effects that an owner (the releaser) starts
// in a skill system, which advances them by its owner's time step.
#include <memory>

namespace QX {

class AbstractSkillSystem;
class ISkillReleaser;
class SkillInfo;

class ISkill {
public:
    virtual ~ISkill() = default;
    // The record of the skill while it is in a system, else null.
    virtual const std::shared_ptr<SkillInfo>& skillInfo() const = 0;
    virtual void setSkillInfo(std::shared_ptr<SkillInfo> info) = 0;
    virtual AbstractSkillSystem* skillSystem() const = 0;
    virtual ISkillReleaser* skillReleaser() const = 0;
    virtual void DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

// The owner of skills, told when each starts and when it is removed. A releaser that goes
// away first removes its skills (AbstractSkillSystem::RemoveSkillByReleaser).
class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;
    virtual void OnSkillRelease(ISkill* skill) = 0;
    virtual void OnSkillRemove(ISkill* skill) = 0;
};

class ISkillReleaseFilter {
public:
    virtual ~ISkillReleaseFilter() = default;
    // False vetoes the start.
    virtual bool CheckSkillReleaseAble(ISkill* skill, ISkillReleaser* releaser) = 0;
};

} // namespace QX
