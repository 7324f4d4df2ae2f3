// The table module loads on a worker thread while the game root's frames call it.
#include "tables/TableModule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "tables/TDConstTable.h"
#include "tables/TDLanguageTable.h"
#include "tables/TDLaterTables.h"
#include "tables/TDStartTables.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

namespace QX {
namespace {

// Serves the project's config files from memory, so a test can add tables of its own under the
// same "config/" names without touching the disk. The files are a fixture member and therefore
// outlive the TableModule that each test creates in its body.
class TableModuleThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path config = std::filesystem::path(CHOPROAD_SOURCE_DIR) / "config";
        for (const auto& entry : std::filesystem::directory_iterator(config)) {
            std::ifstream in(entry.path(), std::ios::binary);
            m_Files.Add("config/" + entry.path().filename().string(),
                        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
    }
    // Frames of the game root until the module reports its load finished.
    int FramesUntilFinished(TableModule& module) {
        int frames = 0;
        // There is no upper limit: a load that never finishes hangs the test. If the module is
        // already finished the result is 0, so call this after the load has been started.
        while (!module.isTableLoadFinish()) {
            module.OnComUpdate(1.0f / 60.0f);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }

    test::MemoryTableFiles m_Files;
};

TEST_F(TableModuleThreadsTest, StartUpLoadReportsWhenTheTablesAreIn) {
    testing_support::CapturedLog log;
    TableModule module;
    // Starts the load and returns before it is done; the OnComUpdate calls below carry it to the
    // end.
    module.AwakeCom(nullptr);
    EXPECT_FALSE(module.isTableLoadFinish()) << "the hand-back comes in a later frame";
    FramesUntilFinished(module);
    const std::vector<std::string> expected = {"Parse Success TDConst",       "Parse Success TDLanguage",
                                               "Parse Success TDGuide",       "Parse Success TDGuideStep",
                                               "Parse Success TDUpgradeItem", "Parse Success TDWeaponFurit",
                                               "Parse Success TDReborn",      "Parse Success TDLevel",
                                               "Parse Success TDTask",        "Parse Success TDDraw"};
    EXPECT_EQ(log.Lines(), expected);
    // 7 is the fallback passed in, and it comes back because MAX has no value of its own. The line
    // count after it proves that the query logged nothing.
    EXPECT_EQ(TDConstTable::QueryInt(ConstType::MAX, 7), 7) << "the lookup array exists: no miss line";
    EXPECT_EQ(log.Lines().size(), expected.size());
    EXPECT_GE(TDLevelTable::count(), 200);
}

TEST_F(TableModuleThreadsTest, TableSwitchesReplaceRowsAndRefuseUnsafeNames) {
    engine::EngineLog::SetEcho(false);
    m_Files.Add("config/grass_area_c.txt", "ID\tGrowthTake\nint\tfloat\nID\tGrowthTake\n1\t1.5\n2\t2\n");
    // ID 9 does not occur in grass_area_c, so finding it after the second switch shows that the
    // rows came from this file.
    m_Files.Add("config/grass_area.txt", "ID\tGrowthTake\nint\tfloat\nID\tGrowthTake\n9\t3\n");
    m_Files.Add("config/language_fr.txt", "k\tv\nstring\tstring\nk\tv\nHello\tBonjour\n");
    TableModule module;
    module.AwakeCom(nullptr);
    FramesUntilFinished(module);

    int called = 0;
    module.SwitchGrassAreaTable("grass_area_c", [&] { ++called; });
    // The switch clears the finished flag at once. FramesUntilFinished relies on this, as it would
    // otherwise return 0 before the new rows are in.
    EXPECT_FALSE(module.isTableLoadFinish());
    FramesUntilFinished(module);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(TDGrassAreaTable::count(), 2);
    // The rows of grass_area_c go into TDGrassAreaTable; the table class with the similar name
    // stays empty.
    EXPECT_EQ(TDGrassAreaCTable::count(), 0);
    // A null callback is allowed when the caller does not need to know about the end of the
    // switch.
    module.SwitchGrassAreaTable("grass_area", nullptr);
    FramesUntilFinished(module);
    EXPECT_EQ(TDGrassAreaTable::count(), 1);
    EXPECT_NE(TDGrassAreaTable::GetData(9), nullptr);

    // The capture begins only now, so the parse lines of the loads above do not mix with the one
    // line expected next.
    testing_support::CapturedLog log;
    module.SwitchTrunckMoveTable("../secret", [&] { ++called; });
    EXPECT_TRUE(module.isTableLoadFinish()) << "nothing starts for an unsafe name";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Invalid table name:../secret"}));

    int switched = 0;
    OnEvent listener([&switched](std::int32_t, const ObjectArray&) { ++switched; });
    // The listener is registered before the switch starts, so the event cannot be missed.
    EventSystem::S().Register(EventID::OnLanguageTableSwitchFinish, listener);
    module.SwitchLanguage("fr");
    FramesUntilFinished(module);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(TDLanguageTable::Get("Hello"), "Bonjour");
    EXPECT_EQ(log.CountOf("OnLanguageSwitchLoadFinish."), 1u);
    // The event system is shared by the whole process and the listener writes to a local variable,
    // so it must be removed before this test returns.
    EventSystem::S().UnRegister(EventID::OnLanguageTableSwitchFinish, listener);
}

} // namespace
} // namespace QX
