/*
 * Drives a ListView through queued mouse input and frame runs, and checks which entries its cells
 * show and where those cells sit. MakeList builds an inactive list, hooks its cell callback to the
 * fixture's records and then activates it; a test next calls RefillCells, or leaves that to
 * InitOnStart, and runs frames so layout and margin rows settle. The callback notes each cell's
 * latest index, while the positions are read back from the content's children. The tests compare
 * the two: an entry's place must follow from its index and the distance scrolled, whichever cell
 * object carries it.
 */
#include "ui/LoopScrollRect.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "tests/support/UIScene.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::testing::ScreenOf;

// A 300 x 500 list in the middle of the screen; its content is laid out by a column (or a
// row) with a size fitter, and the cells are 100 long along the list unless a test says.
class LoopScrollRectTest : public engine::testing::UIScene {
protected:
    // The template is kept inactive, so it is no visible cell itself. Its LayoutElement is kept in
    // a field because MakeList sets the cell length through it.
    LoopScrollRectTest() {
        AddEventSystem();
        m_Canvas = MakeCanvas("Canvas");
        m_Template = GameObject::Create("Cell", &m_Canvas->transform());
        Place(*m_Template, {0, 0}, {100, 100});
        m_Element = m_Template->AddComponent<engine::LayoutElement>();
        m_Template->SetActive(false);
    }

    // Tests use designated initializers and name only what differs from a vertical list of 100
    // entries; the names must follow the declaration order here.
    struct Setup {
        int totalCount = 100;
        eDirection direction = eDirection::kVertical;
        float cellLength = 100;
        int gridColumns = 0; // 0: a column or row layout
        // Off by default, so that the list stops with the finger and its position can be compared
        // with the length of the drag.
        bool inertia = false;
        bool initOnStart = false;
        bool scrollbar = false; // a vertical bar that hides when everything fits
    };

    ListView* MakeList(const Setup& setup) {
        // Only the length along the scroll direction is written to the shared template, so it has
        // to happen before the list makes cells from it.
        const bool vertical = setup.direction == eDirection::kVertical;
        (vertical ? m_Element->preferredHeight : m_Element->preferredWidth) = setup.cellLength;
        GameObject* object = GameObject::Create("List", &m_Canvas->transform());
        // Stays inactive until every component and field is set; activation at the end then finds
        // the content, direction and prefab in place.
        object->SetActive(false);
        Place(*object, {0, 0}, {300, 500});
        object->AddComponent<engine::Image>();
        GameObject* contentObject = GameObject::Create("Content", &object->transform());
        RectTransform& content = engine::EnsureRectTransform(*contentObject);
        // Pinned to the start of the list: the top of a column, the left of a row.
        content.set_anchorMin(vertical ? Vector2(0, 1) : Vector2(0, 0));
        // The anchors stretch the content across the list while the pivot sits on its start edge.
        // The content therefore grows away from the start and its offset there is 0; scrolling on
        // raises y in a column and lowers x in a row, the signs Scrolled() relies on.
        content.set_anchorMax(vertical ? Vector2(1, 1) : Vector2(0, 1));
        content.set_pivot(vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
        content.set_sizeDelta({0, 0});
        content.set_anchoredPosition({0, 0});
        if (setup.gridColumns > 0) {
            auto* grid = contentObject->AddComponent<engine::GridLayoutGroup>();
            grid->cellSize = {100, setup.cellLength};
            grid->constraint = engine::GridConstraint::FixedColumnCount;
            grid->constraintCount = setup.gridColumns;
        } else if (vertical) {
            auto* column = contentObject->AddComponent<engine::VerticalLayoutGroup>();
            // Cells keep their preferred length instead of being stretched over spare room, which
            // keeps the 100 per row true.
            column->childForceExpandHeight = false;
        } else {
            auto* row = contentObject->AddComponent<engine::HorizontalLayoutGroup>();
            row->childForceExpandWidth = false;
        }
        // The fitter works only along the scroll direction; across it the anchors already give the
        // content its size.
        auto* fitter = contentObject->AddComponent<engine::ContentSizeFitter>();
        (vertical ? fitter->verticalFit : fitter->horizontalFit) = engine::FitMode::PreferredSize;

        m_List = object->AddComponent<ListView>();
        m_List->m_Content = &content;
        m_List->m_Direction = setup.direction;
        m_List->m_Horizontal = !vertical;
        m_List->m_Vertical = vertical;
        m_List->m_Inertia = setup.inertia;
        m_List->m_PrefabGameObject = m_Template;
        m_List->totalCount = setup.totalCount;
        if (setup.initOnStart) object->AddComponent<InitOnStart>();
        if (setup.scrollbar) {
            // The bar is a sibling of the list, not its child, and spans x 190 to 210, clear of
            // the list's right edge at 150, so drags over the centre never land on it.
            engine::Image* track = MakeImage(*m_Canvas, "Bar", {200, 0}, {20, 500});
            m_Bar = track->gameObject().AddComponent<engine::Scrollbar>();
            m_Bar->direction = engine::SlideDirection::TopToBottom;
            m_List->m_VerticalScrollbar = m_Bar;
            m_List->m_VerticalScrollbarVisibility = ScrollbarVisibility::AutoHide;
        }
        // Three records from one call: the entry a cell shows now, the distinct cell objects, and
        // the order of rendering. It has to be set before the first refill, or those cells would
        // be missing from m_Shown.
        m_List->cellUpdateDelegate = [this](Transform* cell, int index) {
            m_Shown[cell] = index;
            m_Cells.insert(cell);
            m_Rendered.push_back(index);
        };
        object->SetActive(true);
        return m_List;
    }

    Transform& content() const { return m_List->m_Content->transform(); }

    // The entries on show, in sibling order.
    std::vector<int> ShownIndexes() const {
        // Goes through the content's children because m_Shown also remembers cells that have left
        // the list. at() throws for a child that was never rendered, so such a cell cannot pass as
        // entry 0.
        std::vector<int> indexes;
        for (int i = 0; i < content().childCount(); ++i) indexes.push_back(m_Shown.at(content().GetChild(i)));
        return indexes;
    }

    // Half open: Range(0, 6) is 0 to 5, and equal ends give an empty list.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> values;
        for (int i = from; i < to; ++i) values.push_back(i);
        return values;
    }

