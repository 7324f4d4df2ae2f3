/*
 * Follows the cross-promotion list from the server's reply to the textures on its entries, using
 * local HTTP servers and a temporary resource folder. The display component sends a request; the
 * reply is a JSON envelope whose data field carries an XML list as text. An accepted list replaces
 * the one in memory, is written to the cache file and has its images downloaded, while a bad reply
 * leaves the cached list standing. The list and the last result code are statics of AdsWL, so the
 * fixture resets the list before each test. Replies arrive in their own time, so the network tests
 * run frames until a condition holds.
 */
#include "platform/AdsWL.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "framework/AppConfig.h"
#include "platform/FileManager.h"
#include "platform/QvAds.h"
#include "tests/support/WebContent.h"
#include "tests/platform/BridgeFake.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::LocalHttpServer;
using testing_support::RecordingBridge;
using testing_support::TempFolder;

// Builds one entry, with the package used as its name too. Nothing is escaped, so arguments must
// already be valid XML text. The extra elements go inside the entry, after the file name.
std::string Ad(const std::string& package, const std::string& filename, const std::string& img,
               const std::string& extra = "") {
    return "<ad><adtype>0</adtype><name>" + package + "</name><package>" + package + "</package><img>" + img +
           "</img><filename>" + filename + "</filename>" + extra + "</ad>";
}

// Passing a head replaces the default one, id included. A document whose head holds only a
// position therefore has no id, and the list keeps -1.
std::string Document(const std::string& ads, const std::string& head = "<id>7</id>") {
    return "<game>" + head + "<ads>" + ads + "</ads></game>";
}

// The document travels as a JSON string, not as nested JSON; dump() escapes its quotes and control
// characters.
std::string Envelope(int rc, const std::string& document) {
    return nlohmann::json{{"rc", rc}, {"msg", "ok"}, {"data", document}}.dump();
}

class CrossPromotionTest : public ::testing::Test {
protected:
    CrossPromotionTest() {
        // The list is static and would otherwise still hold the entries of the previous test.
        AdsWL::gameWLManager() = GameWLManager();
        engine::Resources::SetRoot(m_Root / "Resources");
        m_Bridge = RecordingBridge::InstallNew();
    }

    // Settings that name the promotion server, then a promotion display in the scene.
    void StartDisplay(const std::string& server) {
        // The settings are written before the display exists, because it needs the server's
        // address as soon as it starts, which happens in the frame run here.
        m_Root.Write("Resources/Config/AppConfig.json", nlohmann::json{{"m_PromoServer", server}}.dump());
        m_Display = engine::GameObject::Create("Promotion")->AddComponent<QvAds>();
        m_App.RunFrames(1);
    }

