#include "engine/net/SmtpMail.h"

#include <curl/curl.h>

#include <array>
#include <ctime>

#include "engine/codec/Bytes.h"

namespace engine {

namespace {

std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text)
        if (c != '\r' && c != '\n') line += c;
    return line;
}

// Printable ASCII as it is, anything else as one UTF-8 encoded word.
std::string HeaderText(const std::string& text) {
    const std::string line = OneLine(text);
    bool plain = true;
    for (unsigned char c : line) plain = plain && c >= 0x20 && c < 0x7F;
    if (plain) return line;
    return "=?UTF-8?B?" + Base64Encode(AsBytes(line)) + "?=";
}

// Mail text breaks its lines with CR LF.
std::string MailLines(const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) lines += '\r';
        lines += text[i];
    }
    return lines;
}

// The date header's form, in English whatever the locale.
std::string MailDate(std::time_t now) {
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&now, &utc);
    char clock[16];
    std::strftime(clock, sizeof(clock), "%H:%M:%S", &utc);
    return std::string(kDays[utc.tm_wday]) + ", " + std::to_string(utc.tm_mday) + " " + kMonths[utc.tm_mon] + " " +
           std::to_string(utc.tm_year + 1900) + " " + clock + " +0000";
}

// Sends the mail and returns the failure's text, empty on success.
std::string Transfer(const MailMessage& message, const SmtpServer& server) {
    CURL* easy = curl_easy_init();
    if (!easy) return "no transfer handle";
    char reason[CURL_ERROR_SIZE] = {};
    // Port 465 speaks TLS from the first byte; any other port must upgrade with STARTTLS.
    const std::string scheme = server.port == 465 ? "smtps://" : "smtp://";
    const std::string url = scheme + server.host + ":" + std::to_string(server.port);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, server.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_USERNAME, server.user.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, server.password.c_str());
    const std::string from = "<" + OneLine(message.fromAddress) + ">";
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + OneLine(message.to) + ">").c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients);

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("Date: " + MailDate(std::time(nullptr))).c_str());
    headers = curl_slist_append(headers, ("From: \"" + HeaderText(message.fromName) + "\" " + from).c_str());
    headers = curl_slist_append(headers, ("To: <" + OneLine(message.to) + ">").c_str());
    headers = curl_slist_append(headers, ("Subject: " + HeaderText(message.subject)).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl_mime_init(easy);
    curl_mimepart* text = curl_mime_addpart(mime);
    const std::string body = MailLines(message.body);
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    if (!message.attachmentPath.empty()) {
        curl_mimepart* file = curl_mime_addpart(mime);
        curl_mime_filedata(file, message.attachmentPath.c_str());
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);

    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, server.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, reason);

    const CURLcode result = curl_easy_perform(easy);
    std::string error;
    if (result != CURLE_OK) {
        error = curl_easy_strerror(result);
        if (reason[0]) error += std::string(": ") + reason;
    }
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(easy);
    return error;
}

} // namespace

std::shared_ptr<SmtpMail> SmtpMail::Send(MailMessage message, SmtpServer server) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::shared_ptr<SmtpMail> sending(new SmtpMail());
    std::shared_ptr<Result> result = sending->m_Result;
    if (!initialised) {
        result->error = "the transfer library did not start";
        result->done.store(true, std::memory_order_release);
        return sending;
    }
    sending->m_Worker = std::thread([result, message = std::move(message), server = std::move(server)] {
        result->error = Transfer(message, server);
        result->done.store(true, std::memory_order_release);
    });
    return sending;
}

SmtpMail::~SmtpMail() {
    if (m_Worker.joinable()) m_Worker.join();
}

} // namespace engine
