// Downloads against a server on 127.0.0.1 run by the test's own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/codec/Crypto.h"
#include "engine/codec/Zip.h"
#include "resources/AssetDataTable.h"
#include "resources/FileMgr.h"
#include "resources/FilePath.h"
#include "resources/HotUpdateRes.h"
#include "resources/HttpDownloaderMgr.h"
#include "resources/ResFactory.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"
#include "resources/ResDownloader.h"
#include "resources/ResUpdateConfig.h"
#include "resources/ResUpdateMgr.h"
#include "resources/WWWDownloader.h"
#include "resources/ZipMgr.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PlatformFolders.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

namespace fs = std::filesystem;
using testing_support::CapturedLog;
using testing_support::LocalHttpServer;
using testing_support::TempFolder;

// The same lowercase or uppercase form must come out here as in the code under test, since the
// index and the update record hold this text and are compared with it.
std::string Md5Of(const std::string& text) {
    return engine::HexEncode(engine::Digest(engine::DigestKind::Md5, engine::AsBytes(text)));
}

class DownloadTest : public ::testing::Test {
protected:
    // The folders are redirected before the singletons are reset, so the new instances work inside
    // the temporary root. The resets are needed because singletons outlive a test and would carry
    // queued tasks, packages and index entries into the next one.
    void SetUp() override {
        testing_support::UsePlatformFolders(m_Root / "data", m_Root / "streaming", m_Root / "package.apk");
        FileMgr::ResetInstance();
        engine::Resources::SetRoot(m_Root / "Resources");
        AssetDataTable::ResetInstance();
        ResDownloader::ResetInstance();
        ResUpdateMgr::ResetInstance();
    }

    // Frames until the condition holds, for at most five seconds of wall time.
    bool RunUntil(const std::function<bool()>& condition) {
        // The condition is tested before the first frame, so a result that is already there costs
        // no frame. It is also tested before the clock, so a condition met in the last frame
        // counts even if the time is up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_App.RunFrames(1);
            // Frames of the headless app can pass faster than the server and the download threads
            // get to work, so each turn gives them some real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Callers append relative paths directly, so the returned folder has to end with a separator.
    std::string ResFolder() const { return FilePath::persistentDataPath4Res(); }

    // The root is declared first and so destroyed last, after the app whose frames use the files
    // in it.
    TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
};

// A download task that notes its result in a shared list.
class RecordingTask : public IDownloadTask {
public:
    // The result list is held by reference and shared by the tasks, so it must outlive them. Its
    // order is the order in which the queue finished them.
    RecordingTask(std::string name, std::string url, std::string path, std::vector<std::string>& results)
        : m_Name(std::move(name)), m_Url(std::move(url)), m_Path(std::move(path)), m_Results(results) {}

    const std::string& localResPath() const override { return m_Path; }
    bool needDownload() const override { return m_Needed; }
    const std::string& url() const override { return m_Url; }
    // Smaller than the six-byte bodies served below, which still succeed: the queue does not
    // reject a body for differing from this size.
    std::int32_t fileSize() const override { return 1; }
    bool logError() const override { return true; }
    void SetDownloadProgress(std::int32_t, std::int32_t) override {}
    void DeleteOldResFile() override {}
    void OnDownLoadResult(bool ok) override { m_Results.push_back(m_Name + (ok ? ":ok" : ":failed")); }
    bool OnValidCheck(const engine::Bytes&) override { return true; }

