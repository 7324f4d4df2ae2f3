/*
 * Writes records both at once and through the writer's thread, and checks which text ends up in
 * the file. A later write replaces older ones, Flush waits for the thread, and the destructor
 * finishes what was handed over. Failures on the thread are picked up through TakeFailure.
 */
#include "resources/RecordFileWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using testing_support::ReadWholeFile;

class RecordFileWriterTest : public ::testing::Test {
protected:
    testing_support::TempFolder m_Folder;
    testing_support::CapturedLog m_Log;
    // Built from m_Folder, which therefore has to be declared before it.
    std::string m_Path = m_Folder / "record";
};

TEST_F(RecordFileWriterTest, TheNewestTextWinsWhateverTheThreadIsDoing) {
    RecordFileWriter writer;
    for (int i = 0; i <= 200; ++i) {
        writer.WriteLater(m_Path, "later " + std::to_string(i));
        // Even rounds leave their text with the thread, so the next round meets it either waiting
        // or being written.
        if (i % 2 == 0) continue;
        // A write at once comes after the one under way, and the waiting one is older.
        ASSERT_TRUE(writer.WriteNow(m_Path, "now " + std::to_string(i)));
        // If the older waiting text had survived WriteNow, it would reach the file by the end of
        // this call and the check below would catch it.
        writer.Flush();
        ASSERT_EQ(ReadWholeFile(m_Path), "now " + std::to_string(i));
    }
    writer.Flush();
    EXPECT_EQ(ReadWholeFile(m_Path), "later 200");
    EXPECT_FALSE(writer.TakeFailure());
}

TEST_F(RecordFileWriterTest, AFailureOnTheThreadIsReportedOnceUntilAWriteSucceeds) {
    RecordFileWriter writer;
    // The folder missing is never created, so opening the file fails.
    const std::string unwritable = m_Folder / "missing/record";
    writer.WriteLater(unwritable, "lost");
    writer.Flush();
    EXPECT_TRUE(writer.TakeFailure());
    EXPECT_FALSE(writer.TakeFailure()) << "reported once";
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Cannot save " + unwritable));

    writer.WriteLater(unwritable, "lost again");
    writer.Flush();
    // Success clears the untaken failure, even though it concerned another path.
    ASSERT_TRUE(writer.WriteNow(m_Path, "kept"));
    EXPECT_FALSE(writer.TakeFailure()) << "a later write succeeded";
}

TEST_F(RecordFileWriterTest, DestroyingTheWriterFinishesWhatWasHandedOver) {
    {
        RecordFileWriter writer;
        writer.WriteLater(m_Path, "first");
        writer.WriteLater(m_Path, "second");
    }
    EXPECT_EQ(ReadWholeFile(m_Path), "second");
}

} // namespace
} // namespace QX
