/*
 * Covers a key and value record that lives in memory and is stored as one text of "|key:value"
 * pieces in a preferences entry. Setters change the memory and mark it as changed, Save writes the
 * text only after such a change, and Init reads it back into a new object. Each test looks at the
 * stored entry, the serialized text or the getters to follow a value along that path.
 */
#include "resources/DataRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/platform/Preferences.h"
#include "resources/FilePath.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

class DataRecordTest : public ::testing::Test {
protected:
    // The fallback text tells an entry that was never written from one that holds an empty string.
    static std::string Stored() { return engine::Preferences::GetString("DataRecord", "<absent>"); }

    testsupport::HeadlessApp m_App;
};

TEST_F(DataRecordTest, FreshRecordStoresNothingUntilASetAndASave) {
    IDataRecord& record = DataRecord::S();
    // Asking for a missing key returns the given default without adding the key, so the Save below
    // has nothing to write.
    EXPECT_FALSE(record.GetBool("guide_1", false));
    EXPECT_EQ(record.GetInt("guidekey_1", 7), 7);
    record.Save();
    EXPECT_EQ(Stored(), "<absent>");
    record.SetBool("guide_1", true);
    record.SetInt("guidekey_1", 4);
    // A missing key counts as 0, so this stores 3. The keys appear in the order they were first
    // set.
    record.AddInt("count", 3);
    record.Save();
    EXPECT_EQ(Stored(), "|guide_1:1|guidekey_1:4|count:3");
}

TEST_F(DataRecordTest, ValuesSurviveASaveAndALoad) {
    DataRecord_Default written;
    written.SetString("url", "http://a:b");
    written.SetFloat("volume", 0.5f);
    written.SetInt("level", -12);
    written.SetString("empty", "");
    written.Save();

    DataRecord_Default read;
    read.Init();
    EXPECT_EQ(read.GetString("url", ""), "http://a:b");
    EXPECT_FLOAT_EQ(read.GetFloat("volume", 0), 0.5f);
    EXPECT_EQ(read.GetInt("level", 0), -12);
    // The default stands in for a missing key only. A key whose text is empty or not a number
    // reads as 0.
    EXPECT_EQ(read.GetInt("empty", 9), 0);
    EXPECT_EQ(read.GetInt("url", 9), 0);
    EXPECT_EQ(read.GetSerializeData(), written.GetSerializeData());
}

TEST_F(DataRecordTest, FloatsReadBackExactly) {
    const float values[] = {
        0.1f, 1.0f / 3.0f, 123456.79f, 3.4028235e38f, 1.0e-45f, -0.0f, -std::numeric_limits<float>::infinity()};
    DataRecord_Default written;
    // The values include the largest float, the smallest subnormal and -0.0, so the text needs
    // enough digits to restore every bit, sign included.
    for (std::size_t i = 0; i < std::size(values); ++i) written.SetFloat("f" + std::to_string(i), values[i]);
    written.Save();
    DataRecord_Default read;
    read.Init();
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<std::uint32_t>(values[i]))
            << values[i];
    // NaN is unequal to itself and its bits need not survive as text, so only its being NaN is
    // checked.
    EXPECT_TRUE(std::isnan([] {
        DataRecord_Default nan;
        nan.SetFloat("n", std::numeric_limits<float>::quiet_NaN());
        return nan.GetFloat("n", 0);
    }()));
}

TEST_F(DataRecordTest, AddIntStopsAtTheLimitsWithAWarning) {
    testing_support::CapturedLog log;
    DataRecord_Default record;
    record.SetInt("high", std::numeric_limits<std::int32_t>::max() - 1);
    // max - 1 + 5 would overflow a 32-bit int, so the sum stops at the maximum. The low key
    // mirrors this, and the plain key stays in range without a warning.
    record.AddInt("high", 5);
    record.SetInt("low", std::numeric_limits<std::int32_t>::min() + 1);
    record.AddInt("low", -5);
    record.AddInt("plain", -5);
    EXPECT_EQ(record.GetInt("high", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(record.GetInt("low", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(record.GetInt("plain", 0), -5);
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 2u);
    EXPECT_TRUE(log.Has(engine::LogChannel::Warning, "DataRecord AddInt Saturated, Key:high"));
}

TEST_F(DataRecordTest, TheLocalFileLivesInTheRecordFolderAndQuitSaves) {
    const std::string path = DataRecord_Default::GetLocalFilePath();
    EXPECT_EQ(path, FilePath::persistentDataPath() + "Record/dataRecord.bin");
    EXPECT_TRUE(std::filesystem::is_directory(FilePath::persistentDataPath() + "Record"));
    DataRecord_Default record;
    record.SetInt("level", 3);
    // No Save is called here: quitting has to store the pending change by itself.
    record.OnApplicationQuit();
    EXPECT_EQ(Stored(), "|level:3");
}

TEST_F(DataRecordTest, SaveWritesOnlyAfterAChangeAndResetStoresEmptyText) {
    DataRecord_Default record;
    record.SetInt("a", 1);
    record.Save();
    // Changing the entry behind the record's back reveals whether the second Save writes; with no
    // new change it must leave this text alone.
    engine::Preferences::SetString("DataRecord", "changed elsewhere");
    record.Save();
    EXPECT_EQ(Stored(), "changed elsewhere");
    // Reset counts as a change, and the entry then holds empty text instead of being removed.
    record.Reset();
    record.Save();
    EXPECT_EQ(Stored(), "");
}

TEST_F(DataRecordTest, ParsingSkipsEmptyPiecesAndSplitsAtTheFirstColon) {
    DataRecord_Default record;
    // Empty pieces between bars are dropped. "a:1:2" splits into "a" and "1:2", and "c" without a
    // colon becomes a key with empty text, written back as "c:".
    record.SetSerizlizeData("||a:1:2||b:|c");
    EXPECT_EQ(record.GetString("a", ""), "1:2");
    EXPECT_EQ(record.GetString("b", "x"), "");
    EXPECT_EQ(record.GetString("c", "x"), "");
    EXPECT_EQ(record.GetSerializeData(), "|a:1:2|b:|c:");
}

// A record of many keys loads in one pass; each key used to scan every key before it.
TEST_F(DataRecordTest, ARecordOfManyKeysLoadsAndKeepsItsOrder) {
    std::string stored;
    for (int i = 0; i < 300000; ++i) stored += "|k" + std::to_string(i) + ":" + std::to_string(i);
    // A repeated key takes the later value but keeps its first place, so "k7:again" still comes
    // before k8.
    stored += "|k7:again";
    DataRecord_Default record;
    record.SetSerizlizeData(stored);
    EXPECT_EQ(record.GetInt("k0", -1), 0);
    EXPECT_EQ(record.GetInt("k299999", -1), 299999);
    EXPECT_EQ(record.GetString("k7", ""), "again");
    // Changing an existing key must not move it to the end of the text either.
    record.SetInt("k123456", 5);
    const std::string written = record.GetSerializeData();
    EXPECT_EQ(written.substr(0, 19), "|k0:0|k1:1|k2:2|k3:");
    EXPECT_NE(written.find("|k7:again|k8:8|"), std::string::npos);
    EXPECT_NE(written.find("|k123456:5|k123457:"), std::string::npos);
}

} // namespace
} // namespace QX