    // Public so that a test can switch it off before queueing the task.
    bool m_Needed = true;

private:
    std::string m_Name, m_Url, m_Path;
    std::vector<std::string>& m_Results;
};

// The queue is idle when a arrives, so a starts at once. The rest wait as b, missing, unneeded, c
// and are taken from the end: c, unneeded, missing, b.
TEST_F(DownloadTest, QueueFinishesEveryTaskNewestWaitingFirstAndDropsUnneededOnes) {
    LocalHttpServer server({{"/a", "body a"}, {"/b", "body b"}, {"/c", "body c"}});
    std::vector<std::string> results;
    auto task = [&](const std::string& name, const std::string& path) {
        return std::make_shared<RecordingTask>(name, server.Url(path), m_Root / ("out/" + name), results);
    };
    auto a = task("a", "/a");
    auto b = task("b", "/b");
    auto missing = task("missing", "/missing");
    auto unneeded = task("unneeded", "/c");
    auto c = task("c", "/c");
    unneeded->m_Needed = false;
    ResDownloader& queue = ResDownloader::S();
    queue.AddDownloadTask(a);
    for (const auto& waiting : {b, missing, unneeded, c}) queue.AddDownloadTask(waiting);
    // Only one task is in progress at a time; the others are waiting but already count as queued.
    EXPECT_EQ(queue.downloadingTask(), a.get());
    EXPECT_TRUE(queue.HasDownloadTask(*c));

    // Five results for five tasks: the unneeded task and the one whose file is missing must report
    // too, or whoever waits for them would wait forever.
    ASSERT_TRUE(RunUntil([&] { return results.size() == 5; }));
    // An unneeded task is dropped when its turn comes and told a failure, so a false result does
    // not always mean that a request went wrong.
    EXPECT_EQ(results, (std::vector<std::string>{"a:ok", "c:ok", "unneeded:failed", "missing:failed", "b:ok"}));
    EXPECT_EQ(testing_support::ReadWholeFile(m_Root / "out/a"), "body a");
    EXPECT_EQ(testing_support::ReadWholeFile(m_Root / "out/b"), "body b");
    EXPECT_FALSE(fs::exists(m_Root / "out/missing"));
    EXPECT_FALSE(fs::exists(m_Root / "out/unneeded"));
    EXPECT_EQ(queue.downloadingTask(), nullptr);
    EXPECT_FALSE(queue.HasDownloadTask(*a));
    EXPECT_TRUE(
        m_Log.Has(engine::LogChannel::Error, "WWWDownload :" + server.Url("/missing") + ", WWW Errors:HTTP 404"));
}

TEST_F(DownloadTest, DownloadedFilesAreResourcesThatFailAtOnceWithoutAnAddress) {
    // The prefix picks the type when no type is given, and it is case sensitive. An explicit type
    // makes a downloaded file of a name without the prefix.
    EXPECT_TRUE(std::dynamic_pointer_cast<HotUpdateRes>(ResFactory::Create("HotUpdateRes:Assets/x")));
    EXPECT_TRUE(std::dynamic_pointer_cast<HotUpdateRes>(ResFactory::Create("anything", eResType::kHotUpdateRes)));
    EXPECT_EQ(ResFactory::Create("hotupdateres:Assets/x"), nullptr);

    auto loader = ResLoader::Allocate("test");
    std::optional<bool> told;
    bool finished = false;
    // No address has been set for this resource, so its load cannot be queued.
    ASSERT_TRUE(loader->Add2Load("HotUpdateRes:nowhere", {this, [&](bool ok, AbstractRes&) { told = ok; }}));
    loader->LoadAsync([&] { finished = true; });
    // No frame has run yet: both the listener and the loader's callback are called inside
    // LoadAsync.
    EXPECT_EQ(told, std::optional<bool>(false));
    EXPECT_TRUE(finished) << "a loader must not wait for a download that cannot start";
    EXPECT_EQ(ResDownloader::S().waitingCount(), 0);

    LocalHttpServer server(std::map<std::string, std::string>{{"/x", "payload"}});
    // The loader still holds the resource from the failed load, so this finds the same object and
    // gives it an address.
    auto res = ResMgr::S()->GetRes<HotUpdateRes>("HotUpdateRes:nowhere");
    // The expected size is 7, the length of "payload", and the check sees the received bytes and
    // decides whether they are accepted.
    res->SetUpdateInfo(m_Root / "got/x", server.Url("/x"), 7,
                       [](const engine::Bytes& bytes) { return bytes.size() == 7; });
    EXPECT_TRUE(res->needDownload());
    EXPECT_FALSE(res->logError());
    told.reset();
    // Listeners are dropped once called, so the retry needs a new one.
    loader->Add2Load("HotUpdateRes:nowhere", {this, [&](bool ok, AbstractRes&) { told = ok; }});
    // Started on the resource itself; the loader takes part only through the listener added above.
    res->LoadAsync();
    EXPECT_EQ(res->resState(), eResState::kLoading);
    EXPECT_TRUE(ResDownloader::S().HasDownloadTask(*res));
    ASSERT_TRUE(RunUntil([&] { return told.has_value(); }));
    EXPECT_EQ(told, std::optional<bool>(true));
    EXPECT_EQ(testing_support::ReadWholeFile(m_Root / "got/x"), "payload");
    // The file was saved and the state is final, so progress must not stay at the last value
    // reported during the transfer.
    EXPECT_FLOAT_EQ(res->progress(), 1);
    loader->Recycle2Cache();
    // Giving the resource back clears its pending download, so a later user of the object does not
    // inherit the address.
    EXPECT_FALSE(res->needDownload());
}

TEST_F(DownloadTest, ResultPendingForTheNextFrameSurvivesAClear) {
    LocalHttpServer server(std::map<std::string, std::string>{{"/file", "content"}});
    WWWDownloader* downloader = WWWDownloader::S();
    std::vector<std::string> finished;
    // The folders in this path do not exist yet; the downloader has to create them before it
    // saves.
    const std::string target = m_Root / "deep/folder/file";
    ASSERT_TRUE(downloader->AddDownloadTask(
        server.Url("/file"), target, 7, nullptr, [](const std::string&) {},
        [&](const std::string& path, int, int) { finished.push_back(path); }, nullptr, nullptr, false));
    // The downloader takes one file at a time and refuses a second request, even for the same
    // target, instead of queueing it. Queueing is the work of ResDownloader.
    EXPECT_FALSE(downloader->AddDownloadTask(
        server.Url("/file"), target, 7, nullptr, [](const std::string&) {}, [](const std::string&, int, int) {},
        nullptr, nullptr, false));
    EXPECT_TRUE(m_Log.Has("HttpDownloaderMgr is busy!"));
    // Saved, with the finish still to be told in the next frame.
    ASSERT_TRUE(RunUntil([&] { return !downloader->isDownloading(); }));
    // RunUntil stops at the first frame in which the downloader is idle, which is one frame before
    // the finish callback.
    ASSERT_TRUE(finished.empty());
    EXPECT_EQ(testing_support::ReadWholeFile(target), "content");
    // Clear drops the current work, but a file already saved must still be reported, or the task
    // that asked for it would never end.
    downloader->Clear();
    m_App.RunFrames(1);
    EXPECT_EQ(finished, std::vector<std::string>{target});
}

TEST_F(DownloadTest, DownloaderRefusesIncompleteRequests) {
    WWWDownloader* downloader = WWWDownloader::S();
    WWWDownloader::OnError onError = [](const std::string&) {};
    WWWDownloader::OnFinished onFinished = [](const std::string&, int, int) {};
    struct Case {
        std::string uri, path;
        bool callbacks;
        std::string message;
    };
    // Each case leaves out one thing: the address, the target path, or both callbacks. An empty
    // std::function stands for a callback that was not given.
    for (const Case& c :
         std::vector<Case>{{"", "x", true, "uri is empty"},
                           {"http://127.0.0.1/x", "", true, "LocalPath is empty"},
                           {"http://127.0.0.1/x", "x", false, "onError & onFinshed should not be null!"}}) {
        EXPECT_FALSE(downloader->AddDownloadTask(
            c.uri, c.path, 1, nullptr, c.callbacks ? onError : WWWDownloader::OnError(),
            c.callbacks ? onFinished : WWWDownloader::OnFinished(), nullptr, nullptr, false));
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, c.message)) << c.message;
        // A refused request must leave the downloader free, otherwise the next case would be
        // refused for being busy and log another message.
        EXPECT_FALSE(downloader->isDownloading());
    }
}