    // The near edge of a cell in the list's own space: its top, or its left side.
    float StartEdgeOf(Transform& cell, eDirection direction = eDirection::kVertical) const {
        // Brings pending layout up to date first; without it the bounds could date from before the
        // last change. The view's centre is the origin, so its edges lie at 250 and -250
        // vertically and at -150 and 150 horizontally.
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect bounds = engine::RectTransformUtility::CalculateRelativeRectBounds(
            *m_List->viewRect(), *engine::RectOf(cell.gameObject()));
        return direction == eDirection::kVertical ? bounds.yMax() : bounds.xMin();
    }

    // How far the list has moved from its first entry: the content's offset plus the cells
    // it no longer holds, 100 per row.
    float Scrolled(eDirection direction = eDirection::kVertical) const {
        // Recycling a row at the front shifts the content back by its length, so the offset alone
        // would jump. With entries 0 and 1 gone and an offset of 50, the sum is 50 + 200 = 250. In
        // a grid the start index is divided by the columns first: start 3 with three columns is
        // one row. Holds only for rows 100 long.
        const Vector2 at = m_List->m_Content->anchoredPosition();
        const float rows = static_cast<float>(m_List->itemTypeStart / m_List->contentConstraintCount());
        return direction == eDirection::kVertical ? at.y + 100 * rows : -at.x + 100 * rows;
    }

    // A finger drag over the list's centre, in screen pixels: past the drag threshold
    // first, so that the whole of `by` moves the content.
    void Drag(Vector2 by) {
        // For a drag of (0, 250) the pointer goes 20 up, then to 70, 120, 170, 220 and 270 above
        // the centre. The steps give the list frames in between to add and drop rows, as under a
        // real finger.
        const Vector2 from = ScreenOf({0, 0});
        const Vector2 unit = by.Normalized();
        const Vector2 start = from + unit * 20;
        Press(from);
        Move(start);
        for (int step = 1; step <= 5; ++step) Move(start + by * (step / 5.f));
        Release(start + by);
    }
    // One frame per move, so that each position is handled by itself.
    void Move(Vector2 at) {
        engine::Input::QueueMouseMove(at);
        app.RunFrames(1);
    }

