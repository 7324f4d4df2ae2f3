/*
 * Implements the recording panels and the fixture, and tests how UIMgr opens, sorts, parks and
 * destroys panels. The hooks of a panel write its id and the hook name to one shared log, which
 * tests clear and compare as ordered lists. Opening loads a new panel at once but shows it at the
 * next pass, so most checks follow at least one frame. SetUp registers the test ids, lets the
 * manager build its root, and then points resource loading at the test templates.
 */
#include "tests/ui/PanelFixture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "framework/KeyCodeTracker.h"
#include "framework/LayerDefine.h"
#include "ui/UIDataModule.h"
#include "ui/UIRoot.h"

// Makes the class known by name, so a template listing a component of type "RecordingPanel" can
// create it.
ENGINE_CLASS(QX::testpanels::RecordingPanel, QX::AbstractAnimPanel) {}
ENGINE_CLASS(QX::testpanels::RecordingPage, QX::AbstractPage) {}

namespace QX::testpanels {

// One list, built on first use, serves the panels and the tests alike. It outlives a single test,
// so SetUp empties it.
std::vector<std::string>& HookLog() {
    static std::vector<std::string> lines;
    return lines;
}

// Returns the hooks of one id, oldest first, as a copy that stays valid when the log is cleared.
// The space in the prefix keeps ids apart: "50 " does not match "501 OnOpen".
std::vector<std::string> HooksOf(std::int32_t uiID) {
    const std::string prefix = std::to_string(uiID) + " ";
    std::vector<std::string> hooks;
    for (const std::string& line : HookLog())
        if (line.rfind(prefix, 0) == 0) hooks.push_back(line.substr(prefix.size()));
    return hooks;
}

namespace {
void Note(const AbstractPage& page, const std::string& hook) {
    HookLog().push_back(std::to_string(page.uiID()) + " " + hook);
}
} // namespace

void RecordingPanel::OnUIInit() {
    // Kept so a test can show that the panel id is already given when the init hook runs.
    m_PanelIDAtInit = panelID();
    Note(*this, "OnUIInit");
}
void RecordingPanel::OnOpen() { Note(*this, "OnOpen"); }
void RecordingPanel::OnClose() { Note(*this, "OnClose"); }
void RecordingPanel::OnParamUpdate() { Note(*this, "OnParamUpdate"); }
// Counted and not logged, so changes of order do not turn up in the hook lists the tests compare.
void RecordingPanel::OnSortingLayerUpdate() { ++m_SortingLayerUpdates; }
void RecordingPanel::OnBecomeVisible() { Note(*this, "OnBecomeVisible"); }
void RecordingPanel::OnBecomeHide() { Note(*this, "OnBecomeHide"); }
void RecordingPanel::OnPanelOpen(const ObjectArray& args) {
    // Arguments and hook are recorded before anything below can open another panel or throw.
    m_OpenArgs.push_back(args);
    Note(*this, "OnPanelOpen");
    if (auto opens = s_OpenOnOpen.find(uiID()); opens != s_OpenOnOpen.end()) {
        const std::int32_t other = opens->second;
        // The entry goes before the nested open, so it works once and cannot repeat without end if
        // that open comes back to this id. The other id is read first because erasing ends the
        // iterator.
        s_OpenOnOpen.erase(opens);
        UIMgr::S()->OpenPanel(other);
    }
    if (s_ThrowOnOpen.count(uiID())) throw std::runtime_error("open failed on purpose");
}
BackKeyCodeResult RecordingPanel::OnBackKeyDown() {
    Note(*this, "OnBackKeyDown");
    auto found = s_BackKeyResult.find(uiID());
    // An id without an entry answers NONE, so tests set results just for the panels they care
    // about.
    return found == s_BackKeyResult.end() ? BackKeyCodeResult::NONE : found->second;
}
void RecordingPanel::BeforDestroy() {
    Note(*this, "BeforDestroy");
    // The base class must still do its own teardown after the note.
    AbstractAnimPanel::BeforDestroy();
}

void RecordingPage::OnUIInit() { Note(*this, "OnUIInit"); }
void RecordingPage::OnOpen() { Note(*this, "OnOpen"); }
void RecordingPage::OnClose() { Note(*this, "OnClose"); }

void PanelTest::SetUp() {
    HookLog().clear();
    UIDataModule::InitUIPath();
    UIDataTable::SetABMode(false);
    // The last two arguments are the one-instance flag and the cache count. With a count of 0 a
    // closed panel is destroyed. Mask may keep one parked, and Many allows several open at a time
    // with one parked.
    UIDataTable::AddPanelData(Home, nullptr, "Test/Home", true, 0);
    UIDataTable::AddPanelData(Pop, nullptr, "Test/Pop", true, 0);
    UIDataTable::AddPanelData(Hider, nullptr, "Test/Hider", true, 0);
    UIDataTable::AddPanelData(Dimmer, nullptr, "Test/Dimmer", true, 0);
    UIDataTable::AddPanelData(Mask, nullptr, "Test/Mask", true, 1);
    UIDataTable::AddPanelData(Multi, nullptr, "Test/Multi", true, 0);
    // Registering does not look at the template, so this id and the next two are accepted here and
    // fail only when opened.
    UIDataTable::AddPanelData(NoPanel, nullptr, "Test/NoPanel", true, 0);
    UIDataTable::AddPanelData(NotJson, nullptr, "Test/NotJson", true, 0);
    UIDataTable::AddPanelData(Missing, nullptr, "Test/Missing", true, 0);
    UIDataTable::AddPanelData(Many, nullptr, "Test/Many", false, 1);
    UIDataTable::AddPanelData(Words, nullptr, "Test/Words", true, 0);
    UIDataTable::AddPageData(Tab, nullptr, "Test/Tab");
    m_Mgr = UIMgr::S();
    // A fatal failure in SetUp skips the test body, so tests can use the manager without checking
    // it again.
    ASSERT_NE(m_Mgr, nullptr);
    ASSERT_NE(m_Mgr->uiRoot(), nullptr);
    // The real UI root came from the built-in resources; the test panels come from here.
    engine::Resources::SetRoot(std::string(CHOPROAD_TEST_DATA_DIR) + "/ui");
    // The registered path takes the place of {0}: "Test/Home" is loaded from
    // "Resources/Panels/Test/Home".
    PanelData::PREFIX_PATH = "Resources/Panels/{0}";
    PageData::PREFIX_PATH = "Resources/Panels/{0}";
}

// Runs one frame because a new panel is shown at the next pass. The result is null when the open
// failed.
RecordingPanel* PanelTest::Open(std::int32_t uiID, const ObjectArray& args) {
    m_Mgr->OpenPanel(uiID, args);
    m_App.RunFrames(1);
    return Find(uiID);
}

// Lists the ids in the manager's own order, lowest sort index first, which need not be the order
// of opening.
std::vector<std::int32_t> PanelTest::OpenIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& info : m_Mgr->activePanelInfoList()) ids.push_back(info->uiID());
    return ids;
}

