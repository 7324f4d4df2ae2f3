/*
 * Loads table batches while frames go on: a routine starts a worker on its first step, polls it on
 * later steps, and calls back on the stepping thread once the worker is done. The runner owns the
 * live routines and steps each one once per tick. PreReadAll and ReadAll only build a routine, so
 * nothing is read until it is stepped. ReloadAll uses no routine and blocks its caller instead.
 */
#include "tables/TableMgr.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"

namespace QX {

TableReadRoutine::TableReadRoutine(TableList tables, std::function<void()> onLoadFinish, bool trackProgress)
    : m_Tables(std::move(tables)), m_OnLoadFinish(std::move(onLoadFinish)), m_TrackProgress(trackProgress) {}

bool TableReadRoutine::Step() {
    // The step after the hand-back ends here, and the false makes the runner drop the routine.
    if (m_HandedBack) return false;
    TableMgr& mgr = TableMgr::S();
    if (!m_Work) {
        if (m_TrackProgress) mgr.m_IsLoading = true;
        m_Work = TableMgr::CreateTableReadJobs(&m_Tables, nullptr);
        m_Work->Start();
        // The finished flag is polled from the next frame on, however fast the worker is.
        return true;
    }
    // A manual clock's frames wait here, so the hand-back always lands on the first poll.
    engine::Application::AwaitWorker([this] { return m_Work->IsDone(); });
    if (!m_Work->IsDone()) {
        if (m_TrackProgress) {
            // With 3 of 10 jobs finished the progress is 0.3; an empty batch reports 1 instead of
            // dividing by zero.
            const int all = m_Work->readMaxCount();
            mgr.m_TableReadProgress =
                all > 0 ? static_cast<float>(m_Work->finishedCount()) / static_cast<float>(all) : 1.0f;
        }
        return true;
    }
    // Cleared before the callback: clearing it afterwards would undo the true set by a tracked
    // load that the callback itself starts.
    if (m_TrackProgress) mgr.m_IsLoading = false;
    m_HandedBack = true;
    if (m_OnLoadFinish) m_OnLoadFinish();
    return true;
}

void TableRoutineRunner::Start(std::unique_ptr<TableReadRoutine> routine) {
    if (routine->Step()) m_Routines.push_back(std::move(routine));
}

void TableRoutineRunner::Tick() {
    // A hand-back may start another load; new routines join after this walk.
    std::vector<std::unique_ptr<TableReadRoutine>> running;
    running.swap(m_Routines);
    // A load started inside a hand-back has already had its first step, so it is not stepped again
    // in this tick.
    for (auto& routine : running)
        if (routine->Step()) m_Routines.push_back(std::move(routine));
}

std::unique_ptr<TableReadRoutine> TableMgr::PreReadAll(std::function<void()> onLoadFinish) {
    // An unset list becomes an empty batch, which still completes and runs onLoadFinish.
    return std::make_unique<TableReadRoutine>(TableConfig::preLoadTableArray.value_or(TableList{}),
                                              std::move(onLoadFinish), false);
}

std::unique_ptr<TableReadRoutine> TableMgr::ReadAll(TableList dataArray, std::function<void()> onLoadFinish) {
    return std::make_unique<TableReadRoutine>(std::move(dataArray), std::move(onLoadFinish), true);
}

void TableMgr::ReloadAll() {
    const TableList* preLoad = TableConfig::preLoadTableArray ? &*TableConfig::preLoadTableArray : nullptr;
    const TableList* delayLoad = TableConfig::delayLoadTableArray ? &*TableConfig::delayLoadTableArray : nullptr;
    std::unique_ptr<TableReadThreadWork> work = CreateTableReadJobs(preLoad, delayLoad);
    work->Start();
    while (!work->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(const TableList* tableArrayA,
                                                                   const TableList* tableArrayB) {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const TableList* list : {tableArrayA, tableArrayB}) {
        if (!list) continue;
        for (const TDTableMetaData& table : *list) work->AddJob(table.tableName, table.onParse());
    }
    return work;
}

} // namespace QX
