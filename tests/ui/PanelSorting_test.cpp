/*
 * Checks how the panel manager sorts open panels and what follows from the order: which are
 * parked, which take taps, which canvas orders they get and how dependents follow their masters.
 * Tests open recording panels through the fixture, run frames so that the sorting pass happens,
 * then read the panel's record, its object and the hook log. The log is shared by the panels and
 * pages, so a test that counts hooks from some point on clears it there first. The later tests
 * cover pages attached to a panel.
 */
#include "tests/ui/PanelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/types/Instantiate.h"
#include "framework/EngineEventID.h"
#include "framework/LayerDefine.h"
#include "ui/SpritesData.h"

namespace QX::testpanels {
namespace {

using Hooks = std::vector<std::string>;

// Touch is switched per panel through its raycaster, so a panel can stay drawn while this is
// false.
bool RaycasterOn(const AbstractPanel* panel) {
    return panel->gameObject().GetComponent<engine::GraphicRaycaster>()->enabled();
}

// The panel whose hierarchy takes a tap at the centre of the screen, if any.
const AbstractPanel* PanelHitAtCentre() {
    // Bring the canvases up to date before the raycast, or it could test against rectangles and
    // orders from before the last change.
    engine::Canvas::ForceUpdateCanvases();
    std::vector<engine::RaycastResult> results;
    engine::EventSystem::RaycastAll({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f}, results);
    for (const auto& hit : results)
        if (hit.gameObject)
            if (auto* panel = hit.gameObject->GetComponentInParent<AbstractPanel>()) return panel;
    // Null means that no hit object has a panel above it in the hierarchy.
    return nullptr;
}

TEST_F(PanelTest, AHidingPanelParksThePanelsBelowAndGivesThemBackWhenItCloses) {
    RecordingPanel* home = Open(Home);
    // Kept from before the parking, to prove that the exact position comes back and not a default
    // one.
    const engine::Vector3 shownAt = home->transform().localPosition();
    HookLog().clear();
    Open(Hider);
    EXPECT_EQ(home->gameObject().layer(), LayerDefine::LAYER_HIDE_UI);
    // Parking moves the panel as well as changing its layer. The same coordinates are expected at
    // the second hide below, which holds only if the first close freed the place.
    EXPECT_EQ(home->transform().localPosition(), (engine::Vector3{5000, 6000, 0}));
    EXPECT_EQ(RecordOf(home)->panelState(), ePanelState::UnVisible);
    EXPECT_EQ(HooksOf(Home), Hooks{"OnBecomeHide"});

    m_Mgr->ClosePanelAsUIID(Hider);
    m_App.RunFrames(1);
    EXPECT_EQ(home->gameObject().layer(), LayerDefine::LAYER_UI);
    EXPECT_EQ(home->transform().localPosition(), shownAt);
    EXPECT_EQ(HooksOf(Home), (Hooks{"OnBecomeHide", "OnBecomeVisible"}));
    // The parking place was given back.
    Open(Hider);
    EXPECT_EQ(home->transform().localPosition(), (engine::Vector3{5000, 6000, 0}));
}

TEST_F(PanelTest, AnUninteractivePanelLeavesThoseBelowVisibleButUntouchable) {
    RecordingPanel* home = Open(Home);
    EXPECT_EQ(PanelHitAtCentre(), home);
    RecordingPanel* dimmer = Open(Dimmer);
    // OnlyVisible differs from UnVisible: the layer stays as it was and just the raycaster goes
    // off.
    EXPECT_EQ(RecordOf(home)->panelState(), ePanelState::OnlyVisible);
    EXPECT_EQ(home->gameObject().layer(), LayerDefine::LAYER_UI);
    EXPECT_FALSE(RaycasterOn(home));
    EXPECT_TRUE(RaycasterOn(dimmer));
    // The dimmer covers only a corner, yet the screen below takes no tap.
    EXPECT_EQ(PanelHitAtCentre(), nullptr);

    m_Mgr->ClosePanel(dimmer);
    m_App.RunFrames(1);
    EXPECT_EQ(RecordOf(home)->panelState(), ePanelState::Interactive);
    EXPECT_EQ(PanelHitAtCentre(), home);
}

TEST_F(PanelTest, TheTopMaskActsAsIfAPanelLayAboveEverything) {
    RecordingPanel* home = Open(Home);
    RecordingPanel* pop = Open(Pop);
    // No panel is opened here. The mask alone takes touch away from both panels, including the
    // topmost, which a panel's own mask leaves touchable.
    m_Mgr->set_topPanelHideMask(PanelHideMask::UnInteractive);
    m_App.RunFrames(1);
    EXPECT_FALSE(RaycasterOn(home));
    EXPECT_FALSE(RaycasterOn(pop));
    EXPECT_TRUE(pop->gameObject().activeInHierarchy());
    m_Mgr->set_topPanelHideMask(PanelHideMask::None);
    m_App.RunFrames(1);
    EXPECT_TRUE(RaycasterOn(home));
    EXPECT_TRUE(RaycasterOn(pop));
}

TEST_F(PanelTest, AHiddenPanelIsParkedAndItsMaskNoLongerActs) {
    RecordingPanel* home = Open(Home);
    RecordingPanel* hider = Open(Hider);
    ASSERT_EQ(RecordOf(home)->panelState(), ePanelState::UnVisible);
    HookLog().clear();
    // Hiding keeps the record open, so the panel can be shown again, but it no longer counts when
    // the states of those below are worked out: Home becomes interactive although Hider is still
    // in the list.
    hider->HideSelfPanel();
    m_App.RunFrames(1);
    EXPECT_FALSE(hider->customVisibleFlag());
    EXPECT_EQ(RecordOf(hider)->panelState(), ePanelState::UnVisible);
    EXPECT_EQ(RecordOf(home)->panelState(), ePanelState::Interactive);
    hider->ShowSelfPanel();
    m_App.RunFrames(1);
    EXPECT_EQ(RecordOf(hider)->panelState(), ePanelState::Interactive);
    EXPECT_EQ(RecordOf(home)->panelState(), ePanelState::UnVisible);
    // Hiding and showing is not closing and opening.
    EXPECT_EQ(HooksOf(Hider), (Hooks{"OnBecomeHide", "OnBecomeVisible"}));
}

TEST_F(PanelTest, APanelOpenedUnderAHidingPanelWaitsForItsFirstShow) {
    // Opened as a top panel, Hider stays above Home although Home is opened later.
    m_Mgr->OpenTopPanel(Hider, nullptr);
    m_App.RunFrames(1);
    bool called = false;
    m_Mgr->OpenPanel(Home, PanelListener([&](AbstractPanel*) { called = true; }), ObjectArray{});
    m_App.RunFrames(2);
    RecordingPanel* home = Find(Home);
    ASSERT_NE(home, nullptr);
    // Home is loaded and can be found, but its object stays inactive and neither its hooks nor the
    // caller's listener run until it is first shown.
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_TRUE(HooksOf(Home).empty());
    EXPECT_FALSE(called);

    m_Mgr->ClosePanelAsUIID(Hider);
    m_App.RunFrames(1);
    EXPECT_TRUE(called);
    // The order of a first show: init comes before the panel turns visible, and the open hooks
    // follow, with the parameter update last.
    EXPECT_EQ(HooksOf(Home), (Hooks{"OnUIInit", "OnBecomeVisible", "OnOpen", "OnPanelOpen", "OnParamUpdate"}));
}

TEST_F(PanelTest, AnOpenFromInsideAnOpenStepRestartsThePassAndTheUpdateGoesOutOnce) {
    Open(Mask);
    m_App.RunFrames(1);
    int updates = 0;
    EventSystem::S().Register(EngineEventID::OnPanelUpdate,
                              OnEvent([&](std::int32_t, const ObjectArray&) { ++updates; }));
    // Home opens Pop from its own OnPanelOpen, so the list of open panels changes while the
    // manager is still working through it.
    RecordingPanel::s_OpenOnOpen[Home] = Pop;
    m_Mgr->OpenPanel(Home);
    m_App.RunFrames(1);
    ASSERT_NE(Find(Pop), nullptr);
    EXPECT_EQ(HooksOf(Pop).back(), "OnParamUpdate");
    // Two panels were opened, but listeners hear of one finished update.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(OpenIds(), (std::vector<std::int32_t>{Mask, Home, Pop}));
}

TEST_F(PanelTest, CanvasesTakeOrdersInStepsOfTenStackedFromTheBottomPanel) {
    RecordingPanel* multi = Open(Multi);
    RecordingPanel* home = Open(Home);
    m_App.RunFrames(1);
    std::vector<int> orders;
    // The argument true includes inactive children, so canvases that are switched off must have
    // their orders too.
    for (auto* canvas : multi->gameObject().GetComponentsInChildren<engine::Canvas>(true)) {
        orders.push_back(canvas->sortingOrder());
        EXPECT_TRUE(canvas->overrideSorting);
    }
    EXPECT_EQ(orders, (std::vector<int>{0, 10, 20}));
    // Three canvases take 0, 10 and 20, which makes 30 the first free order. Home's canvas starts
    // there and leaves 40 for the next panel.
    EXPECT_EQ(multi->maxSortingOrder(), 30);
    EXPECT_EQ(home->gameObject().GetComponent<engine::Canvas>()->sortingOrder(), 30);
    EXPECT_EQ(home->maxSortingOrder(), 40);
    // The pages heard the re-order after their first activation.
    EXPECT_GE(home->m_SortingLayerUpdates, 1);
}

TEST_F(PanelTest, ADependentSortsByItsMasterAndClosesWithIt) {
    Open(Home);
    RecordingPanel* pop = Open(Pop);
    // The second argument is an offset from the master's sort index. Pop, opened second, has 30,
    // so -1 gives 29 and puts Mask between Home at 20 and Pop.
    pop->OpenDependPanel(Mask, -1, ObjectArray{std::string("from pop")});
    m_App.RunFrames(1);
    RecordingPanel* mask = Find(Mask);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(RecordOf(mask)->sortIndex(), 29);
    EXPECT_EQ(OpenIds(), (std::vector<std::int32_t>{Home, Mask, Pop}));
    EXPECT_EQ(std::any_cast<std::string>(mask->m_OpenArgs.back().at(0)), "from pop");

    pop->CloseSelfPanel();
    m_App.RunFrames(1);
    EXPECT_EQ(m_Mgr->FindPanel(Mask), nullptr);
    // Pop and Mask have both closed, yet one of them is kept for reuse.
    ASSERT_EQ(m_Mgr->cachedPanelInfoList().size(), 1u);
    EXPECT_EQ(OpenIds(), std::vector<std::int32_t>{Home});
}

TEST_F(PanelTest, ADependentOfTwoMastersFollowsTheHigherAndClosesWithTheLast) {
    RecordingPanel* home = Open(Home);
    RecordingPanel* pop = Open(Pop);
    // Without an offset a dependent sorts one above its master: 21 under Home at 20, 31 under Pop
    // at 30. The higher of the two wins while both masters are open.
    home->OpenDependPanel(Mask, ObjectArray{std::string("home")});
    pop->OpenDependPanel(Mask, ObjectArray{std::string("pop")});
    m_App.RunFrames(1);
    RecordingPanel* mask = Find(Mask);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(RecordOf(mask)->sortIndex(), 31);
    EXPECT_EQ(RecordOf(mask)->nextMaster(), pop->panelID());
    // The arguments belong to the master as well. The panel gets those of the master it follows,
    // and gets Home's again when Pop closes.
    EXPECT_EQ(std::any_cast<std::string>(mask->m_OpenArgs.back().at(0)), "pop");

    m_Mgr->ClosePanel(pop);
    m_App.RunFrames(1);
    // The same object must survive the change of master; closing and reopening it would also give
    // index 21.
    ASSERT_EQ(Find(Mask), mask);
    EXPECT_EQ(RecordOf(mask)->sortIndex(), 21);
    EXPECT_EQ(std::any_cast<std::string>(mask->m_OpenArgs.back().at(0)), "home");

    m_Mgr->ClosePanel(home);
    m_App.RunFrames(1);
    EXPECT_EQ(m_Mgr->FindPanel(Mask), nullptr);
    EXPECT_TRUE(m_Mgr->activePanelInfoList().empty());
}

TEST_F(PanelTest, MasterEntriesKeepOnePerMasterAndDropMastersThatAreGone) {
    RecordingPanel* home = Open(Home);
    home->OpenDependPanel(Pop, 1, ObjectArray{1});
    // A second request from the same master replaces the first: one entry remains, with offset 2
    // and argument 2, and the index is 20 + 2 = 22.
    home->OpenDependPanel(Pop, 2, ObjectArray{2});
    m_App.RunFrames(1);
    PanelInfo* pop = RecordOf(Find(Pop));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->masterCount(), 1u);
    EXPECT_EQ(pop->sortIndex(), 22);
    EXPECT_EQ(std::any_cast<int>(pop->GetOpenInfo(home->panelID())->Args.at(0)), 2);

