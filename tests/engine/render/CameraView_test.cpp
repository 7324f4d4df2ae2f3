/*
 * Checks how a CameraView converts between viewport, screen and world points, and that opposite
 * conversions undo each other. Each test fills in the view as a plain value, converts points and
 * compares the results within a small tolerance. Viewport points run from 0 to 1 across the view,
 * screen points are in pixels, and both carry the depth ahead of the camera in z.
 */
#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

CameraView Portrait(bool orthographic) {
    CameraView v;
    v.position = {1, 2, -3};
    v.rotation = Quaternion::Euler(20, 30, 0);
    v.orthographic = orthographic;
    v.targetWidth = 540;
    v.targetHeight = 960;
    return v;
}

TEST(CameraView, ViewportAndWorldPointsRoundTrip) {
    for (bool orthographic : {false, true}) {
        CameraView v = Portrait(orthographic);
        const Vector3 points[] = {{0.5f, 0.5f, 4}, {0, 0, 1}, {1, 1, 10}, {0.25f, 0.8f, 2.5f}};
        for (Vector3 p : points) {
            Vector3 world = v.ViewportToWorldPoint(p);
            ExpectNear(v.WorldToViewportPoint(world), p);
            ExpectNear(v.ScreenToViewportPoint(v.ViewportToScreenPoint(p)), p);
        }
    }
}

TEST(CameraView, TheViewportCentreLiesAheadAtTheGivenDepth) {
    CameraView v = Portrait(false);
    ExpectNear(v.ViewportToWorldPoint({0.5f, 0.5f, 5}), v.position + v.forward() * 5);
    Ray ray = v.ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(ray.direction, v.forward());
}

TEST(CameraView, PerspectiveEdgesFollowTheFieldOfView) {
    CameraView v;
    v.targetWidth = 100;
    v.targetHeight = 100;
    v.fieldOfView = 90;
    // At depth d the top edge of a 90 degree view is d above the axis.
    ExpectNear(v.ViewportToWorldPoint({0.5f, 1, 3}), {0, 3, 3});
    // The view is square, so at depth 3 the right edge is also 3 units from the axis and x = 3
    // maps to 1.
    ExpectNear(v.WorldToViewportPoint({3, 0, 3}), {1, 0.5f, 3});
    EXPECT_FLOAT_EQ(v.aspect(), 1);
}

TEST(CameraView, OrthographicSizeIsHalfTheHeight) {
    CameraView v;
    v.orthographic = true;
    v.orthographicSize = 4;
    v.targetWidth = 200;
    v.targetHeight = 100;
    // Half the height is 4 and the aspect is 200 / 100 = 2, so the top right corner is at (8, 4)
    // whatever the depth.
    ExpectNear(v.ViewportToWorldPoint({1, 1, 7}), {8, 4, 7});
    ExpectNear(v.WorldToScreenPoint({-8, -4, 2}), {0, 0, 2});
}

TEST(CameraView, ScreenPointsCountFromTheCamerasRectangle) {
    CameraView v;
    v.targetWidth = 400;
    v.targetHeight = 200;
    v.rect = Rect(0.5f, 0, 0.5f, 1); // the right half
    EXPECT_EQ(v.pixelRect(), Rect(200, 0, 200, 200));
    ExpectNear(v.ViewportToScreenPoint({0, 0, 1}), {200, 0, 1});
    // The rectangle starts at pixel 200 and is 200 wide: (300 - 200) / 200 = 0.5.
    ExpectNear(v.ScreenToViewportPoint({300, 100, 1}), {0.5f, 0.5f, 1});
    v.aspectOverride = 2;
    EXPECT_FLOAT_EQ(v.aspect(), 2);
}

} // namespace
} // namespace engine
