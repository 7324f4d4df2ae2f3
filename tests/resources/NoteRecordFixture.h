#pragma once
// A small saved record and its handler on a headless engine's fresh data folder, as the
// record handler's tests use them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "resources/DataClassHandler.h"
#include "resources/FilePath.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace QX::test {

// A small saved record: a count that may not be negative after a load, and a text that
// tells a new record from a read one.
struct NoteRecord : IDataClass {
    static constexpr std::string_view kTypeName = "QX.Tests.NoteRecord";
    static inline DataDirtyRecorder recorder;

    NoteRecord() { SetDirtyRecorder(&recorder); }
    void InitWithEmptyData() override { m_Text = "started"; }
    void OnDataLoadFinish() override {
        if (m_Count < 0) throw std::runtime_error("a count below 0 cannot be completed");
        ++m_Completions;
    }
    void SetCount(int count) {
        m_Count = count;
        SetDataDirty();
    }
    // A change the player must not lose.
    void SetProgress(int count) {
        m_Count = count;
        SetProgressDirty();
    }

    int m_Count = 0;
    std::string m_Text = "constructed";
    int m_Completions = 0;
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Count", self.m_Count);
        field("m_Text", self.m_Text);
    }
};

using Handler = DataClassHandler<NoteRecord>;

inline std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

inline void WriteAll(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string SavedText(int count, const std::string& text) {
    NoteRecord record;
    record.m_Count = count;
    record.m_Text = text;
    return SaveTextCipher::Encipher(engine::JsonRecord::ToText(record));
}

class DataClassHandlerTest : public ::testing::Test {
protected:
    DataClassHandlerTest() {
        FilePath::Reset(); // the fixture's data folder
    }
    bool FileThere() const { return std::filesystem::exists(Handler::dataFilePath()); }

    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
};

} // namespace QX::test
