/*
 * Runs the demo behaviours in a headless engine and judges them by what shows outside: component
 * state, log lines, velocities and drawn pixels. A base fixture brings up the app and the log
 * capture; two derived fixtures build a tank factory or a player scene on top of it. A test then
 * adds or uses a behaviour, queues input, lets frames pass and reads the outcome, so the order of
 * setup, input and frames matters. The expected numbers rest on 60 frames to a second of running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "framework/extras/MotionDemo.h"
#include "framework/extras/Player.h"
#include "framework/extras/ShowFPS.h"
#include "framework/extras/TankDemo.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace {

using engine::GameObject;
using engine::LogChannel;
using engine::Vector3;

class DemoTest : public ::testing::Test {
protected:
    // Info lines the demos wrote, in order.
    std::vector<std::string> InfoLines() const { return m_Log.Lines(LogChannel::Info); }

    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
};

TEST_F(DemoTest, FrameRateIsMeasuredOverTwoSecondsAndSetsTheTarget) {
    ShowFPS* fps = GameObject::Create("FPS")->AddComponent<ShowFPS>();
    fps->TargetFrame = 30;
    // 1.9 s falls short of the two-second stretch, so the figure is still 0 although the target
    // rate is already applied; the next 0.2 s completes it.
    m_App.RunFor(1.9);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_FLOAT_EQ(fps->fps(), 0);
    m_App.RunFor(0.2);
    EXPECT_NEAR(fps->fps(), 60, 0.5f);
    EXPECT_EQ(fps->Text().rfind("FPS: ", 0), 0u);
    EXPECT_NEAR(std::stof(fps->Text().substr(5)), 60, 0.5f);
    // The figure holds until the next stretch has passed.
    engine::Time::set_timeScale(0.5f);
    m_App.RunFor(1.5);
    EXPECT_NEAR(fps->fps(), 60, 0.5f);
    // The stretch after the change is measured on game time alone.
    m_App.RunFor(6.5);
    // At half speed 60 frames cover half a game second, which reads as 120. The stretch open at
    // the change mixes about 0.1 s at full speed with 1.9 s at half, (6 + 228) / 2 = 117, outside
    // the tolerance. The next one, wholly at half speed, ends about 7.8 s after the change, hence
    // 8 s of running.
    EXPECT_NEAR(fps->fps(), 120, 1);
}

TEST_F(DemoTest, FrameRateLabelIsDrawnInOrangeInTheTopLeftCorner) {
    constexpr int kWidth = 90, kHeight = 160;
    std::unique_ptr<engine::RenderSystem> renderer =
        engine::RenderSystem::Start(m_App.engine(), nullptr, kWidth, kHeight);
    if (!renderer) GTEST_SKIP() << "no GL context on this machine";
    GameObject* eye = GameObject::Create("Eye");
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::black();
    GameObject::Create("FPS")->AddComponent<ShowFPS>();
    m_App.RunFrames(2);
    engine::Texture2D screen(kWidth, kHeight, engine::TextureFormat::RGB24);
    screen.ReadPixels(engine::Rect(0, 0, kWidth, kHeight), 0, 0);
    auto orangeIn = [&](int fromY, int toY) {
        int count = 0;
        for (int y = fromY; y < toY; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const engine::Color32 c = screen.GetPixel32(x, y);
                // Red must lead green, and green blue, by more than 40: (255, 128, 0) counts,
                // while white, grey and black fail because their channels are equal.
                if (c.r > 150 && c.g > c.b + 40 && c.r > c.g + 40) ++count;
            }
        return count;
    };
    // Rows count from the bottom: the label sits in the top 40.
    EXPECT_GT(orangeIn(kHeight - 40, kHeight), 20);
    EXPECT_EQ(orangeIn(0, kHeight - 50), 0);
}

class TankTest : public DemoTest {
protected:
    // The resource root has to be set before the factory is used, and the first test asks for a
    // tank without running a frame.
    TankTest() {
        engine::Resources::SetRoot(CHOPROAD_TEST_DATA_DIR "/framework/fx/Resources");
        m_Factory = m_Base->AddComponent<TankFctory>();
        m_Manager = m_Base->AddComponent<TankManager>();
    }
    // The cache outlives the fixture, so it is emptied to keep assets from this root out of later
    // tests.
    ~TankTest() override { engine::Resources::ClearCache(); }

    // Counts scene roots that carry a tank component, so a clone placed under a parent would be
    // missed.
    int Tanks() const {
        int count = 0;
        for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root != m_Base && root->GetComponent<TankBase>()) ++count;
        return count;
    }

    GameObject* m_Base = GameObject::Create("TankBase");
    TankFctory* m_Factory = nullptr;
    TankManager* m_Manager = nullptr;
};

TEST_F(TankTest, FactoryClonesTheNamedTankWithItsFigures) {
    struct Case {
        const char* name;
        bool made;
        int speed, life;
    };
    // Names match exactly and with case: "tanka" and the empty name give null and leave the scene
    // count as it was.
    for (const Case& c : {Case{"TankA", true, 2, 100}, Case{"TankB", true, 4, 200}, Case{"TankC", false, 0, 0},
                          Case{"tanka", false, 0, 0}, Case{"", false, 0, 0}}) {
        const int before = Tanks();
        TankBase* tank = m_Factory->CreatTank(c.name);
        EXPECT_EQ(tank != nullptr, c.made) << c.name;
        EXPECT_EQ(Tanks(), before + (c.made ? 1 : 0)) << c.name;
        if (!tank) continue;
        EXPECT_EQ(tank->MoveSpeed(), c.speed);
        EXPECT_EQ(tank->LifeValue(), c.life);
        EXPECT_EQ(std::string(c.name) == "TankA", dynamic_cast<TankA*>(tank) != nullptr);
    }
    // A template that did not load gives no tank, with a warning.
    m_Factory->TankB = nullptr;
    EXPECT_EQ(m_Factory->CreatTank("TankB"), nullptr);
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "no template for TankB"));
}

TEST_F(TankTest, TheAKeyMakesOneTankThatMovesAndShoots) {
    m_App.RunFrames(2);
    EXPECT_EQ(m_Manager->tankList, (std::vector<std::string>{"TankA", "TankB"}));
    m_Log.Clear();
    m_App.Key(engine::KeyCode::A);
    m_App.RunFrames(3);
    ASSERT_EQ(Tanks(), 1);
    const std::vector<std::string> lines = InfoLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "坦克移动");
    EXPECT_EQ(lines[1], "坦克射击");
    EXPECT_TRUE(lines[2] == "我是坦克A" || lines[2] == "我是坦克B") << lines[2];
    // Both kinds come up over enough presses.
    for (int i = 0; i < 20; ++i) {
        m_App.Key(engine::KeyCode::A);
        m_App.RunFrames(3);
    }
    // One press above and 20 here make 21 tanks. If both kinds were equally likely, seeing just
    // one of them in 21 presses would have a chance of 2 / 2^21, about one in a million.
    EXPECT_EQ(Tanks(), 21);
    const std::vector<std::string> all = InfoLines();
    EXPECT_NE(std::find(all.begin(), all.end(), "我是坦克A"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "我是坦克B"), all.end());
}

TEST_F(DemoTest, ForcePushesTheBodyOnceAndAMissingBodyIsReported) {
    GameObject* pushed = GameObject::Create("Pushed");
    pushed->AddComponent<engine::SphereCollider>();
    engine::Rigidbody* body = pushed->AddComponent<engine::Rigidbody>();
    body->set_useGravity(false);
    m_App.RunFrames(1);
    pushed->AddComponent<testforce>();
    m_App.RunFrames(3);
    // 100 units of force on a body of mass 1 for one step of 0.02 s.
    EXPECT_NEAR(body->velocity().x, -2, 0.05f);
    EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().Magnitude(), 0, 1e-4f);
    m_App.RunFrames(10);
    // Ten more frames hold about eight physics steps. A force applied again in each would have
    // brought the speed to about -18, so -2 shows a single push.
    EXPECT_NEAR(body->velocity().x, -2, 0.05f);

    GameObject::Create("Bare")->AddComponent<testforce>();
    m_App.RunFrames(2);
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "has no rigid body"));
}

TEST_F(DemoTest, MoverAdvancesAFixedStepPerFrameUntilItTouchesSomething) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().set_position({0, 0, 3});
    wall->AddComponent<engine::BoxCollider>();
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<engine::BoxCollider>();
    mover->AddComponent<engine::Rigidbody>()->set_useGravity(false);
    ObjectMove* move = mover->AddComponent<ObjectMove>();
    move->speed = 10;
    // The frame time does not matter: the step is per frame.
    engine::Time::set_timeScale(0.25f);
    m_App.RunFrames(1);
    const float start = mover->transform().position().z;
    m_App.RunFrames(3);
    // Three frames at speed 10 advance 0.6, so a frame adds speed x 0.02 = 0.2. A step on scaled
    // frame time would be 10 x 0.25 / 60, about 0.04.
    EXPECT_NEAR(mover->transform().position().z - start, 0.6f, 1e-3f);
    // At full speed the simulation steps every frame, so the contact is seen within a step.
    engine::Time::set_timeScale(1);
    m_App.RunFrames(30);
    EXPECT_FLOAT_EQ(move->speed, 0);
    const float stopped = mover->transform().position().z;
    // If both boxes are one unit deep, they touch with the mover at z = 2; the limit leaves room
    // for the 0.2 step that carries it into the wall before the contact is reported.
    EXPECT_LT(stopped, 2.3f);
    m_App.RunFrames(30);
    EXPECT_LE(mover->transform().position().z, stopped + 1e-3f);
}

// A floor, a main camera and the player standing on the floor.
class PlayerTest : public DemoTest {
protected:
    // The floor is one unit thick and centred at -0.5, so its top lies at y = 0. The tagged camera
    // is made before the player, so it is there to be found as soon as the player is added. It
    // stands at z = 10, which makes negative z the way away from it.
    PlayerTest() {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().set_position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->set_size({200, 1, 200});
        GameObject* eye = GameObject::Create("Main Camera");
        eye->set_tag("MainCamera");
        eye->transform().set_position({0, 3, 10});
        m_Camera = eye->AddComponent<engine::Camera>();
        GameObject* body = GameObject::Create("Player");
        body->transform().set_position({0, 1.1f, 0});
        m_Player = body->AddComponent<Player>();
    }

    // Key changes are queued and need frames to take effect, so running follows both press and
    // release. The last half second lets the movement settle before positions are read.
    void Hold(engine::KeyCode key, double seconds) {
        engine::Input::QueueKey(key, true);
        m_App.RunFor(seconds);
        engine::Input::QueueKey(key, false);
        m_App.RunFor(0.5);
    }
    // A drag with the secondary button held, in one frame.
    void Drag(engine::Vector2 by) {
        // The pointer is parked with the button up, and a frame passes, so that this jump is not
        // part of the drag. The same holds for the return here when another drag follows.
        engine::Input::QueueMouseMove({200, 200});
        m_App.RunFrames(1);
        engine::Input::QueueMouseButton(1, true);
        m_App.RunFrames(1);
        engine::Input::QueueMouseMove(engine::Vector2{200, 200} + by);
        m_App.RunFrames(1);
        engine::Input::QueueMouseButton(1, false);
        m_App.RunFrames(1);
    }
    Vector3 PlayerAt() const { return m_Player->transform().position(); }

    engine::Camera* m_Camera = nullptr;
    Player* m_Player = nullptr;
};

TEST_F(PlayerTest, WalksAwayFromTheCameraAndTheCameraFollows) {
    m_App.RunFrames(2);
    engine::Transform* pivot = m_Player->cameraParent();
    EXPECT_EQ(pivot->gameObject().name(), "MyCamera");
    EXPECT_EQ(m_Camera->transform().parent(), pivot);
    EXPECT_FALSE(m_Player->myrigidbody()->isKinematic());
    EXPECT_NE(m_Player->characterController(), nullptr);

    Hold(engine::KeyCode::W, 1);
    const Vector3 walked = PlayerAt();
    EXPECT_LT(walked.z, -3);
    EXPECT_NEAR(walked.x, 0, 0.05f);
    // It stays on the floor and faces the way it went.
    EXPECT_GT(walked.y, 0.5f);
    EXPECT_LT(walked.y, 1.5f);
    EXPECT_LT(m_Player->transform().forward().z, -0.9f);

    m_App.RunFor(3);
    EXPECT_NEAR((pivot->position() - PlayerAt()).Magnitude(), 0, 0.1f);
    const engine::Transform& eye = m_Camera->transform();
    EXPECT_NEAR(eye.localPosition().z, m_Player->cameraDistance, 1e-3f);
    const Vector3 toPlayer = (PlayerAt() - eye.position()).Normalized();
    EXPECT_GT(Vector3::Dot(eye.forward(), toPlayer), 0.99f);
}

TEST_F(PlayerTest, SecondaryButtonDragTurnsAndRaisesTheCameraWithinItsLimits) {
    m_App.RunFrames(2);
    engine::Transform* pivot = m_Player->cameraParent();
    engine::Transform& eye = m_Camera->transform();
    const float height = eye.localPosition().y;

    // 45 pixels right is 4.5 on "Mouse X": 9 degrees of turn; 20 pixels up lowers the camera by 1.
    Drag({45, 20});
    EXPECT_NEAR(pivot->eulerAngles().y, 9, 0.01f);
    EXPECT_NEAR(eye.localPosition().y, height - 1, 0.01f);
    // Moving the mouse without the button does nothing.
    engine::Input::QueueMouseMove({600, 600});
    m_App.RunFrames(2);
    EXPECT_NEAR(pivot->eulerAngles().y, 9, 0.01f);

    // Height is limited to half the camera distance both ways. At the rate above, 400 pixels ask
    // for 20 units, so the drag ends on the limit.
    Drag({0, 400});
    EXPECT_NEAR(eye.localPosition().y, -m_Player->cameraDistance / 2, 1e-3f);
    Drag({0, -400});
    EXPECT_NEAR(eye.localPosition().y, m_Player->cameraDistance / 2, 1e-3f);
    EXPECT_NEAR(eye.localPosition().z, m_Player->cameraDistance, 1e-3f);

    // Turned a quarter round, the same key walks along the new direction.
    Drag({405, 0});
    // 405 pixels are 40.5 on the axis, or 81 degrees, and the first drag left 9: together 90.
    EXPECT_NEAR(pivot->eulerAngles().y, 90, 0.05f);
    const Vector3 before = PlayerAt();
    Hold(engine::KeyCode::W, 1);
    EXPECT_LT(PlayerAt().x - before.x, -3);
    EXPECT_NEAR(PlayerAt().z, before.z, 0.1f);
}

} // namespace
