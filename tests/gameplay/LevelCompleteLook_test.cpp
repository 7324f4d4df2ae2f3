// What the level-complete displays show: the player's items drop into the juicer, the
// bottle, the snack box, the carton and the gift box, and come to rest inside them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "framework/RandomHelper.h"
#include "gameplay/EffectControl.h"
#include "gameplay/LevelCompleteScenes.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

// A container on the counter: the footprint its items must rest within, around its axis.
struct Container {
    const char* display;
    const char* items; // the path of the items' holder under the display
    const char* body;  // the part whose bounds are the container's
    bool round;
};

class LevelCompleteLookTest : public test::PlaySceneTest {
protected:
    LevelCompleteLookTest() {
        StartPlay();
        // Every item of every kind owned, so that each display draws from all of them.
        for (const auto& item : *Player().m_FruitInfoList) Player().AddUsedFruitInfo(item);
    }

    static engine::Transform& Display(const std::string& name) {
        return *EffectControl::S()->m_CompleteEffect->transform().Find(name);
    }

    // Each shown item has landed (over a quarter of a second it moves a few centimetres as it
    // settles, where a falling one moves a metre) inside the container's walls, above its
    // floor and no higher than a little over its rim.
    void ExpectAtRestInside(const Container& container, const std::string& round) {
        engine::Transform& display = Display(container.display);
        engine::Transform* holder = display.Find(container.items);
        const auto* body = display.Find(container.body)->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(holder && body) << container.display;
        const engine::Bounds walls = body->bounds();
        const float counter = display.position().y;
        std::vector<engine::Vector3> before;
        for (int i = 0; i < holder->childCount(); ++i) before.push_back(holder->GetChild(i)->position());
        m_App.RunFor(0.25);
        int shown = 0;
        for (int i = 0; i < holder->childCount(); ++i) {
            engine::GameObject& item = holder->GetChild(i)->gameObject();
            if (!item.activeInHierarchy()) continue;
            ++shown;
            const std::string what = std::string(container.display) + " " + item.name() + ", " + round;
            const engine::Vector3 at = item.transform().position();
            const engine::Vector3 off = at - walls.center;
            if (container.round)
                EXPECT_LT(std::hypot(off.x, off.z), walls.extents.x) << what << " rests outside the walls";
            else
                EXPECT_TRUE(std::fabs(off.x) < walls.extents.x && std::fabs(off.z) < walls.extents.z)
                    << what << " rests outside the walls";
            EXPECT_GT(at.y, counter) << what << " fell through the floor";
            EXPECT_LT(at.y, walls.max().y + 0.5f) << what << " stands above the rim";
            EXPECT_LT((at - before[static_cast<std::size_t>(i)]).Magnitude(), 0.1f) << what << " is still falling";
        }
        EXPECT_GT(shown, 0) << container.display << ", " << round;
    }
};

TEST_F(LevelCompleteLookTest, EveryDisplaysItemsComeToRestInsideTheirContainer) {
    const Container juicer{"Juicer", "Items", "Body", true};
    const Container bottle{"The seasoning bottle", "Items", "Body", true};
    const Container snackBox{"SnackBox", "Items", "Floor", false};
    const Container carton{"SnackBox", "Carton/Items", "Carton/Floor", false};
    const Container sweets{"Gift box", "Sweets", "Floor", false};
    const Container gold{"Gift box", "Gold", "Floor", false};
    const Container chocolates{"Gift box", "Chocolates", "Floor", false};
    struct Case {
        Container container;
        int levelAfterTheWin; // the gift box chooses its items by the level just won
    };
    const std::vector<Case> cases{{juicer, 2}, {bottle, 2}, {snackBox, 2},  {carton, 2},
                                  {sweets, 4}, {gold, 5},   {chocolates, 9}};
    for (int seed : {1, 2, 3}) {
        for (const Case& shown : cases) {
            RandomHelper::SetSeed(seed);
            Player().SetCurrentLevel(shown.levelAfterTheWin);
            engine::Transform& display = Display(shown.container.display);
            display.gameObject().SetActive(true);
            m_App.RunFor(2);
            ExpectAtRestInside(shown.container, "seed " + std::to_string(seed));
            display.gameObject().SetActive(false);
            m_App.RunFrames(1);
        }
    }
}

// The sweets the plate takes from the road's pools drop onto it side by side, each within the
// dish and none inside another.
TEST_F(LevelCompleteLookTest, TheDessertPlatesSweetsLieOnItSideBySide) {
    Player().SetCurrentLevel(4);
    engine::Transform& box = Display("Gift box");
    box.gameObject().SetActive(true);
    m_App.RunFor(2);
    const auto& plate = *box.Find("Plate")->gameObject().GetComponent<DessertPlate>();
    const engine::Bounds dish = box.Find("Plate/Dish")->gameObject().GetComponent<engine::MeshRenderer>()->bounds();
    ASSERT_EQ(plate.m_Sweet.size(), 3u);
    std::vector<engine::Bounds> placed;
    for (const auto& held : plate.m_Sweet) {
        engine::Bounds sweet;
        bool first = true;
        for (const auto* part : held->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (first) sweet = part->bounds();
            sweet.Encapsulate(part->bounds().min());
            sweet.Encapsulate(part->bounds().max());
            first = false;
        }
        const engine::Vector3 off = sweet.center - dish.center;
        EXPECT_LT(std::hypot(off.x, off.z), dish.extents.x) << held->name() << " beside the dish";
        // Its underside within the dish's thickness or just over it.
        EXPECT_TRUE(sweet.min().y > dish.min().y && sweet.min().y < dish.max().y + 0.05f)
            << held->name() << " not lying on the dish";
        for (const engine::Bounds& other : placed)
            EXPECT_TRUE(sweet.max().x <= other.min().x + 0.02f || sweet.min().x >= other.max().x - 0.02f)
                << held->name() << " inside another sweet";
        placed.push_back(sweet);
    }
}

} // namespace
} // namespace QX
