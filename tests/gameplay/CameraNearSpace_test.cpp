#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/CameraControl.h"
#include "gameplay/RoadManager.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

class CameraNearSpaceTest : public test::PlaySceneTest {};

// Cut pieces fly up and towards the camera; its near space hides them before one fills the
// view, while everything the road shows stays beyond it.
TEST_F(CameraNearSpaceTest, ThePlayCamerasNearSpaceHidesPiecesButNoneOfTheRoad) {
    StartPlay();
    m_App.RunFrames(2);
    ASSERT_NE(CameraControl::S(), nullptr);
    engine::GameObject* holder = CameraControl::S()->m_Camera.get();
    auto* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
    ASSERT_NE(camera, nullptr);
    // An item's piece (up to 0.9 across) just beyond the near plane spans under a third of
    // the view's height.
    const float viewHeight = 2 * camera->nearClipPlane * std::tan(camera->fieldOfView * 3.14159265f / 360);
    EXPECT_LT(0.9f / viewHeight, 1.f / 3) << "near plane at " << camera->nearClipPlane;
    // The nearest point of the road in view: at the bottom of the view, at the items' height.
    const float itemHeight = RoadManager::S()->m_RoadHeight + 0.34f;
    const engine::Ray bottom = camera->ViewportPointToRay({0.5f, 0, 0});
    ASSERT_LT(bottom.direction.y, 0);
    const engine::Vector3 road = bottom.GetPoint((itemHeight - bottom.origin.y) / bottom.direction.y);
    const engine::Vector3 eye = holder->transform().position();
    const engine::Vector3 forward = holder->transform().forward();
    const float depth = (road.x - eye.x) * forward.x + (road.y - eye.y) * forward.y + (road.z - eye.z) * forward.z;
    EXPECT_GT(depth, camera->nearClipPlane) << "the road's near edge is cut away";
}

} // namespace
} // namespace QX
