#pragma once
// A headless engine with the real UI root, test panels under tests/data/ui/Panels and a log
// of the hooks the panels and pages ran, in order. The recording classes are registered in
// UIMgr_test.cpp.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "framework/ObjectArray.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"
#include "ui/AbstractAnimPanel.h"
#include "ui/UIData.h"
#include "ui/UIMgr.h"

namespace QX::testpanels {

// The test panels' UI ids.
inline constexpr std::int32_t Home = 501, Pop = 502, Hider = 503, Dimmer = 504, Mask = 505, Multi = 506, NoPanel = 507,
                              NotJson = 508, Missing = 509, Many = 510, Words = 511, Tab = 520;

// "<ui id> <hook>" lines, oldest first.
std::vector<std::string>& HookLog();
// The lines of one id, without the id.
std::vector<std::string> HooksOf(std::int32_t uiID);

class RecordingPanel : public AbstractAnimPanel {
public:
    static inline std::map<std::int32_t, BackKeyCodeResult> s_BackKeyResult;
    static inline std::set<std::int32_t> s_ThrowOnOpen;
    // Panels that open another id from their OnPanelOpen.
    static inline std::map<std::int32_t, std::int32_t> s_OpenOnOpen;

    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnParamUpdate() override;
    void OnSortingLayerUpdate() override;
    void OnBecomeVisible() override;
    void OnBecomeHide() override;
    void OnPanelOpen(const ObjectArray& args) override;
    BackKeyCodeResult OnBackKeyDown() override;
    void BeforDestroy() override;

    std::vector<ObjectArray> m_OpenArgs;
    int m_SortingLayerUpdates = 0;
    // The panel id OnUIInit saw.
    std::int32_t m_PanelIDAtInit = -1;
};

class RecordingPage : public AbstractPage {
public:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override;

    RecordingPanel* Find(std::int32_t uiID) const { return dynamic_cast<RecordingPanel*>(m_Mgr->FindPanel(uiID)); }
    PanelInfo* RecordOf(const AbstractPanel* panel) const {
        return panel ? m_Mgr->FindOpenPanelInfo(panel->panelID()) : nullptr;
    }
    // Opens and runs a frame, so the panel is shown and has had its open step.
    RecordingPanel* Open(std::int32_t uiID, const ObjectArray& args = {});
    // UI ids of the open records, bottom first.
    std::vector<std::int32_t> OpenIds() const;

    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    UIMgr* m_Mgr = nullptr;
};

} // namespace QX::testpanels
