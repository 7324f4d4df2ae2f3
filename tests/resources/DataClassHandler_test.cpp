/*
 * Exercises the handler that keeps one record per type, from its file path through loading to the
 * different ways of saving. Load reads the enciphered file or starts a new record that is already
 * dirty; saves triggered by the timer, a pause or quit write only while the record is dirty, and a
 * successful write clears that state. A file that cannot become a record is moved aside instead of
 * being overwritten. The fixture supplies the app, the captured log and helpers that produce the
 * expected file text.
 */
#include "resources/DataClassHandler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ApplicationMgr.h"
#include "resources/TypeNameHash.h"
#include "tests/resources/NoteRecordFixture.h"

namespace QX {
namespace {

using engine::LogChannel;
using namespace test;

TEST_F(DataClassHandlerTest, RecordFilesAreNamedByTheHashOfTheTypeNameInTheCacheFolder) {
    const std::string folder = m_App.dataDir().string() + "/cache/";
    EXPECT_EQ(Handler::GetDataFilePathByType("QX.PlayerInfo"), folder + "-782828170");
    EXPECT_EQ(Handler::dataFilePath(), folder + TypeNameHash(NoteRecord::kTypeName));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The path is computed on first use and then kept, so a key set after that has no effect on
    // it.
    Handler::SetFileNameKey("_late");
    EXPECT_EQ(Handler::dataFilePath(), folder + TypeNameHash(NoteRecord::kTypeName)) << "the path was already computed";
}

TEST_F(DataClassHandlerTest, FileNameKeySetBeforeFirstUseIsASuffix) {
    // Has to come before the first dataFilePath call, which fixes the path.
    Handler::SetFileNameKey("_2");
    EXPECT_EQ(Handler::dataFilePath(),
              m_App.dataDir().string() + "/cache/" + TypeNameHash(NoteRecord::kTypeName) + "_2");
}

// A new record is dirty from the start, so the first save writes it even if no field was changed.
TEST_F(DataClassHandlerTest, WithoutAFileANewRecordStartsDirtyAndIsCompletedOnce) {
    Handler::Load();
    ASSERT_NE(Handler::data(), nullptr);
    EXPECT_EQ(Handler::data()->m_Text, "started");
    EXPECT_EQ(Handler::data()->m_Completions, 1);
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
    EXPECT_FALSE(FileThere()) << "nothing is written before a save";
    Handler::Save(false);
    EXPECT_TRUE(FileThere());
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
    EXPECT_EQ(ReadAll(Handler::dataFilePath()), SavedText(0, "started"));
}

TEST_F(DataClassHandlerTest, ASavedRecordIsReadBackAndKeepsItsValues) {
    WriteAll(Handler::dataFilePath(), SavedText(41, "read"));
    Handler::Load();
    EXPECT_EQ(Handler::data()->m_Count, 41);
    EXPECT_EQ(Handler::data()->m_Text, "read");
    EXPECT_EQ(Handler::data()->m_Completions, 1);
    // Pointers handed out earlier depend on this: a repeated Load must not replace the object
    // behind them.
    NoteRecord* first = Handler::data();
    Handler::Load();
    EXPECT_EQ(Handler::data(), first) << "a second load keeps the record";
}

TEST_F(DataClassHandlerTest, AutosaveWritesOnlyWhileDirtyOnTheTimerOnPauseAndAtQuit) {
    Handler::Load();
    Handler::EnableAutoSave();
    Handler::EnableAutoSave();
    EXPECT_FALSE(m_Log.Has("Already Register Same Event")) << "a second enable changes nothing";

    // 179 s stays just under the 180 s interval, and 2 s more pass it.
    m_App.RunFor(179);
    EXPECT_FALSE(FileThere());
    m_App.RunFor(2);
    ASSERT_TRUE(FileThere()) << "the new record is dirty: the 180 s timer writes it";

    // With the file gone, any later write shows up as its return, so absence proves that neither
    // trigger wrote.
    std::filesystem::remove(Handler::dataFilePath());
    m_App.RunFor(181);
    ApplicationEvents::SendPauseChange(true);
    EXPECT_FALSE(FileThere()) << "no change since the last save: neither the timer nor a pause writes";

    // The setter marks the record dirty. The resume that follows must leave it dirty, or the next
    // pause would have nothing to write.
    Handler::data()->SetCount(3);
    ApplicationEvents::SendPauseChange(false);
    EXPECT_FALSE(FileThere()) << "a resume writes nothing";
    ApplicationEvents::SendPauseChange(true);
    ASSERT_TRUE(FileThere()) << "a change followed by a pause writes at once";
    EXPECT_EQ(ReadAll(Handler::dataFilePath()), SavedText(3, "started"));

    // The file already exists here, so its content has to show that quit wrote the new count.
    Handler::data()->SetCount(4);
    ApplicationEvents::SendQuit();
    EXPECT_EQ(ReadAll(Handler::dataFilePath()), SavedText(4, "started"));
}

TEST_F(DataClassHandlerTest, DisabledAutosaveWritesNothing) {
    Handler::Load();
    Handler::EnableAutoSave();
    // Turning autosave off stops both triggers, even though the new record is still dirty.
    Handler::DisableAutoSave();
    EXPECT_FALSE(Handler::autoSave());
    m_App.RunFor(181);
    ApplicationEvents::SendPauseChange(true);
    EXPECT_FALSE(FileThere());
    Handler::EnableAutoSave();
    m_App.RunFor(181);
    EXPECT_TRUE(FileThere()) << "enabled again, the timer is posted again";
}

TEST_F(DataClassHandlerTest, AFailedWriteLeavesTheRecordDirty) {
    Handler::Load();
    // A directory in the file's place makes the write fail. The dirty state must outlast the
    // failure, or later saves would skip the record and lose the change.
    std::filesystem::create_directory(Handler::dataFilePath());
    Handler::Save(false);
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
    std::filesystem::remove(Handler::dataFilePath());
    Handler::Save(false);
    EXPECT_TRUE(FileThere()) << "the next trigger tries again";
}

TEST_F(DataClassHandlerTest, AFieldThatCannotBeReadKeepsItsDefaultAndTheRestLoads) {
    const std::string path = Handler::dataFilePath();
    // The text deciphers and parses, and only "seven" does not fit a number. That field keeps its
    // default 0 with a warning naming it, so one bad field does not cost the player the whole
    // record.
    WriteAll(path, SaveTextCipher::Encipher(R"({"m_Count":"seven","m_Text":"read"})"));
    Handler::Load();
    EXPECT_EQ(Handler::data()->m_Text, "read");
    EXPECT_EQ(Handler::data()->m_Count, 0);
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "m_Count"));
    EXPECT_TRUE(FileThere()) << "nothing is kept aside";
}

