/*
 * Drives a container that runs steps one after another, one update at a time, and reports its
 * start, end, tips and progress through events. Journal steps and event subscribers write to the
 * same list, so the tests can check how step hooks and container events interleave. Steps are
 * appended first, then Start begins the first one, and each Update executes the current step and
 * moves on if it has finished.
 */
#include "framework/ExecuteNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace QX {
namespace {

// A step that writes its hook calls into a shared journal and finishes when told to.
class JournalNode : public ExecuteNode {
public:
    JournalNode(std::string name, std::vector<std::string>& journal, bool finishInBegin)
        : m_Name(std::move(name)), m_Journal(journal), m_FinishInBegin(finishInBegin) {}

    void OnBegin() override {
        m_Journal.push_back(m_Name + ".begin");
        // Finishing here does not skip the rest: the step still gets its execute and end calls in
        // the next Update.
        if (m_FinishInBegin) set_isFinish(true);
    }
    void OnExecute() override { m_Journal.push_back(m_Name + ".execute"); }
    void OnEnd() override { m_Journal.push_back(m_Name + ".end"); }

private:
    std::string m_Name;
    std::vector<std::string>& m_Journal;
    bool m_FinishInBegin;
};

class ExecuteNodeContainerTest : public ::testing::Test {
protected:
    std::shared_ptr<JournalNode> Add(const std::string& name, bool finishInBegin = true) {
        // The step is shared with the container, so a test can keep the pointer and finish the
        // step later.
        auto node = std::make_shared<JournalNode>(name, m_Journal, finishInBegin);
        m_Container.Append(node);
        return node;
    }
    void Listen() {
        m_Container.On_ExecuteContainerBeginEvent += [this] { m_Journal.push_back("container.begin"); };
        m_Container.On_ExecuteContainerEndEvent += [this] { m_Journal.push_back("container.end"); };
        m_Container.On_ExecuteTipsEvent += [this](std::string tips) { m_Journal.push_back("tips:" + tips); };
        // Progress goes to its own list, so the journal comparisons need not include a value for
        // every update.
        m_Container.On_ExecuteScheduleEvent += [this](float value) { m_Schedule.push_back(value); };
    }

    ExecuteNodeContainer m_Container;
    std::vector<std::string> m_Journal;
    std::vector<float> m_Schedule;
};

TEST_F(ExecuteNodeContainerTest, StepsRunInOrderEachAtLeastOneUpdateAndTheEndComesAfterTheLast) {
    Add("a");
    Add("b")->set_tips("Tables");
    Add("c");
    Listen();
    EXPECT_EQ(m_Container.currentNode(), nullptr) << "nothing runs before Start";

    m_Container.Start();
    // Start only begins the first step, and does so before the container's begin event. A step
    // with no tips of its own reports "Default".
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"a.begin", "container.begin", "tips:Default"}));
    m_Journal.clear();
    m_Container.Update();
    m_Container.Update();
    // One Update executes and ends a finished step and begins the next, which must wait for the
    // following Update to execute.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"a.execute", "a.end", "b.begin", "tips:Tables", "b.execute", "b.end",
                                                   "c.begin", "tips:Default"}));
    m_Journal.clear();
    m_Container.Update();
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"c.execute", "c.end", "container.end"}))
        << "the end event three updates after Start";
    EXPECT_EQ(m_Container.currentNode(), nullptr);
    EXPECT_FLOAT_EQ(m_Container.totalSchedule(), 1);

    m_Journal.clear();
    m_Container.Update();
    EXPECT_EQ(m_Journal, std::vector<std::string>{}) << "a later Update does nothing";

    // Run past the end again: the end subscribers were dropped at the first end.
    m_Container.Start();
    // The steps are still in the container, so a second run takes three updates again.
    for (int i = 0; i < 3; ++i) m_Container.Update();
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "c.end"), 1) << "the end was reached";
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "container.end"), 0);
}

TEST_F(ExecuteNodeContainerTest, AStepThatIsNotFinishedIsDrivenEveryUpdate) {
    std::shared_ptr<JournalNode> waiting = Add("wait", false);
    Add("next");
    m_Container.Start();
    for (int i = 0; i < 3; ++i) m_Container.Update();
    // An unfinished step stays current and is executed again each time, so "next" has not begun
    // after three updates.
    EXPECT_EQ(m_Container.currentNode(), waiting.get());
    EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "wait.execute"), 3);
    waiting->set_isFinish(true);
    m_Container.Update();
    EXPECT_EQ(m_Journal.back(), "next.begin");
}

TEST_F(ExecuteNodeContainerTest, OverallProgressCountsFinishedStepsAndTheCurrentStepsShare) {
    for (const char* name : {"a", "b", "c", "d"}) Add(name);
    Listen();
    m_Container.Start();
    m_Container.Update();
    m_Container.Update();
    ASSERT_NE(m_Container.currentNode(), nullptr);
    // Two updates have finished a and b, so this sets c to half done.
    m_Container.currentNode()->set_progress(0.5f);
    m_Container.Update();
    m_Container.Update();
    // One value is sent per Update, equal to finished steps plus the current step's progress, over
    // the step count. The third is (2 + 0.5) / 4 = 0.625. The final 1 is not sent; it is read from
    // totalSchedule().
    EXPECT_EQ(m_Schedule, (std::vector<float>{0, 0.25f, 0.625f, 0.75f}));
    EXPECT_FLOAT_EQ(m_Container.totalSchedule(), 1);
}

TEST_F(ExecuteNodeContainerTest, NullStepsAreIgnoredAndAnEmptyContainerEndsAtStart) {
    m_Container.Append(nullptr);
    Listen();
    m_Container.Start();
    // With no steps, Start raises the end event at once and sends neither a begin event nor tips.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"container.end"}));
    EXPECT_FLOAT_EQ(m_Container.totalSchedule(), 1);
}

TEST_F(ExecuteNodeContainerTest, AnEndSubscriberMayDropTheContainer) {
    auto owned = std::make_unique<ExecuteNodeContainer>();
    owned->Append(std::make_shared<JournalNode>("a", m_Journal, true));
    // The container is destroyed from inside its own Update, so Update must not touch any member
    // once it has raised the end event.
    owned->On_ExecuteContainerEndEvent += [&] { owned.reset(); };
    owned->Start();
    owned->Update();
    EXPECT_EQ(owned, nullptr);
}

} // namespace
} // namespace QX