    // Frames until the condition holds, at most five seconds of them.
    void RunUntil(const std::function<bool()>& condition) {
        // Time is measured by the real clock, since the servers answer in real time and not in
        // game frames. A timeout ends the loop silently, so callers have to check the result
        // themselves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            m_App.RunFrames(1);
            // Gives the server and the transfer time to progress instead of spinning through
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static std::string CacheText() {
        return testing_support::ReadWholeFile(FileManager::PathForFile(AdsWL::kCacheFile));
    }

    TempFolder m_Root;
    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
    std::shared_ptr<RecordingBridge::Shared> m_Bridge;
    // Not owned: the component belongs to the game object that StartDisplay creates, and the
    // pointer is null until then.
    QvAds* m_Display = nullptr;
};

TEST_F(CrossPromotionTest, ListDocumentsReadAsTheirEntriesSay) {
    struct Case {
        const char* what;
        std::string document;
        bool read;
        std::vector<std::string> packages;
        int id;
        engine::Vector2 menuPos;
    };
    const std::string img = "https://promo.example/icon.png";
    // A broken value falls back by itself and does not spoil the rest. "30, word" sets x to 30 and
    // leaves y at 25. " 5 , 9 ,1" gives (5, 9): blanks are ignored and the third number is
    // dropped, while the id "x" leaves -1. When a package appears twice, one entry remains.
    const std::vector<Case> cases = {
        {"two entries",
         Document(Ad("com.a.one", "one.png", img) + Ad("com.a.two", "two.png", img)),
         true,
         {"com.a.one", "com.a.two"},
         7,
         {25, 25}},
        {"same package twice keeps the later",
         Document(Ad("com.a.one", "old.png", img) + Ad("com.a.one", "new.png", img)),
         true,
         {"com.a.one"},
         7,
         {25, 25}},
        {"position with a word keeps y",
         Document(Ad("com.a.one", "one.png", img), "<MenuShowPos>30, word</MenuShowPos>"),
         true,
         {"com.a.one"},
         -1,
         {30, 25}},
        {"position of two numbers",
         Document("", "<MenuShowPos> 5 , 9 ,1</MenuShowPos><id>x</id>"),
         true,
         {},
         -1,
         {5, 9}},
        {"unknown elements are skipped",
         "<game><colour>red</colour><ads><note/>" + Ad("com.a.one", "one.png", img) + "</ads></game>",
         true,
         {"com.a.one"},
         -1,
         {25, 25}},
        {"not XML", "<game><ads>", false, {}, -1, {25, 25}},
        {"no game element", "<list><id>3</id></list>", false, {}, -1, {25, 25}},
    };
    for (const Case& c : cases) {
        // A fresh list for each row, so that the expected -1 and (25, 25) are the defaults and not
        // values left by an earlier document.
        AdsWL::gameWLManager() = GameWLManager();
        EXPECT_EQ(AdsWL::ParseWeaponsXml(c.document), c.read) << c.what;
        const GameWLManager& list = AdsWL::gameWLManager();
        std::vector<std::string> packages;
        for (const auto& entry : list.gameWLS) packages.push_back(entry->package);
        EXPECT_EQ(packages, c.packages) << c.what;
        EXPECT_EQ(list.id, c.id) << c.what;
        EXPECT_EQ(list.menuShowPos, c.menuPos) << c.what;
    }
    AdsWL::gameWLManager() = GameWLManager();
    // "TRUE" and "False" are read whatever their case, and the store flag, which the entry leaves
    // out, is false.
    AdsWL::ParseWeaponsXml(Document(Ad("com.a.one", "one.png", img,
                                       "<showcount>two</showcount><MenuShow>TRUE</MenuShow><PlayShow>False</"
                                       "PlayShow><showinterval>60</showinterval>")));
    const GameWL& entry = *AdsWL::gameWLManager().gameWLS.at(0);
    EXPECT_EQ(entry.showcount, 2);
    EXPECT_EQ(entry.showinterval, 60);
    EXPECT_TRUE(entry.bMenuShow);
    EXPECT_FALSE(entry.bPlayShow);
    EXPECT_FALSE(entry.bStoreShow);
}

TEST_F(CrossPromotionTest, HostileEntriesAreRefusedAndTheOthersKept) {
    const std::string img = "https://promo.example/icon.png";
    struct Case {
        const char* what;
        std::string ad;
    };
    // File names must be plain names, because the image is saved under them in the game's own
    // folder. Images must come from a web address, and a package must be either an app id or a web
    // page. The limit on length lies between the two long samples: 22 characters of prefix plus
    // 2048 are refused, while 22 plus 2000, used below, are accepted.
    const std::vector<Case> hostile = {
        {"file name climbing out", Ad("com.bad.a", "../../.bashrc", img)},
        {"absolute file name", Ad("com.bad.b", "/etc/cron.d/job", img)},
        {"hidden file name", Ad("com.bad.c", ".profile", img)},
        {"file name with a folder", Ad("com.bad.d", "icons/a.png", img)},
        {"no file name", Ad("com.bad.e", "", img)},
        {"image from a local file", Ad("com.bad.f", "f.png", "file:///etc/passwd")},
        {"image over another scheme", Ad("com.bad.g", "g.png", "ftp://promo.example/g.png")},
        {"image address with a blank", Ad("com.bad.h", "h.png", "https://promo.example/a b.png")},
        {"package that is an option", Ad("-evil", "i.png", img)},
        {"package with a command", Ad("com.x;touch /tmp/x", "j.png", img)},
        {"web page of another scheme", Ad("httpx://promo.example/", "k.png", img)},
        {"web page that is a script", Ad("javascript:alert(1)", "l.png", img)},
        // A pattern match recurses once per character: these would overflow the stack.
        {"image address of 30000 characters",
         Ad("com.bad.m", "m.png", "https://promo.example/" + std::string(30000, 'm'))},
        {"web page of 30000 characters", Ad("https://promo.example/" + std::string(30000, 'n'), "n.png", img)},
        {"image address just over 2 KB", Ad("com.bad.o", "o.png", "https://promo.example/" + std::string(2048, 'o'))},
    };
    // Valid entries stand on both sides of the refused ones. If a refusal ended the reading, the
    // last two would be missing; if it failed the whole document, the parse would return false.
    std::string ads = Ad("com.good.first", "first.png", img);
    for (const Case& c : hostile) ads += c.ad;
    ads += Ad("com.good.long", "long.png", "https://promo.example/" + std::string(2000, 'l'));
    ads += Ad("https://promo.example/page", "last.png", img);
    ASSERT_TRUE(AdsWL::ParseWeaponsXml(Document(ads)));
    std::vector<std::string> packages;
    for (const auto& entry : AdsWL::gameWLManager().gameWLS) packages.push_back(entry->package);
    EXPECT_EQ(packages, (std::vector<std::string>{"com.good.first", "com.good.long", "https://promo.example/page"}));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "Refused promotion entry"));

    std::string many;
    // Every package is different, because a repeated one would replace the earlier entry and the
    // count would never reach the limit. The test needs kMaxEntries to be no more than 30.
    for (int i = 0; i < 30; ++i) many += Ad("com.many.app" + std::to_string(i), "m" + std::to_string(i) + ".png", img);
    AdsWL::gameWLManager() = GameWLManager();
    ASSERT_TRUE(AdsWL::ParseWeaponsXml(Document(many)));
    EXPECT_EQ(AdsWL::gameWLManager().gameWLS.size(), AdsWL::kMaxEntries);
}

