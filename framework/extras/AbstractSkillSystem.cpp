/*
 * Starts, updates and removes skills, each tied to a pooled record that lists it here. Removal has
 * two stages: RemoveSkillInfo ends the skill at once and marks its record, and a later Update
 * takes the record off the list and recycles it. This keeps list positions stable while skills
 * remove each other during an update. Filters can refuse a skill before anything is allocated.
 */
#include "framework/extras/AbstractSkillSystem.h"

#include <algorithm>

#include "framework/Log.h"

namespace QX {

AbstractSkillSystem::~AbstractSkillSystem() {
    // Skills get their removal calls while their records are still valid; only then do the records
    // go back to the pool.
    RemoveAllSkill();
    for (const auto& info : m_SkillInfoList) info->Recycle2Cache();
}

void AbstractSkillSystem::RegisterSkillFilter(ISkillReleaseFilter* filter) {
    // The set turns away duplicates, while the list keeps the order of registration.
    if (filter == nullptr || !m_skillFilterMap.insert(filter).second) return;
    m_SkillFilterList.push_back(filter);
}

void AbstractSkillSystem::UnRegisterSkillFilter(ISkillReleaseFilter* filter) {
    if (m_skillFilterMap.erase(filter) == 0) return;
    m_SkillFilterList.erase(std::find(m_SkillFilterList.begin(), m_SkillFilterList.end(), filter));
}

bool AbstractSkillSystem::ReleaseSkill(const std::shared_ptr<ISkill>& skill, ISkillReleaser* releaser) {
    if (!skill) return false;
    // A linked record means the skill is running. Removal clears the link, so the same skill can
    // be released again even while its old record awaits cleanup.
    if (skill->skillInfo()) {
        Log::w("Skill Already Release.");
        return false;
    }
    // The filter registered last is asked first, and the first refusal ends the search.
    for (auto filter = m_SkillFilterList.rbegin(); filter != m_SkillFilterList.rend(); ++filter) {
        if (!(*filter)->CheckSkillReleaseAble(skill.get(), releaser)) return false;
    }
    std::shared_ptr<SkillInfo> info = SkillInfo::Allocate();
    if (!info) {
        Log::e("SkillInfo Pool Exhausted.");
        return false;
    }
    info->setSkill(skill);
    skill->setSkillInfo(info);
    m_SkillInfoList.push_back(info);
    // Called once the record is linked and listed, so a skill that stops itself in its release
    // hook is removed in the normal way.
    skill->DoSkillRelease(this, releaser);
    return true;
}

void AbstractSkillSystem::RemoveSkillInfo(const std::shared_ptr<SkillInfo>& info) {
    if (!info) return;
    info->setSkillState(SkillState::kRemove);
    // Held locally: the record's reference may be the last one.
    if (std::shared_ptr<ISkill> skill = info->skill()) {
        skill->DoSkillRemove();
        skill->setSkillInfo(nullptr);
        info->setSkill(nullptr);
    }
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
    if (skill == nullptr) return;
    // A copy: the removal clears the skill's own link.
    const std::shared_ptr<SkillInfo> info = skill->skillInfo();
    RemoveSkillInfo(info);
}

void AbstractSkillSystem::RemoveAllSkill() {
    // The test comes before the decrement, so an empty list ends at once without the unsigned
    // index wrapping. Two entries are visited as 1, then 0.
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        const std::shared_ptr<SkillInfo> info = m_SkillInfoList[i];
        if (info->skill()) RemoveSkillInfo(info);
    }
}

void AbstractSkillSystem::RemoveSkillByReleaser(ISkillReleaser* releaser) {
    if (releaser == nullptr) return;
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        const std::shared_ptr<SkillInfo> info = m_SkillInfoList[i];
        if (info->skill() && info->skill()->skillReleaser() == releaser) RemoveSkillInfo(info);
    }
}

void AbstractSkillSystem::Update(float time) {
    // A pause also postpones the cleanup of removed records.
    if (m_IsPause) return;
    // By index and with copies: a skill may start or remove skills while it updates; those
    // started land behind and are first updated next time.
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        const std::shared_ptr<SkillInfo> info = m_SkillInfoList[i];
        // A skill removed during this pass is not updated any more. Its record is erased in the
        // same pass if its index is still to come, otherwise in the next.
        if (info->skillState() != SkillState::kRemove && info->skill()) {
            const std::shared_ptr<ISkill> skill = info->skill();
            skill->DoSkillUpdate(time);
        } else {
            RemoveSkillInfo(info);
            // Erasing moves only entries behind i, so those still to be visited keep their places.
            // The local copy keeps the record alive for the recycling below.
            m_SkillInfoList.erase(m_SkillInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            info->Recycle2Cache();
        }
    }
}

} // namespace QX