TEST_F(DownloadTest, ResumableDownloadsAskOnlyForWhatTheTemporaryFileLacks) {
    LocalHttpServer server(std::map<std::string, std::string>{{"/file", "hello world"}});
    struct Case {
        // No value means that no temporary file exists, while an empty string means an empty file.
        // Both start at 0.
        std::optional<std::string> temp; // the temporary file before the download
        std::string path;
        std::int64_t begin;
        std::string saved; // empty: the download fails
    };
    // A download resumes from the last byte of the temporary file, not from its end: "hel" has 3
    // bytes, so begin is 2, the first two bytes are kept and the server sends "llo world". A
    // complete file of 11 bytes would ask from 10, which still exists, so the request stays within
    // the file.
    const std::vector<Case> cases = {
        {std::nullopt, "/file", 0, "hello world"},
        {"", "/file", 0, "hello world"},
        {"hel", "/file", 2, "hello world"},
        {"hexxxxxxxxxxxxx", "/file", 14, "hello world"}, // beyond the end: the server sends it all
        {"he", "/missing", 1, ""},
    };
    HttpDownloaderMgr* downloader = HttpDownloaderMgr::S();
    int n = 0;
    for (const Case& c : cases) {
        // The counter has already moved on when the temporary file is written, hence the n - 1 in
        // the next line. Each case has its own target, so no case resumes from another's
        // leftovers.
        const std::string target = m_Root / ("resumed/" + std::to_string(n++));
        if (c.temp) m_Root.Write("resumed/" + std::to_string(n - 1) + ".temp", *c.temp);
        std::optional<std::int64_t> begin;
        std::optional<std::string> finished, failed;
        std::int64_t lastDone = -1;
        ASSERT_TRUE(downloader->AddDownloadTask(
            server.Url(c.path), target, [&](std::int64_t done, std::int64_t) { lastDone = done; },
            [&](const std::string& message) { failed = message; }, [&](const std::string& path) { finished = path; },
            [&](std::int64_t start) { begin = start; }));
        // The first request has not finished, so this one is refused and never reaches the server.
        EXPECT_FALSE(downloader->AddDownloadTask(
            server.Url(c.path), target, nullptr, [](const std::string&) {}, [](const std::string&) {}));
        ASSERT_TRUE(RunUntil([&] { return finished || failed; })) << target;
        // The start is also reported for the download that then fails: "he" with the missing path
        // asks from 1.
        EXPECT_EQ(begin, std::optional<std::int64_t>(c.begin)) << target;
        if (c.saved.empty()) {
            EXPECT_EQ(failed, std::optional<std::string>("HTTP 404"));
            EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "StatusCode=404, desc=HTTP 404"));
            EXPECT_TRUE(fs::exists(target + ".temp")) << "kept for a later resume";
        } else {
            EXPECT_EQ(finished, std::optional<std::string>(target));
            EXPECT_EQ(testing_support::ReadWholeFile(target), c.saved) << target;
            // The temporary file becomes the target or is removed; left behind, it would make the
            // next download of this target resume.
            EXPECT_FALSE(fs::exists(target + ".temp"));
            // Progress counts from the start of the file, including what was resumed: for "hel" it
            // ends at 11, not at the 9 bytes sent.
            EXPECT_EQ(lastDone, static_cast<std::int64_t>(c.saved.size())) << target;
        }
    }
    // Four of the five cases ask for this path, once each. The refused second requests add
    // nothing.
    EXPECT_EQ(server.RequestCount("/file"), 4);
}