    // No open panel has this id. The request is refused with an error and the two open records
    // stay as they are.
    m_Mgr->OpenDependPanel(9999, Pop, nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "OpenDependPanel Not Find PanelID:9999"));
    EXPECT_EQ(m_Mgr->activePanelInfoList().size(), 2u);

    // Closing depends of an id with none open only re-sorts.
    m_Mgr->CloseDependPanel(home->panelID(), Dimmer);
    EXPECT_EQ(m_Mgr->activePanelInfoList().size(), 2u);
    m_Mgr->CloseDependPanel(home->panelID(), Pop);
    // No frame is run before this check: the dependent is gone as soon as its last master lets go.
    EXPECT_EQ(m_Mgr->FindPanel(Pop), nullptr);
}

TEST_F(PanelTest, APanelDestroyedFromOutsideLeavesTheRecordsAndTakesItsDependentsAlong) {
    RecordingPanel* home = Open(Home);
    home->OpenDependPanel(Pop);
    m_App.RunFrames(1);
    ASSERT_NE(Find(Pop), nullptr);
    // The object is destroyed without a call to the manager, so the record and the dependent must
    // go as a result of the destruction itself.
    engine::Object::Destroy(&home->gameObject());
    m_App.RunFrames(2);
    EXPECT_TRUE(m_Mgr->activePanelInfoList().empty());
    EXPECT_EQ(m_Mgr->FindPanel(Pop), nullptr);
}

