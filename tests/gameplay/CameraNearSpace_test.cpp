#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/CameraControl.h"
#include "gameplay/Fruit.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RoadManager.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

// The share of the view a cut piece may cover at most. A whole apple at the knife line
// covers about 2 %; a piece covering 4 % is twice that, still small beside the road, while
// anything near a tenth already hides the items coming.
constexpr float kMostOfTheView = 0.04f;

class CameraNearSpaceTest : public test::PlaySceneTest {
protected:
    CameraNearSpaceTest() { StartPlay(); }

    static engine::Camera& PlayCamera() {
        engine::GameObject* holder = CameraControl::S()->m_Camera.get();
        return *holder->GetComponent<engine::Camera>();
    }

    // The share of the view the piece's box covers: the box cut at the near plane, and the
    // rectangle around what is left of it on the screen (never less than the piece covers).
    static float ShareOfView(const engine::Camera& camera, const engine::GameObject& piece) {
        const auto* filter = piece.GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh()) return 0;
        const engine::Bounds box = filter->sharedMesh()->bounds();
        const engine::Transform& eye = camera.transform();
        const auto depth = [&](engine::Vector3 p) { return engine::Vector3::Dot(p - eye.position(), eye.forward()); };
        std::array<engine::Vector3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            const engine::Vector3 local{i & 1 ? box.max().x : box.min().x, i & 2 ? box.max().y : box.min().y,
                                        i & 4 ? box.max().z : box.min().z};
            corners[static_cast<std::size_t>(i)] = piece.transform().TransformPoint(local);
        }
        const float near = camera.nearClipPlane;
        float left = 2, right = -1, bottom = 2, top = -1;
        const auto add = [&](engine::Vector3 p) {
            const engine::Vector3 v = camera.WorldToViewportPoint(p);
            left = std::min(left, v.x), right = std::max(right, v.x), bottom = std::min(bottom, v.y),
            top = std::max(top, v.y);
        };
        for (int a = 0; a < 8; ++a) {
            const engine::Vector3 p = corners[static_cast<std::size_t>(a)];
            if (depth(p) >= near) add(p);
            // Where an edge of the box crosses the near plane.
            for (int bit : {1, 2, 4}) {
                const int b = a | bit;
                if (b == a) continue;
                const engine::Vector3 q = corners[static_cast<std::size_t>(b)];
                const float dp = depth(p) - near, dq = depth(q) - near;
                if ((dp < 0) != (dq < 0)) add(p + (q - p) * (dp / (dp - dq)));
            }
        }
        if (right < left) return 0;
        const float width = std::clamp(right, 0.f, 1.f) - std::clamp(left, 0.f, 1.f);
        const float height = std::clamp(top, 0.f, 1.f) - std::clamp(bottom, 0.f, 1.f);
        return std::max(width, 0.f) * std::max(height, 0.f);
    }

    // The most of the view any released piece covers in any frame, with the finger held on
    // the road for the given time.
    float MostCoveredWhileChopping(double seconds, std::string* worst) {
        m_App.Press({270, 400});
        float most = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            m_App.RunFrames(1);
            const engine::Camera& camera = PlayCamera();
            for (FruitItemRootObj* item : engine::FindObjectsOfType<FruitItemRootObj>()) {
                for (const auto& held : item->m_ItemChild) {
                    const engine::GameObject* piece = held.get();
                    const auto* body = piece ? piece->GetComponent<engine::Rigidbody>() : nullptr;
                    if (!body || body->isKinematic() || !piece->activeInHierarchy()) continue;
                    const float share = ShareOfView(camera, *piece);
                    if (share > most) {
                        most = share;
                        *worst = item->gameObject().name() + "/" + piece->name() + " at frame " + std::to_string(frame);
                    }
                }
            }
        }
        m_App.Release({270, 400});
        return most;
    }
};

// Cut pieces fly up and towards the camera; its near space hides them before one fills the
// view, while everything the road shows stays beyond it.
TEST_F(CameraNearSpaceTest, ThePlayCamerasNearSpaceHidesPiecesButNoneOfTheRoad) {
    m_App.RunFrames(2);
    engine::Camera& camera = PlayCamera();
    const engine::GameObject& holder = camera.gameObject();
    // The nearest point of the road in view: at the bottom of the view, at the items' height.
    const float itemHeight = RoadManager::S()->m_RoadHeight + 0.34f;
    const engine::Ray bottom = camera.ViewportPointToRay({0.5f, 0, 0});
    ASSERT_LT(bottom.direction.y, 0);
    const engine::Vector3 road = bottom.GetPoint((itemHeight - bottom.origin.y) / bottom.direction.y);
    const float depth = engine::Vector3::Dot(road - holder.transform().position(), holder.transform().forward());
    EXPECT_GT(depth, camera.nearClipPlane) << "the road's near edge is cut away";
}

// Held long, the knife pushes the pieces hardest towards the camera.
TEST_F(CameraNearSpaceTest, NoCutPieceCoversMoreThanASmallPartOfTheViewThroughAChoppedLevel) {
    for (int level : {1, 5}) {
        Player().SetCurrentLevel(level);
        EventSystem::S().Send(EventID::InitMap);
        m_App.RunFrames(2);
        std::string worst;
        const float most = MostCoveredWhileChopping(20, &worst);
        EXPECT_LT(most, kMostOfTheView) << "level " << level << ": " << worst;
    }
}

} // namespace
} // namespace QX
