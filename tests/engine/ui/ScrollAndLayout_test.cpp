/*
 * Exercises scroll views, layout groups and sliders by building small interfaces, running the
 * layout and reading back positions, sizes, hits and reported values. The ScrollList fixture
 * builds one scrollable column whose height comes from its rows, and its tests move it by
 * normalised position, by dragging or through a scrollbar. The Layouts tests build their own
 * trees, where children often start at a size other than the expected one, so that a passing check
 * shows the group did its work. Layout runs during a frame or through an immediate rebuild, and
 * one of these comes before cell positions are read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/support/UIScene.h"

namespace engine::testing {
namespace {

// A 400 x 400 view over a column of twelve 100 px rows laid out by a vertical group.
class ScrollList : public UIScene {
public:
    ScrollList() {
        AddEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage(*canvas, "View", {0, 0}, {400, 400});
        view->gameObject().AddComponent<RectMask2D>();
        GameObject* contentObject = GameObject::Create("Content", &view->transform());
        content = &EnsureRectTransform(*contentObject);
        // Anchored along the view's top edge with its pivot there, the content grows downward as
        // rows add height. Anchored y is then the distance scrolled: 0 shows the top, and 1200 -
        // 400 = 800 shows the bottom.
        content->set_anchorMin({0, 1});
        content->set_anchorMax({1, 1});
        content->set_pivot({0.5f, 1});
        content->set_sizeDelta({0, 0});
        content->set_anchoredPosition({0, 0});
        auto* column = contentObject->AddComponent<VerticalLayoutGroup>();
        column->childForceExpandHeight = false;
        // The group sums the rows' preferred heights and the fitter turns that sum into the
        // content's height, 12 * 100 = 1200, replacing the zero height set above.
        contentObject->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 12; ++i) {
            Image* row = MakeImage(*contentObject->transform().gameObject().GetComponent<RectTransform>(),
                                   "Row" + std::to_string(i), {0, 0}, {400, 100});
            row->gameObject().AddComponent<LayoutElement>()->preferredHeight = 100;
        }
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p.y); });
        // The content's height is settled by layout, so frames run here before a test relies on
        // the scroll range.
        app.RunFrames(2);
    }
    RectTransform* content;
    ScrollRect* scroll;
    std::vector<float> reported;
};

TEST_F(ScrollList, TheLayoutFillsTheContentTopDown) {
    EXPECT_FLOAT_EQ(content->rect().height, 1200);
    EXPECT_EQ(HitAt(ScreenOf({0, 150})), "Row0");
    EXPECT_EQ(HitAt(ScreenOf({0, -150})), "Row3");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollList, NormalisedPositionMovesTheContentAndIsReported) {
    scroll->set_verticalNormalizedPosition(0);
    app.RunFrames(1);
    // Position 1 is the top and 0 the bottom, so y = (1 - position) * 800: 0 gives 800 and 0.5
    // gives 400.
    EXPECT_NEAR(content->anchoredPosition().y, 800, 0.01f);
    EXPECT_EQ(HitAt(ScreenOf({0, -150})), "Row11");
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 0, 1e-4f);
    scroll->set_verticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollList, ClampedDragStopsAtTheEnds) {
    scroll->movementType = MovementType::Clamped;
    scroll->inertia = false;
    Press(ScreenOf({0, -150}));
    Pointer(ScreenOf({0, -130}), true); // the drag starts here, past the threshold
    Pointer(ScreenOf({0, 170}), true);
    // Movement counts from where the drag began, not from the press: 170 - (-130) = 300.
    EXPECT_NEAR(content->anchoredPosition().y, 300, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.f / 800.f, 1e-4f);
    Pointer(ScreenOf({0, 180}), true);
    Pointer(ScreenOf({0, 1000}), true); // far past the end
    // Unbounded, the drag would reach 1000 + 130 = 1130; clamping holds it at the 800 of scroll
    // range.
    EXPECT_NEAR(content->anchoredPosition().y, 800, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    Release(ScreenOf({0, 1000}));
    Press(ScreenOf({0, 0}));
    Pointer(ScreenOf({0, -20}), true);
    Pointer(ScreenOf({0, -2000}), true);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollList, ElasticOvershootSpringsBackAfterRelease) {
    Press(ScreenOf({0, 0}));
    Pointer(ScreenOf({0, -20}), true);
    Pointer(ScreenOf({0, -300}), true);
    // The list already rests at its top, so this whole downward pull is overshoot: y goes
    // negative, but by less than the 300 the pointer travelled.
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -300); // resisted
    Release(ScreenOf({0, -300}));
    app.RunFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollList, AScrollbarShowsAndSetsThePosition) {
    Image* bar = MakeImage(*scroll, "Bar", {210, 0}, {20, 400});
    auto* scrollbar = bar->gameObject().AddComponent<Scrollbar>();
    scrollbar->direction = SlideDirection::BottomToTop;
    // Axis 1 is the vertical one. Linking fills in the bar at once: its size is the visible share,
    // 400 / 1200, and its value the current position.
    scroll->SetScrollbar(1, scrollbar);
    EXPECT_NEAR(scrollbar->size(), 400.f / 1200.f, 1e-4f);
    EXPECT_NEAR(scrollbar->value(), 1, 1e-4f);
    // The link works both ways: moving the bar scrolls the content, here to y = 0.75 * 800 = 600.
    scrollbar->set_value(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

using Layouts = UIScene;

TEST_F(Layouts, GroupsPlaceChildrenBySize) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* row = GameObject::Create("Row", &canvas->transform());
    Place(*row, {0, 0}, {500, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    // Without expansion the cells get their preferred widths, so the second starts at 10 + 50 + 20
    // = 80 and the rest of the 500 stays empty.
    group->childForceExpandWidth = false;
    group->childControlHeight = false;
    std::vector<RectTransform*> cells;
    for (float width : {50.f, 80.f}) {
        Image* cell = MakeImage(*row->GetComponent<RectTransform>(), "Cell", {0, 0}, {10, 30});
        cell->gameObject().AddComponent<LayoutElement>()->preferredWidth = width;
        cells.push_back(&cell->rectTransform());
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetComponent<RectTransform>());
    // Local corners relative to the row's top left (-250, 50).
    auto left = [&](RectTransform& r) { return r.transform().localPosition().x + r.rect().xMin() + 250; };
    auto top = [&](RectTransform& r) { return 50 - (r.transform().localPosition().y + r.rect().yMax()); };
    EXPECT_FLOAT_EQ(left(*cells[0]), 10);
    EXPECT_FLOAT_EQ(cells[0]->rect().width, 50);
    EXPECT_FLOAT_EQ(left(*cells[1]), 80);
    EXPECT_FLOAT_EQ(cells[1]->rect().width, 80);
    EXPECT_FLOAT_EQ(top(*cells[1]), 5);
    EXPECT_FLOAT_EQ(cells[1]->rect().height, 30); // not controlled: kept
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*row->GetComponent<RectTransform>()), 10 + 50 + 20 + 80 + 10);
    // Expanding shares the free width out.
    group->childForceExpandWidth = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetComponent<RectTransform>());
    // What remains of 500 after 10 + 10 of padding and one gap of 20 is 460, however the two cells
    // split it.
    EXPECT_FLOAT_EQ(cells[0]->rect().width + cells[1]->rect().width, 500 - 20 - 20);
}

TEST_F(Layouts, GridFillsRowsByTheConstraint) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* gridObject = GameObject::Create("Grid", &canvas->transform());
    Place(*gridObject, {0, 0}, {400, 400});
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    // Three columns would fit in 400 (3 * 100 + 2 * 10 = 320), so it is the constraint that breaks
    // the rows after two.
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(
            &MakeImage(*gridObject->GetComponent<RectTransform>(), "Cell", {0, 0}, {1, 1})->rectTransform());
    app.RunFrames(1);
    auto topLeft = [&](RectTransform& r) {
        return Vector2(r.transform().localPosition().x + r.rect().xMin() + 200,
                       200 - (r.transform().localPosition().y + r.rect().yMax()));
    };
    EXPECT_EQ(topLeft(*cells[0]), Vector2(0, 0));
    EXPECT_EQ(topLeft(*cells[1]), Vector2(110, 0));
    // Index 4 is row 4 / 2 = 2, column 0, so it starts 2 * (50 + 20) = 140 down.
    EXPECT_EQ(topLeft(*cells[4]), Vector2(0, 140));
    EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 50));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*gridObject->GetComponent<RectTransform>()), 3 * 50 + 2 * 20);
    // A new cell is laid out in the next pass without being asked.
    RectTransform* sixth =
        &MakeImage(*gridObject->GetComponent<RectTransform>(), "Cell", {0, 0}, {1, 1})->rectTransform();
    app.RunFrames(1);
    EXPECT_EQ(topLeft(*sixth), Vector2(110, 140));
}

TEST_F(Layouts, AColumnIsLaidOutAgainWhenItsChildrenChangeAtAnEqualCount) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* columnObject = GameObject::Create("Column", &canvas->transform());
    RectTransform& column = Place(*columnObject, {0, 0}, {100, 300});
    columnObject->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    // Plain rectangles: no graphic of theirs tells the group when they come or go.
    auto cell = [&](const std::string& name) {
        GameObject* object = GameObject::Create(name, &column.transform());
        Place(*object, {0, 0}, {100, 10});
        object->AddComponent<LayoutElement>()->preferredHeight = 100;
        return object;
    };
    GameObject* a = cell("A");
    GameObject* b = cell("B");
    GameObject* c = cell("C");
    GameObject* hidden = cell("Hidden");
    // An inactive child takes no row, so the column starts with A, B and C in rows 0 to 2 and
    // Hidden waiting behind them.
    hidden->SetActive(false);
    app.RunFrames(3); // until the sizes the layout gave have settled
    // Rows from the column's top edge (100 each), and their heights.
    auto row = [](GameObject* object) {
        RectTransform& r = *object->GetComponent<RectTransform>();
        return (150 - (r.transform().localPosition().y + r.rect().yMax())) / 100;
    };
    auto height = [](GameObject* object) { return object->GetComponent<RectTransform>()->rect().height; };
    ASSERT_FLOAT_EQ(row(a), 0);
    ASSERT_FLOAT_EQ(row(c), 2);

    // Each change keeps three children laid out.
    b->transform().SetSiblingIndex(0);
    app.RunFrames(2);
    EXPECT_FLOAT_EQ(row(b), 0) << "moved to the top";
    EXPECT_FLOAT_EQ(row(a), 1);

    // A row of a row's size brought over from elsewhere in the place of one destroyed.
    GameObject* d = GameObject::Create("D", &canvas->transform());
    Place(*d, {300, 0}, {100, 100});
    d->AddComponent<LayoutElement>()->preferredHeight = 100;
    app.RunFrames(1);
    Object::Destroy(c);
    d->transform().SetParent(&column.transform(), false);
    app.RunFrames(2);
    // The new parent puts D last, so the order is now B, A, Hidden, D, and with Hidden inactive D
    // has the third row.
    EXPECT_FLOAT_EQ(row(d), 2) << "in the place of the one it replaced";

    a->SetActive(false);
    hidden->SetActive(true);
    app.RunFrames(2);
    EXPECT_FLOAT_EQ(row(b), 0);
    // Hidden stands before D among the siblings, so once active it takes row 1 and D keeps row 2.
    EXPECT_FLOAT_EQ(row(hidden), 1) << "shown in the place of the one hidden";
    EXPECT_FLOAT_EQ(height(hidden), 100);
    EXPECT_FLOAT_EQ(row(d), 2);
}

TEST_F(Layouts, SlidersFollowThePointerAndShowTheirValue) {
    AddEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* track = MakeImage(*canvas, "Track", {0, 0}, {200, 20});
    auto* slider = track->gameObject().AddComponent<Slider>();
    // With no size of its own, the fill gets its width from the anchors the slider sets: at 5 of
    // 10 it covers half of the 200 wide track, 100.
    Image* fill = MakeImage(*track, "Fill", {0, 0}, {0, 0});
    slider->fillRect = &fill->rectTransform();
    slider->SetRange(0, 10);
    slider->set_wholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Press(ScreenOf({-50, 0}));           // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 3); // 2.5 rounds to even
    Pointer(ScreenOf({100, 0}), true);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Release(ScreenOf({100, 0}));
    // One report for each change of value: the release at the point already reached adds none.
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
    slider->set_value(5);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(fill->rectTransform().rect().width, 100);
}

} // namespace
} // namespace engine::testing