TEST_F(CrossPromotionTest, AReplyBringsTheListItsCacheAndItsImages) {
    const std::string png = testing_support::PngBytes();
    // The images have a server of their own: their addresses must be known before the document is
    // written, and the document before the replying server starts.
    LocalHttpServer server({{"/icon-a.png", png}, {"/icon-b.png", png}});
    // One entry names an app and the other a web page; both kinds get their image in the same way.
    const std::string document = Document(Ad("com.promo.alpha", "alpha.png", server.Url("/icon-a.png")) +
                                          Ad("https://promo.example/beta", "beta.png", server.Url("/icon-b.png")));
    LocalHttpServer replying({{"/oKelta5v/oKelta5vWL", Envelope(0, document)}});
    StartDisplay(replying.Url(""));
    // Waits for the image files, not for the request, since the downloads can begin only after the
    // reply has been read.
    RunUntil([] {
        return std::filesystem::exists(FileManager::PathForFile("alpha.png")) &&
               std::filesystem::exists(FileManager::PathForFile("beta.png"));
    });

    EXPECT_EQ(replying.RequestCount("/oKelta5v/oKelta5vWL"), 1);
    const nlohmann::json request = nlohmann::json::parse(replying.LastBody("/oKelta5v/oKelta5vWL"));
    // The version sent is the id of the current list, as text; -1 stands for the empty list the
    // fixture set up.
    EXPECT_EQ(request["AdsWLVersion"], "-1");
    EXPECT_EQ(request["Test"], "False");
    // This is the package name given by the recording bridge, so the request takes it from there.
    EXPECT_EQ(request["PackageName"], "com.example.game");
    EXPECT_EQ(request["Platform"], "Android");
    EXPECT_EQ(request["ServerVersion"], "1");
    EXPECT_EQ(request["orientation"], engine::Screen::width() > engine::Screen::height() ? "landscape" : "portrait");
    EXPECT_TRUE(request["Language"].is_number_integer());

    EXPECT_EQ(AdsWL::ret, 0);
    EXPECT_EQ(AdsWL::gameWLManager().id, 7);
    ASSERT_EQ(AdsWL::gameWLManager().gameWLS.size(), 2u);
    // The cache holds the bare XML document without the JSON envelope, so it can be parsed
    // directly at the next start.
    EXPECT_EQ(CacheText(), document);
    EXPECT_EQ(testing_support::ReadWholeFile(FileManager::PathForFile("alpha.png")), png);
    EXPECT_EQ(testing_support::ReadWholeFile(FileManager::PathForFile("beta.png")), png);
    // Saving the files and giving the entries their textures are separate steps. One more frame
    // lets the second happen, after which the flag that asks for it is down.
    m_App.RunFrames(1);
    EXPECT_FALSE(AdsWL::bUpdateImageToBtn);
    for (const auto& entry : AdsWL::gameWLManager().gameWLS) EXPECT_TRUE(entry->texture) << entry->package;
    // The next request reports the id of the list just received, 7 in place of -1.
    EXPECT_EQ(AdsWL::RequestBody().find("\"AdsWLVersion\":\"7\"") != std::string::npos, true);
}

