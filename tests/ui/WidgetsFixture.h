#pragma once
// The widget tests' fixture: the built bundles (sounds included), the test panel that
// carries one widget of each kind, opened.
#include "engine/assets/Resources.h"
#include "tests/ui/FrameworkPanels.h"
#include "ui/AbstractPanel.h"
#include "ui/UIData.h"
#include "ui/Widgets.h"

namespace QX::testpanels {

class WidgetsTest : public FrameworkPanelTest {
protected:
    static constexpr std::int32_t kWidgets = 533;

    void SetUp() override {
        FrameworkPanelTest::SetUp();
        UIDataTable::SetABMode(false);
        UIDataTable::AddPanelData(kWidgets, nullptr, "Test/Widgets", true, 0);
        engine::Resources::SetRoot(std::string(CHOPROAD_TEST_DATA_DIR) + "/ui");
        PanelData::PREFIX_PATH = "Resources/Panels/{0}";
        m_Mgr->OpenPanel(kWidgets);
        m_App.RunFrames(1);
        m_Panel = m_Mgr->FindPanel(kWidgets);
        ASSERT_NE(m_Panel, nullptr);
    }
    template <class T>
    T* Widget(std::string_view path) const {
        return Part(*m_Panel, path).GetComponent<T>();
    }

    AbstractPanel* m_Panel = nullptr;
};

} // namespace QX::testpanels
