#pragma once
// The fixture of the framework panels' tests: the game's built package and bundles (the
// templates of the "ui" bundle with the generated sprites), indexed as the game finds them,
// the framework panels registered, and taps on panel objects through the UI event system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/AbstractActor.h"
#include "framework/InputModule.h"
#include "resources/ABTableReload.h"
#include "resources/AssetDataTable.h"
#include "resources/FileMgr.h"
#include "tests/support/PackedBundles.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ScreenPoint.h"
#include "ui/UIDataModule.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

namespace QX::testpanels {

class FrameworkPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path app = std::filesystem::path(CHOPROAD_BINARY_DIR) / "app";
        testing_support::UsePlatformFolders(m_App.dataDir().string(), (app / "StreamingAssets").string(),
                                            (app / "choproad.apk").string());
        FileMgr::ResetInstance();
        AssetDataTable::ResetInstance();
        testing_support::NoInstallMarkers markers;
        ABTableReload::ReloadABTable(markers);
        UIDataModule::RegisterStaticPanel();
        UIDataModule::RegisterAllPanel();
        m_Mgr = UIMgr::S();
        ASSERT_NE(m_Mgr, nullptr);
        // Turns the Escape key into the back-key event, as the game's start process does.
        engine::GameObject::Create("Actor")->AddComponent<AbstractModuleMgr>()->AddCom<InputModule>();
    }

    void PressBack() {
        m_App.Key(engine::KeyCode::Escape);
        m_App.RunFrames(2);
    }

    template <class Panel, UIIdKey T>
    Panel* Find(T uiID) const {
        return dynamic_cast<Panel*>(m_Mgr->FindPanel(uiID));
    }
    // The object at a path below a panel.
    static engine::GameObject& Part(engine::Component& panel, std::string_view path) {
        engine::Transform* found = panel.transform().Find(path);
        if (!found) throw std::runtime_error("no object " + std::string(path));
        return found->gameObject();
    }
    // A tap at the centre of an object of a panel, through the pointer and the event system.
    void TapOn(engine::Component& panel, std::string_view path) {
        m_App.Tap(ScreenCentreOf(Part(panel, path)));
        m_App.RunFrames(2);
    }
    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    UIMgr* m_Mgr = nullptr;
};

} // namespace QX::testpanels
