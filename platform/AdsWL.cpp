/*
 * Asks the promotion server for promoted apps and merges the answer into the list. getAds posts
 * RequestBody to the Server address and hands the reply to getAdsRet, which opens the JSON
 * envelope with getRMD, reads the XML inside it with ParseWeaponsXml and then caches that XML. The
 * list is one shared object updated in place, so whatever a document leaves out keeps its earlier
 * value. onNewList is told only after both parsing and saving succeeded.
 */
#include "platform/AdsWL.h"

#include <pugixml.hpp>

#include <regex>

#include "engine/net/HttpFetch.h"
#include "engine/platform/Language.h"
#include "engine/platform/Screen.h"
#include "framework/AppConfig.h"
#include "framework/Helper.h"
#include "framework/Log.h"
#include "framework/NumberParse.h"
#include "platform/FileManager.h"
#include "platform/PhoneBridgeQv.h"

using QX::Log;

namespace {

// The request's language numbering ends with Unknown at 42; Hindi has no number of its own.
int RequestLanguage(engine::SystemLanguage language) {
    const int value = static_cast<int>(language);
    constexpr int kUnknown = 42;
    // Values below 42 pass unchanged and the rest become 42: 10 stays 10, while 43 becomes 42.
    return value < kUnknown ? value : kUnknown;
}

void ReadInt(const pugi::xml_node& node, int& field) {
    // Text that does not read as a number leaves the field untouched, so the default or earlier
    // value survives.
    if (std::optional<std::int32_t> value = QX::TryParseInt32(node.text().get())) field = *value;
}

void ReadBool(const pugi::xml_node& node, bool& field) {
    if (std::optional<bool> value = QX::TryParseBool(QX::TrimBlanks(node.text().get()))) field = *value;
}

// "x,y": each part read in turn; a part that does not read stops there.
void ReadPosition(const pugi::xml_node& node, engine::Vector2& position) {
    const std::string text = node.text().get();
    // For "10,20,30" the commas are at 2 and 5, so x reads "10", y reads the two characters "20",
    // and the rest is ignored. A lone "10" sets x and keeps the old y.
    const std::size_t comma = text.find(',');
    std::optional<std::int32_t> x = QX::TryParseInt32(text.substr(0, comma));
    if (!x) return;
    position.x = static_cast<float>(*x);
    if (comma == std::string::npos) return;
    const std::size_t next = text.find(',', comma + 1);
    std::optional<std::int32_t> y =
        QX::TryParseInt32(text.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
    if (y) position.y = static_cast<float>(*y);
}

std::shared_ptr<GameWL> ReadEntry(const pugi::xml_node& ad) {
    // Children may come in any order; unknown names are skipped, and a missing one leaves the
    // default of GameWL.
    auto entry = std::make_shared<GameWL>();
    for (pugi::xml_node child : ad.children()) {
        const std::string name = child.name();
        if (name == "adtype") ReadInt(child, entry->adtype);
        else if (name == "name") entry->name = child.text().get();
        else if (name == "package") entry->package = child.text().get();
        else if (name == "img") entry->img = child.text().get();
        else if (name == "filename") entry->filename = child.text().get();
        else if (name == "MenuShow") ReadBool(child, entry->bMenuShow);
        else if (name == "StoreShow") ReadBool(child, entry->bStoreShow);
        else if (name == "PlayShow") ReadBool(child, entry->bPlayShow);
        else if (name == "ExitShow") ReadBool(child, entry->bExitShow);
        else if (name == "showinterval") ReadInt(child, entry->showinterval);
        else if (name == "showcount") ReadInt(child, entry->showcount);
    }
    return entry;
}

// What the server chose must name a plain file, an http(s) image and a package or web page.
bool Acceptable(const GameWL& entry) {
    if (!FileManager::IsPlainFileName(entry.filename)) return false;
    if (!AdsWL::IsWebAddress(entry.img)) return false;
    return AdsWL::IsPackageId(entry.package) || AdsWL::IsWebAddress(entry.package);
}

} // namespace

GameWLManager& AdsWL::gameWLManager() {
    // Made on first use and never deleted, so the reference stays valid even while other statics
    // are destroyed at exit.
    static auto* manager = new GameWLManager();
    return *manager;
}

std::string AdsWL::Server() {
    std::shared_ptr<QX::AppConfig> config = QX::AppConfig::S();
    if (!config || config->promoServer().empty()) return "";
    // Trailing slashes are dropped because kPath begins with one; a setting with or without them
    // gives the same address.
    std::string host = config->promoServer();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + kPath;
}

bool AdsWL::IsWebAddress(const std::string& text) {
    static const std::regex form(R"(^https?://[A-Za-z0-9.\-\[\]:]+(/[^\s]*)?$)");
    // The match recurses once per character, so a long text would overflow the stack.
    if (text.size() > kLongestWebAddress) return false;
    // The bytes are taken as unsigned, since as negative chars those from 0x80 up would count as
    // below 0x20 and be refused.
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7F) return false;
    return std::regex_match(text, form);
}