    engine::Canvas* m_Canvas = nullptr;
    GameObject* m_Template = nullptr;
    engine::LayoutElement* m_Element = nullptr;
    ListView* m_List = nullptr;
    engine::Scrollbar* m_Bar = nullptr;
    // Keyed by cell address, so it must be emptied once a list's cells are destroyed.
    std::map<Transform*, int> m_Shown;
    // Never cleared: its size is the number of cell objects used over the whole test.
    std::set<Transform*> m_Cells;
    std::vector<int> m_Rendered;
    testing_support::CapturedLog m_Log;
};

TEST_F(LoopScrollRectTest, FillsTheViewWithOneRowOfMarginAndRecyclesCellsAsADragMovesTheContent) {
    MakeList({});
    m_List->RefillCells(0);
    app.RunFrames(10);
    // Five cells fill the 500-high view; the sixth lies just past its bottom edge.
    EXPECT_EQ(ShownIndexes(), Range(0, 6));
    EXPECT_FLOAT_EQ(StartEdgeOf(*content().GetChild(0)), 250);

    Drag({0, 250});
    app.RunFrames(10);
    // A row is made once the content's edge shows, so a step of the finger past that edge
    // still meets the rubber band.
    EXPECT_NEAR(Scrolled(), 250, 30) << "the list sits where the finger left it";
    const std::vector<int> shown = ShownIndexes();
    // Stops here when nothing is shown, since front() and back() below need at least one entry.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown, Range(shown.front(), shown.front() + static_cast<int>(shown.size())));
    // At 250 the view covers 250 to 750 of the content: entry 2 spans 200 to 300 and entry 7 spans
    // 700 to 800. Those six and one row of margin make the limit of seven, and a drift of 30
    // either way changes none of it.
    EXPECT_LE(shown.front(), 2) << "entry 2 is still partly in view";
    EXPECT_GE(shown.back(), 7) << "entry 7 is at the bottom of the view";
    EXPECT_LE(shown.size(), 7u);
    for (int i = 0; i < content().childCount(); ++i) {
        Transform& cell = *content().GetChild(i);
        // An entry's top follows from its index alone: entry 2 at 250 scrolled is at 250 + 250 -
        // 200 = 300, 50 above the view. A row added or dropped without the matching shift of the
        // content would break this for all cells.
        EXPECT_NEAR(StartEdgeOf(cell), 250 + Scrolled() - 100.f * static_cast<float>(m_Shown[&cell]), 0.01f)
            << m_Shown[&cell];
    }

    // Down to the end and back: every entry shown, from a handful of cell objects.
    for (int i = 0; i < 24; ++i) Drag({0, 400});
    app.RunFrames(30);
    EXPECT_EQ(ShownIndexes().back(), 99);
    EXPECT_NEAR(StartEdgeOf(*m_List->GetCellAtIndex(99)), -250 + 100, 0.5f) << "the last entry rests at the bottom";
    for (int i = 0; i < 24; ++i) Drag({0, -400});
    app.RunFrames(30);
    EXPECT_EQ(ShownIndexes().front(), 0);
    EXPECT_NEAR(StartEdgeOf(*content().GetChild(0)), 250, 0.5f);
    const std::vector<int> all = Range(0, 100);
    // Compared as sets, because entries passed on both ways are rendered more than once.
    EXPECT_EQ(std::set<int>(m_Rendered.begin(), m_Rendered.end()), std::set<int>(all.begin(), all.end()));
    EXPECT_LE(m_Cells.size(), 9u) << "cells are reused, not made for every entry";
}

