/*
 * Pins down what one pass of the loop runs: the posted actions first, then the tasks, each group
 * newest first. Tests post named items that write to a shared record, then Pass calls OnceLoop and
 * hands back what ran. Unfinished tasks stay for later passes, while items that throw are logged
 * and dropped. It all happens on the test's own thread.
 */
#include "framework/TaskLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using Record = std::vector<std::string>;

// Notes "<name>" in the record each time it runs; finishes after the given number of runs.
class CountingTask : public AbstractTask {
public:
    CountingTask(std::string name, Record& record, int runs = 1, std::function<void()> body = {})
        : m_Name(std::move(name)), m_Record(record), m_RunsLeft(runs), m_Body(std::move(body)) {}
    bool Execute() override {
        // Noted before the body runs, so a task that throws still shows up in the record.
        m_Record.push_back(m_Name);
        if (m_Body) m_Body();
        // True means finished. With 3 runs the counter goes to 2, 1 and 0, and only the third call
        // returns true.
        return --m_RunsLeft <= 0;
    }

private:
    std::string m_Name;
    // Refers to the fixture's record, which must outlive the task.
    Record& m_Record;
    int m_RunsLeft;
    std::function<void()> m_Body;
};

class TaskLoopTest : public ::testing::Test {
protected:
    QX::Run<> Note(const std::string& name) {
        return QX::Run<>([this, name] { m_Record.push_back(name); });
    }
    std::shared_ptr<CountingTask> Task(const std::string& name, int runs = 1, std::function<void()> body = {}) {
        return std::make_shared<CountingTask>(name, m_Record, runs, std::move(body));
    }
    // Clears the record first, so the result holds this pass alone. m_LastPassRan keeps the loop's
    // own answer to whether anything ran.
    Record Pass() {
        m_Record.clear();
        m_LastPassRan = m_Loop.OnceLoop();
        return m_Record;
    }

    TaskLoop m_Loop;
    Record m_Record;
    bool m_LastPassRan = false;
};

TEST_F(TaskLoopTest, PassRunsActionsThenTasksNewestFirst) {
    EXPECT_EQ(Pass(), Record{});
    EXPECT_FALSE(m_LastPassRan);
    m_Loop.PostTask(Task("task 1"));
    m_Loop.PostAction(Note("action A"));
    m_Loop.PostTask(Task("task 2"));
    m_Loop.PostAction(Note("action B"));
    EXPECT_EQ(Pass(), (Record{"action B", "action A", "task 2", "task 1"}));
    EXPECT_TRUE(m_LastPassRan);
    EXPECT_EQ(Pass(), Record{});
    EXPECT_FALSE(m_LastPassRan);
}

TEST_F(TaskLoopTest, UnfinishedTasksRunAgainEveryPassAndKeepThePassBusy) {
    m_Loop.PostTask(Task("three times", 3));
    m_Loop.PostTask(Task("once"));
    EXPECT_EQ(Pass(), (Record{"once", "three times"}));
    EXPECT_EQ(Pass(), (Record{"three times"}));
    // One unfinished task is enough to make the pass count as busy.
    EXPECT_TRUE(m_LastPassRan);
    m_Loop.PostTask(Task("late"));
    // Taken behind the unfinished one, so it runs first of the two.
    EXPECT_EQ(Pass(), (Record{"late", "three times"}));
    // The previous pass was the third and last run of "three times", so nothing is left.
    EXPECT_EQ(Pass(), Record{});
    EXPECT_FALSE(m_LastPassRan);
}

TEST_F(TaskLoopTest, ItemsPostedDuringAPassRunInTheNextOne) {
    // An action posted from within an action waits for the next pass, because the action pass
    // works on what was posted before it began.
    m_Loop.PostAction(QX::Run<>([this] {
        m_Record.push_back("first");
        m_Loop.PostAction(Note("posted by first"));
        m_Loop.PostTask(Task("task posted by first"));
    }));
    // The task pass follows the action pass, so it already takes the task.
    EXPECT_EQ(Pass(), (Record{"first", "task posted by first"}));
    EXPECT_EQ(Pass(), (Record{"posted by first"}));
}

TEST_F(TaskLoopTest, FailingItemsAreLoggedAndDroppedWhileTheRestRuns) {
    testing_support::CapturedLog log;
    m_Loop.PostAction(Note("action before"));
    m_Loop.PostAction(QX::Run<>([] { throw std::runtime_error("action failed"); }));
    m_Loop.PostAction(Note("action after"));
    m_Loop.PostTask(Task("task before", 2));
    // Asks for two runs but throws in its first, so it is dropped and must be absent from the
    // second pass.
    m_Loop.PostTask(Task("failing task", 2, [] { throw std::runtime_error("task failed"); }));
    m_Loop.PostTask(Task("task after"));
    // The throwing action leaves no name of its own, yet the older one behind it still runs.
    // Newest first applies to the failures as well.
    EXPECT_EQ(Pass(), (Record{"action after", "action before", "task after", "failing task", "task before"}));
    EXPECT_EQ(log.FirstLines(engine::LogChannel::Exception),
              (std::vector<std::string>{"std::runtime_error: action failed", "std::runtime_error: task failed"}));
    EXPECT_EQ(log.Lines().size(), 2u);
    // Only the second run of "task before" is left over.
    EXPECT_EQ(Pass(), (Record{"task before"}));

    // A null task and an empty action are ignored: nothing runs, and the pass does not count as
    // busy.
    m_Loop.PostTask(nullptr);
    m_Loop.PostAction(QX::Run<>());
    EXPECT_EQ(Pass(), Record{});
    EXPECT_FALSE(m_LastPassRan);
}

} // namespace
} // namespace QX
