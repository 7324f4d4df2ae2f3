/*
 * Unpacks zip archives, either on a thread per archive with callbacks or at once from bytes in
 * memory. A worker's thread runs Extract and writes counters and flags into a shared State;
 * ZipMgr::Update polls each worker through Report, so the callbacks run on the thread that calls
 * Update. Extract throws on failure, and its callers turn that into a flag with a message or into
 * a false result. The in-memory calls go through a temporary file, because the zip reader opens a
 * path.
 */
#include "resources/ZipMgr.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "engine/codec/SafePath.h"
#include "engine/codec/Zip.h"
#include "framework/Log.h"

namespace QX {
namespace fs = std::filesystem;

// What the worker's thread writes and the main thread reads; shared so that a worker that
// nobody watches any more can finish on its own.
struct ZipWorker::State {
    Counters counters;
    std::atomic<bool> finished{false};
    std::atomic<bool> error{false};
    // Guards errorMsg alone; the flags and counters are atomic and read without it.
    std::mutex messageLock;
    std::string errorMsg;
};

namespace {

// Streams the entry to its file, counting the bytes written; a failed entry leaves no file.
void ExtractEntry(const engine::ZipReader& zip, const engine::ZipReader::Entry& entry, const fs::path& target,
                  std::atomic<std::int64_t>& written) {
    std::error_code error;
    // An error here is left to the open below, which fails without the folder.
    fs::create_directories(target.parent_path(), error);
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    bool wrote = true;
    const bool read = zip.ReadInto(entry, [&](engine::ByteView piece) {
        file.write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
        written.fetch_add(static_cast<std::int64_t>(piece.size()));
        // Kept apart from the result of ReadInto, so that a full disk and a damaged entry give
        // different messages.
        wrote = static_cast<bool>(file);
        return wrote;
    });
    // Closing flushes the last buffered bytes, so a late write failure shows in the test below.
    file.close();
    if (read && wrote && file) return;
    fs::remove(target, error);
    if (!wrote || !file) throw std::runtime_error("cannot write " + target.string());
    throw std::runtime_error("cannot inflate " + entry.name + " in " + zip.Path());
}

// A private copy of the bytes on disk, removed when it goes.
class TempArchive {
public:
    explicit TempArchive(const engine::Bytes& bytes) {
        std::string pattern = (fs::temp_directory_path() / "choproad-unzip-XXXXXX").string();
        // mkstemp creates the file and writes its unique name into pattern in place, so only the
        // path is needed afterwards and the handle can be closed.
        const int handle = ::mkstemp(pattern.data());
        if (handle < 0) throw std::runtime_error("cannot make a temporary archive");
        ::close(handle);
        m_Path = pattern;
        std::ofstream file(m_Path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) throw std::runtime_error("cannot write a temporary archive");
    }
    ~TempArchive() {
        // The error_code form reports a failed removal without throwing, which a destructor must
        // not do.
        std::error_code error;
        fs::remove(m_Path, error);
    }
    TempArchive(const TempArchive&) = delete;
    TempArchive& operator=(const TempArchive&) = delete;
    const std::string& path() const { return m_Path; }

private:
    std::string m_Path;
};

} // namespace

ZipWorker::ZipWorker(std::string zipFilePath, std::string outDirPath, OnZipFinished onFinished, OnZipError onError,
                     OnZipProgress onProgress)
    : m_ZipFilePath(std::move(zipFilePath)),
      m_OutDirPath(std::move(outDirPath)),
      m_OnZipFinished(std::move(onFinished)),
      m_OnZipError(std::move(onError)),
      m_OnZipProgress(std::move(onProgress)),
      m_State(std::make_shared<State>()) {}

ZipWorker::~ZipWorker() {
    // Destroying a std::thread that is still joinable ends the program. A finished thread is
    // joined with next to no wait; a running one is let go and completes on the State it shares.
    if (!m_Thread.joinable()) return;
    if (isFinish()) m_Thread.join();
    else m_Thread.detach();
}

void ZipWorker::Start() {
    // A thread stays joinable after its work ends, until it is joined, so a second Start does not
    // unpack the archive again.
    if (m_Thread.joinable()) return;
    // Captures copies and never this, since the worker may be destroyed while the thread runs.
    m_Thread = std::thread([state = m_State, zip = m_ZipFilePath, out = m_OutDirPath] {
        try {
            Extract(zip, out, state->counters);
        } catch (const std::exception& error) {
            Log::e("UnZip Failed:" + zip + " " + error.what());
            {
                // The message is stored before the flag, so whoever sees the flag also finds the
                // text.
                std::lock_guard<std::mutex> guard(state->messageLock);
                state->errorMsg = error.what();
            }
            state->error.store(true, std::memory_order_release);
        }
        state->finished.store(true, std::memory_order_release);
    });
}

void ZipWorker::Extract(const std::string& zipPath, const std::string& outDir, Counters& counters) {
    std::unique_ptr<engine::ZipReader> zip = engine::ZipReader::Open(zipPath);
    if (!zip) throw std::runtime_error("not a zip archive: " + zipPath);
    counters.fileTotalCount.store(static_cast<std::int64_t>(zip->Entries().size()));
    const fs::path root(outDir);
    std::error_code error;
    fs::create_directories(root, error);
    for (const engine::ZipReader::Entry& entry : zip->Entries()) {
        // Tested before the join, because an absolute name would replace root altogether and ".."
        // would climb out of it. A refused entry is skipped and the others are still unpacked.
        if (!engine::IsContainedPath(entry.name)) {
            Log::e("Zip entry refused, it would leave its folder: " + entry.name);
            continue;
        }
        const fs::path target = root / entry.name;
        if (entry.folder) {
            fs::create_directories(target, error);
        } else {
            const auto total = static_cast<std::int64_t>(entry.size);
            // Both values start anew for each file, since ExtractEntry only adds to the count.
            counters.curFileProcessByteCount.store(0);
            counters.curFileTotalByteCount.store(total);
            ExtractEntry(*zip, entry, target, counters.curFileProcessByteCount);
            // An entry listed with size 0 takes its total from what was written: 500 bytes out
            // make it 500 of 500.
            if (total <= 0) counters.curFileTotalByteCount.store(counters.curFileProcessByteCount.load());
        }
        counters.fileCompletedCount.fetch_add(1);
    }
}

bool ZipWorker::isFinish() const { return m_State->finished.load(std::memory_order_acquire); }

bool ZipWorker::isError() const { return m_State->error.load(std::memory_order_acquire); }

std::string ZipWorker::errorMsg() const {
    std::lock_guard<std::mutex> guard(m_State->messageLock);
    return m_State->errorMsg;
}

float ZipWorker::progress() const {
    const Counters& c = m_State->counters;
    // A single entry is measured in bytes, as counting entries would jump from 0 straight to 1.
    // Otherwise entries are counted: 3 of 4 gives 0.75.
    const bool single = c.fileTotalCount.load() == 1;
    const std::int64_t done = single ? c.curFileProcessByteCount.load() : c.fileCompletedCount.load();
    const std::int64_t of = single ? c.curFileTotalByteCount.load() : c.fileTotalCount.load();
    // Tested first, so that 0 of 0, before the archive is opened, reads as 0 and not as done. The
    // next test keeps bytes written against a listed size of 0 from dividing by zero.
    if (done == 0) return 0;
    if (of == 0) return 1;
    return static_cast<float>(done) / static_cast<float>(of);
}

bool ZipWorker::Report() {
    if (isError()) {
        if (m_OnZipError) m_OnZipError(m_ZipFilePath, m_OutDirPath, errorMsg());
        // Dropping the callbacks frees what they captured and rules out a second call; the true
        // result makes Update erase the worker.
        m_OnZipError = nullptr;
        m_OnZipFinished = nullptr;
        m_OnZipProgress = nullptr;
        return true;
    }
    // Also called in the last round, so the finish callback follows a final progress call.
    if (m_OnZipProgress) m_OnZipProgress(m_ZipFilePath, m_OutDirPath, progress());
    if (!isFinish()) return false;
    if (m_OnZipFinished) m_OnZipFinished(m_ZipFilePath, m_OutDirPath);
    m_OnZipError = nullptr;
    m_OnZipFinished = nullptr;
    m_OnZipProgress = nullptr;
    return true;
}

void ZipMgr::UnZip(const std::string& zipPath, const std::string& outDir, ZipWorker::OnZipFinished onFinished,
                   ZipWorker::OnZipError onError, ZipWorker::OnZipProgress onProgress) {
    AddWorker(
        std::make_unique<ZipWorker>(zipPath, outDir, std::move(onFinished), std::move(onError), std::move(onProgress)));
}

void ZipMgr::AddWorker(std::unique_ptr<ZipWorker> worker) {
    if (!worker) return;
    worker->Start();
    m_ZipWorkerList.push_back(std::move(worker));
}

// Blocks the caller until the archive is unpacked. After a failure, the files already completed
// stay in outDir.
bool ZipMgr::UnZipData(const engine::Bytes& bytes, const std::string& outDir) {
    try {
        TempArchive archive(bytes);
        ZipWorker::Counters counters;
        ZipWorker::Extract(archive.path(), outDir, counters);
        return true;
    } catch (const std::exception& error) {
        Log::e(std::string("UnZipData Failed:") + error.what());
        return false;
    }
}

std::optional<engine::Bytes> ZipMgr::UnZipData(const engine::Bytes& bytes) {
    try {
        TempArchive archive(bytes);
        std::unique_ptr<engine::ZipReader> zip = engine::ZipReader::Open(archive.path());
        if (!zip) throw std::runtime_error("not a zip archive");
        // The first entry that is not a folder is the answer; later ones are not read.
        for (const engine::ZipReader::Entry& entry : zip->Entries()) {
            if (entry.folder) continue;
            std::optional<engine::Bytes> content = zip->Read(entry);
            if (!content) throw std::runtime_error("cannot inflate " + entry.name);
            return content;
        }
        throw std::runtime_error("no file in the archive");
    } catch (const std::exception& error) {
        Log::e(std::string("UnZipData Failed:") + error.what());
        return std::nullopt;
    }
}

bool ZipMgr::IsZipData(const engine::Bytes& bytes) {
    try {
        TempArchive archive(bytes);
        // Opening is the whole test: an archive that does not open gives false directly, while a
        // failed temporary copy is logged first.
        return engine::ZipReader::Open(archive.path()) != nullptr;
    } catch (const std::exception& error) {
        Log::e(std::string("UnZipData Failed:") + error.what());
        return false;
    }
}

void ZipMgr::Clean() {
    for (auto& worker : m_ZipWorkerList) worker->Stop();
    m_ZipWorkerList.clear();
}

void ZipMgr::Update() {
    // Walked from the end, because an erase then shifts only entries that need no visit in this
    // round. A worker added by a callback is first reported in the next Update.
    for (std::size_t i = m_ZipWorkerList.size(); i-- > 0;) {
        // Callbacks may add workers at the end; the indexes walked stay valid.
        if (m_ZipWorkerList[i]->Report())
            m_ZipWorkerList.erase(m_ZipWorkerList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace QX