TEST_F(LoopScrollRectTest, AHorizontalListRecyclesAlongItsRow) {
    MakeList({.direction = eDirection::kHorizontal});
    m_List->RefillCells(0);
    app.RunFrames(10);
    // Three cells fill the 300-wide view exactly; a row keeps no margin past its end.
    EXPECT_EQ(ShownIndexes(), Range(0, 3));
    // Dragging left brings later entries, so the content's x falls while the scrolled distance
    // rises.
    Drag({-450, 0});
    app.RunFrames(10);
    const std::vector<int> shown = ShownIndexes();
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(Scrolled(eDirection::kHorizontal), 450, 30);
    EXPECT_EQ(shown, Range(shown.front(), shown.front() + static_cast<int>(shown.size())));
    // At 450 the view covers 450 to 750, which touches entries 4 to 7; a fifth cell is allowed
    // for.
    EXPECT_LE(shown.size(), 5u);
    for (int i = 0; i < content().childCount(); ++i) {
        Transform& cell = *content().GetChild(i);
        EXPECT_NEAR(StartEdgeOf(cell, eDirection::kHorizontal),
                    -150 - Scrolled(eDirection::kHorizontal) + 100.f * static_cast<float>(m_Shown[&cell]), 0.01f);
    }
    EXPECT_LE(StartEdgeOf(*content().GetChild(0), eDirection::kHorizontal), -150) << "the view's left edge is covered";
}

TEST_F(LoopScrollRectTest, AnEndlessListRunsOnPastItsStartIntoNegativeIndexes) {
    // A negative count means the list has no end in either direction.
    MakeList({.totalCount = -1});
    m_List->RefillCells(0);
    app.RunFrames(10);
    // A row of margin above the first entry too; the first rows are made while the
    // content springs towards them, so it settles a little off its start.
    const std::vector<int> filled = ShownIndexes();
    ASSERT_FALSE(filled.empty());
    EXPECT_EQ(filled.front(), -1);
    EXPECT_EQ(filled, Range(-1, -1 + static_cast<int>(filled.size())));
    EXPECT_GE(StartEdgeOf(*content().GetChild(0)), 250);
    // Taking 100 off the last cell's top gives its bottom edge, which must reach the bottom of the
    // view.
    EXPECT_LE(StartEdgeOf(*content().GetChild(content().childCount() - 1)) - 100, -250);
    Drag({0, -350});
    app.RunFrames(10);
    EXPECT_NEAR(Scrolled(), -350, 30) << "nothing pulls an endless list back to its first entry";
    const std::vector<int> shown = ShownIndexes();
    ASSERT_FALSE(shown.empty());
    // At -350 the top of the view lies in entry -4, which spans -400 to -300.
    EXPECT_LE(shown.front(), -4);
    EXPECT_EQ(shown, Range(shown.front(), shown.front() + static_cast<int>(shown.size())));
    // The usual formula with a negative index: 250 - 350 + 300 puts entry -3 at about 200, inside
    // the view.
    EXPECT_NEAR(StartEdgeOf(*m_List->GetCellAtIndex(-3)), 250 + Scrolled() + 300, 0.01f);

    // Ten drags of 400 lead from about -350 to about 3650, row 36; asking only for more than 30
    // leaves room for what the rubber band swallows.
    for (int i = 0; i < 10; ++i) Drag({0, 400});
    app.RunFrames(10);
    EXPECT_GT(ShownIndexes().front(), 30) << "and on past any count forwards";
    EXPECT_LE(m_Cells.size(), 9u);
}

