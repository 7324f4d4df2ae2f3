#pragma once
// Reads lists of tables as batches on worker threads while frames go on, and hands each
// batch back on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/TSingleton.h"
#include "tables/TDTableMetaData.h"
#include "tables/TableReadThreadWork.h"

namespace QX {

using TableList = std::vector<TDTableMetaData>;

// The two load lists; none until a table module fills them.
class TableConfig {
public:
    static inline std::optional<TableList> preLoadTableArray;
    static inline std::optional<TableList> delayLoadTableArray;
};

// A batch load that runs over frames on the main thread: Step() once per frame, the first
// at once. It hands the batch back when the worker is done and ends one frame later.
class TableReadRoutine {
public:
    TableReadRoutine(TableList tables, std::function<void()> onLoadFinish, bool trackProgress);
    // False once the routine has ended.
    bool Step();

private:
    TableList m_Tables;
    std::function<void()> m_OnLoadFinish;
    bool m_TrackProgress;
    std::unique_ptr<TableReadThreadWork> m_Work;
    bool m_HandedBack = false;
};

// The routines a module runs for its table loads, stepped once per frame.
class TableRoutineRunner {
public:
    // Runs the first step at once.
    void Start(std::unique_ptr<TableReadRoutine> routine);
    void Tick();
    bool Empty() const { return m_Routines.empty(); }

private:
    std::vector<std::unique_ptr<TableReadRoutine>> m_Routines;
};

class TableMgr : public TSingleton<TableMgr> {
public:
    float tableReadProgress() const { return m_TableReadProgress; }
    bool isLoading() const { return m_IsLoading; }

    // The start-up list as one batch; onLoadFinish (may be empty) runs on the main thread.
    std::unique_ptr<TableReadRoutine> PreReadAll(std::function<void()> onLoadFinish);
    // The given list, keeping isLoading and tableReadProgress current while it waits.
    std::unique_ptr<TableReadRoutine> ReadAll(TableList dataArray, std::function<void()> onLoadFinish);
    // Both lists as one batch; returns when the batch is done.
    void ReloadAll();

    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(const TableList* tableArrayA,
                                                                    const TableList* tableArrayB);

private:
    friend class TableReadRoutine;
    float m_TableReadProgress = 0.0f;
    bool m_IsLoading = false;
};

} // namespace QX
