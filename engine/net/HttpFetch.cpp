#include "engine/net/HttpFetch.h"

#include <curl/curl.h>

#include "engine/net/Redirects.h"

namespace engine {

std::shared_ptr<HttpFetch> HttpFetch::Start(const std::string& url, const Options& options) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::shared_ptr<HttpFetch> fetch(new HttpFetch());
    fetch->m_MaxBytes = options.maxBytes;
    CURL* easy = initialised ? curl_easy_init() : nullptr;
    CURLM* multi = easy ? curl_multi_init() : nullptr;
    if (!multi) {
        if (easy) curl_easy_cleanup(easy);
        fetch->Finish("no transfer handle");
        return fetch;
    }
    fetch->m_Easy = easy;
    fetch->m_Multi = multi;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemesFor(url));
    if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpFetch::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, fetch.get());
    if (!options.postBody.empty()) {
        fetch->m_Body = options.postBody;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, fetch->m_Body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(fetch->m_Body.size()));
        curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + options.contentType).c_str());
        fetch->m_Headers = headers;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) fetch->Finish("could not start the transfer");
    return fetch;
}

std::size_t HttpFetch::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* fetch = static_cast<HttpFetch*>(self);
    const std::size_t length = size * count;
    if (fetch->m_Bytes.size() + length > fetch->m_MaxBytes) {
        fetch->m_TooLarge = true;
        return 0; // stops the transfer
    }
    fetch->m_Bytes.insert(fetch->m_Bytes.end(), data, data + length);
    return length;
}

bool HttpFetch::Poll() {
    if (m_Done) return true;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(m_Multi), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(m_Multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        if (m_TooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            Finish("reply larger than " + std::to_string(m_MaxBytes) + " bytes");
        } else if (result != CURLE_OK) {
            Finish(curl_easy_strerror(result));
        } else {
            Finish(status >= 400 ? "HTTP " + std::to_string(status) : "");
        }
        break; // the one transfer is done and its handles are gone
    }
    return m_Done;
}

void HttpFetch::Finish(std::string error) {
    m_Error = std::move(error);
    m_Done = true;
    if (m_Multi && m_Easy) curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), m_Easy);
    if (m_Easy) curl_easy_cleanup(m_Easy);
    if (m_Multi) curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
    curl_slist_free_all(static_cast<curl_slist*>(m_Headers));
    m_Easy = m_Multi = m_Headers = nullptr;
    if (!m_Error.empty()) m_Bytes.clear();
}

HttpFetch::~HttpFetch() {
    if (!m_Done) Finish("aborted");
}

} // namespace engine