TEST_F(LoopScrollRectTest, RefillingAtAnIndexJumpsThereAndReusesTheCellsItHas) {
    MakeList({});
    m_List->RefillCells(0);
    app.RunFrames(10);
    const std::size_t made = m_Cells.size();
    // Forgets the first fill, so that only what the jump renders is compared.
    m_Rendered.clear();
    m_List->RefillCells(40);
    // Checked before any frame runs: the refill has to show its entries within the call itself.
    EXPECT_EQ(ShownIndexes(), Range(40, 46)) << "the cells it had show the new entries at once";
    EXPECT_EQ(m_Rendered, Range(40, 46));
    app.RunFrames(10);
    EXPECT_EQ(ShownIndexes(), Range(39, 46)) << "and a row of margin comes above";
    // The first fill made six cells and the jump reuses them for 40 to 45; only the margin row,
    // entry 39, needs a seventh.
    EXPECT_EQ(m_Cells.size(), made + 1);
    EXPECT_NEAR(StartEdgeOf(*m_List->GetCellAtIndex(40)), 250, 0.01f);
    // 38 and 46 are the nearest entries outside the held 39 to 45; an entry without a cell gives
    // null.
    EXPECT_EQ(m_List->GetCellAtIndex(38), nullptr);
    EXPECT_EQ(m_List->GetCellAtIndex(46), nullptr);
    // Forty entries of 100 above the view, out of 9500 it can scroll.
    EXPECT_NEAR(m_List->verticalNormalizedPosition(), 4000.f / 9500.f, 1e-4f);
    m_List->set_verticalNormalizedPosition(1);
    EXPECT_EQ(ShownIndexes().back(), 99) << "a jump brings its rows at once";
    app.RunFrames(60);
    EXPECT_EQ(ShownIndexes().back(), 99);
    EXPECT_NEAR(StartEdgeOf(*m_List->GetCellAtIndex(99)), -250 + 100, 0.5f) << "the estimated end is the real end";
}

TEST_F(LoopScrollRectTest, AListWithInitOnStartFillsItselfWhenTheSceneStarts) {
    // No RefillCells here: the fill has to come from the InitOnStart component and match an
    // explicit refill at 0.
    MakeList({.initOnStart = true});
    app.RunFrames(10);
    EXPECT_EQ(ShownIndexes(), Range(0, 6));
}

TEST_F(LoopScrollRectTest, TheScrollbarFollowsTheListAndMovesItAndHidesWhenAllFits) {
    MakeList({.scrollbar = true});
    m_List->RefillCells(0);
    app.RunFrames(10);
    // Makes sure the bar was on show first, so that finding it hidden at the end means something.
    ASSERT_TRUE(m_Bar->gameObject().activeSelf());
    EXPECT_NEAR(m_Bar->size(), 500.f / 10000.f, 1e-3f) << "the view against the estimated full length";
    Drag({0, 950});
    app.RunFrames(10);
    EXPECT_NEAR(m_Bar->value(), Scrolled() / 9500.f, 1e-3f);
    // The bar runs top to bottom, as the list's own position does.
    m_Bar->set_value(0.5f);
    app.RunFrames(10);
    // Half of the 9500 of travel is 4750, and entry 47 spans 4700 to 4800, across the top of the
    // view.
    EXPECT_NEAR(Scrolled(), 4750, 1);
    EXPECT_NE(m_List->GetCellAtIndex(47), nullptr) << "the entry at the top of the view";

    m_List->ClearCells();
    app.RunFrames(5);
    EXPECT_FALSE(m_Bar->gameObject().activeSelf()) << "nothing left to scroll";
}

TEST_F(LoopScrollRectTest, RefillingFiveCellsForThreeEntriesRendersThreeAndGivesTwoBack) {
    MakeList({.totalCount = 5});
    m_List->RefillCells(0);
    app.RunFrames(10);
    // Five entries fill the 500 view exactly and there is no sixth to serve as margin.
    ASSERT_EQ(ShownIndexes(), Range(0, 5));
    m_List->totalCount = 3;
    m_Rendered.clear();
    m_List->RefillCells(0);
    // Exactly three renders: the two surplus cells must go back without being asked to show
    // entries 3 and 4, which no longer exist. No frame runs before these checks.
    EXPECT_EQ(m_Rendered, Range(0, 3));
    EXPECT_EQ(ShownIndexes(), Range(0, 3));
    // itemTypeEnd is one past the last entry shown.
    EXPECT_EQ(m_List->itemTypeEnd, 3);
}

