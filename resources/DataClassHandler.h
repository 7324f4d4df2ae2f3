#pragma once
// The owner of one saved record type: loads the one record from its enciphered file (or
// starts a new one) and writes it back while it is dirty, every 180 s of real time, when
// the application pauses and when it quits, and also within about a second of progress the
// player must not lose (the record's progress mark): that write goes to a thread of its own.
// A file that cannot be read, or whose record cannot be completed, is kept aside under a new
// name before a new record takes its place; temporary files of an interrupted save are
// removed at the load. All state is static, one set per record type. Main thread only.
#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/codec/Record.h"
#include "engine/platform/Files.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "framework/Timer.h"
#include "resources/DataDirtyHandler.h"
#include "resources/RecordFileWriter.h"
#include "resources/SerializeHelper.h"

namespace QX {

// A saved record: a record of named fields derived from IDataClass, with its full type
// name ("QX.PlayerInfo") as kTypeName.
// clang-format 14 would break the requires expression apart.
// clang-format off
template <typename T>
concept SavedRecord = engine::Record<T> && std::is_base_of_v<IDataClass, T> && std::is_move_constructible_v<T> &&
                      requires { std::string_view(T::kTypeName); };
// clang-format on

// The record files, shared by every record type.
class SavedRecordFiles {
public:
    // The persistent data folder's "cache/" folder, made when missing.
    static std::string RecordFolder();
    // The file name of a type: the decimal TypeNameHash of its full name when enciphered,
    // else the name itself; then the suffix.
    static std::string FileName(std::string_view fullTypeName, bool encrypted, std::string_view suffix);
    static bool Exists(const std::string& path);
    // Renames the file to an unused name beside it (".bad", ".bad1", ...) with an error line.
    static void KeepAside(const std::string& path);
};

template <SavedRecord T>
class DataClassHandler {
public:
    static constexpr bool ENCRY = true;
    static constexpr float kAutoSaveInterval = 180;
    // Progress waits this long, so that the changes of one moment are written together.
    static constexpr float kSoonSaveDelay = 0.5f;

    // The record; none before Load.
    static T* data() { return m_Data.get(); }

    static void Load() {
        if (m_Data) return;
        const std::string& path = dataFilePath();
        engine::RemoveStaleTemporaries(path);
        bool fromFile = false;
        if (SavedRecordFiles::Exists(path)) {
            if (auto read = SerializeHelper::DeserializeJson<T>(path, ENCRY)) {
                m_Data = std::make_unique<T>(std::move(*read));
                fromFile = true;
            } else {
                SavedRecordFiles::KeepAside(path);
            }
        }
        if (!m_Data) StartNew();
        try {
            m_Data->OnDataLoadFinish();
        } catch (const std::exception& error) {
            Log::e(error);
            if (fromFile) SavedRecordFiles::KeepAside(path);
            StartNew();
            m_Data->OnDataLoadFinish();
        }
    }

    // Writes the record here and now, after any write still under way, when it is dirty or
    // when forced; a failed write (this one or the last on the thread) leaves it dirty.
    static void Save(bool force) {
        if (!m_Data) return;
        m_Writer.Flush();
        if (m_Writer.TakeFailure()) m_Data->SetDataDirty();
        if (!m_Data->GetIsDataDirty() && !force) return;
        std::optional<std::string> text = SerializeHelper::JsonText(*m_Data, ENCRY);
        if (text && m_Writer.WriteNow(dataFilePath(), *text)) m_Data->ResetDataDirty();
    }

    // Progress to write soon: the changes of the coming moment are written together, the
    // record's text made on this thread and the file written on the writer's.
    static void SaveSoon() {
        if (m_SoonSaveTimer > 0) return;
        if (Timer* timer = Timer::S()) m_SoonSaveTimer = timer->Post2Really(Run<int>(&OnSoonSaveTimer), kSoonSaveDelay);
    }