TEST_F(DataClassHandlerTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheLoad) {
    const std::filesystem::path path = Handler::dataFilePath();
    // A temporary is recognised by a leading dot, the record's full file name, another dot and a
    // suffix. The second file has the same form with another record's name and must stay.
    const std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".a1B2c3")).string();
    const std::string other = (path.parent_path() / ".another-record.a1B2c3").string();
    WriteAll(temporary, "half a save");
    WriteAll(other, "not ours");
    WriteAll(path, SavedText(5, "read"));

    Handler::Load();

    EXPECT_EQ(Handler::data()->m_Count, 5) << "the record itself is read";
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "Removed " + temporary));
    EXPECT_TRUE(std::filesystem::exists(other)) << "only this record's temporaries go";
}

// A file that cannot become a record is kept aside with an error line, and a new record
// takes its place.
struct BadFile {
    // Becomes part of the generated test name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // A plain function pointer is enough because the lambdas in the list capture nothing.
    std::string (*content)();
};

class UnreadableRecordTest : public DataClassHandlerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableRecordTest, IsKeptAsideBeforeANewRecordStarts) {
    const std::string path = Handler::dataFilePath();
    // The name ending in ".bad" is taken, so the new file has to move on to ".bad1" and leave the
    // earlier one untouched.
    WriteAll(path + ".bad", "an earlier bad file");
    const std::string content = GetParam().content();
    WriteAll(path, content);

    Handler::Load();

    EXPECT_EQ(Handler::data()->m_Text, "started");
    EXPECT_EQ(Handler::data()->m_Completions, 1);
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
    // The bad file was moved, not copied, and the new record is written only by a later save.
    EXPECT_FALSE(FileThere());
    EXPECT_EQ(ReadAll(path + ".bad1"), content);
    EXPECT_EQ(ReadAll(path + ".bad"), "an earlier bad file");
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Unreadable Record Kept Aside As " + path + ".bad1"));
}

// The cases fail at different stages: the last one deciphers and parses, but its count of -1 is
// refused when the record is completed. An empty file counts as unreadable, not as missing.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableRecordTest,
                         ::testing::Values(BadFile{"Corrupted", [] { return std::string("not*base64*at*all"); }},
                                           BadFile{"Truncated", [] { return SavedText(7, "read").substr(0, 12); }},
                                           BadFile{"PlainJson",
                                                   [] { return std::string(R"({"m_Count":7,"m_Text":"read"})"); }},
                                           BadFile{"Empty", [] { return std::string(); }},
                                           BadFile{"FailsItsCompletion", [] { return SavedText(-1, "read"); }}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace QX
