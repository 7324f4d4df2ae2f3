/*
 * Writes records to a temporary folder as JSON or XML and reads them back, then drives the JSON,
 * XML and binary calls into their failures. The records describe themselves through a static
 * Fields function that the serializer calls for both directions. Failures come back as false or an
 * empty result, mostly with a warning that the captured log checks. A JSON write puts its new
 * content in place by a rename at the end, so the old file stays whole until then.
 */
#include "resources/SerializeHelper.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "resources/FilePath.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using engine::LogChannel;
using testing_support::CapturedLog;
using testing_support::TempFolder;

struct Level {
    int m_Id = 0;
    std::vector<int> m_Stars;
    // Self is deduced as const or non-const, so one field list serves both writing and reading.
    // The strings are the keys in the file: renaming one means that values stored under the old
    // key are no longer found.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Id", self.m_Id);
        field("m_Stars", self.m_Stars);
    }
};

struct Record {
    static constexpr const char* kTypeName = "QX.Record";
    int m_Gold = 50;
    std::string m_Name = "new";
    std::vector<Level> m_Levels;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Gold", self.m_Gold);
        field("m_Name", self.m_Name);
        field("m_Levels", self.m_Levels);
    }
};

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class SerializeHelperTest : public ::testing::Test {
protected:
    TempFolder m_Root;
    CapturedLog m_Log;
};

TEST_F(SerializeHelperTest, EncipheredRecordRoundTrips) {
    Record record;
    // Differs from the default of 50, so a reader that skipped the field could not pass.
    record.m_Gold = 1234;
    record.m_Levels = {Level{1, {3, 2}}, Level{2, {}}};
    std::string path = m_Root / "-782828170";
    ASSERT_TRUE(SerializeHelper::SerializeJson(path, &record, true));
    // The key names would be visible in plain JSON, so their absence shows that the cipher was
    // applied.
    EXPECT_EQ(ReadAll(path).find("m_Gold"), std::string::npos);
    auto back = SerializeHelper::DeserializeJson<Record>(path, true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_Gold, 1234);
    ASSERT_EQ(back->m_Levels.size(), 2u);
    EXPECT_EQ(back->m_Levels[0].m_Stars, (std::vector<int>{3, 2}));
    EXPECT_EQ(std::filesystem::directory_iterator(m_Root.Path())->path().filename(), "-782828170");
}

TEST_F(SerializeHelperTest, PlainJsonWhereCipherIsExpectedFails) {
    std::string path = m_Root.Write("plain", R"({"m_Gold": 5})");
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Record>(path, true));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "DeserializeJson Failed!"));
    // The same file reads well without the cipher, so the failure above comes from the flag and
    // not from the JSON. The cipher's exception must not reach the caller.
    EXPECT_EQ(SerializeHelper::DeserializeJson<Record>(path, false)->m_Gold, 5);
}

TEST_F(SerializeHelperTest, QuietNoneForEmptyOrMissingFiles) {
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Record>(m_Root.Write("empty", ""), true));
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Record>(m_Root / "missing", true));
    // Has to come before the calls below, which do warn: an empty or missing file is an ordinary
    // case, but an empty path or a null object is a caller's mistake.
    EXPECT_EQ(m_Log.Count(LogChannel::Warning) + m_Log.Count(LogChannel::Error), 0u);
    EXPECT_FALSE(SerializeHelper::DeserializeJson<Record>("", true));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "DeserializeJson Without Valid Path."));
    EXPECT_FALSE(SerializeHelper::SerializeJson<Record>(m_Root / "x", nullptr, true));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "SerializeJson obj is Null."));
}

TEST_F(SerializeHelperTest, AFailedRenameAnswersFalseAndLeavesNoTemporaryFile) {
    // A folder with content cannot be replaced by a file: the rename fails.
    std::string path = m_Root / "record";
    m_Root.Write("record/keep", "kept");
    Record record;
    EXPECT_FALSE(SerializeHelper::SerializeJson(path, &record, true));
    EXPECT_EQ(ReadAll(m_Root / "record/keep"), "kept");
    // The iterator does not enter subfolders, so the one entry is the folder "record" itself. A
    // temporary file left beside it would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Root.Path()), {}), 1);
}

TEST_F(SerializeHelperTest, ACrashInTheMiddleOfAWriteLeavesTheOldFileReadable) {
    std::string path = m_Root / "record";
    Record old;
    old.m_Gold = 7;
    ASSERT_TRUE(SerializeHelper::SerializeJson(path, &old, true));
    // The block runs in a child process, so the variable is not set for this one and the kill ends
    // the child alone. SIGKILL cannot be caught, so no destructor or cleanup helps the write. If
    // the crash point were not reached, the child would run to the end of the block and the check
    // would fail.
    EXPECT_EXIT(
        {
            setenv("CHOPROAD_CRASH_AT", std::string(SerializeHelper::kSaveCrashPoint).c_str(), 1);
            Record next;
            next.m_Gold = 8;
            SerializeHelper::SerializeJson(path, &next, true);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    auto back = SerializeHelper::DeserializeJson<Record>(path, true);
    ASSERT_TRUE(back);
    // Still 7, not 8: the crash point lies before the new content takes the old file's place.
    EXPECT_EQ(back->m_Gold, 7);
}

TEST_F(SerializeHelperTest, RelativePathReadsThroughTheFileService) {
    testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", m_Root / "none.apk");
    // Comes after the folders are set, so that no FileMgr made for earlier folders answers the
    // read. The relative path is then found under data/Res.
    FileMgr::ResetInstance();
    m_Root.Write("data/Res/config/settings.json", R"({"m_Name": "from Res"})");
    EXPECT_EQ(SerializeHelper::DeserializeJsonRelativePath<Record>("config/settings.json", false)->m_Name, "from Res");
}

TEST_F(SerializeHelperTest, XmlRoundTripAndMissingFile) {
    Record record;
    record.m_Levels = {Level{4, {1}}};
    std::string path = m_Root / "record.xml";
    ASSERT_TRUE(SerializeHelper::SerializeXML(path, &record));
    // The root element is the last part of kTypeName, without "QX.".
    EXPECT_NE(ReadAll(path).find("<Record>"), std::string::npos);
    EXPECT_EQ(SerializeHelper::DeserializeXML<Record>(path)->m_Levels.at(0).m_Id, 4);
    EXPECT_FALSE(SerializeHelper::DeserializeXML<Record>(m_Root / "none.xml"));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "DeserializeXML File Not Exit."));
}

TEST_F(SerializeHelperTest, BinaryFailuresAreWarned) {
    // The view points into a temporary string, which lives until the call has returned.
    EXPECT_FALSE(SerializeHelper::DeserializeBinary(std::string_view(m_Root / "none.bin")));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "DeserializeBinary File Not Exit."));
    std::string junk = m_Root.Write("junk.bin", "\x00\x01junk");
    EXPECT_FALSE(SerializeHelper::DeserializeBinary(std::string_view(junk)));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "DeserializeBinary Failed:" + junk));
    EXPECT_FALSE(SerializeHelper::SerializeBinary("", nullptr));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "SerializeBinary Without Valid Path."));
}

} // namespace
} // namespace QX
