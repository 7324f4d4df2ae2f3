#pragma once
// One mail over SMTP through libcurl, sent on a worker thread. TLS is required (STARTTLS on a
// plain port, refused when the server does not offer it) and the server's certificate and
// host name are always checked, so the login never travels in the clear.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine {

struct MailMessage {
    std::string fromAddress;
    // Shown beside the sender's address; line breaks are dropped.
    std::string fromName;
    std::string to;
    std::string subject;
    // UTF-8 text.
    std::string body;
    // A file sent along; empty for none.
    std::string attachmentPath;
};

struct SmtpServer {
    std::string host;
    int port = 587;
    std::string user;
    std::string password;
    // Certificates to trust instead of the system's (a private server's own authority);
    // empty for the system store.
    std::string caFile;
    long timeoutSeconds = 60;
};

class SmtpMail {
public:
    // Starts the send at once; the caller polls isDone. The settings are copied.
    static std::shared_ptr<SmtpMail> Send(MailMessage message, SmtpServer server);

    // Waits for the worker, which ends by its time-out at the latest.
    ~SmtpMail();
    SmtpMail(const SmtpMail&) = delete;
    SmtpMail& operator=(const SmtpMail&) = delete;

    bool isDone() const { return m_Result->done.load(std::memory_order_acquire); }
    // Empty on success, else the transport's full reason. Read once isDone.
    const std::string& error() const { return m_Result->error; }

private:
    struct Result {
        std::atomic<bool> done{false};
        std::string error;
    };
    SmtpMail() = default;

    std::shared_ptr<Result> m_Result = std::make_shared<Result>();
    std::thread m_Worker;
};

} // namespace engine
