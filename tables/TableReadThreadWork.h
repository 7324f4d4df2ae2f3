#pragma once
// One batch of table reads worked off by a worker thread of its own. The main thread only
// polls IsDone (acquire); the worker publishes it (release) after the last parse, so the
// tables it filled are complete for whoever sees the flag set.
#include <atomic>
#include <deque>
#include <optional>
#include <string>
#include <thread>

#include "tables/TDTableMetaData.h"

namespace QX {

struct TableInfo {
    DTableOnParse parseRun;
    std::string fileName;
};

struct ReadParams {
    TableInfo tableInfo;
    std::optional<TableBytes> fileData;
    std::string filePath;
};

class TableReadThreadWork {
public:
    TableReadThreadWork() = default;
    TableReadThreadWork(const TableReadThreadWork&) = delete;
    TableReadThreadWork& operator=(const TableReadThreadWork&) = delete;
    ~TableReadThreadWork();

    // Entries without a parse callback are ignored. Only before Start.
    void AddJob(const std::string& tableName, const DTableOnParse& onParse);
    static ReadParams CreateReadParams(const DTableOnParse& onParse, const std::string& tableName);

    // Main thread: resets the counters and starts the worker.
    void Start();

    bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
    int finishedCount() const { return m_FinishedCount.load(std::memory_order_relaxed); }
    int readMaxCount() const { return m_ReadMaxCount; }

    // One table read and parsed at once on the calling thread.
    static void ReadSync(const DTableOnParse& onParse, const std::string& fileName);

private:
    void Work();
    static void ParseTable(const ReadParams& readParams);
    static void ReadTable(const TableInfo* tableInfo, const TableBytes* data);

    std::deque<ReadParams> m_RequestFilePathQueue;
    std::thread m_Thread;
    std::atomic<int> m_FinishedCount{0};
    int m_ReadMaxCount = 0;
    std::atomic<bool> m_IsDone{false};
};

} // namespace QX