TEST_F(DownloadTest, ADownloadBrokenHalfWayResumesFromWhatCame) {
    std::string body;
    // Neighbouring bytes differ, so a join that is off by one byte would show in the comparison at
    // the end.
    for (int i = 0; i < 500; ++i) body += static_cast<char>('a' + i % 26);
    LocalHttpServer server(std::map<std::string, std::string>{{"/file", body}});
    server.DropHalfWay("/file");
    HttpDownloaderMgr* downloader = HttpDownloaderMgr::S();
    const std::string target = m_Root / "broken/file";
    std::optional<std::int64_t> begin;
    std::optional<std::string> finished, failed;
    // The results are cleared on each call; otherwise the failure of the first run would end the
    // wait for the second at once.
    const auto download = [&] {
        begin.reset();
        finished.reset();
        failed.reset();
        return downloader->AddDownloadTask(
            server.Url("/file"), target, nullptr, [&](const std::string& message) { failed = message; },
            [&](const std::string& path) { finished = path; }, [&](std::int64_t start) { begin = start; });
    };

    ASSERT_TRUE(download());
    ASSERT_TRUE(RunUntil([&] { return finished || failed; }));
    ASSERT_TRUE(failed.has_value());
    // Half of the 500 bytes arrived. They go to the temporary file, so the target never exists in
    // an incomplete form.
    EXPECT_EQ(testing_support::ReadWholeFile(target + ".temp"), body.substr(0, 250)) << "what came is kept";
    EXPECT_FALSE(fs::exists(target));

    ASSERT_TRUE(download());
    ASSERT_TRUE(RunUntil([&] { return finished || failed; }));
    // The temporary file has 250 bytes, so the second request starts at its last one: 250 - 1 =
    // 249.
    EXPECT_EQ(begin, std::optional<std::int64_t>(249));
    EXPECT_EQ(finished, std::optional<std::string>(target));
    EXPECT_EQ(testing_support::ReadWholeFile(target), body);
    // One request was cut and one resumed; the downloader does not retry on its own.
    EXPECT_EQ(server.RequestCount("/file"), 2);
}

// A package "game" of three bundles: the index in use has old versions, the server's index
// newer ones.
class UpdateTest : public DownloadTest {
protected:
    // The file name has to match the one that ResPackage::configFile() gives, spelling included,
    // since the address is built from it.
    static constexpr const char* kConfigUrl = "/Assets/game/asset_bindle_config.bin";

    // The base has to run first, because it replaces the table that is filled here. The md5 "old"
    // equals no real digest, so each bundle that the server's index lists counts as changed.
    void SetUp() override {
        DownloadTest::SetUp();
        AssetDataTable& inUse = AssetDataTable::S();
        for (const char* name : {"game/one", "game/two", "game/three"})
            inUse.AddAssetBundleName(name, {}, "old", 3, 100);
        inUse.SwitchLanguage("cn");
    }

