#pragma once
// The play scene as the game builds it: the game's own package on the test's data folder,
// and the gameplay module added to an actor as the start step adds it.
#include <string>

#include "engine/core/GameObject.h"
#include "framework/AbstractActor.h"
#include "gameplay/GameplayMgr.h"
#include "resources/ResMgr.h"
#include "tests/support/PlayerRecordFixture.h"
#include "tests/support/PlatformFolders.h"

namespace QX::test {

// The game's own package as the build packs it, on this test's data folder.
inline void UseBuiltPackage(const testsupport::HeadlessApp& app, const std::string& package = "choproad.apk") {
    const std::string folder = std::string(CHOPROAD_BINARY_DIR) + "/app/";
    testing_support::UsePlatformFolders(app.dataDir().string(), folder + "StreamingAssets", folder + package);
}

class PlaySceneTest : public PlayerRecordTest {
protected:
    // The module on an actor of its own, as the start step adds it to the game root.
    GameplayMgr* AddModule() {
        ResMgr::S()->InitResMgr();
        auto* actor = engine::GameObject::Create("Actor")->AddComponent<AbstractModuleMgr>();
        return actor->AddCom<GameplayMgr>();
    }
    // The play root cloned and play started, as after the logo.
    GameplayMgr& StartPlay() {
        UseBuiltPackage(m_App);
        GameplayMgr* gameplay = AddModule();
        gameplay->StartGame();
        return *gameplay;
    }
};

} // namespace QX::test
