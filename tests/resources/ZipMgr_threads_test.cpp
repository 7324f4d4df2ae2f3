/*
 * Extracts small archives written on the spot and compares the files, callbacks and log lines that
 * result. Three ways in are covered: ZipMgr::UnZip, whose workers are followed by running frames,
 * a ZipWorker driven directly, and the static functions for archives held in memory. Paths lie
 * under one temporary folder, including the places where entries named with "../" would land if
 * they were not refused.
 */
#include "resources/ZipMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/codec/Zip.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

namespace fs = std::filesystem;
using testing_support::CapturedLog;
using testing_support::TempFolder;

engine::Bytes ReadBytes(const fs::path& path) { return engine::ToBytes(testing_support::ReadWholeFile(path)); }

class ZipTest : public ::testing::Test {
protected:
    // An archive of the entries, in order.
    std::string Archive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
        const std::string path = m_Root / name;
        engine::ZipWriter zip(path);
        for (const auto& [entry, content] : entries) zip.Add(entry, engine::AsBytes(content));
        // Closed before the path is handed out, because a zip's central directory is written after
        // its entries and a reader needs it. In the lists passed in, a name ending in "/" with
        // empty content stands for a folder.
        zip.Close();
        return path;
    }

    // Frames until the manager has no worker left, for at most five seconds of wall time.
    bool RunUntilIdle(ZipMgr& mgr) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // False means the time ran out with a worker still counted, so callers assert on the
        // result before they look at what the callbacks collected.
        while (mgr.workerCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_App.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
};

TEST_F(ZipTest, WorkerExtractsEveryEntryButOnesThatWouldLeaveTheFolder) {
    const std::string zip = Archive(
        "package.zip", {{"a.txt", "alpha"}, {"empty/", ""}, {"../escape.txt", "out"}, {"folder/b.txt", "beta"}});
    // The target is two levels deep so that "../escape.txt" would land in out/escape.txt, still
    // inside the temporary folder, where its absence can be checked.
    const std::string out = m_Root / "out/inner";
    ZipMgr* mgr = ZipMgr::S();
    std::vector<std::string> finished, errors;
    std::vector<float> progress;
    mgr->UnZip(
        zip, out, [&](const std::string& path, const std::string& dir) { finished.push_back(path + ">" + dir); },
        [&](const std::string&, const std::string&, const std::string& message) { errors.push_back(message); },
        [&](const std::string&, const std::string&, float value) { progress.push_back(value); });
    // The worker is counted as soon as UnZip returns, before a frame has run. Without that,
    // RunUntilIdle would return at once and the checks would come too early.
    EXPECT_EQ(mgr->workerCount(), 1);
    ASSERT_TRUE(RunUntilIdle(*mgr));

    // Comparing with a whole one-element vector also shows that the finish callback came exactly
    // once, with the archive and the folder as they were passed in.
    EXPECT_EQ(finished, std::vector<std::string>{zip + ">" + out});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(testing_support::ReadWholeFile(out + "/a.txt"), "alpha");
    EXPECT_EQ(testing_support::ReadWholeFile(out + "/folder/b.txt"), "beta");
    EXPECT_TRUE(fs::is_directory(out + "/empty"));
    EXPECT_FALSE(fs::exists(m_Root / "out/escape.txt"));
    // A refused entry is logged but does not fail the archive: the error callback stays silent and
    // the other entries are written, even the one after it.
    EXPECT_TRUE(m_Log.Has("Zip entry refused, it would leave its folder: ../escape.txt"));
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1);
    // Values may repeat but not fall, and the last one is 1 although one entry was refused.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// Drives the worker without the manager, once with a single entry of 5000 bytes and once with
// three small files. The values compared are those before Start and after the end, 0 and 1 in both
// cases.
TEST_F(ZipTest, ProgressCountsBytesOfASingleEntryAndFilesOfSeveral) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> entries;
        float before, after;
    };
    const std::vector<Case> cases = {
        {{{"only.bin", std::string(5000, 'x')}}, 0, 1},
        {{{"one.txt", "1"}, {"two.txt", "2"}, {"three.txt", "3"}}, 0, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string zip = Archive("case" + std::to_string(n) + ".zip", c.entries);
        // The counter goes up here, after the archive's name has used it, so case0.zip is
        // extracted into case0 and case1.zip into case1.
        ZipWorker worker(zip, m_Root / ("case" + std::to_string(n++)));
        EXPECT_FLOAT_EQ(worker.progress(), c.before);
        worker.Start();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // No frames run in this loop: the worker reaches its end by itself while this thread
        // sleeps.
        while (!worker.isFinish() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(worker.isFinish());
        EXPECT_FALSE(worker.isError());
        EXPECT_FLOAT_EQ(worker.progress(), c.after);
    }
}

TEST_F(ZipTest, AnUnreadableArchiveReachesTheErrorCallbackOnly) {
    const std::string bogus = m_Root / "bogus.zip";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before UnZip opens it.
    std::ofstream(bogus) << "not an archive";
    ZipMgr* mgr = ZipMgr::S();
    std::vector<std::string> errors;
    bool finished = false;
    // The last argument shows that the progress callback may be left out. The finish callback must
    // stay unused, as an archive ends in one callback or the other.
    mgr->UnZip(
        bogus, m_Root / "out", [&](const std::string&, const std::string&) { finished = true; },
        [&](const std::string& path, const std::string&, const std::string& message) {
            errors.push_back(path + ":" + message);
        },
        nullptr);
    ASSERT_TRUE(RunUntilIdle(*mgr));
    EXPECT_FALSE(finished);
    // The path appears twice: once from the callback's own argument and once inside the message,
    // which ends with it.
    EXPECT_EQ(errors, std::vector<std::string>{bogus + ":not a zip archive: " + bogus});
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "UnZip Failed:" + bogus));
}

TEST_F(ZipTest, ArchivesHeldInMemoryExtractOrGiveTheirFirstFile) {
    const engine::Bytes bytes =
        ReadBytes(Archive("memory.zip", {{"dir/", ""}, {"dir/first.txt", "first"}, {"../second.txt", "second"}}));
    // Refusing "../second.txt" does not make the call fail. The entry would have landed beside the
    // memory folder, which is where its absence is checked.
    ASSERT_TRUE(ZipMgr::UnZipData(bytes, m_Root / "memory"));
    EXPECT_EQ(testing_support::ReadWholeFile(m_Root / "memory/dir/first.txt"), "first");
    EXPECT_FALSE(fs::exists(m_Root / "second.txt"));
    // Without a folder the call returns the content of the first file. The "dir/" entry comes
    // earlier in the archive but is a folder, so it is passed over and the result is "first" and
    // not empty bytes.
    EXPECT_EQ(ZipMgr::UnZipData(bytes), std::optional<engine::Bytes>(engine::ToBytes("first")));
    EXPECT_TRUE(ZipMgr::IsZipData(bytes));

    const engine::Bytes garbage = engine::ToBytes("garbage");
    // Bytes that are no archive give plain failure values, false or nullopt, and an error line in
    // the log.
    EXPECT_FALSE(ZipMgr::UnZipData(garbage, m_Root / "garbage"));
    EXPECT_EQ(ZipMgr::UnZipData(garbage), std::nullopt);
    EXPECT_FALSE(ZipMgr::IsZipData(garbage));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "UnZipData Failed:"));
}

} // namespace
} // namespace QX