bool AdsWL::IsPackageId(const std::string& text) {
    // At least one dot is needed and each part must start with a letter: "com.example.game"
    // matches, "game" and "com.2game" do not.
    static const std::regex form(R"(^[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+$)");
    return text.size() <= 255 && std::regex_match(text, form);
}

std::string AdsWL::RequestBody() {
    // The ordered JSON type keeps the keys in this order. AdsWLVersion is the id taken from the
    // last list read, and a square screen counts as portrait.
    nlohmann::ordered_json request = {
        {"ServerVersion", "1"},
        {"AppVersion", "1"},
        {"ApiLevel", "16"},
        {"PackageName", PhoneBridgeQv::Current().PackageName()},
        {"Language", RequestLanguage(engine::Language::systemLanguage())},
        {"Platform", "Android"},
        {"AdsWLVersion", std::to_string(gameWLManager().id)},
        {"Test", bTest ? "True" : "False"},
        {"orientation", engine::Screen::width() > engine::Screen::height() ? "landscape" : "portrait"},
    };
    return request.dump();
}

engine::Routine AdsWL::getAds() {
    // Puts ret back to -1 first, so an exit before any reply does not leave the previous result
    // standing.
    Reset2();
    const std::string server = Server();
    if (server.empty()) {
        Log::i("No promotion server set: the promotion list is not asked for.");
        co_return;
    }
    if (!IsWebAddress(server)) {
        Log::e("The promotion server is not an http or https address: " + server);
        co_return;
    }
    engine::HttpFetch::Options options;
    options.postBody = RequestBody();
    options.maxBytes = kMaxReplyBytes;
    std::shared_ptr<engine::HttpFetch> fetch = engine::HttpFetch::Start(server, options);
    // The frame keeps the exchange alive; the wait holds only a plain pointer, since g++ 12
    // destroys captures of a co_await temporary twice.
    engine::HttpFetch* exchange = fetch.get();
    co_await engine::WaitUntil{[exchange] { return exchange->Poll(); }};
    // A failed exchange leaves the list and the cache file as they were.
    if (!fetch->error().empty()) {
        Log::w(fetch->error());
        co_return;
    }
    if (getAdsRet(fetch->text()) && onNewList) onNewList();
}

std::shared_ptr<RMD> AdsWL::getRMD(const std::string& text) {
    // A fresh envelope starts with rc -1, so every early return below reads as a failure unless rc
    // was already taken.
    rmd = std::make_shared<RMD>();
    Log::i(QX::Helper::LogExcerpt(text));
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and is caught by the next test.
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object()) return rmd;
    auto rc = reply.find("rc");
    if (rc == reply.end()) return rmd;
    std::optional<std::int32_t> code;
    // The code is accepted as a number or as text, so 0 and "0" both mean success.
    if (rc->is_number_integer()) code = rc->get<std::int32_t>();
    if (rc->is_string()) code = QX::TryParseInt32(rc->get<std::string>());
    if (!code) return rmd;
    rmd->setRc(*code);
    auto msg = reply.find("msg");
    // The fields are read in turn: a reply without msg returns before data is looked at, and
    // getAdsRet then refuses it for having no text.
    if (msg == reply.end()) return rmd;
    rmd->setMsg(msg->is_string() ? msg->get<std::string>() : msg->dump());
    auto data = reply.find("data");
    if (data == reply.end()) return rmd;
    rmd->setData(*data);
    return rmd;
}

