#pragma once
// Helpers of the table tests: table bytes from text, a log recorder, and an in-memory
// file source for the table loader.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Log.h"
#include "tables/DataStreamReader.h"
#include "tables/TableFiles.h"

namespace QX::test {

inline TableBytes Bytes(std::string_view text) { return TableBytes(text.begin(), text.end()); }

// Records every engine log line from any thread while it lives.
class LogRecorder {
public:
    struct Line {
        engine::LogChannel channel;
        std::string text;
    };

    LogRecorder() {
        engine::EngineLog::SetEcho(false);
        m_Id = engine::EngineLog::AddListener([this](engine::LogChannel channel, const std::string& line) {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Lines.push_back({channel, line});
        });
    }
    ~LogRecorder() { engine::EngineLog::RemoveListener(m_Id); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> Texts() const {
        std::lock_guard<std::mutex> guard(m_Lock);
        std::vector<std::string> texts;
        for (const Line& line : m_Lines) texts.push_back(line.text);
        return texts;
    }
    std::vector<Line> Lines() const {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Lines;
    }
    int Count(std::string_view text) const {
        int count = 0;
        for (const std::string& line : Texts()) count += line == text ? 1 : 0;
        return count;
    }
    void Clear() {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Lines.clear();
    }

private:
    int m_Id = 0;
    mutable std::mutex m_Lock;
    std::vector<Line> m_Lines;
};

// Table files by relative name, put in place of the file service while it lives. Files
// are added before a load starts; the worker only reads them.
class MemoryTableFiles final : public ITableFileSource {
public:
    MemoryTableFiles() { TableFiles::SetSource(this); }
    ~MemoryTableFiles() override { TableFiles::SetSource(nullptr); }
    MemoryTableFiles(const MemoryTableFiles&) = delete;
    MemoryTableFiles& operator=(const MemoryTableFiles&) = delete;

    void Add(const std::string& name, std::string_view text) { m_Files[name] = Bytes(text); }

    void InitStreamingAssetPath() override {}
    std::optional<TableBytes> ReadSync(const std::string& name) override {
        auto found = m_Files.find(name);
        if (found == m_Files.end()) {
            Log::e("Can't Find File {0}", name);
            return std::nullopt;
        }
        return found->second;
    }
    bool FileExists(const std::string& name) override { return m_Files.contains(name); }

private:
    std::map<std::string, TableBytes> m_Files;
};

} // namespace QX::test
