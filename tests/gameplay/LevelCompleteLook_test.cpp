// What the level-complete display shows: the player's items fall into the juicer and rest in
// it on the counter.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/EffectControl.h"
#include "gameplay/LevelCompleteScenes.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

class LevelCompleteLookTest : public test::PlaySceneTest {
protected:
    LevelCompleteLookTest() { StartPlay(); }
};

TEST_F(LevelCompleteLookTest, TheJuicersItemsFallIntoItAndComeToRestOnTheCounter) {
    engine::GameObject& display = EffectControl::S()->m_CompleteEffect->transform().Find("Juicer")->gameObject();
    display.SetActive(true);
    Juicer& juicer = *display.GetComponent<Juicer>();
    const float counter = display.transform().position().y;
    std::vector<float> start;
    for (const auto& item : juicer.m_Item) start.push_back(item->transform().position().y);
    m_App.RunFor(1.5);
    for (std::size_t i = 0; i < juicer.m_Item.size(); ++i) {
        const float y = juicer.m_Item[i]->transform().position().y;
        EXPECT_LT(y, start[i] - 0.5f) << "item " << i << " falls";
        EXPECT_GT(y, counter - 0.1f) << "item " << i << " rests on the counter";
    }
}

} // namespace
} // namespace QX
