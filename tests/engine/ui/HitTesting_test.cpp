/*
 * Checks which graphic a screen point hits when canvases overlap, nest, are masked or are left out
 * by a camera. The fixture lays a 200 x 200 "Front" image over a 400 x 400 "Back" one; a test
 * changes something and compares the name HitAt returns, which is empty when nothing is hit.
 * Points are picked by those sizes: (0, 0) is in both images, (150, 0) only in the back one, (300,
 * 500) in neither. Two tests ask the event system directly instead.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Mask.h"
#include "tests/support/UIScene.h"

namespace engine::testing {
namespace {

// Two overlapping canvases, each with an image over the screen's centre.
class HitTesting : public UIScene {
public:
    HitTesting() { Build(); }
    // Kept apart from the constructor so that a test can start over. It only overwrites the four
    // pointers, so the old canvases have to be destroyed before it is called again.
    void Build() {
        back = MakeCanvas("BackCanvas", 0);
        front = MakeCanvas("FrontCanvas", 1);
        backImage = MakeImage(*back, "Back", {0, 0}, {400, 400});
        frontImage = MakeImage(*front, "Front", {0, 0}, {200, 200});
    }
    Canvas* back;
    Canvas* front;
    Image* backImage;
    Image* frontImage;
};

TEST_F(HitTesting, FrontToBackThroughCanvasesAndRaycasters) {
    struct Case {
        const char* what;
        // Takes the fixture as an argument and reads its pointers when called, after Build has
        // replaced them, so it works on the current pair.
        std::function<void(HitTesting&)> change;
        const char* hit;
    } cases[] = {
        {"the higher sorting order is in front", [](HitTesting&) {}, "Front"},
        {"a lower order goes behind", [](HitTesting& t) { t.front->set_sortingOrder(-1); }, "Back"},
        {"equal orders: the later canvas", [](HitTesting& t) { t.front->set_sortingOrder(0); }, "Front"},
        {"a switched-off raycaster lets the pointer through",
         [](HitTesting& t) { t.front->gameObject().GetComponent<GraphicRaycaster>()->set_enabled(false); }, "Back"},
        {"a graphic that takes no hits", [](HitTesting& t) { t.frontImage->set_raycastTarget(false); }, "Back"},
        {"an inactive graphic", [](HitTesting& t) { t.frontImage->gameObject().SetActive(false); }, "Back"},
        {"a transparent graphic still takes hits", [](HitTesting& t) { t.frontImage->set_color(Color::clear()); },
         "Front"},
        {"a sorting-override canvas inside the back one",
         [](HitTesting& t) {
             GameObject* nested = GameObject::Create("Nested", &t.back->transform());
             UIScene::Place(*nested, {0, 0}, {100, 100});
             auto* canvas = nested->AddComponent<Canvas>();
             // With the override, order 5 counts against the root canvases and beats the front
             // one's 1, even though the parent has order 0.
             canvas->overrideSorting = true;
             canvas->set_sortingOrder(5);
             nested->AddComponent<GraphicRaycaster>();
             UIScene::MakeImage(*canvas, "Popup", {0, 0}, {100, 100});
         },
         "Popup"},
        {"a nested canvas without override draws in its parent's order",
         [](HitTesting& t) {
             GameObject* nested = GameObject::Create("Nested", &t.back->transform());
             UIScene::Place(*nested, {0, 0}, {100, 100});
             // Without the override the 5 has no effect: the image stays at its parent's order 0,
             // behind the front canvas at 1.
             nested->AddComponent<Canvas>()->set_sortingOrder(5);
             nested->AddComponent<GraphicRaycaster>();
             UIScene::MakeImage(*nested->GetComponent<Canvas>(), "Inline", {0, 0}, {100, 100});
         },
         "Front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on a fresh pair of canvases.
        Object::DestroyImmediate(&back->gameObject());
        // Destroyed at once, along with their children, so leftovers of the last case cannot take
        // the hit in this one.
        Object::DestroyImmediate(&front->gameObject());
        Build();
        c.change(*this);
        EXPECT_EQ(HitAt(ScreenOf({0, 0})), c.hit);
    }
}

TEST_F(HitTesting, MasksRefuseHitsOutsideTheirRectangle) {
    // The front image sits in a 100 x 100 window; beyond it the back image is hit.
    GameObject* window = GameObject::Create("Window", &front->transform());
    Place(*window, {0, 0}, {100, 100});
    window->AddComponent<RectMask2D>();
    // Passing false keeps the local placement, so the 200 x 200 image stays centred in the smaller
    // window.
    frontImage->transform().SetParent(&window->transform(), false);
    EXPECT_EQ(HitAt(ScreenOf({0, 0})), "Front");
    // x 80 is inside the image, which reaches 100, but outside the window, which ends at 50.
    EXPECT_EQ(HitAt(ScreenOf({80, 0})), "Back");
    // A mask that hides its own graphic keeps its hits.
    auto* mask = front->gameObject().AddComponent<Mask>();
    mask->set_showMaskGraphic(false);
    // With the window's clipping off, only the new mask on the canvas object still applies, and x
    // 80 hits the image again.
    window->GetComponent<RectMask2D>()->set_enabled(false);
    EXPECT_EQ(HitAt(ScreenOf({80, 0})), "Front");
}

// The point (300, 500) is clear of the fixture's own images, so only these two overlapping ones
// compete.
TEST_F(HitTesting, RootCanvasesOfOneSortingOrderStackInSceneOrderWhateverOrderTheyWereEnabledIn) {
    Canvas* first = MakeCanvas("First", 5);
    Canvas* second = MakeCanvas("Second", 5);
    MakeImage(*first, "FirstImage", {300, 500}, {60, 60});
    MakeImage(*second, "SecondImage", {300, 500}, {60, 60});
    EXPECT_EQ(HitAt(ScreenOf({300, 500})), "SecondImage");
    second->gameObject().SetActive(false);
    first->gameObject().SetActive(false);
    // Enabled in reverse, second before first. If the order of enabling decided, "FirstImage"
    // would now be on top.
    second->gameObject().SetActive(true);
    first->gameObject().SetActive(true);
    EXPECT_EQ(HitAt(ScreenOf({300, 500})), "SecondImage");
    // Moving the second canvas ahead of the first in the scene makes the first the later one, and
    // the later one is in front.
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(HitAt(ScreenOf({300, 500})), "FirstImage");
}

TEST_F(HitTesting, NothingHitsOutsideEveryGraphic) {
    EXPECT_EQ(HitAt(ScreenOf({300, 500})), "");
    EXPECT_EQ(HitAt(ScreenOf({150, 0})), "Back");
}

TEST_F(HitTesting, DestroyedGraphicsAreSkippedBeforeTheNextPass) {
    Canvas::ForceUpdateCanvases();
    // The pass above has already taken in the image, and no other pass runs between its
    // destruction and the raycast, so the raycast itself has to leave it out.
    Object::DestroyImmediate(&frontImage->gameObject());
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(ScreenOf({0, 0}), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Back");
}

// Without an argument the question is about the mouse; 0 asks about the first finger, which exists
// only after Press.
TEST_F(HitTesting, PointerOverUiForMouseAndTouch) {
    AddEventSystem();
    app.RunFrames(1);
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    Pointer(ScreenOf({0, 0}), false);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_FALSE(events->IsPointerOverGameObject(0)); // no finger down
    Press(ScreenOf({0, 0}));
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    // The finger is still down but has moved off both images, so the answer follows its present
    // position and not where the press began.
    Pointer(ScreenOf({300, 500}), true);
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
}

TEST_F(HitTesting, ACameraCanvasLeavesOutCanvasesOnLayersItsCameraDoesNotDraw) {
    SetScreenArea(Rect(0, 0, 720, 1280));
    GameObject* cameraObject = GameObject::Create("UICamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the visible height in world units: 1280 pixels cover 12.8 units, or 100 pixels per
    // unit.
    camera->orthographicSize = 6.4f;
    // Only layer 5 is drawn, so moving an object to layer 10 below hides it from this camera.
    camera->cullingMask = 1 << 5;
    cameraObject->transform().set_position({0, 0, -10});
    // With the back canvas gone, a miss gives an empty name instead of "Back".
    Object::DestroyImmediate(&back->gameObject());
    front->renderMode = RenderMode::ScreenSpaceCamera;
    front->worldCamera = camera;
    // A panel with its own canvas over the front image.
    GameObject* panel = GameObject::Create("Panel", &front->transform());
    panel->set_layer(5);
    Place(*panel, {0, 0}, {100, 100});
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    MakeImage(*panel->GetComponent<Canvas>(), "PanelImage", {0, 0}, {100, 100});
    EXPECT_EQ(HitAt(ScreenOf({0, 0})), "PanelImage");
    // Parked on the hidden layer, it is left out.
    panel->set_layer(10);
    EXPECT_EQ(HitAt(ScreenOf({0, 0})), "Front");
    // A single graphic on the hidden layer inside a drawn canvas still takes hits.
    frontImage->gameObject().set_layer(10);
    // (90, 90) is outside the panel, which reaches 50, and inside the front image, which reaches
    // 100. The layer is judged per canvas, not per graphic.
    EXPECT_EQ(HitAt(ScreenOf({90, 90})), "Front");
    // A whole canvas on the hidden layer is gone.
    front->gameObject().set_layer(10);
    EXPECT_EQ(HitAt(ScreenOf({90, 90})), "");
}

} // namespace
} // namespace engine::testing
