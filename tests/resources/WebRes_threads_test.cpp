/*
 * Checks the network image, network text and local sound resources end to end: the factory turns a
 * prefixed name into a resource, a loader fetches it from a local server or a temporary folder,
 * and the manager is asked what it kept. Loads move on while frames run, so the tests start one
 * and then pump m_App until a callback or a change of state shows its end. The references held by
 * loaders keep a result in place, so tests that read an asset keep its loader, and the last two
 * tests release it to watch the result go.
 */
#include "resources/WebRes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "resources/FilePath.h"
#include "resources/ResFactory.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"
#include "resources/TypeNameHash.h"
#include "tests/support/WebContent.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace QX {
namespace {

using testing_support::CapturedLog;
using testing_support::LocalHttpServer;
using testing_support::TempFolder;

// Silent mono sound at 1000 samples a second, so 0.5 seconds become 500 samples and the decoded
// clip's length can be compared with 0.5 again.
std::string WavBytes(float seconds) {
    auto clip = engine::AudioClip::FromSamples(
        "tone", std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 0), 1, 1000);
    const std::vector<std::uint8_t> bytes = engine::EncodeWav(*clip);
    return std::string(bytes.begin(), bytes.end());
}

// A local server with an image, a text, a non-image body and a text too long for its kind,
// and a folder with a sound file and a broken one.
class WebResTest : public ::testing::Test {
protected:
    // The body of /endless.txt is 5 << 20 = 5242880 bytes, which is above the 4194304 bytes that
    // the expected error line names as the limit.
    WebResTest()
        : m_Server(std::map<std::string, std::string>{{"/photo.png", testing_support::PngBytes()},
                                                      {"/notice.txt", "héllo news"},
                                                      {"/fake.png", "not an image"},
                                                      {"/endless.txt", std::string(std::size_t{5} << 20, 'x')}}) {
        m_Sound = m_Folder.Write("music/tone.wav", WavBytes(0.5f));
        m_Broken = m_Folder.Write("music/broken.wav", "not a sound");
    }

    // Frames until the condition holds, at most five seconds of them.
    void RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the first frame, so one that already holds runs none.
        // Running out of time is not reported here: callers must check the condition's effect
        // themselves.
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            m_App.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Loads the name through a fresh loader and returns what its result listener heard:
    // 1 success, 0 failure, -1 nothing.
    int LoadThroughLoader(const std::string& name, std::shared_ptr<ResLoader>& loader) {
        // The loader is handed to the caller instead of being dropped here, because its reference
        // is what keeps the result readable after this returns.
        loader = ResLoader::Allocate("web test");
        int heard = -1;
        bool finished = false;
        EXPECT_TRUE(loader->Add2Load(name, ResListener{this, [&heard](bool ok, AbstractRes&) { heard = ok ? 1 : 0; }}))
            << name;
        loader->LoadAsync([&finished] { finished = true; });
        RunUntil([&finished] { return finished; });
        EXPECT_TRUE(finished) << name << ": the loader always finishes";
        return heard;
    }

    TempFolder m_Folder;
    // Members are destroyed in reverse order, so the log capture and the server go before the app,
    // and the folder with its files goes last.
    testsupport::HeadlessApp m_App;
    LocalHttpServer m_Server;
    CapturedLog m_Log;
    std::string m_Sound;
    std::string m_Broken;
};

