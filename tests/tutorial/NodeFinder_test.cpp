#include "tutorial/UINodeFinder.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/tutorial/GuideFixture.h"

namespace QX::guidetest {
namespace {

// A component whose methods table texts may call for a node.
class NodeSource : public engine::MonoBehaviour {
public:
    engine::Transform* Child(std::string name) { return transform().Find(name); }
    engine::RectTransform* Self() { return gameObject().GetComponent<engine::RectTransform>(); }
    // Returns something that is not a node, so a call to it yields none and logs nothing.
    int Count() { return 3; }
    // Takes an int, while table texts arrive as strings; the call with "3" is refused, not
    // converted.
    engine::Transform* Number(int) { return &transform(); }
};

// Its method is registered but no node carries the component, so a call gets past the class lookup
// and fails at the component.
class Unplaced : public engine::MonoBehaviour {
public:
    void Nothing() {}
};

std::string NameOf(engine::Transform* node) { return node ? node->gameObject().name() : "<none>"; }

std::string Find(const ObjectArray& param) {
    UINodeFinder finder;
    finder.SetParam(param);
    return NameOf(finder.FindNode(true));
}

TEST_F(GuideTest, ANodeIsFoundInItsOpenPanelWhenItIsActiveItself) {
    const ObjectArray shopBack{std::string("Shop"), std::string("Back")};
    // Set up once, before any panel is open, and asked again at the end: the lookup happens at
    // each FindNode, not in SetParam.
    UINodeFinder waiting;
    waiting.SetParam(shopBack);
    EXPECT_EQ(NameOf(waiting.FindNode(true)), "<none>") << "registered but closed";
    Open(Home);
    struct Case {
        ObjectArray param;
        std::string found;
    };
    // Only the node's own active flag counts: Hidden is not found, yet Inner below it is. An empty
    // path slot means the same as no path, the panel's root.
    const Case cases[] = {
        {{std::string("Home")}, "Home(Clone)"},
        {{std::string("Home"), std::string("Root/Start")}, "Start"},
        {{std::string("Home"), std::string("Root/Hidden")}, "<none>"},
        {{std::string("Home"), std::string("Root/Hidden/Inner")}, "Inner"},
        {{std::string("Home"), std::string("Root/Nothing")}, "<none>"},
        {{std::string("Home"), std::any()}, "Home(Clone)"},
        {{std::string("Nowhere"), std::string("Root")}, "<none>"},
        {{}, "<none>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.param), c.found) << c.found;
    // Only the empty list is reported as invalid; an unknown panel name or path just finds
    // nothing.
    EXPECT_EQ(m_Log.CountOf("UINodeFinder Init With Invalid Param."), 1u);
    Open(Shop);
    EXPECT_EQ(NameOf(waiting.FindNode(true)), "Back") << "the same finder finds it once the panel is open";
}

TEST_F(GuideTest, AMethodCallFindsANodeOnlyThroughRegisteredMethodsThatReturnOne) {
    // The registered names are plain keys that the table texts must match; they need not follow
    // the C++ namespace.
    GuideMethodTable::Register("QX.NodeSource", "Child", &NodeSource::Child);
    GuideMethodTable::Register("QX.NodeSource", "Self", &NodeSource::Self);
    GuideMethodTable::Register("QX.NodeSource", "Count", &NodeSource::Count);
    GuideMethodTable::Register("QX.NodeSource", "Number", &NodeSource::Number);
    GuideMethodTable::Register("QX.Unplaced", "Nothing", &Unplaced::Nothing);
    Open(Home);
    // The call needs the component on the very node the finder returns.
    Node(Home, "Root/Start")->gameObject().AddComponent<NodeSource>();
    auto start = std::make_shared<UINodeFinder>();
    start->SetParam({std::string("Home"), std::string("Root/Start")});
    struct Case {
        ObjectArray tail; // class, method, arguments
        std::string found;
        std::string error;
    };
    const Case cases[] = {
        {{std::string("QX.NodeSource"), std::string("Child"), std::string("Label")}, "Label", ""},
        {{std::string("QX.NodeSource"), std::string("Self")}, "Start", ""},
        {{std::string("QX.NodeSource"), std::string("Count")}, "<none>", ""},
        {{std::string("QX.NodeSource"), std::string("Number"), std::string("3")}, "<none>", "cannot be converted"},
        {{std::string("QX.NodeSource"), std::string("Child")}, "<none>", "Parameter count mismatch."},
        {{std::string("QX.NodeSource"), std::string("Remove")}, "<none>", "Not Find Method Info:Remove"},
        {{std::string("QX.Unplaced"), std::string("Nothing")}, "<none>", "Not Find Componment:QX.Unplaced"},
        {{std::string("QX.GameMgr"), std::string("Quit")}, "<none>", "Not Find Type Class:QX.GameMgr"},
    };
    for (const Case& c : cases) {
        m_Log.Clear();
        MonoFuncCall call;
        // std::any keeps the exact type it is given, so the finder is stored as a pointer to the
        // interface, not to its own class.
        ObjectArray param{std::shared_ptr<IRuntimeParam>(start)};
        param.insert(param.end(), c.tail.begin(), c.tail.end());
        call.SetParam(param);
        EXPECT_EQ(NameOf(call.FindNode(true)), c.found) << c.found << " " << c.error;
        const std::vector<std::string> lines = m_Log.Lines();
        if (c.error.empty()) {
            // The message is evaluated only when the check fails, and then there is a first line
            // to show.
            EXPECT_TRUE(lines.empty()) << lines.front();
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.error;
            EXPECT_NE(lines[0].find(c.error), std::string::npos) << lines[0];
        }
    }
}

} // namespace
} // namespace QX::guidetest
