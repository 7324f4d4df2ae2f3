/*
 * Checks that item counts are found by id and that changes reach the save record. The handler
 * keeps a list of id and count pairs and shares its dirty recorder with them, so a change made
 * through a pair marks the same record. One test builds the list by adding, the other loads it
 * from JSON.
 */
#include "gameplay/ItemPairs.h"

#include <gtest/gtest.h>

#include "engine/codec/JsonRecord.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

namespace QX {
namespace {

TEST(ItemPairs, CountsAddUpInOnePairPerItemAndEveryChangeMarksTheRecordDirty) {
    DataDirtyRecorder recorder;
    ItemPairHandler handler;
    handler.SetDirtyRecorder(&recorder);
    EXPECT_EQ(handler.GetItemCount(7), 0);
    EXPECT_TRUE(handler.a.empty()) << "asking creates nothing";
    EXPECT_FALSE(recorder.GetIsDirty());

    handler.AddItemCount(7, 3);
    handler.AddItemCount(7, 3);
    ASSERT_EQ(handler.a.size(), 1u);
    EXPECT_EQ(handler.a[0]->GetItemID(), 7);
    EXPECT_EQ(handler.GetItemCount(7), 6);
    EXPECT_TRUE(recorder.GetIsDirty());

    // The adds above have already set the flag; without this reset the next check would pass
    // whatever the pair did.
    recorder.SetIsDirty(false);
    handler.GetItemPair(7)->SetItemCount(0);
    EXPECT_TRUE(recorder.GetIsDirty()) << "a pair shares its handler's recorder";
    for (int count : {0, -2}) {
        handler.GetItemPair(7)->SetItemCount(count);
        EXPECT_TRUE(handler.GetItemPair(7)->GetIsEmpty()) << count;
    }
}

TEST(ItemPairs, ALoadedListIsLookedUpByIdAndADuplicateIdKeepsTheLaterPair) {
    testing_support::CapturedLog log;
    DataDirtyRecorder recorder;
    auto handler = engine::JsonRecord::FromText<ItemPairHandler>(
        R"({"a": [{"a": 4, "b": 1}, {"a": 9, "b": 2}, {"a": 4, "b": 5}]})");
    handler.SetDirtyRecorder(&recorder);
    EXPECT_EQ(handler.GetItemCount(9), 2);
    EXPECT_EQ(handler.GetItemCount(4), 5);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Duplicate item id 4 in the item pairs"});
    EXPECT_EQ(handler.a.size(), 3u) << "nothing of the list is lost";
    handler.GetItemPair(9)->AddItemCount(1);
    EXPECT_TRUE(recorder.GetIsDirty()) << "loaded pairs get the handler's recorder";
    // Both pairs with id 4 are written back in their loaded places, though lookups use only the
    // later one.
    EXPECT_EQ(engine::JsonRecord::ToJson(handler).dump(), R"({"a":[{"a":4,"b":1},{"a":9,"b":3},{"a":4,"b":5}]})");
}

} // namespace
} // namespace QX
