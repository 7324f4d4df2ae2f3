/*
 * Parses interfaces written as JSON text, instantiates them and checks that rectangles, component
 * fields and references between objects arrive as written. Parsing gives a template, Instantiate
 * makes live objects from it, and the tests then read the components found by path. Texture names
 * in fields go through a finder, which a test installs before parsing and removes once the objects
 * exist.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/render/RenderFields.h"
#include "engine/types/Instantiate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/UIScene.h"

namespace engine::testing {
namespace {

using Templates = UIScene;

TEST_F(Templates, ScreensAuthoredAsTemplatesLayOutAndBind) {
    auto screen = Template::Parse(R"({
        "name": "LoadingPanel", "layer": 5,
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}}, {"type": "CanvasScaler"},
                       {"type": "GraphicRaycaster"}],
        "children": [
          {"name": "Loading", "rect": {"anchoredPosition": [0, -400], "size": [600, 80]},
           "components": [{"type": "Text", "fields": {"text": "Loading", "fontSize": 48, "alignment": "MiddleCenter"}}]},
          {"name": "View", "rect": {"size": [400, 400]},
           "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}, {"type": "RectMask2D"},
                          {"type": "ScrollRect", "fields": {"content": "View/Content", "horizontal": false,
                                                             "movementType": "Clamped"}}],
           "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                     "sizeDelta": [0, 900]}}]}]})",
                                  "LoadingPanel.json");
    ASSERT_NE(screen, nullptr);
    GameObject* panel = screen->Instantiate();
    ASSERT_NE(panel, nullptr);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder(), 3);
    auto* text = panel->transform().Find("Loading")->gameObject().GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Loading");
    EXPECT_EQ(text->fontSize(), 48);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    auto corners = text->rectTransform().GetWorldCorners();
    // In a 720 x 1280 window the canvas centre is (360, 640), so a 600 x 80 label placed 400 below
    // it has its lower left corner at (60, 200).
    EXPECT_FLOAT_EQ(corners[0].x, 360 - 300);
    EXPECT_FLOAT_EQ(corners[0].y, 640 - 400 - 40);
    auto* scroll = panel->transform().Find("View")->gameObject().GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The field held a path from the template's root; it has to end up as the RectTransform of the
    // instance's own Content.
    EXPECT_EQ(scroll->content.get(), RectOf(panel->transform().Find("View/Content")->gameObject()));
    EXPECT_EQ(scroll->movementType, MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Content has no graphic of its own, so the hit at the centre falls to the View's image behind
    // it.
    EXPECT_EQ(HitAt(ScreenOf({0, 0})), "View");
}

TEST_F(Templates, ARawImageTakesItsTextureByNameAndASliderItsRange) {
    auto stripes = std::make_shared<Texture2D>(2, 2);
    AssetLinks<Texture>::SetFinder(
        [stripes](const std::string& name) { return name == "Stripes" ? stripes : nullptr; });
    auto gauge = Template::Parse(R"({
        "name": "Gauge", "rect": {"size": [80, 400]},
        "components": [{"type": "Slider", "fields": {"direction": "BottomToTop", "fillRect": "Fill:RectTransform",
                                                     "value": 3, "minValue": 1, "maxValue": 5}}],
        "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 0]},
                      "components": [{"type": "RawImage", "fields": {"texture": "Stripes", "uvRect": [0, 0, 1, 3]}}]},
                     {"name": "Unknown", "components": [{"type": "RawImage", "fields": {"texture": "Nothing"}}]}]})",
                                 "Gauge.json");
    ASSERT_NE(gauge, nullptr);
    GameObject* object = gauge->Instantiate();
    // The finder is set through a static call and would outlast this test, so it is cleared before
    // the assertion below, which could leave early.
    AssetLinks<Texture>::SetFinder(nullptr);
    ASSERT_NE(object, nullptr);
    auto* fill = object->transform().Find("Fill")->gameObject().GetComponent<RawImage>();
    EXPECT_EQ(fill->texture(), stripes);
    EXPECT_EQ(fill->uvRect(), Rect(0, 0, 1, 3));
    // A name the finder doesn't know leaves the texture null, and the object is still made.
    EXPECT_EQ(object->transform().Find("Unknown")->gameObject().GetComponent<RawImage>()->texture(), nullptr);
    auto* slider = object->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->minValue(), 1);
    EXPECT_FLOAT_EQ(slider->maxValue(), 5);
    EXPECT_FLOAT_EQ(slider->value(), 3) << "the value is not bounded by the default range first";
    // The fill ends at (3 - 1) / (5 - 1) = 0.5, on y because the slider runs upward.
    EXPECT_FLOAT_EQ(fill->rectTransform().anchorMax().y, 0.5f);
    // With the finder gone the copy can't look its texture up by name, so it has to come from the
    // original.
    GameObject* copy = Instantiate(object);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().Find("Fill")->gameObject().GetComponent<RawImage>()->texture(), stripes)
        << "a copy shares its original's texture";
}

} // namespace
} // namespace engine::testing
