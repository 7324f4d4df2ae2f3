#pragma once
// Web requests for an http(s) URL or a "file://" path, yielding the body bytes, a texture or
// an audio clip. Transfers advance once per frame on the main thread, polled by the engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class Texture2D;

class WebRequest {
public:
    // The largest body a request takes unless its caller names a cap for what it fetches.
    static constexpr std::int64_t kDefaultMaxBodyBytes = std::int64_t{64} << 20;

    // Starts the request at once; other schemes than http, https and file fail. Each header is
    // a whole line ("Range: bytes=10-"). A body that announces or reaches more than
    // `maxBodyBytes` stops the transfer, which fails with "reply larger than N bytes".
    static std::shared_ptr<WebRequest> Get(std::string url, const std::vector<std::string>& headers = {},
                                           std::int64_t maxBodyBytes = kDefaultMaxBodyBytes);
    // Advances every running transfer; the engine calls it each frame.
    static void PollAll();
    // Ends every running transfer with the error "aborted".
    static void AbortAll();
    static std::size_t runningCount();
    // A transfer that receives no byte for this long fails, so a silent server cannot hold a
    // request for ever. Applies to requests started afterwards.
    static void SetStallTimeout(long seconds) { s_StallSeconds = seconds; }

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return m_Url; }
    bool isDone() const { return m_Done; }
    // 0 to 1 by the bytes received of those announced, 1 once done.
    float progress() const;
    // Empty on success; the transport's reason, or "HTTP <code>" for an error status.
    const std::string& error() const { return m_Error; }
    long responseCode() const { return m_ResponseCode; }
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    // Decoded from the body; null when it is not an image or a sound.
    std::shared_ptr<Texture2D> texture() const;
    std::shared_ptr<AudioClip> audioClip() const;
    // Stops a running transfer; it then reads as done with the error "aborted".
    void Dispose();

private:
    struct Transfers;
    WebRequest(std::string url, std::int64_t maxBodyBytes) : m_Url(std::move(url)), m_MaxBodyBytes(maxBodyBytes) {}
    void Finish(std::string error);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    std::string m_Url;
    void* m_Easy = nullptr;
    void* m_Headers = nullptr;
    bool m_Done = false;
    std::string m_Error;
    long m_ResponseCode = 0;
    std::vector<std::uint8_t> m_Bytes;
    std::int64_t m_Expected = -1;
    std::int64_t m_MaxBodyBytes;
    bool m_TooLarge = false;
    static inline long s_StallSeconds = 30;
};

} // namespace engine
