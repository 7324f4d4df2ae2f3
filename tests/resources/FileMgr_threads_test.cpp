/*
 * Reads twenty packed tables and one missing table on a worker thread through the file service
 * that the main thread set up. The worker puts each text into its own slot of a shared vector and
 * then raises an atomic flag, and the main thread looks at the slots after the flag and the join.
 */
#include "resources/FileMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/codec/Zip.h"
#include "resources/FilePath.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

// The table load: the file service is made on the main thread, then one worker reads every
// table through it while the main thread polls a finished flag.
TEST(FileMgrThreads, AWorkerReadsWhatTheMainThreadOpened) {
    testing_support::TempFolder root;
    testing_support::CapturedLog log;
    engine::ZipWriter package(root / "choproad.apk");
    for (int i = 0; i < 20; ++i)
        package.Add("assets/config/T" + std::to_string(i) + ".txt", engine::AsBytes("table " + std::to_string(i)));
    package.Close();
    // T3 is in the package as well, so contents[3] shows that the copy in the data folder wins.
    root.Write("data/Res/config/T3.txt", "downloaded table 3");
    testing_support::UsePlatformFolders(root / "data", root / "streaming", root / "choproad.apk");
    FileMgr::ResetInstance().InitStreamingAssetPath();

    // Sized before the worker starts, so no write reallocates. The last slot is for T20, which is
    // never written.
    std::vector<std::string> contents(21);
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        for (int i = 0; i <= 20; ++i) {
            std::string name = "config/T" + std::to_string(i) + ".txt";
            auto bytes = FileMgr::S().ReadSync(name);
            contents[static_cast<std::size_t>(i)] = bytes ? engine::ToText(*bytes) : "<none>";
        }
        // This pairs with the acquire load below, which makes the finished slots visible to the
        // main thread.
        finished.store(true, std::memory_order_release);
    });
    while (!finished.load(std::memory_order_acquire)) std::this_thread::yield();
    worker.join();
    EXPECT_EQ(contents[0], "table 0");
    EXPECT_EQ(contents[3], "downloaded table 3");
    EXPECT_EQ(contents[19], "table 19");
    EXPECT_EQ(contents[20], "<none>");
    EXPECT_TRUE(log.Has(engine::LogChannel::Error, "Can't Find File config/T20.txt"));
}

} // namespace
} // namespace QX