TEST_F(PanelTest, ClosingAPanelTheManagerDoesNotHoldClosesAndDestroysItWithAnError) {
    RecordingPanel* home = Open(Home);
    // A copy of an open panel has the same components but no record. Its own id, 4242, keeps the
    // manager from taking it for the original.
    engine::GameObject* stray = engine::Instantiate(&home->gameObject(), home->transform().parent());
    auto* strayPanel = stray->GetComponent<RecordingPanel>();
    strayPanel->set_panelID(4242);
    // The object is destroyed during the next frame, after which the raw pointer must not be used.
    // The reference can still be tested and turns false.
    engine::Ref<RecordingPanel> strayRef(strayPanel);
    m_Mgr->ClosePanel(strayPanel);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not Find PanelInfo For Panel:" + stray->name()));
    m_App.RunFrames(1);
    EXPECT_FALSE(strayRef);
    EXPECT_EQ(Find(Home), home);
    // What the filter names goes at once.
    Open(Pop);
    m_Mgr->DestroyAllPanel([](std::int32_t, std::int32_t uiID) { return uiID == Pop; });
    EXPECT_EQ(OpenIds(), std::vector<std::int32_t>{Home});
}

TEST_F(PanelTest, APanelThatIsAlsoADependentStaysOpenUnderItsOtherMaster) {
    RecordingPanel* home = Open(Home);
    RecordingPanel* pop = Open(Pop);
    // Pop is now held twice, by its own opening and by Home. Closing it ends its own hold, and it
    // drops to Home's index plus one, 20 + 1 = 21.
    home->OpenDependPanel(Pop);
    m_App.RunFrames(1);
    m_Mgr->ClosePanel(pop);
    m_App.RunFrames(1);
    ASSERT_EQ(Find(Pop), pop);
    EXPECT_EQ(RecordOf(pop)->nextMaster(), home->panelID());
    EXPECT_EQ(RecordOf(pop)->sortIndex(), 21);
}