namespace {

using Hooks = std::vector<std::string>;

TEST_F(PanelTest, APanelOpensFromItsTemplateAndClosesByIdWithTheHooksInOrder) {
    int callbacks = 0;
    m_Mgr->OpenPanel(Home, PanelListener([&](AbstractPanel* panel) {
                         ++callbacks;
                         // The opener hears of the panel after its open step.
                         EXPECT_EQ(HooksOf(Home).back(), "OnParamUpdate");
                         EXPECT_EQ(panel, Find(Home));
                     }),
                     ObjectArray{std::string("first")});
    RecordingPanel* home = Find(Home);
    ASSERT_NE(home, nullptr);
    // Loaded at once, shown at the next pass.
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_EQ(callbacks, 0);
    m_App.RunFrames(1);
    EXPECT_TRUE(home->gameObject().activeInHierarchy());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(HooksOf(Home), (Hooks{"OnUIInit", "OnBecomeVisible", "OnOpen", "OnPanelOpen", "OnParamUpdate"}));
    EXPECT_EQ(home->m_PanelIDAtInit, home->panelID());
    EXPECT_GT(home->panelID(), 0);
    ASSERT_EQ(home->m_OpenArgs.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(home->m_OpenArgs[0].at(0)), "first");
    EXPECT_EQ(home->gameObject().layer(), LayerDefine::LAYER_UI);
    EXPECT_EQ(home->transform().parent(), m_Mgr->uiRoot()->panelRoot());

    HookLog().clear();
    m_Mgr->ClosePanelAsUIID(Home);
    // The manager forgets the panel at once, though the object itself goes later.
    EXPECT_EQ(m_Mgr->FindPanel(Home), nullptr);
    EXPECT_TRUE(m_Mgr->cachedPanelInfoList().empty());
    m_App.RunFrames(1);
    // A panel that is destroyed gets no OnBecomeHide, unlike one that is parked.
    EXPECT_EQ(HooksOf(Home), (Hooks{"OnClose", "BeforDestroy"}));
}

TEST_F(PanelTest, AClosedScreenIsDestroyedAndReopensAsANewClone) {
    RecordingPanel* first = Open(Home);
    const std::int32_t firstId = first->panelID();
    // The reference turns false once the panel is destroyed, where a plain pointer would tell
    // nothing.
    engine::Ref<RecordingPanel> firstRef(first);
    first->CloseSelfPanel();
    m_App.RunFrames(1);
    EXPECT_FALSE(firstRef);

    HookLog().clear();
    RecordingPanel* second = Open(Home);
    ASSERT_NE(second, nullptr);
    // Ids are compared and not addresses, as a new object may be given the memory of the old one.
    EXPECT_GT(second->panelID(), firstId);
    EXPECT_EQ(HooksOf(Home).front(), "OnUIInit");
}

TEST_F(PanelTest, AParkedPanelIsReusedWithoutItsInitHook) {
    RecordingPanel* mask = Open(Mask);
    const std::int32_t panelId = mask->panelID();
    HookLog().clear();
    m_Mgr->ClosePanel(mask);
    ASSERT_EQ(m_Mgr->cachedPanelInfoList().size(), 1u);
    // Both hooks run inside the close call, with no frame needed.
    EXPECT_EQ(HooksOf(Mask), (Hooks{"OnClose", "OnBecomeHide"}));
    // Parked, not deactivated: off screen on the hidden layer.
    EXPECT_TRUE(mask->gameObject().activeSelf());
    EXPECT_EQ(mask->gameObject().layer(), LayerDefine::LAYER_HIDE_UI);
    EXPECT_EQ(mask->transform().localPosition(), (engine::Vector3{5000, 6000, 0}));

    HookLog().clear();
    RecordingPanel* again = Open(Mask);
    EXPECT_EQ(again, mask);
    // It is the same object with its old id, so the init hook has no reason to run again.
    EXPECT_EQ(again->panelID(), panelId);
    EXPECT_TRUE(m_Mgr->cachedPanelInfoList().empty());
    EXPECT_EQ(HooksOf(Mask), (Hooks{"OnBecomeVisible", "OnOpen", "OnPanelOpen", "OnParamUpdate"}));
    // Reuse must undo the move off screen, or the panel would be open but out of sight.
    EXPECT_EQ(mask->transform().localPosition(), RecordOf(mask)->defaultPos());
}

TEST_F(PanelTest, ASecondOpenOfAOneInstancePanelReusesItWithTheNewArguments) {
    RecordingPanel* home = Open(Home, {1});
    const std::int32_t firstIndex = RecordOf(home)->sortIndex();
    HookLog().clear();
    AbstractPanel* called = nullptr;
    m_Mgr->OpenPanel(Home, PanelListener([&](AbstractPanel* panel) { called = panel; }), ObjectArray{2});
    // A reused panel hears at once, before the next pass.
    EXPECT_EQ(called, home);
    m_App.RunFrames(1);
    EXPECT_EQ(Find(Home), home);
    EXPECT_EQ(m_Mgr->activePanelInfoList().size(), 1u);
    // Opening it again brings the panel to the front by giving it a higher sort index.
    EXPECT_GT(RecordOf(home)->sortIndex(), firstIndex);
    // The panel was open and visible all along, so the hooks for those changes stay out.
    EXPECT_EQ(HooksOf(Home), (Hooks{"OnPanelOpen", "OnParamUpdate"}));
    ASSERT_EQ(home->m_OpenArgs.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(home->m_OpenArgs[1].at(0)), 2);
}

TEST_F(PanelTest, ANotSingletonIdWithCacheOneParksOnlyWhatTheCountAllows) {
    m_Mgr->OpenPanel(Many);
    m_Mgr->OpenPanel(Many);
    m_App.RunFrames(1);
    ASSERT_EQ(m_Mgr->activePanelInfoList().size(), 2u);
    // Both pointers are taken before the first close, because closing removes entries from this
    // list.
    AbstractPanel* first = m_Mgr->activePanelInfoList()[0]->abstractPanel();
    AbstractPanel* second = m_Mgr->activePanelInfoList()[1]->abstractPanel();
    ASSERT_NE(first, second);
    m_Mgr->ClosePanel(first);
    // With the second instance still open, the first is not parked. Closing the second then leaves
    // it as the one the count of 1 allows.
    EXPECT_TRUE(m_Mgr->cachedPanelInfoList().empty());
    m_Mgr->ClosePanel(second);
    ASSERT_EQ(m_Mgr->cachedPanelInfoList().size(), 1u);
    EXPECT_EQ(m_Mgr->cachedPanelInfoList()[0]->abstractPanel(), second);
}

TEST_F(PanelTest, OpensThatCannotLoadAPanelLogWhyAndCallNothing) {
    struct Case {
        std::int32_t id;
        const char* error;
    };
    // The rows fail at different points: an id without an entry, a template without a panel class,
    // one that cannot be read, and one that is not there.
    const std::vector<Case> cases = {
        {777, "Failed to OpenPanel, Not Find UIData for UIID:777"},
        {NoPanel, "Not Find Panel Class In Prefab For Panel:507"},
        {NotJson, "Failed to Load UI Prefab:508 Path:Resources/Panels/Test/NotJson"},
        {Missing, "Failed to Load UI Template:509 Path:Resources/Panels/Test/Missing"},
    };
    for (const Case& c : cases) {
        bool called = false;
        m_Mgr->OpenPanel(c.id, PanelListener([&](AbstractPanel*) { called = true; }), ObjectArray{});
        m_App.RunFrames(1);
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, c.error)) << c.error;
        EXPECT_FALSE(called) << c.id;
        EXPECT_EQ(m_Mgr->FindPanel(c.id), nullptr) << c.id;
    }
    // No clone is left behind unmanaged.
    EXPECT_EQ(engine::GameObject::Find("NoPanel(Clone)"), nullptr);
}

