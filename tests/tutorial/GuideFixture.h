#pragma once
// A headless game with the real UI root, the framework panels from the game's "ui" bundle, a
// one-second sound "Tick", two test screens (GuideTest/Home with the buttons Root/Start and
// Root/Shop, GuideTest/Shop with Back), guides switched on in the settings, and guide tables
// written by each test.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "resources/DataRecord.h"
#include "resources/ResMgr.h"
#include "tables/TDStartTables.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"
#include "tutorial/GuideModule.h"
#include "ui/AbstractPanel.h"
#include "ui/UIData.h"
#include "ui/UIDataModule.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

namespace QX::guidetest {

inline constexpr std::int32_t Home = 601, Shop = 602;

class GuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path source(CHOPROAD_SOURCE_DIR);
        fs::create_directories(m_Root / "Bundles");
        fs::copy(source / "Resources", m_Root / "Resources", fs::copy_options::recursive);
        fs::copy(fs::path(CHOPROAD_TEST_DATA_DIR) / "tutorial/Resources", m_Root / "Resources",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        engine::Resources::SetRoot(m_Root / "Resources");
        // The game's "ui" bundle, with the hand sprite the build draws into it.
        fs::copy(source / "Bundles/ui", m_Root / "Bundles/ui", fs::copy_options::recursive);
        const fs::path hand = fs::path(CHOPROAD_BINARY_DIR) / "bundle_sources/ui/GuideHand.png";
        if (fs::exists(hand)) fs::copy_file(hand, m_Root / "Bundles/ui/GuideHand.png");
        // A one-second sound "Tick" in the "sounds" bundle.
        auto tick = engine::AudioClip::FromSamples("Tick", std::vector<std::int16_t>(1000, 0), 1, 1000);
        const std::vector<std::uint8_t> wav = engine::EncodeWav(*tick);
        m_Root.Write("Bundles/sounds/Tick.wav", std::string(wav.begin(), wav.end()));
        testing_support::PackAndIndexBundles(m_Root.Path(), m_Root / "data");
        ResMgr::S()->InitResMgr();
        UIDataModule::RegisterAllPanel();
        UIDataModule::InitUIPath();
        UIDataTable::SetABMode(false);
        UIDataTable::AddPanelData(Home, nullptr, "GuideTest/Home", true, 0);
        UIDataTable::AddPanelData(Shop, nullptr, "GuideTest/Shop", true, 0);
        m_Mgr = UIMgr::S();
        ASSERT_NE(m_Mgr, nullptr);
        m_App.RunFrames(1);
    }

public:
    // Guide rows "Id Trigger CommonParam RequireGuideId JumpTrigger" and step rows "Id GuideID
    // Trigger Command CommonParam RequireStepId KeyFrame", tab separated.
    static void Tables(const std::vector<std::string>& guides, const std::vector<std::string>& steps) {
        const std::string guideNames = "Id\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger\n";
        std::string guide = guideNames + "int\tstring\tstring\tint\tstring\n" + guideNames;
        for (const std::string& row : guides) guide += row + "\n";
        const std::string stepNames = "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame\n";
        std::string step = stepNames + "int\tint\tstring\tstring\tstring\tint\tbool\n" + stepNames;
        for (const std::string& row : steps) step += row + "\n";
        const TableBytes guideBytes = test::Bytes(guide), stepBytes = test::Bytes(step);
        TDGuideTable::Parse(&guideBytes);
        TDGuideStepTable::Parse(&stepBytes);
    }

protected:
    void StartGuide() {
        m_Module.StartGuide();
        m_App.RunFrames(1);
    }

    AbstractPanel* Open(std::int32_t uiID) {
        m_Mgr->OpenPanel(uiID, ObjectArray{});
        m_App.RunFrames(2);
        return m_Mgr->FindPanel(uiID);
    }

    engine::Transform* Node(std::int32_t uiID, const std::string& path) const {
        AbstractPanel* panel = m_Mgr->FindPanel(uiID);
        return panel ? panel->transform().Find(path) : nullptr;
    }

    // Counts the clicks a button gets from here on.
    int* CountClicks(std::int32_t uiID, const std::string& path) {
        engine::Transform* node = Node(uiID, path);
        EXPECT_NE(node, nullptr) << path;
        int* clicks = &m_Clicks.emplace_back(0);
        if (auto* button = node ? node->gameObject().GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([clicks] { ++*clicks; });
        return clicks;
    }

    // Where a finger goes to press the centre of a node.
    engine::Vector2 ScreenCentreOf(engine::Transform& node) const {
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = node.gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::CameraView view = m_Mgr->uiRoot()->uiCamera()->View();
        return engine::RectTransformUtility::WorldToScreenPoint(&view, (corners[0] + corners[2]) * 0.5f);
    }
    void Tap(std::int32_t uiID, const std::string& path) {
        engine::Transform* node = Node(uiID, path);
        ASSERT_NE(node, nullptr) << path;
        m_App.Tap(ScreenCentreOf(*node));
        m_App.RunFrames(3);
    }

    // The tutorial's own log lines, oldest first.
    std::vector<std::string> GuideLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : m_Log.Lines())
            if (line.rfind("#Guide", 0) == 0) lines.push_back(line);
        return lines;
    }

    // What the preference store holds for the tutorial, as a fresh run reads it.
    static bool SavedFinish(int guideID) {
        DataRecord_Default saved;
        saved.LoadFromFile();
        return saved.GetBool("guide_" + std::to_string(guideID), false);
    }
    static int SavedKeyFrame(int guideID) {
        DataRecord_Default saved;
        saved.LoadFromFile();
        return saved.GetInt("guidekey_" + std::to_string(guideID), 0);
    }

    testing_support::TempFolder m_Root;
    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    UIMgr* m_Mgr = nullptr;
    GuideModule m_Module;
    std::deque<int> m_Clicks;
};

} // namespace QX::guidetest
