/*
 * Checks the order in which command sequences and groups start their nodes and report their own
 * end. Scripted nodes add a mark to one shared record when started, and the listener adds "done",
 * so a single string shows the whole course. Tests finish nodes by hand or let them finish inside
 * their own Start. A sequence works through steps, where a joined node shares the step of the node
 * before it; a group reports once its last node has finished, whatever the order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/extras/CommandGroup.h"
#include "framework/extras/CommandSequence.h"

namespace QX {
namespace {

// Notes "<name>+" in the shared record when started; finishes when the test says so, or at
// once inside Start when immediate.
class ScriptedCommand : public CommandNode {
public:
    ScriptedCommand(std::string name, std::string& record, bool immediate = false)
        : m_Name(std::move(name)), m_Record(record), m_Immediate(immediate) {}
    void Start() override {
        // Written before finishing, so the mark of an immediate node comes ahead of anything its
        // finish sets off.
        m_Record += m_Name + "+ ";
        if (m_Immediate) FinishCommand();
    }
    void Finish() { FinishCommand(); }

private:
    std::string m_Name;
    // Refers to the fixture's string, so a node must not be started after the fixture is gone.
    std::string& m_Record;
    bool m_Immediate;
};

class CommandsTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedCommand> Command(const std::string& name, bool immediate = false) {
        auto command = std::make_shared<ScriptedCommand>(name, m_Record, immediate);
        // Keeps a share of each node, so tests can finish it by name even when its sequence no
        // longer exists. A repeated name replaces the earlier node, which lets every case build
        // its own "A".
        m_Commands[name] = command;
        return command;
    }
    CommandNode::CommandNodeEvent Done() {
        return [this](CommandNode*) { m_Record += "done "; };
    }

    std::string m_Record;
    std::map<std::string, std::shared_ptr<ScriptedCommand>> m_Commands;
};

TEST_F(CommandsTest, SequencesRunAppendedNodesInTurnAndJoinedNodesTogether) {
    struct Case {
        const char* name;
        std::function<void(CommandSequence&)> build;
        std::string afterStart;
        std::vector<std::pair<std::string, std::string>> finishes; // node to finish, record after
    };
    // A step ends when all its nodes have finished, in any order: in "append join join", C and A
    // leave the record unchanged and B, the last, adds "done". In "append append join", C belongs
    // to B's step and so starts only when A finishes. A Join with nothing before it opens the
    // first step.
    const std::vector<Case> cases = {
        {"join on empty", [this](CommandSequence& s) { s.Join(Command("X")); }, "X+ ", {{"X", "X+ done "}}},
        {"append join join",
         [this](CommandSequence& s) { s.Append(Command("A")).Join(Command("B")).Join(Command("C")); },
         "A+ B+ C+ ",
         {{"C", "A+ B+ C+ "}, {"A", "A+ B+ C+ "}, {"B", "A+ B+ C+ done "}}},
        {"append append join",
         [this](CommandSequence& s) { s.Append(Command("A")).Append(Command("B")).Join(Command("C")); },
         "A+ ",
         {{"A", "A+ B+ C+ "}, {"C", "A+ B+ C+ "}, {"B", "A+ B+ C+ done "}}},
        {"append join append",
         [this](CommandSequence& s) { s.Append(Command("A")).Join(Command("B")).Append(Command("C")); },
         "A+ B+ ",
         {{"B", "A+ B+ "}, {"A", "A+ B+ C+ "}, {"C", "A+ B+ C+ done "}}},
        {"join append join",
         [this](CommandSequence& s) { s.Join(Command("A")).Append(Command("B")).Join(Command("C")); },
         "A+ ",
         {{"A", "A+ B+ C+ "}, {"B", "A+ B+ C+ "}, {"C", "A+ B+ C+ done "}}},
    };
    for (const Case& c : cases) {
        m_Record.clear();
        CommandSequence sequence;
        sequence.SetCommandNodeEventListener(Done());
        c.build(sequence);
        sequence.Start();
        EXPECT_EQ(m_Record, c.afterStart) << c.name;
        for (const auto& [node, record] : c.finishes) {
            // The sequence moves on inside this call, so the record can be compared straight
            // afterwards.
            m_Commands.at(node)->Finish();
            EXPECT_EQ(m_Record, record) << c.name << ", after " << node;
        }
    }
}

TEST_F(CommandsTest, NodesFinishingInsideTheirStartMoveOnWithinTheSameCall) {
    CommandSequence sequence;
    sequence.SetCommandNodeEventListener(Done());
    // A finishes before its partner B has even started. The step must not count as complete at
    // that point, or "C+" would come before "B+". D is not immediate, so the chain stops there.
    sequence.Append(Command("A", true)).Join(Command("B", true)).Append(Command("C", true)).Append(Command("D"));
    sequence.Start();
    EXPECT_EQ(m_Record, "A+ B+ C+ D+ ");
    m_Commands.at("D")->Finish();
    EXPECT_EQ(m_Record, "A+ B+ C+ D+ done ");
}

TEST_F(CommandsTest, EmptySequencesAndGroupsFinishAtOnce) {
    CommandSequence sequence;
    sequence.SetCommandNodeEventListener(Done());
    // With no nodes there is no finish to wait for, so Start itself has to report the end.
    sequence.Start();
    CommandGroup group;
    group.SetCommandNodeEventListener(Done());
    group.Start();
    EXPECT_EQ(m_Record, "done done ");
}

TEST_F(CommandsTest, GroupFinishesOnceAfterItsLastNodeWhateverTheOrder) {
    const std::vector<std::vector<std::string>> orders = {{"A", "B", "C"}, {"C", "B", "A"}, {"B", "C", "A"}};
    for (const auto& order : orders) {
        CommandGroup group;
        int finished = 0;
        group.SetCommandNodeEventListener([&finished](CommandNode*) { ++finished; });
        for (const char* name : {"A", "B", "C"}) group.Add(Command(name));
        // Started twice: each start counts down from the full number again.
        for (int run = 0; run < 2; ++run) {
            group.Start();
            for (std::size_t i = 0; i < order.size(); ++i) {
                // Checked before each finish, so a group reporting before its last node would fail
                // here.
                EXPECT_EQ(finished, run) << order[0] << order[1] << order[2];
                m_Commands.at(order[i])->Finish();
            }
            EXPECT_EQ(finished, run + 1) << order[0] << order[1] << order[2];
        }
        // A further finish after the group has ended must not be reported again: the count stays
        // at one per run.
        m_Commands.at(order.back())->Finish();
        EXPECT_EQ(finished, 2);
    }
}

TEST_F(CommandsTest, NodeFinishingAfterItsSequenceIsGoneIsHarmless) {
    auto late = Command("late");
    auto grouped = Command("grouped");
    {
        CommandSequence sequence;
        sequence.SetCommandNodeEventListener(Done());
        sequence.Append(late).Join(grouped);
        sequence.Start();
    }
    // The nodes outlive the sequence because the test holds them. Their finish must no longer
    // reach the destroyed sequence, and the record therefore gets no "done".
    late->Finish();
    grouped->Finish();
    EXPECT_EQ(m_Record, "late+ grouped+ ");
}

} // namespace
} // namespace QX