TEST_F(CrossPromotionTest, AFailedOrRefusedReplyChangesNothing) {
    const std::string cached = Document(Ad("com.promo.kept", "kept.png", "https://promo.example/k.png"));
    // The cache is written before any display starts, so each display begins with com.promo.kept
    // and the checks can see whether a reply disturbed it.
    ASSERT_TRUE(FileManager::SaveNativeFile(cached, FileManager::PathForFile(AdsWL::kCacheFile)));
    const std::string other = Document(Ad("com.promo.new", "new.png", "https://promo.example/n.png"), "<id>9</id>");
    struct Case {
        const char* what;
        std::string reply;
        int ret;
    };
    // The result code is the server's own when the envelope can be read, and -1 when it cannot. A
    // code of 0 is therefore not enough: with missing or broken data the code is 0 and the old
    // list still stays. The oversized reply starts with blanks, which JSON permits, so it is the
    // size limit and not the syntax that has to stop it.
    const std::vector<Case> cases = {
        {"error code", Envelope(1, other), 1},
        {"not JSON", "<html>busy</html>", -1},
        {"code as a word", nlohmann::json{{"rc", "zero"}, {"msg", ""}, {"data", other}}.dump(), -1},
        {"no data", nlohmann::json{{"rc", 0}, {"msg", ""}}.dump(), 0},
        {"data not a list", Envelope(0, "<game><ads>"), 0},
        {"reply too large", std::string(AdsWL::kMaxReplyBytes + 10, ' ') + Envelope(0, other), -1},
    };
    for (const Case& c : cases) {
        LocalHttpServer replying({{"/oKelta5v/oKelta5vWL", c.reply}});
        // Each row has a new server with a new address, so the settings are written again and
        // loaded explicitly; the copy already in memory would still name the previous server.
        m_Root.Write("Resources/Config/AppConfig.json", nlohmann::json{{"m_PromoServer", replying.Url("")}}.dump());
        QX::AppConfig::LoadInstance();
        auto* owner = engine::GameObject::Create("Owner")->AddComponent<QvAds>();
        m_App.RunFrames(1);
        // Both conditions are needed. A counted request alone does not mean that the reply was
        // processed, and an idle display alone could be one that has not asked yet.
        RunUntil([&] {
            return replying.RequestCount("/oKelta5v/oKelta5vWL") == 1 && engine::RunningCoroutines(*owner) == 0;
        });
        EXPECT_EQ(AdsWL::ret, c.ret) << c.what;
        EXPECT_EQ(CacheText(), cached) << c.what;
        ASSERT_EQ(AdsWL::gameWLManager().gameWLS.size(), 1u) << c.what;
        EXPECT_EQ(AdsWL::gameWLManager().gameWLS[0]->package, "com.promo.kept") << c.what;
        // The display is removed, and a frame run, before the next row creates its own, so two
        // displays never ask at once.
        engine::GameObject::Destroy(&owner->gameObject());
        m_App.RunFrames(1);
    }
}