    // The server's index over the bundles, saved and read back as the server would send it.
    std::string RemoteIndex(const std::map<std::string, std::string>& bundles) {
        // A separate table, so the index in use is not touched. Md5 and size come from the
        // contents passed in; a test makes a bundle corrupt by serving a body other than the one
        // given here.
        AssetDataTable remote;
        for (const auto& [name, content] : bundles)
            remote.AddAssetBundleName(name, {}, Md5Of(content), static_cast<std::int32_t>(content.size()), 200);
        const std::string folder = m_Root / "remote/";
        remote.Save(folder);
        // Save writes into a subfolder named after the package, which is the first part of the
        // bundle names.
        return testing_support::ReadWholeFile(folder + "game/asset_bindle_config.bin");
    }

    void Register() {
        // Each event is noted as name and number, so "game:1" is event 1 of the package game. The
        // listener writes into this fixture's list.
        ResUpdateMgr::S().AddPackage(std::make_shared<ResPackage>("game", "Assets/"),
                                     [this](const ResPackage& package, int event) {
                                         m_PackageEvents.push_back(package.packageName() + ":" + std::to_string(event));
                                     });
    }

    // Runs a check, then (when it finds anything) an update; the update's answer, or the
    // check's when there was nothing to do.
    std::optional<bool> CheckAndUpdate() {
        // No value means that the time ran out, true that files are still missing after the
        // update, and false that there is nothing to fetch. A check that failed also gives false,
        // so callers have to look at the files or the log to tell a failure from success.
        std::optional<bool> checked, updated;
        ResUpdateMgr::S().CheckUpdate([&](bool need) { checked = need; });
        if (!RunUntil([&] { return checked.has_value(); })) return std::nullopt;
        if (!*checked) return false;
        ResUpdateMgr::S().StartUpdate([&](bool need) { updated = need; });
        if (!RunUntil([&] { return updated.has_value(); })) return std::nullopt;
        return updated;
    }

    std::vector<std::string> m_PackageEvents;
};

TEST_F(UpdateTest, MissingAndCorruptBundlesAreRetriedABoundedNumberOfTimesWhileTheOthersInstall) {
    const std::map<std::string, std::string> bundles = {
        {"game/one", "bundle one"}, {"game/two", "bundle two"}, {"game/three", "bundle three"}};
    // Bundle two is served with the right length but other contents, so only the md5 gives it
    // away. Bundle three is not served at all.
    LocalHttpServer server(
        {{kConfigUrl, RemoteIndex(bundles)}, {"/Assets/game/one", "bundle one"}, {"/Assets/game/two", "bundle TWO"}});
    ResUpdateConfig::RES_WEB_URL = server.Url("/");
    Register();
    // The bundles installed by an earlier update, in use until verified replacements arrive.
    const std::string assets = ResFolder() + "Assets/game/";
    fs::create_directories(assets);
    // Each temporary stream closes at the end of its statement, so the old contents are on disk
    // before the update starts.
    for (const char* name : {"one", "two", "three"}) std::ofstream(assets + name) << "old " << name;

    std::optional<bool> checked;
    bool ignoredToldOfAnything = false;
    ResUpdateMgr::S().CheckUpdate([&](bool need) { checked = need; });
    EXPECT_TRUE(ResUpdateMgr::S().isUpdateing());
    // Both calls fall into the running check. Their callbacks are never called, so a caller cannot
    // wait on them.
    ResUpdateMgr::S().StartUpdate([&](bool) { ignoredToldOfAnything = true; });
    ResUpdateMgr::S().CheckUpdate([&](bool) { ignoredToldOfAnything = true; });
    ASSERT_TRUE(RunUntil([&] { return checked.has_value(); }));
    EXPECT_TRUE(*checked);
    EXPECT_EQ(ResUpdateMgr::S().needUpdateFileCount(), 3);
    // The sum comes from the sizes in the server's index, before any bundle is fetched: 10 + 10 +
    // 12 = 32 bytes.
    EXPECT_FLOAT_EQ(ResUpdateMgr::S().needUpdateFileSize(), 10 + 10 + 12);

    std::optional<bool> updated;
    ResUpdateMgr::S().StartUpdate([&](bool need) { updated = need; });
    ASSERT_TRUE(RunUntil([&] { return updated.has_value(); }));
    // True here means that an update is still needed: the run has ended, but two bundles are
    // missing.
    EXPECT_TRUE(*updated);
    EXPECT_FALSE(ignoredToldOfAnything) << "runs asked for during another are ignored";
    EXPECT_FALSE(ResUpdateMgr::S().isUpdateing());
    // One event for the whole run, not one for each retry.
    EXPECT_EQ(m_PackageEvents, std::vector<std::string>{"game:1"});

    EXPECT_EQ(testing_support::ReadWholeFile(assets + "one"), "bundle one");
    EXPECT_EQ(testing_support::ReadWholeFile(assets + "two"), "old two")
        << "a bundle whose md5 differs from the index is never saved";
    EXPECT_EQ(testing_support::ReadWholeFile(assets + "three"), "old three")
        << "the old index stays in use, so its bundle must";
    // The first pass asks once and each retry pass once more for what failed. After the last pass
    // the bundle is given up, so a server that lacks a file cannot keep the update running for
    // ever.
    for (const char* path : {"/Assets/game/two", "/Assets/game/three"})
        EXPECT_EQ(server.RequestCount(path), 1 + ResPackageHandler::kMaxRetryPasses) << path;
    // A bundle that was installed is left out of the retry passes.
    EXPECT_EQ(server.RequestCount("/Assets/game/one"), 1);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Update Res Refused, md5 differs:game/two"));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "## Try Start Update Failed Res."));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Update Res Given Up:game/three"));
    EXPECT_EQ(ResUpdateMgr::S().alreadyUpdateFileCount(), 1);

    // The index stays out of use while bundles are missing; the record keeps what was fetched.
    EXPECT_FALSE(fs::exists(assets + "asset_bindle_config.bin"));
    // One line for each installed bundle: name, md5, size and build time, separated by colons. The
    // two failed bundles have no line, so a later check asks for them again.
    EXPECT_EQ(testing_support::ReadWholeFile(assets + "update_config.bin"),
              "game/one:" + Md5Of("bundle one") + ":10:200\n");
}

