/*
 * Drives a panel chain against the real panel manager: opening through the chain parks the entries
 * below, and closing the top gives the next one back. The fixture supplies the app and the
 * manager, and a frame is run after a group of calls because layers and closed panels are checked
 * once the manager has done its pass. The last test needs no app and checks the defaults of a
 * transition parameter.
 */
#include "ui/PanelChain.h"

#include "engine/core/GameObject.h"
#include "tests/ui/PanelFixture.h"
#include "ui/TransitionHelper.h"

namespace QX::testpanels {
namespace {

constexpr int kShownLayer = 5, kParkedLayer = 10;

class PanelChainTest : public PanelTest {
protected:
    // Whether the panel manager shows the panel (after its next sort).
    static bool OnShow(AbstractPanel* panel) { return panel->gameObject().layer() == kShownLayer; }

    PanelChain m_Chain;
};

TEST_F(PanelChainTest, OpeningHidesEveryEntryBelowAndClosingTheTopShowsTheNextOne) {
    // Closing on an empty chain must be harmless and leave the count at 0.
    m_Chain.CloseTopPanel();
    EXPECT_EQ(m_Chain.panelCount(), 0);

    m_Chain.Open(Home);
    m_Chain.Open(Pop, nullptr, ObjectArray{7});
    m_Chain.Open(Multi);
    m_App.RunFrames(1);
    EXPECT_EQ(m_Chain.panelCount(), 3);
    RecordingPanel* home = Find(Home);
    RecordingPanel* pop = Find(Pop);
    ASSERT_TRUE(home && pop && Find(Multi));
    EXPECT_FALSE(home->customVisibleFlag());
    EXPECT_FALSE(pop->customVisibleFlag());
    EXPECT_TRUE(Find(Multi)->customVisibleFlag());
    EXPECT_EQ(home->gameObject().layer(), kParkedLayer);
    EXPECT_FALSE(OnShow(pop));
    ASSERT_EQ(pop->m_OpenArgs.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(pop->m_OpenArgs[0].at(0)), 7);

    m_Chain.CloseTopPanel();
    m_App.RunFrames(1);
    EXPECT_EQ(Find(Multi), nullptr);
    EXPECT_EQ(m_Chain.panelCount(), 2);
    EXPECT_TRUE(OnShow(pop));
    EXPECT_FALSE(OnShow(home));
    // Shown again, not opened again.
    EXPECT_EQ(pop->m_OpenArgs.size(), 1u);
}

TEST_F(PanelChainTest, AnEntryWithAMasterClosesAsItsDependentAndStaysWhileAnotherMasterHoldsIt) {
    RecordingPanel* home = Open(Home);
    RecordingPanel* pop = Open(Pop);
    // Home is passed as the master, so the chain's entry is a dependent of Home; the next call
    // gives Mask a second master, Pop.
    m_Chain.Open(Mask, home);
    m_Mgr->OpenDependPanel(pop->panelID(), Mask, nullptr);
    m_App.RunFrames(1);
    ASSERT_NE(Find(Mask), nullptr);

    // This releases Home's hold alone. Mask goes when Pop, its last master, closes.
    m_Chain.CloseTopPanel();
    m_App.RunFrames(1);
    EXPECT_NE(Find(Mask), nullptr);
    m_Mgr->ClosePanel(pop);
    m_App.RunFrames(1);
    EXPECT_EQ(Find(Mask), nullptr);
    EXPECT_NE(Find(Home), nullptr);
}

TEST_F(PanelChainTest, AnEntryWhosePanelWasClosedElsewhereIsNotOpenedAgain) {
    m_Chain.Open(Home);
    m_Chain.Open(Pop);
    m_App.RunFrames(1);
    // Closed behind the chain's back, so closing Pop above it must not bring Home back.
    m_Mgr->ClosePanelAsUIID(Home);
    m_App.RunFrames(1);
    m_Chain.CloseTopPanel();
    m_App.RunFrames(1);
    EXPECT_EQ(Find(Home), nullptr);
    m_Chain.set_rootPanel(nullptr);
    m_Chain.CloseRootPanel();
}

TEST(TransitionOpenParam, ANewParameterOpensNothingAndClosesNothing) {
    std::shared_ptr<TransitionHelper::OpenParam> param = TransitionHelper::CreateBuilder();
    EXPECT_EQ(param->nextPanelUIID(), -1);
    EXPECT_EQ(param->prePanel(), nullptr);
    EXPECT_EQ(param->action(), nullptr);
    EXPECT_FALSE(param->needClosePrePanel());
    param->SetNextPanelUIID(UIID::HomePanel).SetNeedClosePrePanel(true);
    EXPECT_EQ(param->nextPanelUIID(), 3);
    EXPECT_TRUE(param->needClosePrePanel());
}

} // namespace
} // namespace QX::testpanels
