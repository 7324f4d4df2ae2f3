#pragma once
// The resource kinds fetched by a web request: an image or a text by http(s) URL, an audio
// file by local path. None loads synchronously; the asynchronous load runs one request
// through the resource manager's queue and ends in exactly one notification.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "engine/net/WebRequest.h"
#include "resources/ResKinds.h"

namespace QX {

class WebRes : public AbstractRes {
public:
    // An empty URL is ignored.
    void SetUrl(std::string url);
    const std::string& url() const { return m_Url; }

    void LoadAsync() override;
    // Starts the load from the download side: the same as LoadAsync.
    void DoLoadWork();
    // False fails the load; true queues the request while anyone holds the resource.
    void OnDownLoadResult(bool ok);
    engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
    void OnCacheReset() override;

    // The download side's view; nothing is ever written at the local path.
    virtual const std::string& localResPath() const = 0;
    bool needDownload() const { return refCount() > 0; }
    bool logError() const { return true; }
    std::int32_t fileSize() const { return 1; }
    void SetDownloadProgress(std::int32_t, std::int32_t) {}
    void DeleteOldResFile() {}
    bool OnValidCheck(const engine::Bytes&) { return true; }

protected:
    virtual void OnUrlSet() {}
    float CalculateProgress() const override;
    void OnReleaseRes() override;
    // What the request opens.
    virtual std::string RequestUrl() const { return m_Url; }
    // The largest body this kind takes; a longer reply fails the load.
    virtual std::int64_t maxBodyBytes() const { return engine::WebRequest::kDefaultMaxBodyBytes; }
    // Whether this kind may open its URL; a refused one is logged and fails.
    virtual bool IsAllowed() const = 0;
    // Takes the body of a finished request as this kind's result; false when the body is not
    // what the kind expects.
    virtual bool TakeResult(const engine::WebRequest& request) = 0;

private:
    static engine::Routine LoadRoutine(std::shared_ptr<WebRes> self, std::function<void()> finish);

    std::string m_Url;
    std::shared_ptr<engine::WebRequest> m_WWW;
};

// An image or a text fetched over http or https, named for a cached copy by its URL's hash.
class NetWebRes : public WebRes {
public:
    // "Photo_" and the decimal hash of the URL; empty until a URL is set.
    const std::string& hashCode() const { return m_HashCode; }
    // The photo folder and the hash.
    const std::string& localResPath() const override { return m_LocalResPath; }
    void OnCacheReset() override;

protected:
    void OnUrlSet() override;
    // Only http and https: a name from outside must not read local files.
    bool IsAllowed() const override;

private:
    std::string m_HashCode;
    std::string m_LocalResPath;
};

class NetImageRes : public PooledRes<NetImageRes, NetWebRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "NetImage:";
    static std::shared_ptr<NetImageRes> Allocate(std::string_view name);

protected:
    // The asset is a std::shared_ptr<engine::Texture2D>.
    bool TakeResult(const engine::WebRequest& request) override;
    // Far above any photo or picture a screen shows.
    std::int64_t maxBodyBytes() const override { return std::int64_t{32} << 20; }
};

class NetTextRes : public PooledRes<NetTextRes, NetWebRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "NetText:";
    static std::shared_ptr<NetTextRes> Allocate(std::string_view name);

protected:
    // The raw asset is the body as a std::string; the asset stays empty.
    bool TakeResult(const engine::WebRequest& request) override;
    // Texts from the server are notices and settings of a few kilobytes.
    std::int64_t maxBodyBytes() const override { return std::int64_t{4} << 20; }
};

// An audio file (WAV or Ogg Vorbis) on the local disk.
class LocalAudioRes : public PooledRes<LocalAudioRes, WebRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "LocalMusic:";
    static std::shared_ptr<LocalAudioRes> Allocate(std::string_view name);
    const std::string& localResPath() const override { return url(); }

protected:
    std::string RequestUrl() const override { return "file://" + url(); }
    // Refuses a path with a ".." segment.
    bool IsAllowed() const override;
    // The asset is a std::shared_ptr<engine::AudioClip>.
    bool TakeResult(const engine::WebRequest& request) override;
};

} // namespace QX
