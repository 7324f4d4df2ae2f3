#pragma once
// The cross-promotion list client: posts a small JSON request to the promotion server, reads
// the reply envelope, turns its XML list into the list of promoted apps, caches the document as
// "WL.wat" and fetches every entry's image. Server-chosen names and addresses are checked
// before anything is written, fetched or opened.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "framework/Run.h"
#include "platform/GameWL.h"

// A reply envelope.
class RMD {
public:
    int rc = -1;
    std::string msg;
    nlohmann::json data;

    void setRc(int value) { rc = value; }
    void setMsg(std::string value) { msg = std::move(value); }
    void setData(nlohmann::json value) { data = std::move(value); }
};

class AdsWL {
public:
    static constexpr const char* kPath = "/oKelta5v/oKelta5vWL";
    static constexpr const char* kCacheFile = "WL.wat";
    static constexpr std::size_t kMaxReplyBytes = 256 * 1024;
    // Entries beyond this many in one document are ignored.
    static constexpr std::size_t kMaxEntries = 20;

    // The endpoint from the settings; empty when no server is set.
    static std::string Server();
    static inline bool bTest = false;
    static inline int ret = -1;
    static inline std::shared_ptr<RMD> rmd;
    static GameWLManager& gameWLManager();
    // An image file was written: the display reloads the textures.
    static inline bool bUpdateImageToBtn = false;
    // Told after a reply brought a new list: the display fetches the images.
    static inline QX::Run<> onNewList;

    // The request's JSON text.
    static std::string RequestBody();
    // Posts the request and handles the reply.
    static engine::Routine getAds();
    // Handles a reply; true when it brought a new list (then the cache was written).
    static bool getAdsRet(const std::string& text);
    static std::shared_ptr<RMD> getRMD(const std::string& text);
    // Reads a list document into the list; false (logged) when it is no list document.
    static bool ParseWeaponsXml(const std::string& text);
    static void Reset2() { ret = -1; }

    // An http or https address with a host and no blanks or control characters, at most
    // kLongestWebAddress bytes long.
    static bool IsWebAddress(const std::string& text);
    static constexpr std::size_t kLongestWebAddress = 2048;
    // A store package id such as "com.example.game".
    static bool IsPackageId(const std::string& text);
};
