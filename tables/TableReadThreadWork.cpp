/*
 * Works off a queue of table files on one worker thread: each job is read whole, then given to its
 * parse callback. Jobs are added first, then Start hands the queue to the worker, which empties it
 * without a lock. The done flag, not the finished count, tells that the batch is over.
 */
#include "tables/TableReadThreadWork.h"

#include <exception>

#include "framework/Log.h"
#include "tables/TableFiles.h"

namespace QX {

TableReadThreadWork::~TableReadThreadWork() {
    // Destroying a std::thread that is still joinable ends the program, so this waits for the
    // worker.
    if (m_Thread.joinable()) m_Thread.join();
}

void TableReadThreadWork::AddJob(const std::string& tableName, const DTableOnParse& onParse) {
    if (!onParse) return;
    m_RequestFilePathQueue.push_back(CreateReadParams(onParse, tableName));
}

ReadParams TableReadThreadWork::CreateReadParams(const DTableOnParse& onParse, const std::string& tableName) {
    return ReadParams{TableInfo{onParse, tableName}, std::nullopt, TableHelper::GetTableFilePath(tableName)};
}

void TableReadThreadWork::Start() {
    TableFiles::Source().InitStreamingAssetPath();
    m_IsDone.store(false, std::memory_order_relaxed);
    m_FinishedCount.store(0, std::memory_order_relaxed);
    // Taken before the thread exists, because the worker shrinks the queue as it goes.
    m_ReadMaxCount = static_cast<int>(m_RequestFilePathQueue.size());
    m_Thread = std::thread([this] { Work(); });
}

void TableReadThreadWork::Work() {
    while (!m_RequestFilePathQueue.empty()) {
        ReadParams job = std::move(m_RequestFilePathQueue.front());
        m_RequestFilePathQueue.pop_front();
        // An exception leaving the thread function would end the program. A throwing read is
        // logged, left out of the count, and the next job goes on.
        try {
            job.fileData = TableFiles::Source().ReadSync(job.filePath);
            ParseTable(job);
            m_FinishedCount.fetch_add(1, std::memory_order_relaxed);
        } catch (const std::exception& error) {
            Log::e(error.what());
        }
    }
    m_IsDone.store(true, std::memory_order_release);
}

void TableReadThreadWork::ParseTable(const ReadParams& readParams) {
    ReadTable(&readParams.tableInfo, readParams.fileData ? &*readParams.fileData : nullptr);
}

void TableReadThreadWork::ReadTable(const TableInfo* tableInfo, const TableBytes* data) {
    if (!tableInfo) return;
    try {
        tableInfo->parseRun(data);
    } catch (const std::exception& error) {
        Log::e("Parse table error TD" + tableInfo->fileName);
        Log::e(error.what());
    }
}

void TableReadThreadWork::ReadSync(const DTableOnParse& onParse, const std::string& fileName) {
    if (!onParse) return;
    const ReadParams job = CreateReadParams(onParse, fileName);
    // Only parse errors are caught in ReadTable; an exception from this read reaches the caller.
    std::optional<TableBytes> data = TableFiles::Source().ReadSync(job.filePath);
    ReadTable(&job.tableInfo, data ? &*data : nullptr);
}

} // namespace QX