TEST_F(WebResTest, PrefixesMakeTheUrlKindsWithTheirUrlAndHash) {
    const std::string url = m_Server.Url("/photo.png");
    auto image = std::dynamic_pointer_cast<NetImageRes>(ResFactory::Create("NetImage:" + url));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->url(), url);
    // The hash depends on the URL and not on the kind, so the text resource below gets the same
    // "Photo_" name as the image. The image's local path is built from this hash, while a local
    // sound's path is the sound file itself.
    EXPECT_EQ(image->hashCode(), "Photo_" + TypeNameHash(url));
    EXPECT_EQ(image->localResPath(), FilePath::persistentDataPath4Photo() + image->hashCode());
    auto text = std::dynamic_pointer_cast<NetTextRes>(ResFactory::Create("NetText:" + url));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->hashCode(), image->hashCode()) << "one URL, one hash";
    auto audio = std::dynamic_pointer_cast<LocalAudioRes>(ResFactory::Create("LocalMusic:" + m_Sound));
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->url(), m_Sound);
    EXPECT_EQ(audio->localResPath(), m_Sound);
    EXPECT_TRUE(std::dynamic_pointer_cast<NetImageRes>(ResFactory::Create("NetImage:" + url, eResType::kNetImageRes)));
    EXPECT_FALSE(ResFactory::Create("netimage:" + url)) << "prefixes are case-sensitive";
    EXPECT_FALSE(image->LoadSync()) << "no synchronous load";
    EXPECT_EQ(image->resState(), eResState::kWaiting);

    const std::string longUrl = "https://example.invalid/a/rather/long/path/to/an/image.png";
    // Guards the premise of the next checks: with a URL whose hash is not negative they would say
    // nothing about the minus sign.
    ASSERT_LT(TypeNameHashValue(longUrl), 0);
    auto negative = std::dynamic_pointer_cast<NetImageRes>(ResFactory::Create("NetImage:" + longUrl));
    EXPECT_EQ(negative->hashCode(), "Photo_" + std::to_string(TypeNameHashValue(longUrl)));
    EXPECT_EQ(negative->hashCode().rfind("Photo_-", 0), 0u) << "the minus sign is kept";
}

TEST_F(WebResTest, EachKindLoadsItsResultOrFailsWithALogLine) {
    struct Case {
        // Left empty for the successful cases, which skips the log check.
        std::string name;
        bool ok;
        std::string log; // a line the outcome writes
    };
    // The failures cover the stages of a load. A missing page or file and an oversized reply fail
    // in the request, the two bodies of the wrong format arrive but do not decode, and the last
    // three names are refused for their URL. The ".." path is refused even though it leads back to
    // the existing tone.wav. In the folder names "/" binds before "+", so the path is joined first
    // and the prefix is then put in front.
    const std::vector<Case> cases = {
        {"NetImage:" + m_Server.Url("/photo.png"), true, ""},
        {"NetText:" + m_Server.Url("/notice.txt"), true, ""},
        {"LocalMusic:" + m_Sound, true, ""},
        {"NetImage:" + m_Server.Url("/gone.png"), false, "WWW Errors:HTTP 404"},
        {"NetText:" + m_Server.Url("/gone.txt"), false, "WWW Errors:HTTP 404"},
        {"NetImage:" + m_Server.Url("/fake.png"), false, "Invalid Content"},
        {"NetText:" + m_Server.Url("/endless.txt"), false, "WWW Errors:reply larger than 4194304 bytes"},
        {"LocalMusic:" + m_Broken, false, "Invalid Content"},
        {"LocalMusic:" + m_Folder / "music/none.wav", false, "WWW Errors:"},
        {"NetText:file://" + m_Sound, false, "Refused Url"},
        {"NetImage:ftp://127.0.0.1/photo.png", false, "Refused Url"},
        {"LocalMusic:" + m_Folder / "music/../music/tone.wav", false, "Refused Url"},
    };
    for (const Case& c : cases) {
        // Several cases expect the same text, such as "Invalid Content", so a line left from an
        // earlier case could otherwise satisfy a later one.
        m_Log.Clear();
        std::shared_ptr<ResLoader> loader;
        EXPECT_EQ(LoadThroughLoader(c.name, loader), c.ok ? 1 : 0) << c.name;
        EXPECT_EQ(loader->IsAllResLoadSuccess(), c.ok) << c.name;
        std::shared_ptr<AbstractRes> res = ResMgr::S()->GetRes(c.name, false);
        ASSERT_TRUE(res) << c.name;
        // A failed resource has no state of its own: it returns to kWaiting, as before its load,
        // and it is still registered while the loader holds it.
        EXPECT_EQ(res->resState(), c.ok ? eResState::kReady : eResState::kWaiting) << c.name;
        if (!c.log.empty()) {
            EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, c.log)) << c.name;
        }
        // Comes after the checks, since they read the resource's state while the loader still has
        // its hold.
        loader->Recycle2Cache();
    }
}

