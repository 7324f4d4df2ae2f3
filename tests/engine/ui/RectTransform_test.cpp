/*
 * Checks how rectangles placed by anchors, pivots and offsets turn into screen corners, and how
 * screen points turn back into local ones. The tests build a canvas and its objects through the
 * shared scene fixture, bring the layout up to date, then compare corners or hits with positions
 * worked out by hand. Expected values are either window pixels or canvas units measured from the
 * canvas centre and passed through ScreenOf. Layout is refreshed by a forced canvas update or by
 * running frames, so a refresh stands between a change and the corners read after it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UIScene.h"

namespace engine::testing {
namespace {

using RectLayout = UIScene;

::testing::AssertionResult NearPoint(Vector3 actual, Vector2 expected) {
    if (std::fabs(actual.x - expected.x) < 0.01f && std::fabs(actual.y - expected.y) < 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

TEST_F(RectLayout, AnchoredAndStretchedRectanglesFollowTheWindowSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    // A 96 px badge 32 px from the top right corner, and a panel stretched between margins.
    GameObject* badge = GameObject::Create("Badge", &canvas->transform());
    RectTransform& b = EnsureRectTransform(*badge);
    b.set_anchorMin({1, 1});
    b.set_anchorMax({1, 1});
    b.set_pivot({1, 1});
    b.set_sizeDelta({96, 96});
    b.set_anchoredPosition({-32, -32});
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    RectTransform& p = EnsureRectTransform(*panel);
    p.set_anchorMin({0, 0});
    p.set_anchorMax({1, 1});
    // With split anchors the offsets are the gaps from the anchors to the lower left and upper
    // right corners: positive values move inward at the bottom left, negative ones at the top
    // right.
    p.set_offsetMin({32, 100});
    p.set_offsetMax({-32, -32});

    // Everything here is in window pixels. At 540 x 960 the scale is 540 / 720 = 0.75, so the
    // badge's right edge is at 540 - 32 * 0.75 = 516 and its side is 96 * 0.75 = 72.
    struct Case {
        Vector2 screen;
        Vector2 badgeTopRight;
        float badgeSide;
        Vector2 panelMin, panelMax;
    } cases[] = {
        {{540, 960}, {516, 936}, 72, {24, 75}, {516, 936}},         // 0.75 of the reference
        {{1080, 1920}, {1032, 1872}, 144, {48, 150}, {1032, 1872}}, // 1.5
        {{360, 640}, {344, 624}, 48, {16, 50}, {344, 624}},         // 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << " x " << c.screen.y);
        Screen::SetWindowSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Canvas::ForceUpdateCanvases();
        auto badgeCorners = b.GetWorldCorners();
        EXPECT_TRUE(NearPoint(badgeCorners[2], c.badgeTopRight));
        EXPECT_TRUE(NearPoint(badgeCorners[0], c.badgeTopRight - Vector2(c.badgeSide, c.badgeSide)));
        auto panelCorners = p.GetWorldCorners();
        EXPECT_TRUE(NearPoint(panelCorners[0], c.panelMin));
        EXPECT_TRUE(NearPoint(panelCorners[2], c.panelMax));
        EXPECT_EQ(b.anchoredPosition(), Vector2(-32, -32));
    }
}

TEST_F(RectLayout, CornersRunBottomLeftTopLeftTopRightBottomRight) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(*canvas, "Image", {100, 50}, {40, 20});
    Canvas::ForceUpdateCanvases();
    auto c = image->rectTransform().GetWorldCorners();
    EXPECT_TRUE(NearPoint(c[0], ScreenOf({80, 40})));
    EXPECT_TRUE(NearPoint(c[1], ScreenOf({80, 60})));
    EXPECT_TRUE(NearPoint(c[2], ScreenOf({120, 60})));
    EXPECT_TRUE(NearPoint(c[3], ScreenOf({120, 40})));
}

TEST_F(RectLayout, DirectLocalMovesBecomeTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(*canvas, "Image", {0, 0}, {40, 20});
    RectTransform& rect = image->rectTransform();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    Canvas::ForceUpdateCanvases();
    // A tween writes the local position; the anchored position follows from the anchor.
    image->transform().set_localPosition({-300, -600, 0});
    // Seen from the middle of a 720 x 1280 canvas, the bottom left anchor lies at (-360, -640), so
    // the anchored position is -300 + 360 = 60 and -600 + 640 = 40.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(60, 40));
    // Moving under another parent without keeping the world place keeps the anchored one.
    GameObject* holder = GameObject::Create("Holder", &canvas->transform());
    Place(*holder, {100, 100}, {200, 200});
    image->transform().SetParent(&holder->transform(), false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rect.anchoredPosition(), Vector2(60, 40));
    // The holder spans (0, 0) to (200, 200), so its bottom left is the canvas centre. The image's
    // centre lands at (60, 40) and its own bottom left at (40, 30).
    EXPECT_TRUE(NearPoint(rect.GetWorldCorners()[0], ScreenOf({100 - 100 + 60 - 20, 100 - 100 + 40 - 10})));
}

TEST_F(RectLayout, ScreenPointsMapIntoRectanglesEvenWithZeroDepthScale) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(*canvas, "Image", {0, 0}, {200, 100});
    // A zero z scale leaves the full matrix without an inverse, so the mapping has to work in the
    // rectangle's plane. The x and y scale of 2 brings (100, 50) back to (50, 25).
    image->transform().set_localScale({2, 2, 0});
    Canvas::ForceUpdateCanvases();
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(image->rectTransform(), ScreenOf({100, 50}),
                                                                         nullptr, local));
    EXPECT_NEAR(local.x, 50, 0.01f);
    EXPECT_NEAR(local.y, 25, 0.01f);
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(image->rectTransform(), ScreenOf({190, 90}), nullptr));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(image->rectTransform(), ScreenOf({210, 0}), nullptr));
    // 150 lies beyond the unscaled half width of 100, so this hit depends on the scale being
    // applied.
    EXPECT_EQ(HitAt(ScreenOf({150, 0})), "Image");
}

TEST_F(RectLayout, ZeroSizedRectanglesTakeNoPoint) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(*canvas, "Image", {0, 0}, {0, 100});
    Canvas::ForceUpdateCanvases();
    Vector2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(image->rectTransform(), ScreenOf({0, 0}),
                                                                          nullptr, local));
    EXPECT_EQ(HitAt(ScreenOf({0, 0})), "");
}

// Counts the size changes of its rectangle.
class SizeWatcher : public Behaviour, public RectTransformListener {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectLayout, StretchedRectanglesAreToldWhenTheScreenResizesThem) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    RectTransform& rect = EnsureRectTransform(*panel);
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    rect.set_sizeDelta({0, 0});
    auto* watcher = panel->AddComponent<SizeWatcher>();
    app.RunFrames(1);
    // Setup may already have caused calls, so later checks compare with this count rather than
    // with zero.
    int first = watcher->changes;
    app.RunFrames(2);
    EXPECT_EQ(watcher->changes, first) << "no change, no call";
    Screen::SetWindowSize(360, 640); // the same canvas size after scaling
    app.RunFrames(1);
    EXPECT_EQ(watcher->changes, first);
    // Matching by height gives a scale of 1280 / 1000 = 1.28 and a canvas of 562.5 x 1000. No
    // frame runs between these three settings, so the watcher should hear of one change for all of
    // them.
    canvas->gameObject().GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    Screen::SetWindowSize(720, 1280);
    canvas->gameObject().GetComponent<CanvasScaler>()->referenceResolution = {720, 1000};
    app.RunFrames(1);
    EXPECT_EQ(watcher->changes, first + 1);
    EXPECT_FLOAT_EQ(rect.rect().height, 1000);
    EXPECT_FLOAT_EQ(rect.rect().width, 720 * 1000.f / 1280);
}

} // namespace
} // namespace engine::testing
