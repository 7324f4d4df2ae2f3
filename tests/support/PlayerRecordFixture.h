#pragma once
// The player record's test fixture: a headless engine on a fresh data folder with the
// game's own tables, and the saved record's JSON read and written as the game writes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/PlayerInfo.h"
#include "resources/FilePath.h"
#include "resources/SaveTextCipher.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace QX::test {

using Json = engine::JsonRecord::Json;

inline void ParseTable(const TDTableMetaData& meta) {
    std::ifstream in(std::filesystem::path(CHOPROAD_SOURCE_DIR) / "config" / (meta.tableName + ".txt"),
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const TableBytes bytes(text.begin(), text.end());
    meta.onParse()(&bytes);
}

// The events of the given keys, in the order they are sent from now on.
class SentEvents {
public:
    explicit SentEvents(std::initializer_list<EventID> ids) {
        for (EventID id : ids)
            EventSystem::S().Register(id, OnEvent([this](std::int32_t key, const ObjectArray&) {
                                          sent.push_back(static_cast<EventID>(key));
                                      }));
    }
    std::vector<EventID> sent;
};

class PlayerRecordTest : public ::testing::Test {
protected:
    PlayerRecordTest() {
        FilePath::Reset(); // the fixture's data folder
        ParseTable(TDWeaponFuritTable::metaData());
        ParseTable(TDLevelTable::metaData());
        ParseTable(TDTaskTable::metaData());
        ParseTable(TDDrawTable::metaData());
    }

    static const std::string& SavePath() { return PlayerInfoMgr::dataFilePath(); }
    static PlayerInfo& Player() { return *PlayerInfoMgr::data(); }

    // A new record made and saved by a copy of this process, so that this one loads it.
    void SaveNewRecordElsewhere() {
        ASSERT_EQ(testsupport::HeadlessApp::RunChild([] {
                      PlayerInfoMgr owner;
                      PlayerInfoMgr::Save(true);
                  }),
                  0);
    }
    static Json ReadSaved() {
        std::ifstream in(SavePath(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return Json::parse(SaveTextCipher::Decipher(text));
    }
    static void WriteSaved(const Json& json) {
        std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << SaveTextCipher::Encipher(json.dump());
    }

    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
};

} // namespace QX::test
