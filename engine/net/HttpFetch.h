#pragma once
// One HTTP(S) exchange, GET or POST, with a cap on the reply's size: only http and https.
// An https exchange follows redirects to https only, so it never ends on plain http; an
// http one follows them to either. It advances when its owner polls it, once per frame on the main thread,
// and keeps no state outside itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpFetch {
public:
    struct Options {
        // Sent as a POST when set, else the exchange is a GET.
        std::string postBody;
        std::string contentType = "application/json; charset=utf-8";
        // A longer reply fails.
        std::size_t maxBytes = 1 << 20;
        long timeoutSeconds = 30;
        // Certificates to trust instead of the system's (a private server's own authority);
        // empty for the system store.
        std::string caFile;
    };

    static std::shared_ptr<HttpFetch> Start(const std::string& url, const Options& options);

    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    // Moves the transfer on; true once it is done.
    bool Poll();
    bool isDone() const { return m_Done; }
    // Empty on success; the transport's reason, or "HTTP <code>" for an error status.
    const std::string& error() const { return m_Error; }
    const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
    std::string text() const { return std::string(m_Bytes.begin(), m_Bytes.end()); }

private:
    HttpFetch() = default;
    void Finish(std::string error);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    void* m_Multi = nullptr;
    void* m_Easy = nullptr;
    void* m_Headers = nullptr;
    std::string m_Body;
    std::size_t m_MaxBytes = 0;
    bool m_TooLarge = false;
    bool m_Done = false;
    std::string m_Error;
    std::vector<std::uint8_t> m_Bytes;
};

} // namespace engine
