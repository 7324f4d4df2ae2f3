/*
 * Loads pooled resources whose content comes from one web request. Allocate cuts the prefix off
 * the name to get the URL; LoadAsync marks the resource as loading and queues it; the queued task
 * is LoadRoutine, which checks the URL, waits for the request and hands the reply to the
 * TakeResult of the kind. The routine calls finish once on each path, after the outcome has been
 * set on the resource.
 */
#include "resources/WebRes.h"

#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "framework/Log.h"
#include "resources/AssetDataPackage.h"
#include "resources/FilePath.h"
#include "resources/TypeNameHash.h"

namespace QX {

// ---- WebRes

void WebRes::SetUrl(std::string url) {
    if (url.empty()) return;
    m_Url = std::move(url);
    OnUrlSet();
}

void WebRes::LoadAsync() {
    if (!CheckLoadAble() || name().empty()) return;
    DoLoadWork();
}

void WebRes::DoLoadWork() {
    SetResState(eResState::kLoading);
    OnDownLoadResult(true);
}

void WebRes::OnDownLoadResult(bool ok) {
    if (!ok) {
        OnResLoadFaild();
        return;
    }
    // Nobody holds the resource any more, so it goes back to waiting and no request is queued.
    if (refCount() <= 0) {
        SetResState(eResState::kWaiting);
        return;
    }
    PostToQueue();
}

engine::Routine WebRes::StartIEnumeratorTask(std::function<void()> finish) {
    // The routine gets its own share of the resource, so a release during the wait cannot free the
    // object under the coroutine.
    return LoadRoutine(std::static_pointer_cast<WebRes>(shared_from_this()), std::move(finish));
}

engine::Routine WebRes::LoadRoutine(std::shared_ptr<WebRes> self, std::function<void()> finish) {
    // The last holder may have let go while the task stood in the queue; no request is opened
    // then.
    if (self->refCount() <= 0) {
        self->OnResLoadFaild();
        finish();
        co_return;
    }
    if (!self->IsAllowed()) {
        Log::e("Res:{0}, Refused Url", self->url());
        self->OnResLoadFaild();
        finish();
        co_return;
    }
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(self->RequestUrl(), {}, self->maxBodyBytes());
    // Kept only while the transfer runs, so that CalculateProgress can read it.
    self->m_WWW = request;
    // The wait holds no share of the request: the routine's own local keeps it alive.
    engine::WaitUntil done{[pending = request.get()] { return pending->isDone(); }};
    co_await std::move(done);
    self->m_WWW.reset();
    if (!request->error().empty()) {
        Log::e("Res:{0}, WWW Errors:{1}", self->url(), request->error());
        self->OnResLoadFaild();
    } else if (self->refCount() <= 0) {
        // Released during the wait, so the reply is dropped unread.
        self->OnResLoadFaild();
    } else if (!self->TakeResult(*request)) {
        // A body of the wrong kind is a failure, never a ready resource without its asset.
        Log::e("Res:{0}, Invalid Content", self->url());
        self->OnResLoadFaild();
    } else {
        // Disposed only now, because TakeResult reads the body from the request.
        request->Dispose();
        self->SetResState(eResState::kReady);
    }
    finish();
}

float WebRes::CalculateProgress() const { return m_WWW ? m_WWW->progress() : 0; }

void WebRes::OnReleaseRes() {
    SetAsset({});
    m_RawAsset.reset();
}

void WebRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_Url.clear();
    m_WWW.reset();
}

// ---- NetWebRes

void NetWebRes::OnUrlSet() {
    m_HashCode = "Photo_" + TypeNameHash(url());
    m_LocalResPath = FilePath::persistentDataPath4Photo() + m_HashCode;
}

bool NetWebRes::IsAllowed() const {
    // Lowered so that a scheme in capitals passes too; the URL itself is kept as given.
    const std::string lower = LowerAscii(url());
    return lower.starts_with("http://") || lower.starts_with("https://");
}

void NetWebRes::OnCacheReset() {
    WebRes::OnCacheReset();
    m_HashCode.clear();
    m_LocalResPath.clear();
}

// ---- the kinds

std::shared_ptr<NetImageRes> NetImageRes::Allocate(std::string_view name) {
    std::shared_ptr<NetImageRes> res = Take(name);
    // The min keeps substr from throwing on a name shorter than the prefix; SetUrl then ignores
    // the empty rest.
    if (res) res->SetUrl(std::string(name.substr(std::min(name.size(), PREFIX_KEY.size()))));
    return res;
}

bool NetImageRes::TakeResult(const engine::WebRequest& request) {
    std::shared_ptr<engine::Texture2D> texture = request.texture();
    if (!texture) return false;
    SetAsset(std::move(texture));
    return true;
}

std::shared_ptr<NetTextRes> NetTextRes::Allocate(std::string_view name) {
    std::shared_ptr<NetTextRes> res = Take(name);
    if (res) res->SetUrl(std::string(name.substr(std::min(name.size(), PREFIX_KEY.size()))));
    return res;
}

bool NetTextRes::TakeResult(const engine::WebRequest& request) {
    // The bytes are copied as they come, without an encoding check, and an empty body gives an
    // empty text.
    m_RawAsset = std::string(request.bytes().begin(), request.bytes().end());
    return true;
}

std::shared_ptr<LocalAudioRes> LocalAudioRes::Allocate(std::string_view name) {
    std::shared_ptr<LocalAudioRes> res = Take(name);
    // "LocalMusic:a/b.ogg" loses its first 11 characters and gives the path "a/b.ogg".
    if (res) res->SetUrl(std::string(name.substr(std::min(name.size(), PREFIX_KEY.size()))));
    return res;
}

bool LocalAudioRes::IsAllowed() const {
    const std::string& path = url();
    // C file calls stop at a NUL, so the path opened could differ from the one checked here.
    if (path.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // Compares whole segments between slashes of either kind: "a/../b" is refused at its second
    // segment, while "a..b/c" passes.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool LocalAudioRes::TakeResult(const engine::WebRequest& request) {
    std::shared_ptr<engine::AudioClip> clip = request.audioClip();
    if (!clip) return false;
    SetAsset(std::move(clip));
    return true;
}

} // namespace QX