TEST_F(WebResTest, ResultsSitWhereEachKindKeepsThem) {
    // One loader per resource, each kept, so that every result stays held.
    std::vector<std::shared_ptr<ResLoader>> loaders(3);
    const std::string image = "NetImage:" + m_Server.Url("/photo.png");
    const std::string text = "NetText:" + m_Server.Url("/notice.txt");
    const std::string audio = "LocalMusic:" + m_Sound;
    const std::string names[] = {image, text, audio};
    for (std::size_t i = 0; i < 3; ++i) ASSERT_EQ(LoadThroughLoader(names[i], loaders[i]), 1) << names[i];
    ResMgr* mgr = ResMgr::S();
    std::shared_ptr<engine::Texture2D> texture = mgr->GetAsset<engine::Texture2D>(image);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    const std::shared_ptr<AbstractRes> textRes = mgr->GetRes(text, false);
    // Text is the kind that does not use asset(): its string sits in rawAsset(), while the image
    // and the sound come typed out of GetAsset.
    EXPECT_FALSE(textRes->asset().has_value());
    // The pointer form of any_cast gives null for another type. Asserting on it first keeps the
    // value cast on the next line from throwing.
    ASSERT_NE(std::any_cast<std::string>(&textRes->rawAsset()), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(textRes->rawAsset()), "héllo news");
    std::shared_ptr<engine::AudioClip> clip = mgr->GetAsset<engine::AudioClip>(audio);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

// Follows the count of one shared resource through 1, 2, 1 and 0. The result must survive the
// first release and go with the second, while the entry in the manager outlives the result by one
// frame.
TEST_F(WebResTest, TheLastReleaseUnloadsAtOnceAndTheSweepRemovesTheNextFrame) {
    const std::string name = "NetText:" + m_Server.Url("/notice.txt");
    std::shared_ptr<ResLoader> first;
    ASSERT_EQ(LoadThroughLoader(name, first), 1);
    std::shared_ptr<ResLoader> second = ResLoader::Allocate("second");
    int heard = -1;
    // No LoadAsync follows: the listener is called inside Add2Load because the first loader has
    // already made the resource ready. The bool is stored as 1 or 0, so -1 still means that
    // nothing was heard.
    second->Add2Load(name, ResListener{this, [&heard](bool ok, AbstractRes&) { heard = ok; }});
    EXPECT_EQ(heard, 1) << "a ready resource answers at once";
    // This pointer keeps the object alive for the checks after the sweep has dropped it, and it
    // does not count as a reference: refCount() is 2 for the two loaders.
    std::shared_ptr<AbstractRes> res = ResMgr::S()->GetRes(name, false);
    EXPECT_EQ(res->refCount(), 2);
    first->ReleaseAllRes();
    EXPECT_EQ(res->refCount(), 1);
    EXPECT_TRUE(res->rawAsset().has_value());
    second->ReleaseAllRes();
    EXPECT_EQ(res->refCount(), 0);
    EXPECT_FALSE(res->rawAsset().has_value()) << "the text is dropped with the last reference";
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_EQ(ResMgr::S()->GetRes(name, false), res) << "still registered until the sweep";
    m_App.RunFrames(1);
    EXPECT_EQ(ResMgr::S()->GetRes(name, false), nullptr);
}

// Covers a release in the middle of a request. The request is not cut short: it runs to its end
// and then finds the count at 0, so the resource falls back to kWaiting with no asset.
TEST_F(WebResTest, AResourceReleasedWhileItsRequestRunsFailsWhenTheRequestEnds) {
    const std::string name = "NetImage:" + m_Server.Url("/photo.png");
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("released early");
    int heard = -1;
    loader->Add2Load(name, ResListener{this, [&heard](bool ok, AbstractRes&) { heard = ok; }});
    loader->LoadAsync();
    std::shared_ptr<AbstractRes> res = ResMgr::S()->GetRes(name, false);
    EXPECT_EQ(res->resState(), eResState::kLoading);
    EXPECT_GE(res->progress(), 0.f);
    // No frame has run since LoadAsync, so the resource is still in kLoading when its last
    // reference goes.
    loader->ReleaseAllRes();
    EXPECT_EQ(res->refCount(), 0);
    RunUntil([&res] { return res->resState() != eResState::kLoading; });
    EXPECT_EQ(res->resState(), eResState::kWaiting) << "nobody holds it: the result is not kept";
    EXPECT_FALSE(res->asset().has_value());
    EXPECT_EQ(heard, -1) << "the released loader's listener records were dropped";
    EXPECT_EQ(ResMgr::S()->currentCoroutineCount(), 0) << "the routine told the queue it ended";
    // The sweep is asked for by hand here, unlike in the test above where the last release was
    // enough, because frames have already passed since this resource was released.
    ResMgr::S()->SetResMapDirty();
    m_App.RunFrames(1);
    EXPECT_EQ(ResMgr::S()->GetRes(name, false), nullptr);
}

} // namespace
} // namespace QX
