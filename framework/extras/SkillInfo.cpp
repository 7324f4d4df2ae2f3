/*
 * Gives each record leaving the pool the next id, and puts id and state back to their unset values
 * on reset.
 */
#include "framework/extras/SkillInfo.h"

namespace QX {

std::shared_ptr<SkillInfo> SkillInfo::Allocate() {
    std::shared_ptr<SkillInfo> info = ObjectPool<SkillInfo>::S().Allocate();
    if (info) info->m_SkillID = ++s_NextSkillID;
    return info;
}

void SkillInfo::OnCacheReset() {
    m_SkillID = -1;
    m_SkillState = SkillState::kUnInit;
}

void SkillInfo::Recycle2Cache() { ObjectPool<SkillInfo>::S().Recycle(shared_from_this()); }

} // namespace QX