bool AdsWL::getAdsRet(const std::string& text) {
    std::shared_ptr<RMD> envelope = getRMD(text);
    Log::i(QX::Helper::LogExcerpt("rc:" + std::to_string(envelope->rc) + " msg:" + envelope->msg +
                                  " data:" + envelope->data.dump()));
    ret = envelope->rc;
    // The XML travels as a JSON string, so data of another kind is refused even when rc is 0.
    if (envelope->rc != 0 || !envelope->data.is_string()) return false;
    const std::string document = envelope->data.get<std::string>();
    // Parsing comes before saving, so text that is no list document cannot replace the cached one.
    if (!ParseWeaponsXml(document)) return false;
    return FileManager::SaveNativeFile(document, FileManager::PathForFile(kCacheFile));
}

bool AdsWL::ParseWeaponsXml(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) {
        Log::w("The promotion list is not XML.");
        return false;
    }
    pugi::xml_node game = document.child("game");
    if (!game) {
        Log::w("The promotion list has no game element.");
        return false;
    }
    GameWLManager& list = gameWLManager();
    std::size_t entries = 0;
    for (pugi::xml_node child : game.children()) {
        const std::string name = child.name();
        if (name == "id") {
            // RequestBody sends this id back as AdsWLVersion in the next request.
            ReadInt(child, list.id);
            Log::i("id:" + std::to_string(list.id));
        } else if (name == "admobbannerid" || name == "admobfullid" || name == "orbitid" || name == "chartboostappid" ||
                   name == "chartboostappsign") {
            // These values are only logged; nothing is stored from them.
            Log::i(name + ":" + child.text().get());
        } else if (name == "MenuShowPos") {
            ReadPosition(child, list.menuShowPos);
        } else if (name == "StoreShowPos") {
            ReadPosition(child, list.storeShowPos);
        } else if (name == "PlayShowPos") {
            ReadPosition(child, list.playShowPos);
        } else if (name == "ExitShowPos") {
            ReadPosition(child, list.exitShowPos);
        } else if (name == "ads") {
            for (pugi::xml_node ad : child.children("ad")) {
                // The count covers refused entries too and runs on across several "ads" elements:
                // after 15 in the first, the sixth in the second is number 21 and stops the
                // reading there.
                if (++entries > kMaxEntries) {
                    Log::w("The promotion list has more than " + std::to_string(kMaxEntries) +
                           " entries; the rest are ignored.");
                    break;
                }
                std::shared_ptr<GameWL> entry = ReadEntry(ad);
                // A refused entry is dropped alone; the entries after it are still read.
                if (!Acceptable(*entry)) {
                    Log::w("Refused promotion entry " + entry->name + ": file " + entry->filename + ", image " +
                           entry->img + ", package " + entry->package);
                    continue;
                }
                Log::i("ad:" + entry->name + " " + entry->package);
                list.addGameWL(std::move(entry));
            }
        }
    }
    return true;
}

void GameWLManager::addGameWL(std::shared_ptr<GameWL> entry) {
    // An entry with the same package is replaced and moves to the end, so the later of two
    // duplicates wins. The erase must come before the move below, which empties the pointer that
    // the comparison uses.
    std::erase_if(gameWLS, [&entry](const std::shared_ptr<GameWL>& old) { return old->package == entry->package; });
    gameWLS.push_back(std::move(entry));
}
