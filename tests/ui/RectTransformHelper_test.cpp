/*
 * Checks that a rectangle under the UI root is converted to the matching part of the UI camera's
 * viewport, given as its lower left and upper right corners from 0 to 1.
 */
#include "ui/RectTransformHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"
#include "tests/support/HeadlessApp.h"
#include "ui/UIMgr.h"
#include "ui/UIRoot.h"

namespace QX {
namespace {

TEST(RectTransformHelper, RectanglesOfTheUIRootMapToTheUICamerasViewport) {
    testsupport::HeadlessApp app;
    engine::Screen::SetWindowSize(360, 640);
    UIMgr* mgr = UIMgr::S();
    ASSERT_NE(mgr, nullptr);
    engine::Transform* panels = mgr->uiRoot()->m_PanelRoot.get();
    ASSERT_NE(panels, nullptr);
    struct Case {
        engine::Vector2 anchorMin, anchorMax;
        std::array<engine::Vector2, 2> viewport;
    };
    // The second case covers the right half and the lowest quarter: in the 360 by 640 window, 180
    // by 160 pixels.
    for (const Case& c :
         {Case{{0, 0}, {1, 1}, {{{0, 0}, {1, 1}}}}, Case{{0.5f, 0}, {1, 0.25f}, {{{0.5f, 0}, {1, 0.25f}}}}}) {
        engine::GameObject* object = engine::GameObject::Create("Area");
        object->transform().SetParent(panels, false);
        engine::RectTransform& rect = engine::EnsureRectTransform(*object);
        rect.set_anchorMin(c.anchorMin);
        rect.set_anchorMax(c.anchorMax);
        // With no size beyond the anchors, the rectangle equals its anchor area, so the expected
        // corners are the anchors themselves.
        rect.set_sizeDelta({0, 0});
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = RectTransformHelper::GetRectTransformViewPort(&rect);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(corners[i].x, c.viewport[i].x, 1e-3) << i;
            EXPECT_NEAR(corners[i].y, c.viewport[i].y, 1e-3) << i;
        }
    }
    // A null rectangle is accepted and gives zero.
    EXPECT_EQ(RectTransformHelper::GetRectTransformViewPort(nullptr)[1].x, 0);
}

} // namespace
} // namespace QX