TEST_F(UpdateTest, ACheckThatABusyPackageRefusesEndsAsAFailure) {
    const std::map<std::string, std::string> bundles = {{"game/one", "bundle one"}};
    LocalHttpServer server({{kConfigUrl, RemoteIndex(bundles)}, {"/Assets/game/one", "bundle one"}});
    ResUpdateConfig::RES_WEB_URL = server.Url("/");
    ResPackageHandler* handler = nullptr;
    // The handler can be reached while its package is being updated, so the pointer is taken
    // inside the event. It is used after the run has ended and so relies on the manager keeping
    // the handler.
    ResUpdateMgr::S().AddPackage(std::make_shared<ResPackage>("game", "Assets/"),
                                 [&](const ResPackage&, int) { handler = ResUpdateMgr::S().currentUpdateHandler(); });
    ASSERT_EQ(CheckAndUpdate(), std::optional<bool>(false)) << "updated: nothing left to fetch";
    ASSERT_NE(handler, nullptr);
    // The package's archive download keeps its handler busy for a while.
    handler->DownloadPackage([](ResPackageHandler&) {});

    std::optional<bool> checked;
    ResUpdateMgr::S().CheckUpdate([&](bool need) { checked = need; });
    // The refusal is told inside CheckUpdate, before any frame runs. Without an answer the manager
    // would stay in its updating state.
    EXPECT_EQ(checked, std::optional<bool>(false));
    EXPECT_FALSE(ResUpdateMgr::S().isUpdateing()) << "the next run can start";
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Res Update Check Refused, Package Busy:game"));
}

TEST_F(UpdateTest, AnInterruptedUpdateResumesWithWhatIsMissingAndThenMovesTheIndexIntoUse) {
    const std::map<std::string, std::string> bundles = {
        {"game/one", "bundle one"}, {"game/two", "bundle two"}, {"game/three", "bundle three"}};
    const std::string index = RemoteIndex(bundles);
    Register();
    {
        // The scope ends this server before the second one takes over, so nothing in the second
        // run can come from it. It lacks bundle three, which leaves the first run unfinished.
        LocalHttpServer partial(
            {{kConfigUrl, index}, {"/Assets/game/one", "bundle one"}, {"/Assets/game/two", "bundle two"}});
        ResUpdateConfig::RES_WEB_URL = partial.Url("/");
        ASSERT_EQ(CheckAndUpdate(), std::optional<bool>(true));
    }
    LocalHttpServer complete({{kConfigUrl, index},
                              {"/Assets/game/one", "bundle one"},
                              {"/Assets/game/two", "bundle two"},
                              {"/Assets/game/three", "bundle three"}});
    ResUpdateConfig::RES_WEB_URL = complete.Url("/");
    ASSERT_EQ(CheckAndUpdate(), std::optional<bool>(false));
    // The record of the first run lists bundle one with the md5 of the server's index, so it is
    // not fetched again.
    EXPECT_EQ(complete.RequestCount("/Assets/game/one"), 0);
    EXPECT_EQ(complete.RequestCount("/Assets/game/three"), 1);

    const std::string assets = ResFolder() + "Assets/game/";
    for (const auto& [name, content] : bundles)
        EXPECT_EQ(testing_support::ReadWholeFile(ResFolder() + "Assets/" + name), content) << name;
    // The index goes into use only when the last bundle is installed, byte for byte as the server
    // sent it. From then on the record has no purpose and is gone, and so is the copy in the
    // download cache.
    EXPECT_EQ(testing_support::ReadWholeFile(assets + "asset_bindle_config.bin"), index);
    EXPECT_FALSE(fs::exists(assets + "update_config.bin"));
    EXPECT_FALSE(fs::exists(FilePath::persistentDownloadCachePath() + "Assets/game/asset_bindle_config.bin"));
    EXPECT_FALSE(ResUpdateMgr::S().needUpdate());
}

