/*
 * Runs a highlight step on the real panels and checks what the player can see and tap: the node
 * raised above the mask, the hand that follows it and the hole in the mask. HighlightStep writes a
 * guide with a single step; the tests then open the home screen, start the guide and look at the
 * running step, and some also end or interrupt it to see what is put back. The last test renders
 * to a hidden window and reads pixels from a screenshot, so it is skipped where there is no GL
 * context.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/GuideHandCommand.h"
#include "tutorial/GuideHighlightMask.h"
#include "tutorial/HighlightUICommand.h"
#include "ui/RectTransformHelper.h"

namespace QX::guidetest {
namespace {

// These panels come from the game's own registration; the fixture adds only Home and Shop.
constexpr std::int32_t kMask = 100005, kHand = 100006;

class HighlightTest : public GuideTest {
protected:
    // One step on the home screen: the node lifted above the mask, the hand on it, and a
    // command that ends the step.
    void HighlightStep(const std::string& node, const std::string& ending, const std::string& options = ",true") {
        // The three commands share one UINodeFinder through #0. The options text lands right after
        // #0 in the first two: with ",true" the mask and the hand close when the step ends, with
        // ",false" a normal end leaves them open. The hand's 20|-20|0 is its nudge, and the last
        // item is the tip text.
        Tables({"1\tTopPanelTrigger:Home\t\t0\t"},
               {"101\t1\tTopPanelTrigger:Home\tHighlightUICommand:#0" + options + ";GuideHandCommand:#0" + options +
                ",30|-60|0,20|-20|0,0|-500|0,Tap here;" + ending + "\tUINodeFinder:Home,Root/" + node + "\t0\t1"});
    }
    // Null means that the node carries no canvas. The node itself must exist, so the home screen
    // has to be open.
    engine::Canvas* CanvasOf(const std::string& path) const {
        return Node(Home, path)->gameObject().GetComponent<engine::Canvas>();
    }
    bool IsOpen(std::int32_t uiID) const { return m_Mgr->FindPanel(uiID) != nullptr; }
};

TEST_F(HighlightTest, TheMaskPassesTapsOnlyToTheHighlightedNode) {
    HighlightStep("Start", "ButtonCommand:#0");
    Open(Home);
    int* start = CountClicks(Home, "Root/Start");
    int* shop = CountClicks(Home, "Root/Shop");
    StartGuide();
    m_App.RunFrames(2);
    ASSERT_TRUE(IsOpen(kMask));
    ASSERT_TRUE(IsOpen(kHand));
    engine::Canvas* lifted = CanvasOf("Root/Start");
    ASSERT_NE(lifted, nullptr);
    // One above the mask is enough to draw the node over it, while the rest of the home screen
    // stays below.
    EXPECT_EQ(lifted->sortingOrder(), m_Mgr->FindPanel(kMask)->sortingOrder() + 1);

    Tap(Home, "Root/Shop");
    Tap(Home, "Root");
    EXPECT_EQ(*shop, 0) << "the mask takes every tap beside the node";
    EXPECT_EQ(GuideLines().back(), "#GuideStep Start:101");

    Tap(Home, "Root/Start");
    EXPECT_EQ(*start, 1);
    EXPECT_TRUE(SavedFinish(1));
    m_App.RunFrames(2);
    EXPECT_FALSE(IsOpen(kMask));
    EXPECT_FALSE(IsOpen(kHand));
    EXPECT_EQ(CanvasOf("Root/Start"), nullptr) << "the node's canvas and raycaster were the command's";
    EXPECT_EQ(Node(Home, "Root/Start")->gameObject().GetComponent<engine::GraphicRaycaster>(), nullptr);

    // The same counter that stayed at 0 under the mask now has to move.
    Tap(Home, "Root/Shop");
    EXPECT_EQ(*shop, 1) << "the screen takes taps again";
}

TEST_F(HighlightTest, ANodeWithItsOwnCanvasGetsItsOwnOrderBackEvenANegativeOne) {
    HighlightStep("Badge", "DelayCommand:1");
    Open(Home);
    engine::Canvas* own = CanvasOf("Root/Badge");
    ASSERT_NE(own, nullptr);
    // Set before the guide starts, because the order found at that moment is the one to give back.
    // A negative number is a valid order and must not be taken for "nothing remembered".
    own->set_sortingOrder(-5);
    StartGuide();
    m_App.RunFrames(2);
    const int raised = m_Mgr->FindPanel(kMask)->sortingOrder() + 1;
    EXPECT_EQ(own->sortingOrder(), raised);
    // Stands for other code changing the order during the step. The value 3 is neither the raised
    // order nor the original, so the checks below can tell the three apart.
    own->set_sortingOrder(3);
    m_App.RunFor(0.15);
    EXPECT_EQ(own->sortingOrder(), raised) << "the order is put back within 0.1 s";

    // Together with the time already run this passes the one-second delay, which ends the step.
    m_App.RunFor(1);
    ASSERT_TRUE(SavedFinish(1));
    ASSERT_EQ(CanvasOf("Root/Badge"), own);
    // The order from before the step comes back, not the 3 set in the middle of it.
    EXPECT_EQ(own->sortingOrder(), -5);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(Node(Home, "Root/Badge")->gameObject().GetComponent<engine::GraphicRaycaster>(), nullptr)
        << "the raycaster was the command's";
}

TEST_F(HighlightTest, AnInterruptedStepClosesMaskAndHandThatWouldStayAndReopensThem) {
    HighlightStep("Start", "ButtonCommand:#0", ",false");
    Open(Home);
    StartGuide();
    m_App.RunFrames(2);
    ASSERT_TRUE(IsOpen(kMask));
    // With the shop on top the step's TopPanelTrigger:Home no longer holds, which interrupts the
    // step. An interruption closes both panels in spite of ",false"; closing the shop makes the
    // trigger ready again.
    Open(Shop);
    m_App.RunFrames(2);
    EXPECT_FALSE(IsOpen(kMask));
    EXPECT_FALSE(IsOpen(kHand));
    EXPECT_EQ(CanvasOf("Root/Start"), nullptr);
    m_Mgr->ClosePanelAsUIID(Shop);
    m_App.RunFrames(3);
    EXPECT_TRUE(IsOpen(kMask)) << "the same commands start again";
    EXPECT_TRUE(IsOpen(kHand));
    Tap(Home, "Root/Start");
    m_App.RunFrames(2);
    EXPECT_TRUE(SavedFinish(1));
    EXPECT_TRUE(IsOpen(kMask)) << "a normal end leaves them open when told to";
    EXPECT_TRUE(IsOpen(kHand));
}

TEST_F(HighlightTest, TheHandFollowsItsNodeAndNudgesFromWhereItIs) {
    HighlightStep("Shop", "ButtonCommand:#0");
    Open(Home);
    StartGuide();
    m_App.RunFrames(2);
    auto* hand = dynamic_cast<GuideHandPanel*>(m_Mgr->FindPanel(kHand));
    ASSERT_NE(hand, nullptr);
    engine::Transform* image = hand->m_HandImage.get();
    engine::Transform* shop = Node(Home, "Root/Shop");
    ASSERT_NE(image, nullptr);
    // The nudge and the later jump are both measured from this position.
    const engine::Vector3 start = image->localPosition();
    m_App.RunFor(0.5);
    const engine::Vector3 halfway = image->localPosition();
    EXPECT_NEAR(halfway.x - start.x, 10, 1.5) << "half of the (20, -20) nudge";
    EXPECT_NEAR(halfway.y - start.y, -10, 1.5);
    EXPECT_EQ(hand->m_TipText->text(), "Tap here");

    // The move is 200 units down in the space of the button's parent, while the hand is measured
    // in that of its own parent. The check therefore multiplies by one world scale and divides by
    // the other: with scales of 0.01 and 0.02 the hand would move by -100. Comparing with start,
    // not halfway, shows that the nudge begins anew.
    shop->set_localPosition(shop->localPosition() + engine::Vector3{0, -200, 0});
    m_App.RunFrames(1);
    const engine::Vector3 moved = image->localPosition();
    EXPECT_NEAR(moved.y - start.y, -200 * shop->parent()->lossyScale().y / image->parent()->lossyScale().y, 2)
        << "the hand jumps to the node's new place and starts its nudge there";
}

TEST_F(HighlightTest, TheCutOutLiesOverTheHighlightedNode) {
    HighlightStep("Shop", "ButtonCommand:#0");
    Open(Home);
    StartGuide();
    m_App.RunFrames(2);
    auto* mask = m_Mgr->FindPanel(kMask)->gameObject().GetComponentInChildren<GuideHighlightMask>();
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->m_Material, nullptr);
    engine::Transform* shop = Node(Home, "Root/Shop");
    EXPECT_EQ(mask->target(), shop->gameObject().GetComponent<engine::RectTransform>());
    // The two entries are opposite corners of the node in viewport coordinates, so their mean is
    // the centre of the hole.
    const auto corners = RectTransformHelper::GetRectTransformViewPort(mask->target());
    const engine::Material& material = *mask->m_Material;
    EXPECT_FLOAT_EQ(material.GetFloat("_CenterX"), (corners[0].x + corners[1].x) / 2);
    EXPECT_FLOAT_EQ(material.GetFloat("_CenterY"), (corners[0].y + corners[1].y) / 2);
    // Slightly less than half the node's width: a node from 0.3 to 0.7 gives 0.196 around a centre
    // of 0.5.
    EXPECT_FLOAT_EQ(material.GetFloat("_Width"), (corners[1].x - corners[0].x) * 0.49f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Shape"), 3) << "the template's rounded box";
    EXPECT_FLOAT_EQ(material.GetFloat("_CheckEdge"), -1) << "no scroll view around the node";
    // Also pins the direction of the axis, since an upside-down one would put this button below
    // 0.3.
    EXPECT_GT(material.GetFloat("_CenterY"), 0.7f) << "the shop button sits high on the screen";
}

// Draws on a hidden window of its own, made before the UI.
class HighlightScreenTest : public HighlightTest {
protected:
    static constexpr int kWidth = 360, kHeight = 640;
    void SetUp() override {
        renderer = engine::RenderSystem::Start(m_App.engine(), nullptr, kWidth, kHeight);
        // Skipping leaves SetUp before the fixture has made any panel, and the test body does not
        // run.
        if (!renderer) GTEST_SKIP() << "no GL context on this machine";
        ui = std::make_unique<engine::UISystem>(m_App.engine());
        HighlightTest::SetUp();
    }
    // Members are destroyed in reverse order, so the UI system goes before the renderer, and both
    // go before the base fixture's app.
    std::unique_ptr<engine::RenderSystem> renderer;
    std::unique_ptr<engine::UISystem> ui;
};

// Renders the home screen under the mask, checks that the node shows through the hole
// while the rest is dimmed, and keeps the picture as build/release/screenshots/.
TEST_F(HighlightScreenTest, TheMaskDimsTheScreenAroundTheHighlightedNode) {
    engine::GameObject* sky = engine::GameObject::Create("Sky");
    engine::Camera* camera = sky->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.5f, 0.8f, 1, 1);
    HighlightStep("Start", "ButtonCommand:#0");
    Open(Home);
    StartGuide();
    m_App.RunFor(0.3);
    const std::filesystem::path folder = std::filesystem::path(CHOPROAD_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "guide_highlight.png").string();
    // This only asks for the picture. The next frame has to run before it can be read.
    renderer->RequestScreenshot(file);
    m_App.RunFrames(1);
    ASSERT_TRUE(renderer->screenshotSaved());
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size is a placeholder; the loaded image brings its own, which the sampling below uses.
    engine::Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(bytes));
    auto at = [&](engine::Transform& node) {
        const engine::Vector2 p = ScreenCentreOf(node);
        // Scales from window to picture coordinates, as the two may differ in size: x = 180 in the
        // 360 wide window is pixel 360 of a 720 wide picture.
        return shot.GetPixel32(static_cast<int>(p.x * shot.width() / kWidth),
                               static_cast<int>(p.y * shot.height() / kHeight));
    };
    const engine::Color32 start = at(*Node(Home, "Root/Start"));
    const engine::Color32 shop = at(*Node(Home, "Root/Shop"));
    const engine::Color32 background = shot.GetPixel32(shot.width() / 10, shot.height() / 2);
    EXPECT_GT(start.r, 220) << "the orange button shows through the hole at full strength";
    EXPECT_LT(shop.b, 130) << "the blue button beside it is dimmed";
    EXPECT_LT(background.r, 130) << "so is the screen's background";
    EXPECT_GT(background.r, 60) << "dimmed, not black";
}

} // namespace
} // namespace QX::guidetest
