/*
 * Checks that the layer, raycaster and canvas switches act on a whole hierarchy, inactive parts
 * included, and do nothing for a null root. Each test gets a fresh tree of three objects, where
 * the deepest one sits under an inactive parent. The tests change the tree through the root alone
 * and then read the state back from the descendants.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/LayerDefine.h"
#include "tests/support/HeadlessApp.h"
#include "ui/UITools.h"

namespace QX {
namespace {

using engine::GameObject;

// A panel-like hierarchy with an inactive branch: the switches must reach it too.
class UIToolsTest : public ::testing::Test {
protected:
    // Has to stay first: members are initialised in declaration order, so the app exists before
    // the objects below are created.
    testsupport::HeadlessApp app;
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", &root->transform());
    GameObject* deep = GameObject::Create("deep", &hidden->transform());

    void SetUp() override {
        // The middle object gets no canvas or raycaster, so the component checks below loop over
        // the other two and must not dereference one on it.
        for (GameObject* object : {root, deep}) {
            object->AddComponent<engine::Canvas>();
            object->AddComponent<engine::GraphicRaycaster>();
        }
        // The deep object stays active itself but is inactive through its parent, the case a
        // search limited to active objects would miss.
        hidden->SetActive(false);
    }
};

TEST_F(UIToolsTest, LayerReachesInactiveDescendants) {
    UITools::SetGameObjectLayer(root, LayerDefine::LAYER_HIDE_UI);
    for (GameObject* object : {root, hidden, deep}) EXPECT_EQ(object->layer(), LayerDefine::LAYER_HIDE_UI);
}

TEST_F(UIToolsTest, RaycasterAndCanvasSwitchesReachInactiveDescendants) {
    UITools::SetGraphicRaycasterState(root, false);
    UITools::SetCanvasState(root, false);
    for (GameObject* object : {root, deep}) {
        EXPECT_FALSE(object->GetComponent<engine::GraphicRaycaster>()->enabled());
        EXPECT_FALSE(object->GetComponent<engine::Canvas>()->enabled());
    }
    UITools::SetGraphicRaycasterState(root, true);
    EXPECT_TRUE(deep->GetComponent<engine::GraphicRaycaster>()->enabled());
    EXPECT_FALSE(deep->GetComponent<engine::Canvas>()->enabled()) << "only the raycasters were switched back";
}

// No root means nothing to change, not every object of the scene.
TEST_F(UIToolsTest, NullRootIsIgnored) {
    // Read before the calls, so the check does not depend on which layer new objects start on.
    const int layer = root->layer();
    UITools::SetGameObjectLayer(nullptr, LayerDefine::LAYER_HIDE_UI);
    UITools::SetGraphicRaycasterState(nullptr, false);
    UITools::SetCanvasState(nullptr, false);
    for (GameObject* object : {root, deep}) {
        EXPECT_EQ(object->layer(), layer);
        EXPECT_TRUE(object->GetComponent<engine::GraphicRaycaster>()->enabled());
        EXPECT_TRUE(object->GetComponent<engine::Canvas>()->enabled());
    }
}

} // namespace
} // namespace QX