TEST_F(UpdateTest, BlackListedBundlesAreNeverListed) {
    // The bundles themselves are not served; a request for one would fail and leave the update
    // unfinished.
    LocalHttpServer server({{kConfigUrl, RemoteIndex({{"game/one", "bundle one"}, {"game/two", "bundle two"}})}});
    ResUpdateConfig::RES_WEB_URL = server.Url("/");
    auto package = std::make_shared<ResPackage>("game", "Assets/");
    package->set_updateBlackList(std::vector<std::string>{"game/one", "game/two"});
    ResUpdateMgr::S().AddPackage(package, nullptr);
    // The bundles differ from the index in use, but the black list takes them out before they are
    // counted, so the check finds nothing and no update starts.
    EXPECT_EQ(CheckAndUpdate(), std::optional<bool>(false));
    EXPECT_EQ(ResUpdateMgr::S().needUpdateFileCount(), 0);
}

TEST_F(UpdateTest, ARemoteIndexNamingAPathOutsideTheBundleFolderIsRefusedBeforeItIsSaved) {
    AssetDataTable remote;
    // Placed under Assets in the resource folder, this name would go up past game, Assets and the
    // resource folder itself, and end one level above it. Its first part is still game, so Save
    // writes the index to the usual place.
    remote.AddAssetBundleName("game/../../../escaped", {}, Md5Of("evil"), 4, 200);
    remote.Save(m_Root / "remote/");
    LocalHttpServer server(
        {{kConfigUrl, testing_support::ReadWholeFile(m_Root / "remote/game/asset_bindle_config.bin")},
         {"/escaped", "evil"}});
    ResUpdateConfig::RES_WEB_URL = server.Url("/");
    Register();
    // False comes from the failed check here, not from a finished update, so the log and the files
    // are checked too.
    EXPECT_EQ(CheckAndUpdate(), std::optional<bool>(false));
    EXPECT_TRUE(m_Log.Has("bundle name refused, it would leave the bundle folder: game/../../../escaped"));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Download remote abConfig File Failed."));
    // The index is parsed before it is written to the cache, so a refused one leaves nothing that
    // a later run could pick up.
    EXPECT_FALSE(fs::exists(FilePath::persistentDownloadCachePath() + "Assets/game/asset_bindle_config.bin"));
    EXPECT_EQ(server.RequestCount("/escaped"), 0);
    // Looks through the whole temporary root, since a file that left its folder could be at any
    // level of it.
    for (const auto& entry : fs::recursive_directory_iterator(m_Root.Path()))
        EXPECT_EQ(entry.path().filename().string().find("escaped"), std::string::npos) << entry.path();
}

TEST_F(UpdateTest, APackageArchiveDownloadsOnlyWhenItIsAnArchiveAndExtractsInsideResFolder) {
    const std::string zipPath = m_Root / "built.zip";
    {
        // The archive has to be closed before the server reads it, because the zip directory is
        // written at the end of the file.
        engine::ZipWriter zip(zipPath);
        zip.Add("game/one", engine::AsBytes("zipped one"));
        zip.Add("../../outside", engine::AsBytes("escaped"));
        zip.Close();
    }
    LocalHttpServer server(
        {{"/zips/game.zip", testing_support::ReadWholeFile(zipPath)}, {"/zips/fake.zip", "not an archive"}});
    ResUpdateConfig::ZIP_WEB_URL = server.Url("/zips/");
    const std::string downloaded = FilePath::persistentDownloadCachePath() + "Assets/";
    // Both downloads answer their request with a body; whether it is a zip archive decides if it
    // is kept.
    for (const char* name : {"fake", "game"}) {
        // The download reports back to this handler, so the handler has to live until the callback
        // and, for game, until the extraction is over.
        ResPackageHandler handler(std::make_shared<ResPackage>(name, "Assets/"));
        bool told = false;
        handler.DownloadPackage([&](ResPackageHandler&) { told = true; });
        // The callback comes in both cases, so being told does not mean that the archive is there.
        ASSERT_TRUE(RunUntil([&] { return told; })) << name;
        if (std::string(name) == "fake") {
            EXPECT_FALSE(fs::exists(downloaded + "fake.zip"));
            continue;
        }
        ASSERT_EQ(testing_support::ReadWholeFile(downloaded + "game.zip"), testing_support::ReadWholeFile(zipPath));
        handler.UnZipPackage();
        // Extraction runs on a worker, so the files may be read only after the worker count is
        // back to 0.
        ASSERT_TRUE(RunUntil([] { return ZipMgr::S()->workerCount() == 0; }));
    }
    // The refused entry is skipped by itself; the other entry of the same archive is still
    // extracted.
    EXPECT_EQ(testing_support::ReadWholeFile(ResFolder() + "Assets/game/one"), "zipped one");
    EXPECT_TRUE(m_Log.Has("Zip entry refused, it would leave its folder: ../../outside"));
    for (const auto& entry : fs::recursive_directory_iterator(m_Root.Path()))
        EXPECT_NE(entry.path().filename(), "outside") << entry.path();
}