TEST_F(PanelTest, AOneInstanceScreenWhoseTemplateFailedOpensOnceTheTemplateIsThere) {
    testing_support::TempFolder root;
    // The failed open must leave nothing behind that a one-instance id would later take for its
    // panel.
    m_Mgr->OpenPanel(Missing);
    m_App.RunFrames(1);
    EXPECT_EQ(m_Mgr->FindPanel(Missing), nullptr);

    // The root stands in for the leading "Resources" of the path, so
    // "Resources/Panels/Test/Missing" is read from this file.
    root.Write("Panels/Test/Missing.json",
               R"({"name": "Late", "rect": {}, "components": [{"type": "Canvas"}, {"type": "RecordingPanel"}]})");
    engine::Resources::SetRoot(root.Path());
    bool called = false;
    m_Mgr->OpenPanel(Missing, PanelListener([&](AbstractPanel*) { called = true; }), ObjectArray{});
    m_App.RunFrames(1);
    ASSERT_NE(Find(Missing), nullptr);
    EXPECT_TRUE(called);
    EXPECT_EQ(HooksOf(Missing).front(), "OnUIInit");
}

TEST_F(PanelTest, BandsHandOutSortIndexesAndTakeBackOnlyTheLast) {
    m_Mgr->OpenPanel(Home);
    m_Mgr->OpenPanel(Pop);
    m_Mgr->OpenBottomPanel(Mask, nullptr);
    m_Mgr->OpenTopPanel(Multi, nullptr);
    m_App.RunFrames(1);
    // Indexes in a band go up in steps of 10, so the next panel opened gets 30. Bottom and top
    // panels count in bands of their own.
    EXPECT_EQ(RecordOf(Find(Home))->sortIndex(), 20);
    EXPECT_EQ(RecordOf(Find(Pop))->sortIndex(), 30);
    EXPECT_EQ(RecordOf(Find(Mask))->sortIndex(), 0);
    EXPECT_EQ(RecordOf(Find(Multi))->sortIndex(), UIRoot::TOP_PANEL_INDEX + 10);
    // Mask was opened third but comes first, as its bottom band starts at 0.
    EXPECT_EQ(OpenIds(), (std::vector<std::int32_t>{Mask, Home, Pop, Multi}));
    // Sibling order follows the sort.
    EXPECT_LT(Find(Mask)->transform().GetSiblingIndex(), Find(Home)->transform().GetSiblingIndex());
    EXPECT_LT(Find(Pop)->transform().GetSiblingIndex(), Find(Multi)->transform().GetSiblingIndex());

    m_Mgr->ClosePanelAsUIID(Pop);
    Open(Pop);
    // Pop held the last index given out, so closing it freed 30 for the next open.
    EXPECT_EQ(RecordOf(Find(Pop))->sortIndex(), 30);
    m_Mgr->ClosePanelAsUIID(Home);
    Open(Dimmer);
    // Home's 20 lies below Pop's 30 and is not taken back, so the next panel gets 30 + 10 = 40 and
    // the gap stays.
    EXPECT_EQ(RecordOf(Find(Dimmer))->sortIndex(), 40);
}

