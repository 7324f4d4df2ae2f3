#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/extras/AbstractSkill.h"
#include "framework/extras/AbstractSkillSystem.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using Record = std::vector<std::string>;

// Notes its hooks as "<name>.<hook>" and runs an optional action in its update.
class NamedSkill : public AbstractSkill {
public:
    NamedSkill(std::string name, Record& record) : m_Name(std::move(name)), m_Record(record) {}
    std::function<void()> onUpdate;
    const std::string& name() const { return m_Name; }

protected:
    void OnSkillUpdate(float dt) override {
        // The text is cut, not rounded: 0.25 becomes "0.250000" and then "0.2". The line is
        // written before the action runs, so it precedes whatever the action records.
        m_Record.push_back(m_Name + ".update " + std::to_string(dt).substr(0, 3));
        if (onUpdate) onUpdate();
    }
    void OnSkillRelease() override { m_Record.push_back(m_Name + ".release"); }
    void OnSkillRemove() override { m_Record.push_back(m_Name + ".remove"); }

private:
    std::string m_Name;
    Record& m_Record;
};

class NamedReleaser : public ISkillReleaser {
public:
    NamedReleaser(std::string name, Record& record) : m_Name(std::move(name)), m_Record(record) {}
    void OnSkillRelease(ISkill* skill) override { m_Record.push_back(m_Name + " saw " + Name(skill) + " start"); }
    void OnSkillRemove(ISkill* skill) override { m_Record.push_back(m_Name + " saw " + Name(skill) + " removed"); }

private:
    // The cast holds because the skills released in these tests are NamedSkill objects; another
    // ISkill type here would be undefined behaviour.
    static std::string Name(ISkill* skill) { return static_cast<NamedSkill*>(skill)->name(); }
    std::string m_Name;
    Record& m_Record;
};

class NamedFilter : public ISkillReleaseFilter {
public:
    NamedFilter(std::string name, Record& record, bool allow)
        : m_Name(std::move(name)), m_Record(record), m_Allow(allow) {}
    bool CheckSkillReleaseAble(ISkill*, ISkillReleaser*) override {
        m_Record.push_back(m_Name + " asked");
        return m_Allow;
    }

private:
    std::string m_Name;
    Record& m_Record;
    bool m_Allow;
};

class SkillsTest : public ::testing::Test {
protected:
    void SetUp() override { SkillInfo::ResetSkillID(); }
    std::shared_ptr<NamedSkill> Skill(const std::string& name) { return std::make_shared<NamedSkill>(name, m_Record); }
    static int PooledRecords() { return ObjectPool<SkillInfo>::S().currentCount(); }

    // Declaration order matters. Members are destroyed in reverse, so the system goes first, and
    // the skills it removes on the way out can still reach the owner and the record.
    Record m_Record;
    NamedReleaser m_Owner{"owner", m_Record};
    AbstractSkillSystem m_System;
};

TEST_F(SkillsTest, StartedSkillIsToldWithItsReleaserAndCannotStartTwice) {
    testing_support::CapturedLog log;
    auto skill = Skill("a");
    EXPECT_TRUE(m_System.ReleaseSkill(skill, &m_Owner));
    EXPECT_EQ(m_Record, (Record{"a.release", "owner saw a start"}));
    ASSERT_NE(skill->skillInfo(), nullptr);
    EXPECT_EQ(skill->skillInfo()->skillID(), 1);
    EXPECT_EQ(skill->skillInfo()->skill(), skill);
    EXPECT_EQ(skill->skillSystem(), &m_System);

    AbstractSkillSystem other;
    EXPECT_FALSE(other.ReleaseSkill(skill, &m_Owner));
    EXPECT_FALSE(m_System.ReleaseSkill(nullptr, &m_Owner));
    // A single line shows that the second start is reported while a null skill is refused
    // silently.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Skill Already Release."}));
}

TEST_F(SkillsTest, FiltersAreAskedNewestFirstAndAVetoStopsTheRest) {
    NamedFilter older("older", m_Record, true);
    NamedFilter newer("newer", m_Record, false);
    m_System.RegisterSkillFilter(&older);
    m_System.RegisterSkillFilter(&newer);
    // Registering a filter again neither adds a second entry nor makes it the newest: below,
    // "newer" is asked first, and later "older" is asked once.
    m_System.RegisterSkillFilter(&older);
    EXPECT_FALSE(m_System.ReleaseSkill(Skill("a"), &m_Owner));
    EXPECT_EQ(m_Record, (Record{"newer asked"}));

    m_Record.clear();
    m_System.UnRegisterSkillFilter(&newer);
    // Without a releaser the filters are still asked and the skill is still told; there is just
    // nobody else to tell.
    EXPECT_TRUE(m_System.ReleaseSkill(Skill("b"), nullptr));
    EXPECT_EQ(m_Record, (Record{"older asked", "b.release"}));
}