TEST_F(CrossPromotionTest, RepliesAreLoggedAsShortExcerptsWithControlCharactersEscaped) {
    // The line break would start a false log entry, the escape byte could recolour a terminal and
    // the carriage return could overwrite a line. The long tail makes the text far larger than any
    // log line should be.
    const std::string hostile = "busy\n[error] forged\x1b[31m\r" + std::string(100000, 'x');
    struct Case {
        const char* what;
        std::string reply;
        std::size_t lines; // the reply's line, and the envelope's once it is read
    };
    // The first reply is no envelope, so only the raw reply is logged. The second can be read, and
    // its message is logged again, which gives 2 lines.
    const std::vector<Case> cases = {
        {"not JSON", hostile, 1},
        {"an envelope whose message holds them", nlohmann::json{{"rc", 3}, {"msg", hostile}}.dump(), 2},
    };
    for (const Case& c : cases) {
        LocalHttpServer replying({{"/oKelta5v/oKelta5vWL", c.reply}});
        m_Root.Write("Resources/Config/AppConfig.json", nlohmann::json{{"m_PromoServer", replying.Url("")}}.dump());
        QX::AppConfig::LoadInstance();
        // A log for this row alone, so lines of the previous row are not counted again.
        testing_support::CapturedLog log;
        auto* owner = engine::GameObject::Create("Owner")->AddComponent<QvAds>();
        m_App.RunFrames(1);
        RunUntil([&] {
            return replying.RequestCount("/oKelta5v/oKelta5vWL") == 1 && engine::RunningCoroutines(*owner) == 0;
        });
        std::size_t lines = 0;
        for (const std::string& line : log.Lines(engine::LogChannel::Info)) {
            // Skips unrelated messages. The word stands near the beginning of the text, so a
            // shortened excerpt still contains it.
            if (line.find("forged") == std::string::npos) continue;
            ++lines;
            EXPECT_LT(line.size(), 400u) << c.what;
            EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << c.what << ": " << line;
            // The excerpt must state the full size, so that a reader can see the text was cut.
            EXPECT_NE(line.find("bytes in all"), std::string::npos) << c.what << ": " << line;
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        engine::GameObject::Destroy(&owner->gameObject());
        m_App.RunFrames(1);
    }
}

TEST_F(CrossPromotionTest, TheCachedListShowsAtOnceWithoutAServer) {
    const std::string png = testing_support::PngBytes();
    // Only the first entry's image is put on disk; the second entry refers to a file that does not
    // exist.
    ASSERT_TRUE(FileManager::SaveNativeFile(png, FileManager::PathForFile("cached.png")));
    ASSERT_TRUE(
        FileManager::SaveNativeFile(Document(Ad("com.promo.cached", "cached.png", "https://promo.example/c.png") +
                                             Ad("com.promo.noimage", "missing.png", "https://promo.example/m.png")),
                                    FileManager::PathForFile(AdsWL::kCacheFile)));
    StartDisplay("");
    EXPECT_TRUE(m_Log.Has("No promotion server set"));
    const auto& entries = AdsWL::gameWLManager().gameWLS;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(AdsWL::gameWLManager().id, 7);
    ASSERT_TRUE(entries[0]->texture);
    // An entry without its image stays in the list with no texture, so code that draws entries has
    // to allow for that.
    EXPECT_FALSE(entries[1]->texture);
}

} // namespace
