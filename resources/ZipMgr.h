#pragma once
// Zip archives extracted on worker threads: each ZipWorker extracts one archive into a folder
// on its own thread; ZipMgr reports progress, errors and the end on the main thread each frame.
// Entries whose names would leave the output folder are refused with a log line.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/codec/Bytes.h"
#include "framework/Singleton.h"

namespace QX {

class ZipWorker {
public:
    using OnZipFinished = std::function<void(const std::string& zipPath, const std::string& outDir)>;
    using OnZipError =
        std::function<void(const std::string& zipPath, const std::string& outDir, const std::string& message)>;
    using OnZipProgress = std::function<void(const std::string& zipPath, const std::string& outDir, float progress)>;

    ZipWorker(std::string zipFilePath, std::string outDirPath, OnZipFinished onFinished = {}, OnZipError onError = {},
              OnZipProgress onProgress = {});
    // A running extraction goes on to its end without anyone watching.
    ~ZipWorker();
    ZipWorker(const ZipWorker&) = delete;
    ZipWorker& operator=(const ZipWorker&) = delete;

    void Start();
    // Does nothing: an extraction cannot be stopped halfway.
    void Stop() {}

    bool isFinish() const;
    bool isError() const;
    std::string errorMsg() const;
    // Processed bytes over total bytes for a one-entry archive, else completed files over all
    // files; 0 before anything is done, 1 when there is nothing to divide by.
    float progress() const;
    // Reports to the callbacks as ZipMgr does each frame; true once the worker is done.
    bool Report();

    // Extracts every entry of the archive into the folder, making empty folders too; throws
    // std::runtime_error naming the problem. Refused entries are logged and skipped.
    struct Counters;
    static void Extract(const std::string& zipPath, const std::string& outDir, Counters& counters);

private:
    struct State;

    std::string m_ZipFilePath;
    std::string m_OutDirPath;
    OnZipFinished m_OnZipFinished;
    OnZipError m_OnZipError;
    OnZipProgress m_OnZipProgress;
    std::shared_ptr<State> m_State;
    std::thread m_Thread;
};

struct ZipWorker::Counters {
    std::atomic<std::int64_t> fileTotalCount{0};
    std::atomic<std::int64_t> fileCompletedCount{0};
    std::atomic<std::int64_t> curFileProcessByteCount{0};
    std::atomic<std::int64_t> curFileTotalByteCount{0};
};

class ZipMgr : public TMonoSingleton<ZipMgr> {
public:
    // Starts a worker for the archive.
    void UnZip(const std::string& zipPath, const std::string& outDir, ZipWorker::OnZipFinished onFinished,
               ZipWorker::OnZipError onError, ZipWorker::OnZipProgress onProgress);
    void AddWorker(std::unique_ptr<ZipWorker> worker);
    // Extracts an archive held in memory into the folder, on the calling thread; false (logged)
    // when it is not an archive or a file cannot be written.
    static bool UnZipData(const engine::Bytes& bytes, const std::string& outDir);
    // The content of the archive's first file entry; none (logged) when there is none.
    static std::optional<engine::Bytes> UnZipData(const engine::Bytes& bytes);
    // Whether the bytes are a zip archive that opens.
    static bool IsZipData(const engine::Bytes& bytes);
    // Stops watching every worker.
    void Clean();
    int workerCount() const { return static_cast<int>(m_ZipWorkerList.size()); }

    void Update() override;

private:
    std::vector<std::unique_ptr<ZipWorker>> m_ZipWorkerList;
};

template <>
struct TMonoSingletonAttribute<ZipMgr> {
    static constexpr std::string_view AbsolutePath = "[Tools]/ZipMgr";
};

} // namespace QX