TEST_F(LoopScrollRectTest, ShortListsStayAtTheirStartAndAnEmptyOneShowsNothing) {
    struct Case {
        int count;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{0, {}}, Case{3, {0, 1, 2}}}) {
        SCOPED_TRACE(c.count);
        MakeList({.totalCount = c.count});
        m_List->RefillCells(0);
        app.RunFrames(10);
        EXPECT_EQ(ShownIndexes(), c.shown);
        // With nothing to show the position reads as the middle on both axes; a short list reads
        // as its start.
        EXPECT_EQ(m_List->normalizedPosition(), (c.count == 0 ? Vector2(0.5f, 0.5f) : Vector2(0, 0)));
        Drag({0, 200});
        app.RunFrames(60);
        EXPECT_NEAR(m_List->m_Content->anchoredPosition().y, 0, 0.5f) << "springs back to its start";
        EXPECT_EQ(ShownIndexes(), c.shown);
        // The old list must be gone before the next round, or it would still lie under the next
        // drag. m_Shown is emptied with it because its keys point to destroyed cells, whose
        // addresses new cells may get.
        m_List->gameObject().SetActive(false);
        engine::Object::Destroy(&m_List->gameObject());
        app.RunFrames(1);
        m_Shown.clear();
    }
}

TEST_F(LoopScrollRectTest, AGridAddsAndRemovesWholeRows) {
    MakeList({.gridColumns = 3});
    m_List->RefillCells(0);
    app.RunFrames(10);
    EXPECT_EQ(ShownIndexes(), Range(0, 18)) << "six rows of three";
    Drag({0, 300});
    app.RunFrames(10);
    const std::vector<int> shown = ShownIndexes();
    ASSERT_FALSE(shown.empty());
    // A first entry that is not a multiple of three would move every later cell to another column.
    EXPECT_EQ(shown.front() % 3, 0) << "rows leave whole";
    EXPECT_EQ(shown.size() % 3, 0u);
    // Entry 9 opens row 3, so its top is 300 below that of entry 0.
    EXPECT_NEAR(StartEdgeOf(*m_List->GetCellAtIndex(9)), 250 + Scrolled() - 300, 0.01f);
}

TEST_F(LoopScrollRectTest, ARowLongerThanTheThresholdRaisesIt) {
    MakeList({.cellLength = 150});
    m_List->RefillCells(0);
    app.RunFrames(10);
    // 165 is 1.1 times the row's 150.
    EXPECT_FLOAT_EQ(m_List->threshold, 165);
}

TEST_F(LoopScrollRectTest, AGridThatDoesNotFixItsCountAcrossTheListIsReported) {
    GameObject* object = GameObject::Create("Wrong", &m_Canvas->transform());
    object->SetActive(false);
    GameObject* contentObject = GameObject::Create("Content", &object->transform());
    auto* grid = contentObject->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    auto* list = object->AddComponent<ListView>();
    list->m_Content = &engine::EnsureRectTransform(*contentObject);
    // The columns are fixed, but a horizontal list grows by columns and needs its rows fixed
    // instead.
    list->m_Direction = eDirection::kHorizontal;
    // The report must be there once activation returns; no frame runs in between.
    object->SetActive(true);
    EXPECT_TRUE(
        m_Log.Has(engine::LogChannel::Error, "[Horizontal Mode ListView] unsupported GridLayoutGroup constraint"));
}

TEST_F(LoopScrollRectTest, ACellNoPoolTakesBackLeavesTheListSoClearingEnds) {
    MakeList({});
    m_List->RefillCells(0);
    app.RunFrames(10);
    // Put into the content by hand, so it belongs to no pool. Clearing that waits for the content
    // to be empty would never finish if this child stayed. The child count is read directly, as
    // ShownIndexes() would throw for a cell that was never rendered.
    GameObject* stray = GameObject::Create("Stray", &content());
    engine::EnsureRectTransform(*stray);
    m_List->ClearCells();
    EXPECT_EQ(content().childCount(), 0);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Recycle Not Find Pool:Stray"));
    EXPECT_EQ(m_List->totalCount, 0);
}

TEST_F(LoopScrollRectTest, TheWheelScrollsAVerticalList) {
    MakeList({});
    m_List->RefillCells(0);
    app.RunFrames(10);
    Scroll(ScreenOf({0, 0}), {0, -120});
    app.RunFrames(5);
    // A wheel step of -120 moves the list on by 120. Nothing is stretched past an end here, so the
    // tolerance can be tight.
    EXPECT_NEAR(Scrolled(), 120, 0.01f);
}

} // namespace
} // namespace QX
