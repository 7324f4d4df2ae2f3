/*
 * These tests drive the floating toast messages through the real start-up steps: bundles are
 * packed into a temporary folder, the platform folders are pointed at the result, and the asset
 * tables and panels are registered from there. A text then goes in through FloatMessage, UIMgr
 * opens or reuses the panel, and the tests read back which toast objects are active under the
 * panel's root. Time moves only when a test runs frames, so the spacing and fade checks count
 * frames or seconds exactly. The last test bypasses UIMgr and builds its panel by hand.
 */
#include "ui/FloatMessage.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "resources/AssetDataTable.h"
#include "resources/BundlePacker.h"
#include "resources/FileMgr.h"
#include "resources/ProjectPathConfig.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"
#include "ui/UIDataModule.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

namespace QX {
namespace {

// The game's own bundles, packed and indexed as the application finds them, with the
// framework panels registered.
class FloatMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path source(CHOPROAD_SOURCE_DIR);
        // Packing has to come first: the folders set next point at its output, and the index files
        // read below come out of that package.
        BundlePacker::Pack({source / "Bundles", m_Root / "config", m_Root / "required.txt", m_Root / "out/choproad.apk",
                            m_Root / "out/StreamingAssets"});
        testing_support::UsePlatformFolders(m_Root / "data", m_Root / "out/StreamingAssets",
                                            m_Root / "out/choproad.apk");
        FileMgr::ResetInstance();
        // The tables are loaded into the instance that the reset returns, so entries from an
        // earlier test do not mix with this one's.
        AssetDataTable& table = AssetDataTable::ResetInstance();
        std::vector<std::string> indexes;
        FileMgr::S().GetFileInInner(ProjectPathConfig::S()->abConfigfileName(), indexes);
        for (const auto& path : indexes) table.LoadPackageFromFile(path);
        table.SwitchLanguage("cn");
        UIDataModule::RegisterStaticPanel();
        UIDataModule::RegisterAllPanel();
        m_Mgr = UIMgr::S();
        // The spacing is measured from start-up: let it pass once.
        m_App.RunFor(0.2);
    }

    FloatMessagePanel* Panel() const {
        // Gives null both when no such panel is open and when the panel found is of another type;
        // the tests use null to mean closed.
        return dynamic_cast<FloatMessagePanel*>(m_Mgr->FindPanel(EngineUI::FloatMessagePanel));
    }
    // The texts of the toasts on screen, in the order they were shown.
    std::vector<std::string> Shown(FloatMessagePanel* panel) const {
        // Walks the children of the panel's root in sibling order. Inactive children are skipped,
        // so a finished toast that is still parented there does not count as shown.
        std::vector<std::string> texts;
        engine::Transform* root = panel->m_Root.get();
        for (int i = 0; i < root->childCount(); ++i) {
            engine::GameObject& item = root->GetChild(i)->gameObject();
            if (!item.activeSelf()) continue;
            if (auto* text = item.GetComponentInChildren<engine::Text>()) texts.push_back(text->text());
        }
        return texts;
    }
    // Runs at least one frame even when the count is already reached, and gives up with -1 after
    // 119 frames. The callers' lower bounds therefore also catch a toast that never came.
    int FramesUntil(FloatMessagePanel* panel, std::size_t count) {
        for (int frames = 1; frames < 120; ++frames) {
            m_App.RunFrames(1);
            if (Shown(panel).size() >= count) return frames;
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the folder and the log capture outlive the
    // application that uses them.
    testing_support::TempFolder m_Root;
    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    UIMgr* m_Mgr = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(FloatMessageTest, TextsThatComeTooFastWaitAndTheNewestShowsFirst) {
    FloatMessage::S().ShowMsg("W");
    // Thirty frames are half a second, longer than the spacing, so A can show at once while W is
    // still fading.
    m_App.RunFrames(30);
    FloatMessagePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Shown(panel), Texts{"W"});

    FloatMessage::S().ShowMsg("A");
    FloatMessage::S().ShowMsg("B");
    FloatMessage::S().ShowMsg("C");
    EXPECT_EQ(Shown(panel), (Texts{"W", "A"}));
    EXPECT_EQ(panel->waitingCount(), 2u);
    // At least 0.1 s apart: six frames of 1/60 s are not yet more than that.
    const int toC = FramesUntil(panel, 3);
    // This count starts at the frame where C appeared, so it measures the gap between C and B and
    // not the time since A.
    const int toB = FramesUntil(panel, 4);
    EXPECT_GE(toC, 6);
    EXPECT_GE(toB, 6);
    EXPECT_LE(toC, 8);
    EXPECT_EQ(Shown(panel), (Texts{"W", "A", "C", "B"}));
}

TEST_F(FloatMessageTest, TheFirstToastOpensThePanelWhichClosesWhenIdleAndIsReused) {
    FloatMessage::S().ShowMsg("hello");
    m_App.RunFrames(1);
    FloatMessagePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel), Texts{"hello"});
    EXPECT_EQ(panel->animItemCount(), 1);
    const std::int32_t panelId = panel->panelID();

