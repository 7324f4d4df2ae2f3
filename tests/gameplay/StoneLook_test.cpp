// Stones end the run, so none may look like the gold a player chops for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/CameraControl.h"
#include "gameplay/FruitManager.h"
#include "gameplay/KnifeManager.h"
#include "resources/GameObjectPoolMgr.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

class StoneLookTest : public test::PlaySceneTest {
protected:
    StoneLookTest() { StartPlay(); }
};

// Yellow to orange: red over green over blue, green close to red.
bool Golden(engine::Color32 c) { return c.r > c.g && c.g > c.b && c.r - c.b > 60 && c.g * 10 > c.r * 7; }

TEST_F(StoneLookTest, EveryStoneOnTheRoadShowsNoGoldenPixel) {
    // Pixels are read back from a small 90 by 160 frame, which needs a real GL context; without
    // one the test is skipped, not failed.
    auto renderer = engine::RenderSystem::Start(m_App.engine(), nullptr, 90, 160);
    if (!renderer) GTEST_SKIP() << "no GL context on this machine";
    // The knife and the row's own items are hidden so that their colours are not counted as the
    // stone's.
    KnifeManager::S()->m_Knife->SetActive(false);
    const engine::Vector3 road = FruitManager::S()->m_FruitList.front()->transform().position();
    for (const auto& item : FruitManager::S()->m_FruitList)
        if (item) item->SetActive(false);
    const engine::Camera& camera = *CameraControl::S()->gameObject().GetComponent<engine::Camera>();
    for (const char* name : {"Stone0", "Stone1", "Stone2"}) {
        engine::GameObject* stone = GameObjectPoolMgr::S()->Allocate(name);
        ASSERT_NE(stone, nullptr) << name;
        // On the row's line, just before the knife, where the fog has not yet greyed it.
        const engine::Vector3 at{road.x, road.y, -1.2f};
        // Placed in world space only after parenting, since a new parent kept with local values
        // would move it off the point that is projected below.
        stone->transform().SetParent(&FruitManager::S()->transform(), false);
        stone->SetActive(true);
        stone->transform().set_position(at);
        m_App.RunFrames(1);
        engine::RenderPipeline::RenderFrame();
        const engine::Vector3 centre = camera.WorldToScreenPoint(at);
        const engine::Vector3 edge = camera.WorldToScreenPoint(at + engine::Vector3{0.6f, 0, 0});
        // Half the side of the square to scan: 0.6 world units projected to pixels, cut to a whole
        // number and raised by one. A distance of 11.4 gives 12, so 25 by 25 pixels are read.
        const int reach = static_cast<int>(std::abs(edge.x - centre.x)) + 1;
        // Each golden pixel adds one. A colour of 230, 180, 60 counts, as 1800 exceeds 1610 and
        // red leads blue by 170; a grey of 120, 118, 110 does not, as its lead is only 10.
        int golden = 0;
        for (int y = -reach; y <= reach; ++y)
            for (int x = -reach; x <= reach; ++x)
                golden += Golden(
                    engine::testing::GLTest::PixelAt(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y));
        // Prints the colours of the middle row, which show what was drawn when the check below
        // fails.
        for (int x = -reach; x <= reach; ++x) {
            auto c = engine::testing::GLTest::PixelAt(static_cast<int>(centre.x) + x, static_cast<int>(centre.y));
            std::cout << int(c.r) << "," << int(c.g) << "," << int(c.b) << " ";
        }
        std::cout << " at " << centre.x << "," << centre.y << "\n";
        EXPECT_EQ(golden, 0) << name << " within " << reach << " pixels of its centre";
        // Hands the stone back under the name it was allocated with, before the next one is placed
        // at the same point.
        GameObjectPoolMgr::S()->Recycle(name, stone);
    }
}

} // namespace
} // namespace QX