TEST_F(PanelTest, CloseParentPanelClosesTheMasterOrTheFirstOfTheChain) {
    RecordingPanel* home = Open(Home);
    // Home has no master, so the panel itself is the one that closes.
    m_Mgr->CloseParentPanel(home, false);
    EXPECT_EQ(m_Mgr->FindPanel(Home), nullptr);

    home = Open(Home);
    home->OpenDependPanel(Pop);
    m_App.RunFrames(1);
    Find(Pop)->OpenDependPanel(Dimmer);
    m_App.RunFrames(1);
    // With true the search goes up the whole chain, from Dimmer over Pop to Home. Closing Home
    // then takes the other two along, which leaves no record open.
    m_Mgr->CloseParentPanel(Find(Dimmer), true);
    m_App.RunFrames(1);
    EXPECT_TRUE(m_Mgr->activePanelInfoList().empty());
}

TEST_F(PanelTest, AnAnimatedPanelsHooksLogTheirNameAndFireTheirListenerOnce) {
    RecordingPanel* home = Open(Home);
    int fired = 0;
    home->SetOnHideCompletedListener([&] { ++fired; });
    home->OnPanelHideComplete();
    // The listener is used up by the first call, so a repeated completion must not fire it again.
    home->OnPanelHideComplete();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(m_Log.Has("Home end out"));
    home->OnPanelShowBegin();
    EXPECT_TRUE(m_Log.Has("Home show in"));
}

