/*
 * Taps function keys through the app harness and checks what they do to the player record and the
 * scene. DeveloperKeys::Wire comes first in each test, then a local PlayerInfoMgr provides the
 * record that Player() is read from. A tap spans two frames, so every check runs after the key is
 * up again.
 */
#include "app/DeveloperKeys.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/AbstractActor.h"
#include "framework/AppConfig.h"
#include "framework/InputModule.h"
#include "gameplay/KnifeManager.h"
#include "tests/support/PlayerRecordFixture.h"

namespace QX {
namespace {

using engine::KeyCode;

class DeveloperKeysTest : public test::PlayerRecordTest {
protected:
    DeveloperKeysTest() {
        engine::GameObject::Create("Actor")->AddComponent<AbstractModuleMgr>()->AddCom<InputModule>();
        m_App.RunFrames(1);
    }
    // Down in the next frame, up in the one after.
    void Tap(KeyCode key) {
        m_App.Key(key);
        m_App.RunFrames(2);
    }
};

TEST_F(DeveloperKeysTest, F1AddsGoldAndF6BringsUpTheKnife) {
    DeveloperKeys::Wire();
    Tap(KeyCode::F1); // before play there is no record: nothing happens
    PlayerInfoMgr owner;
    const int gold = Player().GetGoldCount();
    Tap(KeyCode::F1);
    EXPECT_EQ(Player().GetGoldCount(), gold + 50000);
    EXPECT_TRUE(Player().GetIsDataDirty());

    EXPECT_EQ(engine::FindObjectOfType<KnifeManager>(), nullptr);
    Tap(KeyCode::F6);
    EXPECT_NE(engine::FindObjectOfType<KnifeManager>(), nullptr);
    Tap(KeyCode::F1);
    // Two taps with a record present give 2 x 50000; the tap made before the record and the F6
    // between them add nothing.
    EXPECT_EQ(Player().GetGoldCount(), gold + 100000) << "once per release";
}

TEST_F(DeveloperKeysTest, F5BuysTheFirstVegetableForGold) {
    DeveloperKeys::Wire();
    PlayerInfoMgr owner;
    const auto& item = *Player().m_FruitInfoList->at(9);
    Tap(KeyCode::F5);
    EXPECT_FALSE(item.GetIsUnlock()) << "not without its price";
    // Cost plus 5 leaves exactly 5 after the purchase, which holds only if the gold was 0 before
    // and the refused tap took none.
    Player().AddGoldCount(item.GetGoldCost() + 5);
    Tap(KeyCode::F5);
    EXPECT_TRUE(item.GetIsUnlock());
    EXPECT_EQ(Player().GetGoldCount(), 5);
}

// The fallback settings asset names release mode; the keys must not vanish with it.
TEST_F(DeveloperKeysTest, InReleaseModeTheKeysActToo) {
    AppConfig::S()->SetAppMode(APP_MODE::ReleaseMode);
    DeveloperKeys::Wire();
    PlayerInfoMgr owner;
    const int gold = Player().GetGoldCount();
    Tap(KeyCode::F1);
    EXPECT_EQ(Player().GetGoldCount(), gold + 50000);
}

} // namespace
} // namespace QX