TEST_F(SkillsTest, SkillsRemovedDuringAnUpdateAreToldAtOnceAndLeaveAtTheNextUpdate) {
    auto a = Skill("a");
    auto b = Skill("b");
    auto c = Skill("c");
    for (const auto& skill : {a, b, c}) m_System.ReleaseSkill(skill, &m_Owner);
    // c updates first (newest first): it stops itself and removes a, which has not run yet.
    c->onUpdate = [&] {
        c->StopSelf();
        m_System.RemoveSkill(a.get());
    };
    m_Record.clear();
    // Read after the three releases, since starting a skill can take a record out of the pool and
    // would blur the count.
    const int pooled = PooledRecords();
    m_System.Update(0.5f);
    EXPECT_EQ(m_Record, (Record{"c.update 0.5", "c.remove", "owner saw c removed", "a.remove", "owner saw a removed",
                                "b.update 0.5"}));
    EXPECT_EQ(a->skillInfo(), nullptr);
    EXPECT_EQ(c->skillSystem(), nullptr);
    // The walk runs newest first, so a's record, still ahead of it, left in the same pass.
    EXPECT_EQ(PooledRecords(), pooled + 1);

    m_Record.clear();
    m_System.Update(0.25f);
    EXPECT_EQ(m_Record, (Record{"b.update 0.2"}));
    EXPECT_EQ(PooledRecords(), pooled + 2);
    EXPECT_FLOAT_EQ(b->runTime(), 0.75f);

    // A removed skill may start again at once, with a new id and its run time from 0.
    c->onUpdate = nullptr;
    EXPECT_TRUE(m_System.ReleaseSkill(c, &m_Owner));
    // a, b and c took ids 1 to 3, so the restart gets 4 and does not reuse its old id.
    EXPECT_EQ(c->skillInfo()->skillID(), 4);
    EXPECT_FLOAT_EQ(c->runTime(), 0);
}

TEST_F(SkillsTest, PausedSystemNeitherAdvancesNorClears) {
    auto a = Skill("a");
    auto b = Skill("b");
    m_System.ReleaseSkill(a, nullptr);
    m_System.ReleaseSkill(b, nullptr);
    // b is told of its removal here, but its record still waits for an update. The pause holds
    // that back too, so the pool grows by one after resuming.
    m_System.RemoveSkill(b.get());
    const int pooled = PooledRecords();
    m_System.setIsPause(true);
    m_Record.clear();
    m_System.Update(1);
    EXPECT_TRUE(m_Record.empty());
    EXPECT_FLOAT_EQ(a->runTime(), 0);
    EXPECT_EQ(PooledRecords(), pooled);
    m_System.setIsPause(false);
    m_System.Update(1);
    EXPECT_EQ(m_Record, (Record{"a.update 1.0"}));
    EXPECT_EQ(PooledRecords(), pooled + 1);
}

TEST_F(SkillsTest, SkillStartedDuringAnUpdateRunsFromTheNextOne) {
    auto a = Skill("a");
    auto late = Skill("late");
    m_System.ReleaseSkill(a, nullptr);
    a->onUpdate = [&] {
        // The check keeps the second update from starting the skill again, which would be refused
        // as already released. Being the newest, the late skill then runs ahead of a.
        if (!late->skillInfo()) m_System.ReleaseSkill(late, nullptr);
    };
    m_Record.clear();
    m_System.Update(1);
    EXPECT_EQ(m_Record, (Record{"a.update 1.0", "late.release"}));
    m_Record.clear();
    m_System.Update(1);
    EXPECT_EQ(m_Record, (Record{"late.update 1.0", "a.update 1.0"}));
}

TEST_F(SkillsTest, RemovalByReleaserTakesOnlyThatReleasersSkillsNewestFirst) {
    NamedReleaser other("other", m_Record);
    for (const char* name : {"a", "b", "c"})
        m_System.ReleaseSkill(Skill(name), std::string(name) == "b" ? &other : &m_Owner);
    m_Record.clear();
    // Null is not a wildcard: the three skills have releasers, so none is removed.
    m_System.RemoveSkillByReleaser(nullptr);
    EXPECT_TRUE(m_Record.empty());
    m_System.RemoveSkillByReleaser(&m_Owner);
    EXPECT_EQ(m_Record, (Record{"c.remove", "owner saw c removed", "a.remove", "owner saw a removed"}));
    m_Record.clear();
    // b refers to a releaser local to this test, which is destroyed before the fixture's system,
    // so b has to be removed here.
    m_System.RemoveAllSkill();
    EXPECT_EQ(m_Record, (Record{"b.remove", "other saw b removed"}));
}

TEST_F(SkillsTest, IdsCountAcrossSystemsUntilReset) {
    AbstractSkillSystem other;
    auto a = Skill("a");
    auto b = Skill("b");
    m_System.ReleaseSkill(a, nullptr);
    other.ReleaseSkill(b, nullptr);
    EXPECT_EQ(a->skillInfo()->skillID(), 1);
    EXPECT_EQ(b->skillInfo()->skillID(), 2);
    SkillInfo::ResetSkillID();
    auto c = Skill("c");
    other.ReleaseSkill(c, nullptr);
    // a still runs with id 1 when c gets the same id, so ids are unique only between resets.
    EXPECT_EQ(c->skillInfo()->skillID(), 1);
}

TEST_F(SkillsTest, StopSelfOutsideASystemDoesNothingAndAGoneSystemRemovesItsSkills) {
    auto a = Skill("a");
    a->StopSelf();
    EXPECT_TRUE(m_Record.empty());
    {
        AbstractSkillSystem shortLived;
        shortLived.ReleaseSkill(a, &m_Owner);
        // Cleared inside the block, so that what remains afterwards comes from the system's
        // destruction alone. The test's own pointer keeps the skill alive, ready for another
        // system.
        m_Record.clear();
    }
    EXPECT_EQ(m_Record, (Record{"a.remove", "owner saw a removed"}));
    EXPECT_EQ(a->skillInfo(), nullptr);
    EXPECT_TRUE(m_System.ReleaseSkill(a, nullptr));
}

} // namespace
} // namespace QX