TEST_F(PanelTest, TheBackKeyIsOfferedTopDownUntilAPanelBlocks) {
    struct Case {
        BackKeyCodeResult top;
        BackKeyCodeResult below;
        bool processed;
        bool belowAsked;
    };
    // Handling the key and stopping it are separate. PROCESS marks it as handled and lets it go
    // on, BLOCK stops it without the mark, and PROCESS_AND_BLOCK does both.
    const std::vector<Case> cases = {
        {BackKeyCodeResult::NONE, BackKeyCodeResult::NONE, false, true},
        {BackKeyCodeResult::PROCESS, BackKeyCodeResult::NONE, true, true},
        {BackKeyCodeResult::NONE, BackKeyCodeResult::PROCESS, true, true},
        {BackKeyCodeResult::BLOCK, BackKeyCodeResult::PROCESS, false, false},
        {BackKeyCodeResult::PROCESS_AND_BLOCK, BackKeyCodeResult::PROCESS, true, false},
    };
    Open(Home);
    Open(Pop);
    Open(Mask);
    m_Mgr->ClosePanelAsUIID(Mask); // parked panels are not asked
    m_App.RunFrames(1);
    for (const Case& c : cases) {
        RecordingPanel::s_BackKeyResult[Pop] = c.top;
        RecordingPanel::s_BackKeyResult[Home] = c.below;
        HookLog().clear();
        // Made anew for each row, since a mark left by the row before would be read as this row's
        // result. The handlers write through the pointer sent below.
        KeyCodeEventInfo info;
        EventSystem::S().Send(EngineEventID::BackKeyDown, ObjectArray{&info});
        EXPECT_EQ(info.IsProcess(), c.processed) << static_cast<int>(c.top) << "/" << static_cast<int>(c.below);
        EXPECT_EQ(HooksOf(Pop), Hooks{"OnBackKeyDown"});
        EXPECT_EQ(HooksOf(Home).size(), c.belowAsked ? 1u : 0u);
        EXPECT_TRUE(HooksOf(Mask).empty());
    }
}

