#pragma once
// Fetches one URL into one file through the engine's web requests, one download at a time.
// Results reach the callbacks in a later frame: each frame handles the newest pending event.
// A download whose progress stands still for more than TIME_OUT seconds fails with "TimeOut".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "framework/Singleton.h"

namespace QX {

class WWWDownloader : public TMonoSingleton<WWWDownloader> {
public:
    static constexpr std::int64_t TIME_OUT = 10;
    enum class DownloadEvent { Begin = 0, Error = 1, Progress = 2, Downloaded = 3, Finish = 4, DownloadOrExit = 5 };

    using OnFinished = std::function<void(const std::string& savePath, int, int)>;
    using OnError = std::function<void(const std::string& message)>;
    using OnProgress = std::function<void(float total, float done)>;
    using OnBegin = std::function<void(float)>;
    using OnValidCheck = std::function<bool(const engine::Bytes& bytes)>;

    // False (logged) while busy, for an empty address or path, or without the error and
    // finish callbacks.
    // A reply of more than `maxBodyBytes` fails the download.
    bool AddDownloadTask(const std::string& uri, const std::string& localPath, std::int32_t fileSize,
                         OnProgress onProgress, OnError onError, OnFinished onFinished, OnBegin onBegin,
                         OnValidCheck onValidCheck, bool logError,
                         std::int64_t maxBodyBytes = engine::WebRequest::kDefaultMaxBodyBytes);
    // Forgets the request, the pending events and the callbacks; does nothing while a
    // download runs or its result still waits to be handed over.
    void Clear();

    bool isDownloading() const { return m_IsDownloading; }
    const std::string& targetFile() const { return m_SaveFile; }
    float alreadyDownloadProgress() const { return m_WWW ? m_WWW->progress() : 0; }
    int alreadyDownloadSize() const {
        return static_cast<int>(alreadyDownloadProgress() * static_cast<float>(m_FileSize));
    }
    // Whole seconds of the wall clock; only differences are used.
    static std::int64_t currentTimeTick();

    void Update() override;

private:
    engine::Routine DownloadRoutine(std::shared_ptr<engine::WebRequest> request, std::uint64_t generation);
    void PushEvent(DownloadEvent event, std::string message);
    void HandleEvent();
    void SaveFile();
    void CheckTimeOut();

    std::string m_Uri;
    std::string m_SaveFile;
    bool m_IsDownloading = false;
    std::vector<std::pair<DownloadEvent, std::string>> m_Event;
    OnFinished m_OnFinished;
    OnError m_OnError;
    OnProgress m_OnProgress;
    OnBegin m_OnDownloadBegin;
    OnValidCheck m_OnValidCheck;
    std::shared_ptr<engine::WebRequest> m_WWW;
    // The bytes received when the transfer last moved.
    float m_PreSize = 0;
    std::int64_t m_LastChangeTime = 0;
    std::int32_t m_FileSize = 0;
    bool m_LogError = false;
    // Tells a routine of an abandoned download that its result no longer counts.
    std::uint64_t m_Generation = 0;
};

template <>
struct TMonoSingletonAttribute<WWWDownloader> {
    static constexpr std::string_view AbsolutePath = "[Tools]/HttpDownloader";
};

} // namespace QX
