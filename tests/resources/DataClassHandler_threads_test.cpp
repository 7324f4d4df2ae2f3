// Progress written soon after it is made, on the record writer's thread.
#include "resources/DataClassHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/ApplicationMgr.h"
#include "tests/resources/NoteRecordFixture.h"

namespace QX {
namespace {

using namespace test;
using namespace std::chrono_literals;

// Starts each test with a new, dirty record and autosave on, which the early write of progress
// depends on.
class SoonSaveTest : public DataClassHandlerTest {
protected:
    SoonSaveTest() {
        Handler::Load();
        Handler::EnableAutoSave();
    }
    // The file's content once the thread has written it (or after a few seconds).
    std::string WrittenText(const std::string& expected) const {
        // Polls every 10 ms for up to 5 s, because the write happens on another thread. On a
        // timeout the last content is returned, so the failed comparison shows what was there.
        for (auto waited = 0ms; waited < 5s && ReadAll(Handler::dataFilePath()) != expected; waited += 10ms)
            std::this_thread::sleep_for(10ms);
        return ReadAll(Handler::dataFilePath());
    }
};

TEST_F(SoonSaveTest, ProgressIsWrittenWithinASecondTheChangesOfOneMomentTogether) {
    // Two changes before the delay ends, and the file is expected to hold the later one.
    Handler::data()->SetProgress(5);
    Handler::data()->SetProgress(6);
    EXPECT_FALSE(FileThere()) << "not in the frame of the change";
    m_App.RunFor(0.6);
    EXPECT_EQ(WrittenText(SavedText(6, "started")), SavedText(6, "started"));
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());

    // Removing the file makes an unneeded write by the pause visible.
    std::filesystem::remove(Handler::dataFilePath());
    ApplicationEvents::SendPauseChange(true);
    EXPECT_FALSE(FileThere()) << "nothing changed since: the pause writes nothing";

    Handler::data()->SetProgress(7);
    m_App.RunFor(0.6);
    EXPECT_EQ(WrittenText(SavedText(7, "started")), SavedText(7, "started")) << "the next progress is written again";
}

TEST_F(SoonSaveTest, APlainChangeWaitsForTheAutosave) {
    Handler::data()->SetCount(3);
    m_App.RunFor(2);
    // Gives the writer thread real time to act, so that a missing file means no write was started.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(FileThere());
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
}

TEST_F(SoonSaveTest, TheSaveAtQuitLandsAfterAWriteStillUnderWay) {
    // The loop does not wait for the file, so a write may still be under way when quit comes.
    for (int count = 1; count <= 20; ++count) {
        Handler::data()->SetProgress(count);
        m_App.RunFor(0.6);
    }
    Handler::data()->SetCount(21);
    ApplicationEvents::SendQuit();
    // Read without polling: the quit save must be complete on return, and an older count must not
    // land on top of it.
    EXPECT_EQ(ReadAll(Handler::dataFilePath()), SavedText(21, "started"));
}

TEST_F(SoonSaveTest, AFailedWriteOnTheThreadIsTriedAgainByTheNextSave) {
    // The directory blocks the thread's write and the direct save alike. Once it is gone, the
    // pause still finds the record dirty and writes count 4.
    std::filesystem::create_directory(Handler::dataFilePath());
    Handler::data()->SetProgress(4);
    m_App.RunFor(0.6);
    Handler::Save(false);
    EXPECT_TRUE(Handler::data()->GetIsDataDirty()) << "the thread's write and this one failed";
    std::filesystem::remove(Handler::dataFilePath());
    ApplicationEvents::SendPauseChange(true);
    EXPECT_EQ(ReadAll(Handler::dataFilePath()), SavedText(4, "started"));
}

TEST_F(SoonSaveTest, WithAutosaveOffProgressWaitsForASave) {
    // With autosave off, progress starts no early write either and waits like a plain change.
    Handler::DisableAutoSave();
    Handler::data()->SetProgress(8);
    m_App.RunFor(2);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(FileThere());
}

} // namespace
} // namespace QX
