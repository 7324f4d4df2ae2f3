#pragma once
// The whole game booted headless from its first scene, on the package the build packs and a
// fresh data folder, with every log line kept together with the frame that wrote it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/PlayerInfo.h"
#include "resources/SaveTextCipher.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"

namespace QX::test {

struct FramedLine {
    int frame;
    engine::LogChannel channel;
    std::string text;
};

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        const std::string folder = std::string(CHOPROAD_BINARY_DIR) + "/app/";
        testing_support::UsePlatformFolders(m_App.dataDir().string(), folder + "StreamingAssets", folder + "choproad.apk");
        m_Listener = engine::EngineLog::AddListener([this](engine::LogChannel channel, const std::string& text) {
            m_Lines.push_back({static_cast<int>(engine::Time::frameCount()), channel, text});
        });
    }
    ~StartUpTest() override { engine::EngineLog::RemoveListener(m_Listener); }

    // Runs frames until done answers true, at most limit; false when it never did. Frames
    // compute far faster than real time, so each waits a little for the table worker.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            m_App.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    // The lines that begin with the prefix, in order.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const FramedLine& line : m_Lines)
            if (line.text.rfind(prefix, 0) == 0) found.push_back(line.text);
        return found;
    }
    // The frame of the first line equal to the text; -1 when there is none.
    int FrameOf(const std::string& text) const {
        for (const FramedLine& line : m_Lines)
            if (line.text == text) return line.frame;
        return -1;
    }
    bool Logged(engine::LogChannel channel, const std::string& text) const {
        for (const FramedLine& line : m_Lines)
            if (line.channel == channel && line.text == text) return true;
        return false;
    }

    // The player's save file, deciphered, and written back.
    static nlohmann::json ReadSaved() {
        std::ifstream in(PlayerInfoMgr::dataFilePath(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return nlohmann::json::parse(SaveTextCipher::Decipher(text));
    }
    static void WriteSaved(const nlohmann::json& json) {
        std::ofstream(PlayerInfoMgr::dataFilePath(), std::ios::binary | std::ios::trunc) << SaveTextCipher::Encipher(json.dump());
    }

    testsupport::HeadlessApp m_App;
    std::vector<FramedLine> m_Lines;

private:
    int m_Listener = 0;
};

} // namespace QX::test