    // A new record in place of the current one; written at the next save.
    static void ResetAsNew() {
        StartNew();
        m_Data->OnDataLoadFinish();
    }

    static bool autoSave() { return m_AutoSave; }
    static void SetAutoSave(bool value) {
        if (value == m_AutoSave) return;
        m_AutoSave = value;
        EventSystem& bus = EventSystem::S();
        DataDirtyRecorder* recorder = m_Data ? m_Data->dirtyRecorder() : nullptr;
        if (value) {
            if (recorder) recorder->SetProgressListener(&SaveSoon);
            bus.Register(EngineEventID::OnAfterApplicationPauseChange, OnEvent(&OnAutoSaveChecker));
            bus.Register(EngineEventID::OnApplicationQuit, OnEvent(&OnApplicationQuit));
            if (m_AutoSaveTimer <= 0) {
                if (Timer* timer = Timer::S())
                    m_AutoSaveTimer = timer->Post2Really(Run<int>(&OnAutoSaveTimer), kAutoSaveInterval, -1);
            }
        } else {
            if (recorder) recorder->SetProgressListener(nullptr);
            if (m_SoonSaveTimer > 0) Timer::Cancel(m_SoonSaveTimer);
            m_SoonSaveTimer = 0;
            bus.UnRegister(EngineEventID::OnAfterApplicationPauseChange, OnEvent(&OnAutoSaveChecker));
            bus.UnRegister(EngineEventID::OnApplicationQuit, OnEvent(&OnApplicationQuit));
            if (m_AutoSaveTimer > 0) {
                Timer::Cancel(m_AutoSaveTimer);
                m_AutoSaveTimer = -1;
            }
        }
    }
    static void EnableAutoSave() { SetAutoSave(true); }
    static void DisableAutoSave() { SetAutoSave(false); }

    // A suffix of the file name; only before the path is first computed.
    static void SetFileNameKey(std::string key) { m_FileNameKey = std::move(key); }

    static const std::string& dataFilePath() {
        if (m_FileName.empty())
            m_FileName = persistentDataPath4Recorder() + SavedRecordFiles::FileName(T::kTypeName, ENCRY, m_FileNameKey);
        return m_FileName;
    }
    static std::string GetDataFilePathByType(std::string_view fullTypeName) {
        return persistentDataPath4Recorder() + SavedRecordFiles::FileName(fullTypeName, ENCRY, {});
    }
    static const std::string& persistentDataPath4Recorder() {
        if (m_PersistentDataPath4Recorder.empty()) m_PersistentDataPath4Recorder = SavedRecordFiles::RecordFolder();
        return m_PersistentDataPath4Recorder;
    }

    static void OnAutoSaveTimer(int) { Save(false); }
    static void OnSoonSaveTimer(int) {
        m_SoonSaveTimer = 0;
        if (!m_Data || !m_Data->GetIsDataDirty()) return;
        std::optional<std::string> text = SerializeHelper::JsonText(*m_Data, ENCRY);
        if (!text) return;
        m_Data->ResetDataDirty();
        m_Writer.WriteLater(dataFilePath(), std::move(*text));
    }
    // After a pause change: saves when the application went into the background.
    static void OnAutoSaveChecker(std::int32_t, const ObjectArray& args) {
        const bool* paused = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
        if (paused && *paused) Save(false);
    }
    static void OnApplicationQuit(std::int32_t, const ObjectArray&) { Save(false); }

private:
    static void StartNew() {
        m_Data = std::make_unique<T>();
        m_Data->InitWithEmptyData();
        m_Data->SetDataDirty();
    }

    static inline std::unique_ptr<T> m_Data;
    static inline std::string m_FileName;
    static inline bool m_AutoSave = false;
    static inline int m_AutoSaveTimer = 0;
    static inline int m_SoonSaveTimer = 0;
    static inline RecordFileWriter m_Writer;
    static inline std::string m_FileNameKey;
    static inline std::string m_PersistentDataPath4Recorder;
};

} // namespace QX