TEST_F(UpdateTest, TheDeleteListHoldsTheBundlesTheNewTableLacks) {
    AssetDataTable newer;
    newer.AddAssetBundleName("game/two", {}, "new", 3, 300);
    std::vector<std::string> names;
    // The list is made by name alone: game/two has another md5 in the newer table but stays, while
    // game/one and game/three are missing from it and go.
    for (const ABUnit& unit : ResPackageHandler::CalculateDeleteList(&AssetDataTable::S(), &newer))
        names.push_back(unit.abName);
    // The expected order is the reverse of the order in which SetUp added the bundles.
    EXPECT_EQ(names, (std::vector<std::string>{"game/three", "game/one"}));
    // Without an old table there is nothing to delete, so null is allowed there.
    EXPECT_TRUE(ResPackageHandler::CalculateDeleteList(nullptr, &newer).empty());
}

TEST_F(UpdateTest, RecordLinesWithFewerThanFourPartsOrBadNamesAreSkipped) {
    ResPackage package("game", "Assets/");
    ResUpdateRecord record(package);
    // An output stream does not create folders, so the parent has to exist before the record is
    // written.
    fs::create_directories(fs::path(record.recordFilePath()).parent_path());
    // Five lines, of which two are kept: the empty one and "broken:line" have fewer than four
    // parts, and "../../x" has four but a name that leaves the folder.
    std::ofstream(record.recordFilePath()) << "game/one:aa:10:300\n\nbroken:line\n../../x:bb:1:2\ngame/new:cc:5:400\n";
    record.Load();
    ASSERT_EQ(record.updateRecordList().size(), 2u);
    // Lines are matched to the table by name. The values for game/one replace the old md5, size 3
    // and build time 100, and game/new, which the table lacks, is added with size 1 instead of the
    // 5 in its line.
    record.ModifyAssetDataTable(AssetDataTable::S());
    const ABUnit* one = AssetDataTable::S().GetABUnit("game/one");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->md5, "aa");
    EXPECT_EQ(one->buildTime, 300);
    EXPECT_EQ(one->fileSize, 10);
    const ABUnit* added = AssetDataTable::S().GetABUnit("game/new");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->fileSize, 1);
    EXPECT_EQ(AssetDataTable::S().GetABUnit("../../x"), nullptr);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Update record refused, the name would leave its folder:../../x"));
    record.Delete();
    EXPECT_FALSE(fs::exists(record.recordFilePath()));
}

TEST(ResPackage, NamesAndPathsAreFormedByPlainConcatenation) {
    // Both addresses end with a slash because the paths are appended as they are. They are static
    // and stay set after this test.
    ResUpdateConfig::RES_WEB_URL = "https://res.example/";
    ResUpdateConfig::ZIP_WEB_URL = "https://zip.example/";
    ResPackage nested("a/b", "Assets/");
    // The slash of a nested name becomes an underscore in the archive name, so archives lie side
    // by side on the server, while on disk the name keeps its folders.
    EXPECT_EQ(nested.zipFileName(), "a_b.zip");
    EXPECT_EQ(nested.zipUrl(), "https://zip.example/a_b.zip");
    EXPECT_EQ(nested.relativeLocalParentFolder(), "Assets/a/");
    EXPECT_EQ(nested.relativeLocalPackageFolder(), "Assets/a/b");
    EXPECT_EQ(nested.configFile(), "Assets/a/b/asset_bindle_config.bin");
    EXPECT_EQ(ResPackage::GetAssetUrl(nested.GetABLocalRelativePath("a/b/x")), "https://res.example/Assets/a/b/x");
    // A name without a slash has no parent of its own, so the parent is the base folder.
    EXPECT_EQ(ResPackage("flat", "Assets/").relativeLocalParentFolder(), "Assets/");
}

} // namespace
} // namespace QX
