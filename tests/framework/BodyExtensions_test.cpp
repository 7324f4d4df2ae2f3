/*
 * Runs the helpers that act on a whole object tree, and those that pose animations or map points
 * between cameras, inside a headless engine. The fixture builds one small tree with a specially
 * tagged child and an inactive branch, and the tests check which of its objects each helper
 * reaches. State is read back through lists in a fixed order: body, pinned, hidden. Frames are run
 * only where the simulation or the animation has to advance, so the other results are visible
 * directly after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "framework/GameExtensions.h"
#include "framework/SceneHelperBodies.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using engine::GameObject;
using engine::Json;
using engine::Rigidbody;
using engine::Vector3;

// The tolerance absorbs rounding from physics, animation and camera projection.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A clip that grows the object's x scale from 0 to 2 over one second.
Json GrowClip() {
    // The empty path targets the object that carries the animation component. The keys lie on a
    // straight line, so the scale is twice the time: 0.5 gives 1 and 0.75 gives 1.5.
    return Json::parse(R"({"name": "Grow", "length": 1,
        "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 0], [1, 2]]}]})");
}

class BodyExtensionsTest : public ::testing::Test {
protected:
    // body (Rigidbody, BoxCollider)
    //   pinned, tagged "StayKinematic" (Rigidbody, SphereCollider)
    //   sleeping, inactive
    //     hidden (Rigidbody, BoxCollider)
    BodyExtensionsTest() {
        m_Pinned->set_tag("StayKinematic");
        // Switched off before hidden gets its components, so these are added under an inactive
        // parent and the helpers must find them there.
        m_Sleeping->SetActive(false);
        for (GameObject* object : {m_Body, m_Pinned, m_Hidden}) {
            Rigidbody* body = object->AddComponent<Rigidbody>();
            // Without gravity, a velocity read after some frames comes only from the force a test
            // applies.
            body->set_useGravity(false);
            m_Bodies.push_back(body);
        }
        m_Colliders = {m_Body->AddComponent<engine::BoxCollider>(), m_Pinned->AddComponent<engine::SphereCollider>(),
                       m_Hidden->AddComponent<engine::BoxCollider>()};
    }

    std::vector<bool> Kinematic() const {
        std::vector<bool> flags;
        for (Rigidbody* body : m_Bodies) flags.push_back(body->isKinematic());
        return flags;
    }
    std::vector<bool> CollidersOn() const {
        std::vector<bool> flags;
        for (engine::Collider* collider : m_Colliders) flags.push_back(collider->enabled());
        return flags;
    }

    // One mesh and one material serve every cube, so a helper that changed the shared material
    // would affect all of them.
    std::shared_ptr<engine::Mesh> m_Cube = std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}));

    engine::MeshRenderer* AddCube(GameObject& object) {
        object.AddComponent<engine::MeshFilter>()->set_sharedMesh(m_Cube);
        engine::MeshRenderer* renderer = object.AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(m_Shared);
        return renderer;
    }

    // Members are built in the order they are declared: the app comes before the objects that live
    // in it, and each parent before the child that takes its transform.
    testsupport::HeadlessApp m_App;
    testing_support::CapturedLog m_Log;
    GameObject* m_Body = GameObject::Create("body");
    GameObject* m_Pinned = GameObject::Create("pinned", &m_Body->transform());
    GameObject* m_Sleeping = GameObject::Create("sleeping", &m_Body->transform());
    GameObject* m_Hidden = GameObject::Create("hidden", &m_Sleeping->transform());
    std::vector<Rigidbody*> m_Bodies;
    std::vector<engine::Collider*> m_Colliders;
    std::shared_ptr<engine::Material> m_Shared = std::make_shared<engine::Material>(engine::shaders::kLit);
};

TEST_F(BodyExtensionsTest, KinematicSwitchReachesTheWholeTreeButPinnedBodiesStayKinematic) {
    GameExtensions::SetRigidBodiesKinematic(*m_Body, true);
    EXPECT_EQ(Kinematic(), (std::vector<bool>{true, true, true}));
    // The tag holds pinned back only when the switch is turned off; turning it on applies to it as
    // to the others.
    GameExtensions::SetRigidBodiesKinematic(*m_Body, false);
    EXPECT_EQ(Kinematic(), (std::vector<bool>{false, true, false}));
    // Only the subtree below the object given is reached.
    GameExtensions::SetRigidBodiesKinematic(*m_Sleeping, true);
    EXPECT_EQ(Kinematic(), (std::vector<bool>{false, true, true}));
}

TEST_F(BodyExtensionsTest, CollidersDragAndForcesReachEveryBody) {
    GameExtensions::SetColliderEnable(*m_Body, false);
    EXPECT_EQ(CollidersOn(), (std::vector<bool>{false, false, false}));
    Helper::SetCollider(m_Body, true);
    EXPECT_EQ(CollidersOn(), (std::vector<bool>{true, true, true}));
    // A null object is accepted and does nothing.
    Helper::SetCollider(nullptr, false);

    GameExtensions::SetRigidBodiesDrag(*m_Body, 0.75f);
    GameExtensions::SetRigidBodiesAngularDrag(*m_Body, 3);
    for (Rigidbody* body : m_Bodies) {
        EXPECT_FLOAT_EQ(body->drag(), 0.75f) << body->gameObject().name();
        EXPECT_FLOAT_EQ(body->angularDrag(), 3) << body->gameObject().name();
    }

    GameExtensions::SetRigidBodiesKinematic(*m_Body, false);
    m_App.RunFrames(3); // the bodies join the simulation at its next step
    // The velocity is read with no frame in between, so the drag set above has had no step in
    // which to reduce the 4.
    GameExtensions::AddRigidBodiesForce(*m_Body, {0, 0, 4}, engine::ForceMode::VelocityChange);
    ExpectNear(m_Bodies[0]->velocity(), {0, 0, 4});
    // A kinematic body is moved by its transform only.
    ExpectNear(m_Bodies[1]->velocity(), Vector3::zero());
}

TEST_F(BodyExtensionsTest, SampledAnimatorPoseIsHeldWithoutTransitions) {
    Json controller = Json::parse(R"({"defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "Grow"}],
        "transitions": [{"from": "Grow", "to": "Idle", "exitTime": 1}]})");
    // Index 1 is Grow, the state that needs the clip; Idle has none and leaves the scale alone.
    controller["states"][1]["clip"] = GrowClip();
    std::string error;
    std::optional<engine::AnimatorController> parsed = engine::AnimatorController::Parse(controller, error);
    ASSERT_TRUE(parsed) << error;
    engine::Animator* animator = m_Pinned->AddComponent<engine::Animator>();
    animator->set_controller(*parsed);

    GameExtensions::SampleAnim(*animator, "Grow", 0.5f, 0);
    EXPECT_NEAR(m_Pinned->transform().localScale().x, 1, 1e-3f);
    // Two seconds is longer than the clip, so a running state machine would have reached the exit
    // time and gone to Idle.
    m_App.RunFor(2);
    EXPECT_NEAR(m_Pinned->transform().localScale().x, 1, 1e-3f);
    EXPECT_EQ(animator->currentState(), "Grow");

    GameExtensions::SampleAnim(*animator, "Grow", 0.25f);
    EXPECT_NEAR(m_Pinned->transform().localScale().x, 0.5f, 1e-3f);
    // Time 1 would give a scale of 2 if it were applied. The controller has no layer 2, so the
    // call logs a warning and the earlier pose of 0.5 stays.
    GameExtensions::SampleAnim(*animator, "Grow", 1, 2);
    EXPECT_NEAR(m_Pinned->transform().localScale().x, 0.5f, 1e-3f);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "no layer 2"));

    // Leaving playback lets the state machine run on: the clip ends and the exit time fires.
    animator->StopPlayback();
    m_App.RunFor(1);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(BodyExtensionsTest, SampledLegacyClipStopsAtItsTime) {
    engine::Animation* animation = m_Body->AddComponent<engine::Animation>();
    std::string error;
    animation->AddClip(engine::AnimationClip::Parse(GrowClip(), error));
    ASSERT_TRUE(error.empty()) << error;
    GameExtensions::SampleAnim(*animation, "Grow", 0.75f);
    EXPECT_NEAR(m_Body->transform().localScale().x, 1.5f, 1e-3f);
    // Speed 0 is what holds the pose while the app runs on below.
    EXPECT_FLOAT_EQ(animation->Speed("Grow"), 0);
    m_App.RunFor(1);
    EXPECT_NEAR(m_Body->transform().localScale().x, 1.5f, 1e-3f);
}

TEST_F(BodyExtensionsTest, MeshSizeIsTheOwnRendererAndTheCentreAveragesTheTree) {
    // With no renderer anywhere in the tree, both helpers fall back to zero.
    ExpectNear(GameExtensions::GetMeshSize(*m_Body), Vector3::zero());
    ExpectNear(GameExtensions::GetMeshCenter(*m_Body), Vector3::zero());

    m_Pinned->transform().set_position({2, 0, 0});
    m_Pinned->transform().set_localScale({2, 3, 4});
    m_Hidden->transform().set_position({0, 4, 0});
    engine::MeshRenderer* pinned = AddCube(*m_Pinned);
    engine::MeshRenderer* hidden = AddCube(*m_Hidden);
    // The cube has sides of 1, so its size equals the scale of its object.
    ExpectNear(GameExtensions::GetMeshSize(*m_Pinned), {2, 3, 4});
    // The body has no renderer of its own, and those of its children do not count towards the
    // size.
    ExpectNear(GameExtensions::GetMeshSize(*m_Body), Vector3::zero());
    // The mean of (2, 0, 0) and (0, 4, 0). The body adds no third point, and the inactive cube is
    // included.
    ExpectNear(GameExtensions::GetMeshCenter(*m_Body), {1, 2, 0});

    std::shared_ptr<engine::Shader> unlit = engine::Shader::Find(engine::shaders::kUnlit);
    ASSERT_TRUE(unlit);
    Helper::SetShaderRecursively(m_Body, unlit);
    EXPECT_EQ(pinned->sharedMaterial()->shader(), unlit);
    EXPECT_EQ(hidden->sharedMaterial()->shader(), unlit);
    // Each renderer's own copy changes; the material they shared does not.
    EXPECT_NE(m_Shared->shader(), unlit);
    Helper::SetShaderRecursively(nullptr, unlit);
}

TEST_F(BodyExtensionsTest, ScreenAndScenePointsLandWhereTheUICameraSeesThem) {
    engine::Camera* scene = GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    GameObject* uiObject = GameObject::Create("UICamera");
    // Placing this camera at x = 100 keeps its results apart from the scene camera's, whose view
    // is centred on x = 0.
    uiObject->transform().set_position({100, 0, -10});
    engine::Camera* ui = uiObject->AddComponent<engine::Camera>();
    ui->orthographic = true;
    // The target's parent stands 5 in front of the UI plane.
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().set_position({0, 0, 5});
    engine::Transform& target = GameObject::Create("Target", &holder->transform())->transform();

    // The z is a depth: 10 in front of a UI camera at z = -10 is world z = 0. Casting before the
    // division keeps the half pixel of an odd size.
    const Vector3 middle(static_cast<float>(scene->pixelWidth()) / 2, static_cast<float>(scene->pixelHeight()) / 2, 10);
    GameExtensions::ScreenPosition2UIPosition(*scene, *ui, middle, target);
    // The point first falls at world z = 0, which is local z = -5 under the holder. The helper
    // then sets local z to 0, which puts the target back on its parent's plane at world z = 5.
    ExpectNear(target.position(), {100, 0, 5});
    ExpectNear(target.localPosition(), {100, 0, 0});

    // Reset so that the next result cannot be left over from the call before.
    target.set_localPosition({0, 0, 0});
    // This variant leaves the target at the unflattened point, local z = -5, and flattens only the
    // value it returns.
    const Vector3 local = GameExtensions::GetScreenPosition2UIPosition(*scene, *ui, middle, target);
    ExpectNear(target.position(), {100, 0, 0});
    ExpectNear(target.localPosition(), {100, 0, -5});
    ExpectNear(local, {100, 0, 0});

    // A point right of the scene camera's view centre lands right of the UI camera's.
    target.set_localPosition({0, 0, 0});
    GameExtensions::ScenePosition2UIPosition(*scene, *ui, {0, 0, 10}, target);
    ExpectNear(target.position(), {100, 0, 5});
    GameExtensions::ScenePosition2UIPosition(*scene, *ui, {1, 0, 10}, target);
    // Only the side is checked, because the exact distance depends on the view sizes of both
    // cameras.
    EXPECT_GT(target.position().x, 100);
    EXPECT_NEAR(target.localPosition().z, 0, 1e-4f);
}

} // namespace
} // namespace QX