    // The fade takes a second; the frame after it the panel closes and is parked.
    m_App.RunFor(0.9);
    EXPECT_NE(Panel(), nullptr);
    // About 1.1 s have now passed since the toast was shown, which is beyond its one-second fade.
    m_App.RunFor(0.2);
    EXPECT_EQ(panel->animItemCount(), 0);
    EXPECT_EQ(Panel(), nullptr);
    // The old pointer stays usable after closing because the panel is kept in the cache and not
    // destroyed.
    ASSERT_EQ(m_Mgr->cachedPanelInfoList().size(), 1u);
    EXPECT_TRUE(Shown(panel).empty());

    FloatMessage::S().ShowMsg("again");
    // The same address and the same panel id together show that the parked panel was woken and no
    // second one was made.
    EXPECT_EQ(Panel(), panel);
    EXPECT_EQ(panel->panelID(), panelId);
    m_App.RunFrames(1);
    EXPECT_EQ(Shown(panel), Texts{"again"});
}

TEST_F(FloatMessageTest, AToastSortsAboveTopPanels) {
    FloatMessage::S().ShowMsg("over");
    m_App.RunFrames(1);
    m_Mgr->OpenTopPanel(EngineUI::MaskPanel, nullptr); // no template in the bundles yet: logged
    m_App.RunFrames(1);
    const auto& records = m_Mgr->activePanelInfoList();
    ASSERT_FALSE(records.empty());
    // The toast's record stays last although another panel was asked for after it.
    EXPECT_EQ(records.back()->uiID(), static_cast<std::int32_t>(EngineUI::FloatMessagePanel));
    EXPECT_EQ(records.back()->sortIndex(), UIRoot::FLOAT_PANEL_INDEX);
    EXPECT_GT(records.back()->sortIndex(), UIRoot::TOP_PANEL_INDEX);
}

TEST_F(FloatMessageTest, ALightMessageHasNoPanelAndShowsNothing) {
    // No UIData is registered for the id this call opens, so the request ends in a logged error
    // and leaves no active record.
    FloatMessage::S().ShowLightMsg("light");
    m_App.RunFrames(1);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Failed to OpenPanel, Not Find UIData for UIID:100002"));
    EXPECT_TRUE(m_Mgr->activePanelInfoList().empty());
}

TEST_F(FloatMessageTest, ToastsInFlightDieQuietlyWithTheirPanel) {
    // Setting up may already have logged errors, so the test compares against this count and not
    // against zero.
    const std::size_t errorsBefore = m_Log.Count(engine::LogChannel::Error);
    FloatMessage::S().ShowMsg("one");
    // Ten frames are about 0.17 s, more than the 0.1 s spacing, so the second toast is in flight
    // too instead of waiting.
    m_App.RunFrames(10);
    FloatMessage::S().ShowMsg("two");
    m_App.RunFrames(1);
    ASSERT_NE(Panel(), nullptr);
    m_Mgr->DestroyAllPanel();
    // Long enough to outlast both fades, so a leftover animation touching the destroyed toasts
    // would have had time to log an error.
    m_App.RunFor(1.5);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(m_Log.Count(engine::LogChannel::Error), errorsBefore);
}

// A panel whose toast prefab is the panel's own object, or holds another toast panel.
TEST_F(FloatMessageTest, APrefabHoldingAToastPanelIsRefused) {
    for (bool own : {true, false}) {
        engine::GameObject* host = engine::GameObject::Create("Toasts");
        // The host stays inactive until its root and prefab are set, so the panel does not start
        // half configured.
        host->SetActive(false);
        auto* panel = host->AddComponent<FloatMessagePanel>();
        panel->m_Root = &host->transform();
        engine::GameObject* item = engine::GameObject::Create("Item", &host->transform());
        item->AddComponent<engine::Text>();
        if (!own) item->AddComponent<FloatMessagePanel>();
        panel->m_Prefab = own ? host : item;
        // Without clearing, the message logged in the first round would satisfy the check of the
        // second.
        m_Log.Clear();
        host->SetActive(true);
        m_App.RunFrames(1);
        panel->ShowMsg("loop");
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "holds a toast panel")) << own;
        EXPECT_EQ(panel->animItemCount(), 0) << own;
        engine::Object::Destroy(host);
        m_App.RunFrames(1);
    }
}

} // namespace
} // namespace QX
