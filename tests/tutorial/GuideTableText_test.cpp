/*
 * Checks how the text in guide tables becomes triggers, commands and runtime parameters. Probe
 * classes registered with the three factories record what SetParam gives them, LoadList parses an
 * entry list together with its common parameters, and Describe turns the recorded items into a
 * short text to compare. Failures are read from the captured log, which also fixes the wording and
 * order of the messages.
 */
#include "tutorial/GuideTableText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"
#include "tutorial/AbstractGuideCommand.h"
#include "tutorial/GuideTriggers.h"

namespace QX {
namespace {

// "[a|b]" for the items a trigger or parameter was given: texts as they are, "<none>" for an
// empty slot, "Param(...)" for a runtime parameter with what it was given.
std::string Describe(const std::optional<ObjectArray>& given);

class ProbeParam : public IRuntimeParam {
public:
    void SetParam(const ObjectArray& param) override { m_Given = param; }
    // Stays unset until SetParam is called, so Describe can tell an entry without a colon ("-")
    // from one with nothing after it ("[]").
    std::optional<ObjectArray> m_Given;
};

std::string Describe(const std::optional<ObjectArray>& given) {
    if (!given) return "-";
    std::string text = "[";
    for (std::size_t i = 0; i < given->size(); ++i) {
        if (i > 0) text += "|";
        const std::any& item = (*given)[i];
        // The pointer form of any_cast gives null for another type instead of throwing, so each
        // kind of item can be tried in turn. A parameter is described through its own items, which
        // gives nested texts such as "[Param[k|v]|tail]".
        if (const auto* word = std::any_cast<std::string>(&item)) text += *word;
        else if (auto param = GuideParams::Object<ProbeParam>(*given, i)) text += "Param" + Describe(param->m_Given);
        else text += "<none>";
    }
    return text + "]";
}

// Never ready and deaf to Start and Stop, since only its creation and its parameters are tested.
class ProbeTrigger : public ITrigger {
public:
    void SetParam(const ObjectArray& param) override { m_Given = param; }
    bool isReady() const override { return false; }
    void Start(TriggerListener) override {}
    void Stop() override {}
    std::optional<ObjectArray> m_Given;
};

class ProbeCommand : public AbstractGuideCommand {};

class GuideTableTextTest : public ::testing::Test {
protected:
    GuideTableTextTest() {
        // Each class is filed under its plain class name, the name the table texts use. Case
        // matters: "probetrigger" finds no creator.
        GuideTriggerFactory::S().Register<ProbeTrigger>();
        GuideCommandFactory::S().Register<ProbeCommand>();
        RuntimeParamFactory::S().Register<ProbeParam>();
    }
    static std::vector<std::shared_ptr<ITrigger>> Triggers(std::string_view entries, std::string_view common) {
        return GuideConfigParamProcess::LoadList(entries, common, GuideTriggerFactory::S(), kTriggerListMessages);
    }
    testing_support::CapturedLog m_Log;
};

TEST_F(GuideTableTextTest, EntryListsAndCommonParametersFollowTheGrammar) {
    struct Case {
        std::string entries;
        std::string common;
        std::vector<std::string> made; // what each made trigger was given; "-" for no call
        std::vector<std::string> logLines;
    };
    // Semicolons part entries, the first colon ends the name, commas part the items, and text
    // after a second colon is dropped. Spaces are kept. Empty entries are skipped in the entry
    // list but keep their place in the common list, so #1 of "first;;third" is an empty text. A
    // bad index leaves an empty slot and logs the whole item text, once per bad index. With no
    // common text at all, "#1" stays plain text.
    const Case cases[] = {
        {"ProbeTrigger;;", "", {"-"}, {}},
        {";ProbeTrigger:a;;ProbeTrigger", "", {"[a]", "-"}, {}},
        {"ProbeTrigger: HomePanel", "", {"[ HomePanel]"}, {}},
        {"ProbeTrigger:x,,y:ignored", "", {"[x||y]"}, {}},
        {"ProbeTrigger:", "", {"[]"}, {}},
        {"ProbeTrigger:#1", "a;b", {"[b]"}, {}},
        {"ProbeTrigger:#1", "", {"[#1]"}, {}},
        {"ProbeTrigger:#2", "a;b", {"[<none>]"}, {"Invalid Param For Process:#2"}},
        {"ProbeTrigger:#-1,#0", "a;b", {"[<none>|a]"}, {"Invalid Param For Process:#-1,#0"}},
        {"ProbeTrigger:#x,#",
         "a",
         {"[<none>|<none>]"},
         {"Invalid Param For Process:#x,#", "Invalid Param For Process:#x,#"}},
        {"ProbeTrigger:#1,#0", "first;;third", {"[|first]"}, {}},
        {"Nope;ProbeTrigger:1", "", {"[1]"}, {"Create Trigger Failed:Nope"}},
        {"probetrigger", "", {}, {"Create Trigger Failed:probetrigger"}},
        {"", "a", {}, {}},
        {"ProbeTrigger:#0,#1", "ProbeParam:k,v:ignored;tail", {"[Param[k|v]|tail]"}, {}},
        {"ProbeTrigger:#1", "head;ProbeParam:#0,#1,#2;later", {"[Param[head|<none>|<none>]]"}, {}},
        {"ProbeTrigger:#0", "ProbeParam:", {"[Param[]]"}, {}},
        {"ProbeTrigger:#0,#1", "Ghost:1;x", {"[<none>|x]"}, {"Create Runtime Param Failed:Ghost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entries '" + c.entries + "', common '" + c.common + "'");
        // Clearing here ties the log lines to the current case.
        m_Log.Clear();
        std::vector<std::string> made;
        for (const auto& trigger : Triggers(c.entries, c.common))
            made.push_back(Describe(dynamic_cast<ProbeTrigger&>(*trigger).m_Given));
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(m_Log.Lines(), c.logLines);
    }
}

TEST_F(GuideTableTextTest, AListSharesItsRuntimeParametersAndEveryListBuildsItsOwn) {
    const std::string common = "ProbeParam:node";
    // In the common list a parameter sees only the entries before it, but the entries of a list
    // all see the finished common list. Both lists stay alive to the end, so different addresses
    // below really mean different objects.
    auto first = Triggers("ProbeTrigger:#0;ProbeTrigger:#0", common);
    auto second = Triggers("ProbeTrigger:#0", common);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    auto paramOf = [](const std::shared_ptr<ITrigger>& trigger) {
        return GuideParams::Object<ProbeParam>(*dynamic_cast<ProbeTrigger&>(*trigger).m_Given, 0);
    };
    // Without this check two null pointers would pass as a shared parameter.
    ASSERT_NE(paramOf(first[0]), nullptr);
    EXPECT_EQ(paramOf(first[0]), paramOf(first[1]));
    EXPECT_NE(paramOf(first[0]), paramOf(second[0]));
}

TEST_F(GuideTableTextTest, CommandListsNameTheirFailuresAsCommands) {
    auto commands = GuideConfigParamProcess::LoadList("Missing;ProbeCommand:#0", "Ghost:x", GuideCommandFactory::S(),
                                                      kCommandListMessages);
    EXPECT_EQ(commands.size(), 1u);
    // Ghost is reported first because common parameters are built before the entries. ProbeCommand
    // is still made, although the parameter it asks for is missing.
    EXPECT_EQ(m_Log.Lines(),
              (std::vector<std::string>{"Create RuntimeParam Failed:Ghost", "Create Command Failed:Missing"}));
}

TEST_F(GuideTableTextTest, ANameRegisteredTwiceKeepsItsFirstCreator) {
    int second = 0;
    GuideTriggerFactory::S().RegisterCreator("ProbeTrigger", [&second] {
        ++second;
        return std::make_shared<ProbeTrigger>();
    });
    EXPECT_EQ(m_Log.Lines(), std::vector<std::string>{"Already Add Creator for :ProbeTrigger"});
    EXPECT_NE(dynamic_cast<ProbeTrigger*>(GuideTriggerFactory::S().Create("ProbeTrigger").get()), nullptr);
    // The late creator counts its calls, so zero shows that Create used the first one.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(GuideTriggerFactory::S().Create("Unknown"), nullptr);
}

} // namespace
} // namespace QX
