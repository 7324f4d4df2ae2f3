/*
 * Runs web and file transfers on one shared curl multi handle, advanced by polling from the
 * engine's frame. Get configures an easy handle, joins it to the multi handle and adds the request
 * to the running list. PollAll drives curl, which calls OnBody with the bytes, and then hands each
 * ended transfer to Finish, which records the outcome and releases the curl side. The list's share
 * keeps a request alive while curl holds a raw pointer to it. The polling system sleeps when the
 * list is empty, and Get wakes it.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/net/Redirects.h"
#include "engine/render/Texture.h"

namespace engine {

// The one multi handle of the process and the requests it runs.
struct WebRequest::Transfers {
    CURLM* multi = nullptr;
    // Owning shares: a caller may drop its own pointer in mid-transfer without leaving curl a
    // dangling one.
    std::vector<std::shared_ptr<WebRequest>> running;

    static Transfers& Get() {
        // Built on first use and never deleted, so a request destroyed late in process exit still
        // finds the multi handle. curl_global_init has to come before the other curl calls.
        static Transfers* transfers = [] {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            auto* made = new Transfers();
            made->multi = curl_multi_init();
            return made;
        }();
        return *transfers;
    }
};

namespace {

// Polls the transfers in the engine's frame while there are any; those still running when
// the engine goes are aborted, so that none outlives the frames that would finish it.
class TransferPolling : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::WebRequests;
    explicit TransferPolling(Engine& engine)
        : engine_(engine), system_(engine.AddSystem(FrameStep::Poll, "web requests", [this] {
              WebRequest::PollAll();
              // The last transfer has ended, so the system costs nothing per frame until Wake.
              if (WebRequest::runningCount() == 0) engine_.SetSystemActive(system_, false);
          })) {
        engine.SetSystemActive(system_, false);
    }
    ~TransferPolling() override { WebRequest::AbortAll(); }
    void Wake() { engine_.SetSystemActive(system_, true); }

private:
    Engine& engine_;
    int system_;
};

const SubsystemRegistration registration(SubsystemSlot::WebRequests, [](Engine& engine) -> std::unique_ptr<Subsystem> {
    return std::make_unique<TransferPolling>(engine);
});

} // namespace

std::size_t WebRequest::runningCount() { return Transfers::Get().running.size(); }

void WebRequest::AbortAll() {
    // A copy, because Dispose reaches Finish, which erases from the live list and would invalidate
    // this loop's iterators.
    std::vector<std::shared_ptr<WebRequest>> running = Transfers::Get().running;
    for (const auto& request : running) request->Dispose();
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, const std::vector<std::string>& headers,
                                            std::int64_t maxBodyBytes) {
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), maxBodyBytes));
    Transfers& transfers = Transfers::Get();
    CURL* easy = curl_easy_init();
    if (!easy) {
        // Failure to start still yields a request, never null: it is already done and carries its
        // error. With m_Easy null, Finish only records the outcome.
        request->Finish("no transfer handle");
        return request;
    }
    request->m_Easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->m_Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Redirects get their own list of schemes, chosen from the starting URL, apart from those the
    // first request may use.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemesFor(request->m_Url));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
    // Together with the next option: under 1 byte per second for s_StallSeconds ends the transfer.
    // A slow but steady download has no overall time limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, s_StallSeconds);
    // Keeps curl from using signals for its time-outs, which do not mix with a program that has
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_slist* lines = nullptr;
    for (const std::string& header : headers) lines = curl_slist_append(lines, header.c_str());
    // curl copies the strings but not the list itself, so the list must live as long as the easy
    // handle. Finish or the destructor frees it.
    request->m_Headers = lines;
    if (lines) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, lines);
    if (curl_multi_add_handle(transfers.multi, easy) != CURLM_OK) {
        request->Finish("could not start the transfer");
        return request;
    }
    transfers.running.push_back(request);
    // With no engine running nothing is woken, and the transfer advances only when PollAll is
    // called directly.
    if (Engine* engine = Engine::TryCurrent())
        if (auto* polling = engine->findSubsystem<TransferPolling>()) polling->Wake();
    return request;
}

// Called by curl from inside curl_multi_perform, once per chunk. Returning anything but the
// chunk's length makes curl fail the transfer.
std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    // Stays -1 while no length is announced; then only the running total below can hit the cap.
    if (request->m_Expected < 0) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(request->m_Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            request->m_Expected = length;
    }
    // With a cap of 100, 90 bytes held and a chunk of 20, the total would be 110, so the chunk is
    // refused whole. An announced length of 110 is refused at the first chunk.
    const std::size_t length = size * count;
    // A short count stops the transfer: nothing past the cap is ever held.
    if (request->m_Expected > request->m_MaxBodyBytes ||
        static_cast<std::int64_t>(request->m_Bytes.size() + length) > request->m_MaxBodyBytes) {
        // curl will report just a write error, so this flag carries the real reason to PollAll.
        request->m_TooLarge = true;
        return 0;
    }
    request->m_Bytes.insert(request->m_Bytes.end(), data, data + length);
    return length;
}

void WebRequest::PollAll() {
    Transfers& transfers = Transfers::Get();
    if (transfers.running.empty()) return;
    int active = 0;
    curl_multi_perform(transfers.multi, &active);
    int left = 0;
    // Finish removes the handle from the multi handle, after which the message's memory is no
    // longer valid. Everything needed from it is read before that call.
    while (CURLMsg* message = curl_multi_info_read(transfers.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* request = static_cast<WebRequest*>(owner);
        std::string error;
        // Read for a broken transfer too: its status tells what the bytes that came are.
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &request->m_ResponseCode);
        // Tested first, since the refused write also sets a curl error that would hide the cap.
        if (request->m_TooLarge) {
            error = "reply larger than " + std::to_string(request->m_MaxBodyBytes) + " bytes";
            // Swapping with an empty vector gives the memory back, where clear would keep the
            // capacity.
            std::vector<std::uint8_t>().swap(request->m_Bytes);
        } else if (message->data.result != CURLE_OK) {
            error = curl_easy_strerror(message->data.result);
        } else if (request->m_ResponseCode >= 400) {
            // curl counts an error status as a completed transfer. The body is kept, so the caller
            // can read the server's error page through bytes.
            error = "HTTP " + std::to_string(request->m_ResponseCode);
        }
        request->Finish(std::move(error));
    }
}

// Releases in a fixed order: out of the multi handle, then the easy handle, then the header list
// it pointed to. Nulling both members keeps the destructor from freeing them again.
void WebRequest::Finish(std::string error) {
    m_Error = std::move(error);
    m_Done = true;
    if (m_Easy) {
        Transfers& transfers = Transfers::Get();
        curl_multi_remove_handle(transfers.multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        m_Easy = nullptr;
        curl_slist_free_all(static_cast<curl_slist*>(m_Headers));
        m_Headers = nullptr;
        // Erased last: this may drop the final share of the request.
        auto found = std::find_if(transfers.running.begin(), transfers.running.end(),
                                  [this](const auto& r) { return r.get() == this; });
        if (found != transfers.running.end()) {
            // Moved out so that erasing the entry does not destroy this object while its method
            // still runs; the share goes at the end of the block.
            std::shared_ptr<WebRequest> keep = std::move(*found);
            transfers.running.erase(found);
        }
    }
}

WebRequest::~WebRequest() {
    if (m_Easy) {
        curl_multi_remove_handle(Transfers::Get().multi, m_Easy);
        curl_easy_cleanup(m_Easy);
    }
    curl_slist_free_all(static_cast<curl_slist*>(m_Headers));
}

// Does nothing once done, so a finished request keeps its bytes and its own error.
void WebRequest::Dispose() {
    if (!m_Done) Finish("aborted");
}

float WebRequest::progress() const {
    if (m_Done) return 1;
    // Covers an unknown length (-1) and an announced 0, which would divide by zero. With 50 of 200
    // bytes the result is 0.25.
    if (m_Expected <= 0) return 0;
    return std::min(1.0f, static_cast<float>(m_Bytes.size()) / static_cast<float>(m_Expected));
}

std::shared_ptr<Texture2D> WebRequest::texture() const {
    if (!m_Done || !m_Error.empty()) return nullptr;
    // The 2 by 2 size is only a start for LoadImage. Each call decodes the body again into a new
    // texture.
    auto texture = std::make_shared<Texture2D>(2, 2);
    return texture->LoadImage(m_Bytes) ? texture : nullptr;
}

std::shared_ptr<AudioClip> WebRequest::audioClip() const {
    // An error status such as 404 sets m_Error, so an error page is never handed to the decoder.
    if (!m_Done || !m_Error.empty()) return nullptr;
    return AudioClip::Decode(m_Bytes, m_Url);
}

} // namespace engine
