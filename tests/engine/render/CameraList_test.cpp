#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/HeadlessApp.h"

namespace engine {
namespace {

// Destroys its own object when it is disabled, before the camera beside it hears of it.
class DestroyOnDisable : public MonoBehaviour {
protected:
    void OnDisable() override { Object::Destroy(&gameObject()); }
};

TEST(CameraList, ACameraDestroyedFromADeactivationHookLeavesTheList) {
    testsupport::HeadlessApp app;
    GameObject* object = GameObject::Create("Camera");
    object->set_tag("MainCamera");
    object->AddComponent<DestroyOnDisable>();
    object->AddComponent<Camera>();
    ASSERT_NE(Camera::main(), nullptr);
    object->SetActive(false);
    app.RunFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

} // namespace
} // namespace engine