TEST_F(PanelTest, EventsAPageRegisteredAreDroppedWhenItCloses) {
    RecordingPanel* mask = Open(Mask);
    int heard = 0;
    mask->RegisterEvent(EngineEventID::OnDateUpdate, OnEvent([&](std::int32_t, const ObjectArray&) { ++heard; }));
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    EXPECT_EQ(heard, 1);
    // Mask is parked here and not destroyed, so the silence that follows comes from the dropped
    // registration and not from a missing object.
    m_Mgr->ClosePanel(mask);
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    EXPECT_EQ(heard, 1);
    // Reopened, it hears again only once it registers again.
    Open(Mask);
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    EXPECT_EQ(heard, 1);
    mask->RegisterEvent(EngineEventID::OnDateUpdate, OnEvent([&](std::int32_t, const ObjectArray&) { ++heard; }));
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    // One more and not two, so the registration from before the close has not come back.
    EXPECT_EQ(heard, 2);
}

TEST_F(PanelTest, AHookThatThrowsIsLoggedAndTheOpenStepGoesOn) {
    RecordingPanel::s_ThrowOnOpen.insert(Home);
    Open(Home);
    EXPECT_TRUE(m_Log.Has("open failed on purpose"));
    // The argument hook comes after the one that throws, so finding it last shows the step was
    // carried to its end.
    EXPECT_EQ(HooksOf(Home).back(), "OnParamUpdate");
}

TEST_F(PanelTest, ClosingByIdWithNothingOpenChangesNothing) {
    Open(Home);
    // The panel's first update asks for one more pass.
    m_App.RunFrames(1);
    int updates = 0;
    // Registered after the opening passes have settled, so an update counted here could come only
    // from the close below.
    EventSystem::S().Register(EngineEventID::OnPanelUpdate,
                              OnEvent([&](std::int32_t, const ObjectArray&) { ++updates; }));
    m_Mgr->ClosePanelAsUIID(Pop);
    m_App.RunFrames(2);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(OpenIds(), std::vector<std::int32_t>{Home});
}