TEST_F(PanelTest, AttachedSinglePagesLoadOnceAndOtherPagesAtEveryRequest) {
    RecordingPanel* multi = Open(Multi);
    engine::Transform* slot = multi->transform().Find("Slot");
    ASSERT_NE(slot, nullptr);
    std::vector<AbstractPage*> got;
    PageListener keep([&](AbstractPage* page) { got.push_back(page); });
    multi->AttachPage(Tab, slot, keep, true);
    // The second request for a single page loads nothing but still calls the listener, with the
    // page that is already there.
    multi->AttachPage(Tab, slot, keep, true);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], got[1]);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(multi->GetPage(Tab), got[0]);
    EXPECT_EQ(got[0]->transform().parent(), slot);
    EXPECT_EQ(got[0]->panelID(), multi->panelID());
    // A page attached to an open panel opens at once.
    EXPECT_EQ(HooksOf(Tab), (Hooks{"OnUIInit", "OnOpen"}));

    multi->AttachPage(Tab, slot, keep, false);
    multi->AttachPage(Tab, slot, keep, false);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NE(got[2], got[3]);
    // One shared single page and two separate ones: the requests with false neither reuse the
    // single page nor replace it.
    EXPECT_EQ(slot->childCount(), 3);

    // Any page closes its root panel; the pages close with it.
    HookLog().clear();
    got[3]->CloseSelfPanel();
    m_App.RunFrames(1);
    EXPECT_EQ(m_Mgr->FindPanel(Multi), nullptr);
    EXPECT_EQ(HooksOf(Tab), (Hooks{"OnClose", "OnClose", "OnClose"}));
}

TEST_F(PanelTest, AttachingFailsWithAReasonForMissingParentsPanelsAndIds) {
    RecordingPanel* mask = Open(Mask);
    // Read while the panel is open, because the id is used below after the panel has closed.
    const std::int32_t parkedId = mask->panelID();
    bool called = false;
    PageListener listener([&](AbstractPage*) { called = true; });
    mask->AttachPage(Tab, nullptr, listener, true);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Failed to Open Page, parent is Null."));
    // No UI data is registered for this id, so the load fails although the parent is valid.
    mask->AttachPage(778, &mask->transform(), listener, true);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Failed to load UI, Not Find UIData For:778"));
    m_Mgr->ClosePanel(mask);
    m_Mgr->AttachPage(parkedId, Tab, &mask->transform(), listener, true);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Not Find Panel To Attach Page:" + std::to_string(parkedId)));
    // One listener serves the three failed requests. A failure is reported in the log and not by a
    // call with null.
    EXPECT_FALSE(called);
}

TEST_F(PanelTest, APageFindsSpritesInItsOwnCollectionsThenItsPanelsAndWarnsPerPage) {
    RecordingPanel* multi = Open(Multi);
    auto collection = std::make_shared<SpritesData>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Coin";
    collection->set_spritesList({sprite});
    // The sprites are given to the panel and not to the page, so finding Coin through the page
    // proves that the search goes on to the panel.
    multi->m_SpritesData = {collection};
    AbstractPage* tab = nullptr;
    multi->AttachPage(Tab, multi->transform().Find("Slot"), PageListener([&](AbstractPage* page) { tab = page; }),
                      false);
    ASSERT_NE(tab, nullptr);
    // Opening may already have logged warnings, so the check counts from here.
    const std::size_t warningsBefore = m_Log.Count(engine::LogChannel::Warning);
    EXPECT_EQ(tab->FindSprite("Coin", false), sprite);
    EXPECT_EQ(tab->FindSprite("Gem", false), nullptr);
    // Once for the page and once for its panel.
    EXPECT_EQ(m_Log.Count(engine::LogChannel::Warning), warningsBefore + 2);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "Not Find Sprite:Gem"));
}

} // namespace
} // namespace QX::testpanels
