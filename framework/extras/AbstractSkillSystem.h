#pragma once
// Runs skills: asks its filters whether a skill may start, gives each started skill a pooled
// record, advances the running ones by the owner's time step and removes them on request.
// A removed skill is told at once; its record leaves the list at the next update.
// Single-threaded.
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/extras/ISkill.h"
#include "framework/extras/SkillInfo.h"

namespace QX {

class AbstractSkillSystem {
public:
    AbstractSkillSystem() = default;
    AbstractSkillSystem(const AbstractSkillSystem&) = delete;
    AbstractSkillSystem& operator=(const AbstractSkillSystem&) = delete;
    // Removes the skills still running and returns their records.
    virtual ~AbstractSkillSystem();

    bool isPause() const { return m_IsPause; }
    // While paused, updates neither advance skills nor clear removed records.
    void setIsPause(bool pause) { m_IsPause = pause; }

    // Filters are asked newest first; a filter registered twice counts once.
    void RegisterSkillFilter(ISkillReleaseFilter* filter);
    void UnRegisterSkillFilter(ISkillReleaseFilter* filter);

    // False for a null skill, a skill already in a system or a veto.
    bool ReleaseSkill(const std::shared_ptr<ISkill>& skill, ISkillReleaser* releaser);
    void RemoveSkill(ISkill* skill);
    void RemoveAllSkill();
    void RemoveSkillByReleaser(ISkillReleaser* releaser);

    void Update(float time);

private:
    static void RemoveSkillInfo(const std::shared_ptr<SkillInfo>& info);

    std::vector<ISkillReleaseFilter*> m_SkillFilterList;
    std::unordered_set<ISkillReleaseFilter*> m_skillFilterMap;
    std::vector<std::shared_ptr<SkillInfo>> m_SkillInfoList;
    bool m_IsPause = false;
};

} // namespace QX
