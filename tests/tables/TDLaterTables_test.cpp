/*
 * Checks a sample of tables for their file names, their log messages and the way int, float, bool
 * and string cells are read. Parse fills a static table that GetData then searches, and the log
 * lines carry the name of the table concerned.
 */
#include "tables/TDLaterTables.h"

#include <gtest/gtest.h>

#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

namespace QX {
namespace {

TEST(TDLaterTablesTest, NamesAndMessagesFollowEachTable) {
    // Names are compared as spelled, capitals included, as in trunck_Sell and LandText.
    EXPECT_EQ(TDGrassAreaCTable::metaData().tableName, "grass_area_c");
    EXPECT_EQ(TDTrunckSellTable::metaData().tableName, "trunck_Sell");
    EXPECT_EQ(TDLandTextTable::metaData().tableName, "LandText");
    testing_support::CapturedLog log;
    const TableBytes events = test::Bytes("ID\tText\nint\tstring\nID\tText\n4\tfirst\n4\tsecond\n");
    TDEventsTable::Parse(&events);
    EXPECT_EQ(TDEventsTable::GetData(4)->text(), "first");
    EXPECT_EQ(TDGrassAreaGTable::GetData(1), nullptr);
    const std::vector<std::string> expected = {"Invaild,  TDEventsTable Id already exists 4", "Parse Success TDEvents",
                                               "Can't find key 1 in TDGrassAreaG"};
    // The order matters: a repeated ID is logged while rows are read, success after the last row,
    // the miss at the lookup.
    EXPECT_EQ(log.Lines(), expected);
}

TEST(TDLaterTablesTest, CellTypesOfTheLayouts) {
    const TableBytes grass = test::Bytes("ID\tGrowthTake\nint\tfloat\nID\tGrowthTake\n1\t1.5\n");
    TDGrassAreaTable::Parse(&grass);
    EXPECT_FLOAT_EQ(TDGrassAreaTable::GetData(1)->growthTake(), 1.5f);
    const TableBytes items =
        test::Bytes("Id\tAddGold\tAddDiamond\nint\tbool\tbool\nId\tAddGold\tAddDiamond\n1\t1\t0\n2\ttrue\tno\n");
    TDItemProbabilityTable::Parse(&items);
    EXPECT_TRUE(TDItemProbabilityTable::GetData(1)->addGold());
    // A bool cell may be written as 1 or as true; 0 and no read as false.
    EXPECT_TRUE(TDItemProbabilityTable::GetData(2)->addGold());
    EXPECT_FALSE(TDItemProbabilityTable::GetData(2)->addDiamond());
    TDUniversallySchemeHeader header;
    EXPECT_EQ(header.GetFieldTypeIndex("absent"), 0);
}

} // namespace
} // namespace QX
