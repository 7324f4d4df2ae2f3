// F2 and F3 open and close the lottery screen, pressed on the keyboard as a developer does.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/AbstractActor.h"
#include "app/DeveloperKeys.h"
#include "framework/InputModule.h"
#include "tests/ui/PanelFixture.h"
#include "ui/UIDefine.h"

namespace QX::testpanels {
namespace {

TEST_F(PanelTest, F2OpensTheLotteryScreenAndF3ClosesIt) {
    // The lottery's id stands for a test panel here.
    UIDataTable::AddPanelData(static_cast<std::int32_t>(UIID::DrawPanel), nullptr, "Test/Pop", true, 0);
    engine::GameObject::Create("Root")->AddComponent<AbstractModuleMgr>()->AddCom<InputModule>();
    DeveloperKeys::Wire();
    const auto tap = [this](engine::KeyCode key) {
        m_App.Key(key);
        m_App.RunFrames(3);
    };
    tap(engine::KeyCode::F2);
    RecordingPanel* lottery = Find(static_cast<std::int32_t>(UIID::DrawPanel));
    ASSERT_NE(lottery, nullptr);
    EXPECT_TRUE(lottery->m_OpenArgs.size() == 1 && lottery->m_OpenArgs[0].empty()) << "opened with no arguments";
    tap(engine::KeyCode::F3);
    EXPECT_EQ(Find(static_cast<std::int32_t>(UIID::DrawPanel)), nullptr);
}

} // namespace
} // namespace QX::testpanels
