#pragma once
// The pooled record of one started skill, with an id unique across all skill systems.
#include <memory>

#include "framework/extras/ISkill.h"
#include "framework/ObjectPool.h"

namespace QX {

enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

class SkillInfo : public ICacheAble, public ICacheType, public std::enable_shared_from_this<SkillInfo> {
public:
    // A record from the pool with the next id (1 after start or ResetSkillID); null when the
    // pool may create no more.
    static std::shared_ptr<SkillInfo> Allocate();
    static void ResetSkillID() { s_NextSkillID = 0; }

    int skillID() const { return m_SkillID; }
    const std::shared_ptr<ISkill>& skill() const { return m_Skill; }
    void setSkill(std::shared_ptr<ISkill> skill) { m_Skill = std::move(skill); }
    SkillState skillState() const { return m_SkillState; }
    void setSkillState(SkillState state) { m_SkillState = state; }

    // The skill reference is left to the system, which clears it at removal.
    void OnCacheReset() override;
    void Recycle2Cache() override;

private:
    static inline int s_NextSkillID = 0;

    int m_SkillID = -1;
    SkillState m_SkillState = SkillState::kUnInit;
    std::shared_ptr<ISkill> m_Skill;
};

} // namespace QX