TEST_F(PanelTest, AShortCacheParksAScreenUntilItIsTakenBackAndCleaned) {
    // Home has a cache count of 0 and would be destroyed on closing; the short cache raises that
    // so it is parked.
    m_Mgr->ShortCachePanel(Home);
    RecordingPanel* home = Open(Home);
    engine::Ref<RecordingPanel> kept(home);
    m_Mgr->ClosePanel(home);
    ASSERT_EQ(m_Mgr->cachedPanelInfoList().size(), 1u);
    EXPECT_EQ(Open(Home), home);
    m_Mgr->ClosePanel(home);
    // With false the short cache ends but the panel already parked stays. The second round passes
    // true, which also clears it out.
    m_Mgr->UnShortCachePanel(Home, false);
    EXPECT_EQ(m_Mgr->cachedPanelInfoList().size(), 1u);
    m_Mgr->ShortCachePanel(Home);
    m_Mgr->UnShortCachePanel(Home, true);
    EXPECT_TRUE(m_Mgr->cachedPanelInfoList().empty());
    // The parked entry is gone at once, while the object is checked after a frame has let the
    // destruction happen.
    m_App.RunFrames(1);
    EXPECT_FALSE(kept);
}

class RecordingLogger : public IPanelEventLogger {
public:
    void LogPanelOpen(const std::string& name, PanelEventLogType) override { lines.push_back("open " + name); }
    void LogPanelClose(const std::string& name, PanelEventLogType) override { lines.push_back("close " + name); }
    std::vector<std::string> lines;
};

TEST_F(PanelTest, PanelsThatAskForItReportTheirOpensAndClosesToTheLogger) {
    RecordingLogger logger;
    m_Mgr->set_panelEventLogger(&logger);
    RecordingPanel* mask = Open(Mask);
    Open(Pop);
    EXPECT_TRUE(logger.lines.empty());
    // Set on this one instance, so the close of Pop below still reports nothing. Mask is parked
    // and reused, so the setting also holds for its next open.
    mask->m_PanelEventLogType = PanelEventLogType::Single;
    m_Mgr->ClosePanel(mask);
    m_Mgr->ClosePanelAsUIID(Pop);
    Open(Mask);
    EXPECT_EQ(logger.lines, (Hooks{"close Mask", "open Mask"}));
    // The logger lives on this test's stack, so the manager must let go of it before the test
    // returns.
    m_Mgr->set_panelEventLogger(nullptr);
}

TEST_F(PanelTest, APageClassLoadsItsDynamicResourcesAndABoundClassMismatchIsLogged) {
    const engine::ClassInfo* recording = engine::TypeRegistry::Of<RecordingPanel>();
    const engine::ClassInfo* page = engine::TypeRegistry::Of<RecordingPage>();
    UIDataTable::AddPanelData(512, recording, "Test/Typed", true, 0);
    // Bound to the page class although the template holds a panel, which brings about the mismatch
    // checked at the end.
    UIDataTable::AddPanelData(513, page, "Test/Mistyped", true, 0);
    std::vector<ObjectArray> asked;
    // The provider is found by the class name and is given the arguments of the open. It answers
    // with the paths of further resources to load.
    UIMgr::RegisterDynamicResource("RecordingPanel", [&](const ObjectArray& args) {
        asked.push_back(args);
        // The call is recorded first, so the first open succeeds and later ones throw.
        if (asked.size() > 1) throw std::runtime_error("no resources today");
        return std::vector<std::string>{"Resources/Panels/Test/Home"};
    });
    ASSERT_NE(Open(512, {std::string("level 3")}), nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(asked[0].at(0)), "level 3");
    EXPECT_FALSE(m_Log.Has(engine::LogChannel::Error, "Bound Class"));

    // A provider that throws is logged; the open goes on. A template whose panel is not of
    // the registered class is used anyway, with an error line.
    m_Mgr->ClosePanelAsUIID(512);
    // With a cache count of 0 the close destroyed the panel, so this open loads anew and asks the
    // provider a second time.
    EXPECT_NE(Open(512), nullptr);
    EXPECT_TRUE(m_Log.Has("no resources today"));
    EXPECT_NE(Open(513), nullptr);
    EXPECT_TRUE(
        m_Log.Has(engine::LogChannel::Error, "The Template's Bound Class Is Not The Defined One:Test/Mistyped"));
}

} // namespace
} // namespace QX::testpanels
