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

#include "gameplay/PlayerInfo.h"
#include "resources/SaveTextCipher.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/PlatformFolders.h"

namespace QX::test {

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        const std::string folder = std::string(CHOPROAD_BINARY_DIR) + "/app/";
        testing_support::UsePlatformFolders(m_App.dataDir().string(), folder + "StreamingAssets",
                                            folder + "choproad.apk");
    }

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
    // The player's save file, deciphered, and written back.
    static nlohmann::json ReadSaved() {
        std::ifstream in(PlayerInfoMgr::dataFilePath(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return nlohmann::json::parse(SaveTextCipher::Decipher(text));
    }
    static void WriteSaved(const nlohmann::json& json) {
        std::ofstream(PlayerInfoMgr::dataFilePath(), std::ios::binary | std::ios::trunc)
            << SaveTextCipher::Encipher(json.dump());
    }

    testsupport::HeadlessApp m_App;
    // After the app: it stamps lines with the app's frames, and goes before the app does.
    testing_support::CapturedLog m_Log{testing_support::CapturedLog::Stamp::Frame};
};

} // namespace QX::test
