/*
 * These tests check the scrolling lists, which draw a large number of entries with a small set of
 * reused cells. The fixture builds a scroll rect with a list on it and installs a renderer that
 * notes each drawn index and the cell root it went to. A test sets a data count, moves the
 * content, and compares the indexes drawn since the last look with the ones that should have come
 * into view. Positions are relative to the content's centre, so expected values start from half
 * the content's size. The task lists also read a shared slot source, which a test has to install
 * before use and clear afterwards.
 */
#include "ui/IUListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UIScene.h"
#include "tests/support/CapturedLog.h"
#include "ui/IUListItemView.h"
#include "ui/ListTaskSlots.h"
#include "ui/UGridListView.h"
#include "ui/USimpleDiffSizeListView.h"
#include "ui/USimpleListView.h"
#include "ui/USimpleTask.h"

namespace QX::list_test {

// A cell whose height alternates with its index: 100 for even, 50 for odd entries.
class AlternatingCell : public IUListItemView {
public:
    engine::Vector2 GetItemSize(int index) override {
        // A negative index stands for no entry, so the base class answers it instead of the even
        // and odd rule.
        if (index < 0) return IUListItemView::GetItemSize(index);
        return {100, index % 2 == 0 ? 100.f : 50.f};
    }
};

// A layout that notes the taps and the progress it is told about.
template <class Base>
class Recording : public Base {
public:
    std::vector<int> clicks;
    // Values are kept in the order they were reported, so the last element is the current
    // progress.
    std::vector<float> progress;

protected:
    void OnClick(int index) override { clicks.push_back(index); }
    void OnProgress(float value) override { progress.push_back(value); }
};

// Opens the index-addressed store that layouts keep for their owners.
class StoreGrid : public UGridListView {
public:
    using UGridListView::GetItemGameObject;
    using UGridListView::HideNonuseableItems;
};

} // namespace QX::list_test

ENGINE_CLASS(QX::list_test::AlternatingCell, QX::IUListItemView) {}

namespace QX {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using list_test::Recording;

// A 300 x 500 list on a canvas of screen size, over cells of 100 x 50.
class ListViewTest : public engine::testing::UIScene {
protected:
    ListViewTest() {
        AddEventSystem();
        m_Canvas = MakeCanvas("Canvas");
        m_Cell = GameObject::Create("Cell", &m_Canvas->transform());
        Place(*m_Cell, {0, 0}, {100, 50});
        m_Cell->AddComponent<UListItemView>();
        // The template stays inactive so that it is not seen as a cell itself; the lists show
        // their own copies.
        m_Cell->SetActive(false);
    }

    // Builds a list but draws nothing yet: callers set spacing, alignment and the like first, and
    // SetDataCount then lays it out. Each call also repoints m_Scroll, so ScrollTo acts on the
    // list made last. The object's name matters, because a list named "TaskListView" behaves
    // differently when scrolled.
    template <class List>
    List* MakeList(Layout layout = Layout::Vertical, Vector2 size = {300, 500}, const std::string& name = "List") {
        GameObject* object = GameObject::Create(name, &m_Canvas->transform());
        Place(*object, {0, 0}, size);
        object->AddComponent<engine::Image>();
        m_Scroll = object->AddComponent<engine::ScrollRect>();
        m_Scroll->movementType = engine::MovementType::Clamped;
        // Without inertia, and with clamped movement, the content stays where a test puts it
        // instead of drifting during later frames.
        m_Scroll->inertia = false;
        auto* list = object->AddComponent<List>();
        list->itemPrefab = m_Cell;
        list->layout = layout;
        list->SetCellRenderer([this](RectTransform* root, int index) {
            m_Rendered.push_back(index);
            // The map keeps the last root drawn for an index even after that cell moved on to
            // another entry, so use GetCellRootByIndex to ask what shows now.
            m_RootOf[index] = root;
        });
        return list;
    }

    // Moves the content by this much along the list (down a vertical list, right along a
    // horizontal one) and lets the scroll rect report it.
    void ScrollTo(float along, Layout layout = Layout::Vertical) {
        RectTransform* content = m_Scroll->content.get();
        // The distance counts from the start of the list and not from the last position, so
        // ScrollTo(50) followed by ScrollTo(60) moves ten units. Content moves left to scroll
        // right, hence the minus sign.
        content->set_anchoredPosition(layout == Layout::Vertical ? Vector2{0, along} : Vector2{-along, 0});
        app.RunFrames(1);
    }

    // Hands over what was drawn since the last call and empties the record. Sorting makes the
    // result independent of the drawing order, while duplicates stay in, so an entry drawn twice
    // fails the comparison.
    std::vector<int> TakeRendered() {
        std::vector<int> taken = m_Rendered;
        m_Rendered.clear();
        std::sort(taken.begin(), taken.end());
        return taken;
    }

    // The end is excluded: Range(36, 39) is 36, 37, 38.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> values;
        for (int i = from; i < to; ++i) values.push_back(i);
        return values;
    }

    // Counts cells that have a live, active root. Spare cells that a list keeps for later are
    // hidden and so left out, which is why this can be lower than cells().size().
    static int ActiveCells(const IUListView& list) {
        return static_cast<int>(std::count_if(list.cells().begin(), list.cells().end(), [](const auto& cell) {
            return cell->root() && cell->root()->gameObject().activeSelf();
        }));
    }

    // The screen point at the centre of a cell, as the pointer would press it.
    static Vector2 ScreenCentreOf(RectTransform& root) {
        // Layout changes may still be pending, so the canvases are brought up to date before the
        // corners are read.
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = root.GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever the pivot.
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
    }

    engine::Canvas* m_Canvas = nullptr;
    GameObject* m_Cell = nullptr;
    engine::ScrollRect* m_Scroll = nullptr;
    std::vector<int> m_Rendered;
    std::map<int, RectTransform*> m_RootOf;
    testing_support::CapturedLog m_Log;
};

TEST_F(ListViewTest, AThousandEntryGridMakesAndRendersOnlyTheCellsThatFit) {
    auto* grid = MakeList<UGridListView>();
    // The view is 500 high and a row 50, so 10 rows fit; with two more that makes 12 rows of 3, or
    // 36 cells. A thousand entries need 334 rows, the last holding a single entry.
    grid->SetDataCount(1000);
    EXPECT_EQ(grid->numPerRow(), 3);
    EXPECT_EQ(grid->numPerColumn(), 10);
    // Three per row, the rows of the view and two more.
    EXPECT_EQ(TakeRendered(), Range(0, 36));
    EXPECT_EQ(grid->cells().size(), 36u);
    EXPECT_EQ(ActiveCells(*grid), 36);
    const engine::Rect content = m_Scroll->content->rect();
    EXPECT_FLOAT_EQ(content.width, 300);
    EXPECT_FLOAT_EQ(content.height, 334 * 50);
    // Entry 4 is in row 1, column 1: the middle column, one row below the top.
    EXPECT_EQ(m_RootOf[4]->anchoredPosition(), Vector2(0, 334 * 50 / 2.f - 25 - 50));
    // The content is 300 wide, so the first column's centre is at -150 + 50 = -100.
    EXPECT_EQ(m_RootOf[0]->anchoredPosition(), Vector2(-100, 334 * 50 / 2.f - 25));
    EXPECT_EQ(m_RootOf[4]->anchorMin(), Vector2(0.5f, 0.5f));
}

TEST_F(ListViewTest, ScrollingARowRendersThatRowOnlyAndReusesTheCellsThatLeft) {
    auto* grid = MakeList<UGridListView>();
    grid->SetDataCount(1000);
    TakeRendered();
    RectTransform* firstRoot = m_RootOf[0];
    ScrollTo(50);
    // One row down, rows 1 to 12 are held. Row 12 is entries 36 to 38, and they take over the
    // three cells of row 0.
    EXPECT_EQ(TakeRendered(), Range(36, 39));
    EXPECT_EQ(grid->cells().size(), 36u) << "no cell is made while scrolling";
    EXPECT_EQ(grid->GetCellRootByIndex(0), nullptr);
    EXPECT_EQ(grid->GetCellRootByIndex(36), m_RootOf[36]);
    std::set<RectTransform*> reused{m_RootOf[36], m_RootOf[37], m_RootOf[38]};
    EXPECT_TRUE(reused.count(firstRoot)) << "the cell of entry 0 now shows a new entry";

    // 60 / 50 still gives row 1 as the top row, so nothing needs drawing.
    ScrollTo(60);
    EXPECT_TRUE(TakeRendered().empty()) << "the top entry is still the same";
}

TEST_F(ListViewTest, ScrollingThroughTheWholeGridRendersEveryEntryOnceInItsPlace) {
    auto* grid = MakeList<UGridListView>();
    grid->SetDataCount(1000);
    const float height = 334 * 50;
    std::vector<int> counts(1000, 0);
    for (int index : TakeRendered()) ++counts[static_cast<std::size_t>(index)];
    // The step is smaller than a row, so no row can be jumped over, and it is not a divisor of 50,
    // so the content stops at many different offsets within a row.
    for (float along = 0; along <= height - 500; along += 37) {
        ScrollTo(along);
        for (int index : TakeRendered()) ++counts[static_cast<std::size_t>(index)];
        ASSERT_EQ(grid->cells().size(), 36u);
        for (const auto& cell : grid->cells()) {
            const int index = cell->dataIndex();
            // A negative index marks a spare cell that shows no entry, so it has no place to
            // check.
            if (index < 0) continue;
            const Vector2 expected{static_cast<float>(index % 3) * 100 - 100,
                                   height / 2 - 25 - static_cast<float>(index / 3) * 50};
            ASSERT_EQ(cell->root()->anchoredPosition(), expected) << "entry " << index << " at " << along;
        }
    }
    // The largest multiple of 37 within the range is 16169, short of the end at 16200, so the end
    // is visited separately.
    ScrollTo(height - 500);
    for (int index : TakeRendered()) ++counts[static_cast<std::size_t>(index)];
    // Exactly one drawing per entry rules out both a missed entry and a needless redraw.
    EXPECT_TRUE(std::all_of(counts.begin(), counts.end(), [](int count) { return count == 1; }));
}

TEST_F(ListViewTest, RedrawsAfterANewCountOrAForcedUpdate) {
    auto* grid = MakeList<Recording<UGridListView>>();
    grid->ForceUpdateList(false);
    EXPECT_FALSE(grid->initialized()) << "nothing before the first count";
    grid->SetDataCount(10);
    EXPECT_EQ(TakeRendered(), Range(0, 10));
    grid->ForceUpdateList(false);
    EXPECT_TRUE(TakeRendered().empty()) << "every visible entry counts as drawn";
    grid->SetDataCount(10);
    EXPECT_EQ(TakeRendered(), Range(0, 10)) << "an unchanged count still draws everything again";
    // Six of the ten cells are hidden and kept, ready for a later, larger count.
    grid->SetDataCount(4);
    EXPECT_EQ(TakeRendered(), Range(0, 4));
    EXPECT_EQ(ActiveCells(*grid), 4);
    EXPECT_EQ(grid->cells().size(), 10u) << "cells are kept";

    grid->SetDataCount(0);
    EXPECT_TRUE(TakeRendered().empty());
    EXPECT_EQ(ActiveCells(*grid), 0);
    EXPECT_FLOAT_EQ(m_Scroll->content->rect().height, 0);
    // An empty list reports full progress instead of dividing by its count.
    EXPECT_FLOAT_EQ(grid->progress.back(), 1);
}

TEST_F(ListViewTest, ProgressFollowsTheTopEntry) {
    auto* list = MakeList<Recording<USimpleListView>>();
    list->SetDataCount(100);
    // 11 cells show at once: the top entry over 100 - 11 + 2 places.
    EXPECT_FLOAT_EQ(list->progress.back(), 1.f / 91);
    // Scrolling 45 cells of 50 makes entry 45 the top one. Progress counts from one, so it reads
    // 46 over 91.
    ScrollTo(50 * 45);
    EXPECT_FLOAT_EQ(list->progress.back(), 46.f / 91);
}

TEST_F(ListViewTest, TheTaskListKeepsItsCellsWhileScrolling) {
    // The object's name is what turns reuse off here: the class is the plain grid, which otherwise
    // draws new rows as it scrolls.
    auto* list = MakeList<UGridListView>(Layout::Vertical, {300, 500}, "TaskListView");
    list->SetDataCount(1000);
    TakeRendered();
    // Four whole rows leave the view, so an ordinary grid would have moved their cells on to new
    // entries.
    ScrollTo(200);
    EXPECT_TRUE(TakeRendered().empty());
    EXPECT_NE(list->GetCellRootByIndex(0), nullptr);
}

TEST_F(ListViewTest, ATapHitsTheCellUnderItAndNothingBetweenCells) {
    auto* grid = MakeList<Recording<UGridListView>>();
    grid->spacing = {20, 20};
    grid->SetDataCount(50);
    // A row takes 70 with its spacing, so this scrolls exactly one row and makes the hit test
    // account for the moved content.
    ScrollTo(70);
    ASSERT_TRUE(grid->GetCellRootByIndex(4));
    Tap(ScreenCentreOf(*grid->GetCellRootByIndex(4)));
    EXPECT_EQ(grid->clicks, std::vector<int>{4});
    // Half way between entries 4 and 5 lies the gap.
    const Vector2 between =
        (ScreenCentreOf(*grid->GetCellRootByIndex(4)) + ScreenCentreOf(*grid->GetCellRootByIndex(5))) * 0.5f;
    Tap(between);
    // The list of clicks is unchanged from the first tap, so the tap in the gap reported nothing.
    EXPECT_EQ(grid->clicks, std::vector<int>{4});
}

TEST_F(ListViewTest, TapsHitTheRightCellOnAScaledCanvas) {
    // The window is resized and a frame run before the list is made, so the canvas scale is
    // already in force when the list measures itself.
    engine::Screen::SetWindowSize(360, 640);
    app.RunFrames(1);
    auto* grid = MakeList<Recording<UGridListView>>();
    grid->SetDataCount(50);
    ScrollTo(120);
    // One entry from each column, in rows 2, 3 and 4. Entry 6 spans 100 to 150 down the content,
    // so after scrolling 120 its centre at 125 is still just inside the view.
    for (int index : {6, 10, 14}) {
        ASSERT_TRUE(grid->GetCellRootByIndex(index));
        Tap(ScreenCentreOf(*grid->GetCellRootByIndex(index)));
    }
    EXPECT_EQ(grid->clicks, (std::vector<int>{6, 10, 14}));
}

TEST_F(ListViewTest, ADragWithThePointerScrollsAndRendersTheNewRows) {
    auto* grid = MakeList<UGridListView>();
    grid->SetDataCount(1000);
    TakeRendered();
    const Vector2 start = engine::testing::ScreenOf({0, -100});
    Press(start);
    Pointer(start + Vector2(0, 20), true);
    Pointer(start + Vector2(0, 170), true);
    Release(start + Vector2(0, 170));
    // The pointer travels 170 but the content only 150, because the first move of 20 goes into
    // starting the drag. Three rows of 50 leave at the top, which brings in entries 36 to 44.
    EXPECT_NEAR(m_Scroll->content->anchoredPosition().y, 150, 0.5);
    EXPECT_EQ(TakeRendered(), Range(36, 45));
    EXPECT_EQ(grid->cells().size(), 36u);
}

TEST_F(ListViewTest, GridCountsComeFromTheSettingsOrWhatFits) {
    auto* grid = MakeList<UGridListView>();
    // Three cells would fit across, but a set limit wins over what fits. Nine entries in twos then
    // need five rows.
    grid->m_MaxRow = 2;
    grid->SetDataCount(9);
    EXPECT_EQ(grid->numPerRow(), 2);
    EXPECT_FLOAT_EQ(m_Scroll->content->rect().height, 5 * 50);
    // Entry 3: row 1, column 1.
    EXPECT_EQ(m_RootOf[3]->anchoredPosition(), Vector2(100 - 100, 125 - 25 - 50));
}

TEST_F(ListViewTest, AGridTooSmallForOneCellSaysSoAndStillLaysOut) {
    auto* grid = MakeList<UGridListView>(Layout::Vertical, {50, 500});
    // A view 50 wide holds no cell of 100, so the fitted count is 0. Laying out must still cope
    // with that count and draw all five entries.
    grid->SetDataCount(5);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "ScrollRect size is too small to contain even one item"));
    EXPECT_EQ(grid->numPerRow(), 0) << "the count is kept as found";
    EXPECT_EQ(TakeRendered(), Range(0, 5));
}

TEST_F(ListViewTest, AHorizontalGridFillsColumnsAndScrollsSideways) {
    auto* grid = MakeList<UGridListView>(Layout::Horizontal, {500, 300});
    // Cells fill each column from top to bottom. Six cells of 50 fit the height of 300, so 100
    // entries take 17 columns, and entry 7 is the second cell of the second column.
    grid->SetDataCount(100);
    EXPECT_FALSE(m_Scroll->vertical);
    EXPECT_EQ(grid->numPerColumn(), 6);
    // Columns of the view (5) and two more, six cells each.
    EXPECT_EQ(TakeRendered(), Range(0, 42));
    EXPECT_EQ(m_RootOf[7]->anchoredPosition(), Vector2(50 - 17 * 100 / 2.f + 100, 150 - 25 - 50));
    // The layout has to be passed here, since ScrollTo moves vertically by default. One column of
    // 100 brings in the next six entries.
    ScrollTo(100, Layout::Horizontal);
    EXPECT_EQ(TakeRendered(), Range(42, 48));
}

TEST_F(ListViewTest, SingleLineCellsAlignAcrossTheList) {
    struct Case {
        Layout layout;
        Alignment alignment;
        Vector2 first; // entry 0 relative to the content's centre
    };
    // Vertical content 300 x 500, horizontal 500 x 300 (10 entries fill 1000 along).
    const std::vector<Case> cases = {
        {Layout::Vertical, Alignment::Left, {-100, 250 - 25}},
        {Layout::Vertical, Alignment::Mid, {0, 250 - 25}},
        {Layout::Vertical, Alignment::Right, {100, 250 - 25}},
        {Layout::Horizontal, Alignment::Top, {50 - 500, 125}},
        {Layout::Horizontal, Alignment::Mid, {50 - 500, 0}},
        {Layout::Horizontal, Alignment::Bottom, {50 - 500, -125}},
    };
    for (const Case& c : cases) {
        const bool vertical = c.layout == Layout::Vertical;
        auto* list = MakeList<USimpleListView>(c.layout, vertical ? Vector2{300, 500} : Vector2{500, 300});
        list->alignment = c.alignment;
        list->SetDataCount(10);
        EXPECT_EQ(m_RootOf[0]->anchoredPosition(), c.first) << static_cast<int>(c.alignment);
        // Each round builds a new list on the same canvas, so the old one is removed and its
        // record cleared before the next alignment is tried.
        engine::Object::Destroy(&list->gameObject());
        m_Rendered.clear();
    }
}

TEST_F(ListViewTest, ASingleLineListOfAThousandReusesElevenCells) {
    auto* list = MakeList<USimpleListView>();
    // The padding shifts the cells: its -5 appears as the last term of entry 2's expected height
    // below.
    list->padding = {0, -5};
    list->SetDataCount(1000);
    EXPECT_EQ(TakeRendered(), Range(0, 11));
    EXPECT_EQ(m_RootOf[2]->anchoredPosition(), Vector2(-100, 25000 - 25 - 100 - 5)) << "left aligned by default";
    ScrollTo(50);
    EXPECT_EQ(TakeRendered(), std::vector<int>{11});
    // A jump this long leaves no entry in common with the last view, so all eleven cells are drawn
    // again, yet none is added.
    ScrollTo(50 * 500);
    EXPECT_EQ(TakeRendered(), Range(500, 511));
    EXPECT_EQ(list->cells().size(), 11u);
}

TEST_F(ListViewTest, AMiddleAlignedShortListGivesItsViewportTheContentsSize) {
    auto* list = MakeList<USimpleListView>();
    GameObject* viewport = GameObject::Create("Viewport", &list->transform());
    list->viewPort = &engine::EnsureRectTransform(*viewport);
    list->alignment = Alignment::Mid;
    list->SetDataCount(3);
    // Three cells of 50 give a height of 150, and the viewport is moved by half its size, left and
    // up.
    EXPECT_EQ(list->viewPort->sizeDelta(), Vector2(300, 150));
    EXPECT_EQ(list->viewPort->anchoredPosition(), Vector2(-150, 75));
}

TEST_F(ListViewTest, CellsOfDifferentSizesFollowOneAnotherWithOneSpacingEach) {
    m_Cell->AddComponent<list_test::AlternatingCell>();
    // The old item view must be gone before the list copies the template. A deferred destroy would
    // leave it on the template for the rest of this frame, and the copies would carry two item
    // views.
    engine::Object::DestroyImmediate(m_Cell->GetComponent<UListItemView>());
    auto* list = MakeList<USimpleDiffSizeListView>();
    list->alignment = Alignment::Mid;
    list->spacing = {0, 10};
    list->SetDataCount(2);
    // Each entry brings its own spacing: 10 + 100 + 10 + 50 = 170. That running sum is also an
    // entry's lower edge, so entry 0 ends at 110 and entry 1 at 170, and each centre lies half a
    // cell above.
    EXPECT_FLOAT_EQ(m_Scroll->content->rect().height, 170);
    EXPECT_EQ(m_RootOf[1]->anchoredPosition(), Vector2(0, 85 + 25 - 170));
    EXPECT_EQ(m_RootOf[0]->anchoredPosition(), Vector2(0, 85 + 50 - 110));

    // 1,000 entries, 170 per pair. The running sum starts one spacing in, so the top entry
    // becomes 2 once the content has moved past 180.
    list->SetDataCount(1000);
    EXPECT_FLOAT_EQ(m_Scroll->content->rect().height, 500 * 170);
    // Taken after the larger count is laid out, so the comparison at the end shows that scrolling
    // added no cells.
    const std::size_t cells = list->cells().size();
    TakeRendered();
    ScrollTo(175);
    EXPECT_NE(list->GetCellRootByIndex(1), nullptr);
    ScrollTo(185);
    EXPECT_FALSE(TakeRendered().empty());
    EXPECT_NE(list->GetCellRootByIndex(2), nullptr);
    EXPECT_EQ(list->GetCellRootByIndex(0), nullptr);
    EXPECT_EQ(list->GetCellRootByIndex(1), nullptr);
    EXPECT_EQ(list->cells().size(), cells);
}

TEST_F(ListViewTest, SnapsTweenToAnEntryAndADragStopsThem) {
    auto* list = MakeList<USimpleListView>();
    list->SetDataCount(11);
    // Eleven entries have ten steps between them, so one step is a tenth of the scroll range and
    // entry 3 sits at 0.3.
    EXPECT_FLOAT_EQ(list->cellPrecent(), 0.1f);
    list->MoveByIndex(3);
    app.RunFor(0.3);
    EXPECT_NEAR(m_Scroll->verticalNormalizedPosition(), 0.3, 1e-3);
    // 0.34 of ten steps is 3.4: the snap goes to the nearest entry.
    list->MoveToTarget(0.34f);
    app.RunFor(0.1);
    engine::PointerEventData drag;
    // The drag begins 0.1 s into the snap, while it is still moving. The position is then compared
    // exactly, since nothing may move it any more.
    list->OnBeginDrag(drag);
    const float stopped = m_Scroll->verticalNormalizedPosition();
    app.RunFor(0.3);
    EXPECT_EQ(m_Scroll->verticalNormalizedPosition(), stopped) << "the drag stopped the snap";

    // With this set, the end of a drag snaps as well: 0.56 is 5.6 steps, and the nearest entry is
    // 6, at 0.6.
    list->set_autoAdjustPosition(true);
    m_Scroll->set_verticalNormalizedPosition(0.56f);
    list->OnEndDrag(drag);
    app.RunFor(0.3);
    EXPECT_NEAR(m_Scroll->verticalNormalizedPosition(), 0.6, 1e-3);
}

TEST_F(ListViewTest, JumpsMoveAlongTheListsOwnAxis) {
    auto* list = MakeList<USimpleListView>(Layout::Horizontal, {500, 300});
    list->SetDataCount(40);
    list->Jump2Index(10);
    // A jump divides by the count itself, 10 / 40, unlike the steps of a snap, which divide by one
    // less. An index past the end stops at 0.999.
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 0.25, 1e-3);
    list->Jump2Index(100);
    EXPECT_NEAR(m_Scroll->horizontalNormalizedPosition(), 0.999, 1e-3);

    // With fewer than two entries there is nowhere to move to.
    list->SetDataCount(1);
    list->MoveByIndex(1);
    list->Move2Next();
    app.RunFor(0.3);
    EXPECT_EQ(m_Scroll->content->anchoredPosition(), Vector2(0, 0));
}

class FixedTaskSlots : public IListTaskSlots {
public:
    explicit FixedTaskSlots(std::vector<int> ids) : m_Ids(std::move(ids)) {}
    int shownTaskCount() const override { return static_cast<int>(m_Ids.size()); }
    int GetCurrentTaskId(int slot) const override { return m_Ids.at(static_cast<std::size_t>(slot)); }

private:
    std::vector<int> m_Ids;
};

TEST_F(ListViewTest, TheTaskViewPlacesTheTasksOfTheShownSlotsInSlotOrder) {
    // The slot source is shared by all lists, so the test sets it back to null at the end;
    // otherwise later tests would lay out by these ids.
    ListTaskSlots::Set(std::make_shared<FixedTaskSlots>(std::vector<int>{7, -1, 3, 9}));
    auto* list = MakeList<USimpleListView>(Layout::Vertical, {300, 100});
    list->alignment = Alignment::Mid;
    // The first draw still goes by plain index, 0 and 1. The forced update below is what makes
    // this list place its cells by slot.
    list->SetDataCount(2);
    EXPECT_EQ(TakeRendered(), Range(0, 2));
    list->ForceUpdateList(true);
    // Slot 0 holds task 7, slot 1 is empty (its own number, drawn already), slot 2 holds 3;
    // slot 3 lies past the count and is not read.
    EXPECT_EQ(TakeRendered(), (std::vector<int>{3, 7}));
    EXPECT_EQ(m_RootOf[7]->anchoredPosition(), Vector2(0, 50 - 25));
    // The place comes from the slot and not from the task id: slot 2 lies two cells of 50 below
    // the first, so task 3 is at -75.
    EXPECT_EQ(m_RootOf[3]->anchoredPosition(), Vector2(0, 50 - 25 - 100));
    ListTaskSlots::Set(nullptr);
}

TEST_F(ListViewTest, TheTaskListShowsItsSlotsTasksFromItsFirstCountOnward) {
    ListTaskSlots::Set(std::make_shared<FixedTaskSlots>(std::vector<int>{7, -1, 3}));
    auto* list = MakeList<USimpleTask>(Layout::Vertical, {300, 500}, "TaskListView");
    list->alignment = Alignment::Mid;
    list->spacing = {0, 20};
    list->SetDataCount(8, false);
    // An empty slot shows its own number; each task sits in its slot, whatever its index.
    EXPECT_EQ(TakeRendered(), (std::vector<int>{1, 3, 7}));
    const float top = 8 * 50 + 7 * 20;
    EXPECT_EQ(m_RootOf[7]->anchoredPosition(), Vector2(0, top / 2 - 25));
    EXPECT_EQ(m_RootOf[1]->anchoredPosition(), Vector2(0, top / 2 - 25 - 70));
    EXPECT_EQ(m_RootOf[3]->anchoredPosition(), Vector2(0, top / 2 - 25 - 140));
    // The count of 8 sets the content's height, with seven gaps between eight cells, but just the
    // three slots get a visible cell.
    EXPECT_EQ(ActiveCells(*list), 3);
    ScrollTo(100);
    EXPECT_TRUE(TakeRendered().empty()) << "scrolling leaves the slots as they are";
    ListTaskSlots::Set(nullptr);
}

TEST_F(ListViewTest, TheTaskListsKeepTheirSpacingAndCellsOnTheLetterboxedView) {
    // The lists widen by the view's aspect beyond 9:16, and the game's view is 9:16 whatever
    // the window: a wider or a landscape window widens nothing.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The first window is exactly 9:16, the second wider and the third landscape, so the factor
    // has to stay 1 in all three.
    for (const Vector2 window : {Vector2{720, 1280}, Vector2{960, 1280}, Vector2{1280, 720}}) {
        SCOPED_TRACE(window.x);
        engine::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
        EXPECT_FLOAT_EQ(IUTaskListView::AspectFactor(), 1);
        auto* list = MakeList<USimpleTask>();
        list->spacing = {10, 20};
        list->padding = {6, 4};
        list->SetDataCount(3, false);
        EXPECT_EQ(list->spacing, Vector2(10, 20));
        EXPECT_EQ(list->padding, Vector2(6, 4));
        // The rounds share one template, so a scale applied to it in one round would carry over
        // into the next.
        EXPECT_EQ(m_Cell->transform().localScale(), engine::Vector3::one());
    }
    // The window size outlives this test, so it is put back for the ones that follow.
    engine::Screen::SetWindowSize(width, height);
}

TEST_F(ListViewTest, ACellDestroyedBySomeoneElseIsReplacedNotReused) {
    auto* list = MakeList<USimpleListView>();
    list->SetDataCount(1000);
    // The object is destroyed from outside, so the list still holds a cell for entry 0 whose root
    // is going away.
    engine::Object::Destroy(&m_RootOf[0]->gameObject());
    TakeRendered();
    m_RootOf.clear();
    // Entry 0 leaves the view, and its cell would normally be handed to entry 11. As its object is
    // gone, a new one has to take its place, and the number of cells stays at eleven.
    ScrollTo(50);
    EXPECT_EQ(TakeRendered(), std::vector<int>{11});
    ASSERT_TRUE(m_RootOf[11]);
    EXPECT_FALSE(m_RootOf[11]->isDying());
    EXPECT_EQ(list->cells().size(), 11u);
}

TEST_F(ListViewTest, TheIndexAddressedStoreMakesWakesAndHidesObjects) {
    auto* grid = MakeList<list_test::StoreGrid>();
    grid->SetDataCount(2);
    RectTransform* parent = m_Scroll->content.get();
    GameObject* first = grid->GetItemGameObject(parent, 0);
    // The store holds one object so far, so asking for position 5 appends the second and does not
    // fill the positions between. Position 9 then appends the third.
    GameObject* second = grid->GetItemGameObject(parent, 5);
    GameObject* third = grid->GetItemGameObject(parent, 9);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->transform().parent(), &parent->transform());
    EXPECT_EQ(grid->GetItemGameObject(parent, 1), second) << "past the end a clone is appended";
    for (GameObject* object : {first, second, third}) object->SetActive(true);
    // The data count is 2, so the objects at positions 0 and 1 stay visible and the one at
    // position 2 is hidden.
    grid->HideNonuseableItems();
    EXPECT_TRUE(first->activeSelf() && second->activeSelf());
    EXPECT_FALSE(third->activeSelf()) << "objects from the data count on are hidden";
    EXPECT_EQ(grid->GetItemGameObject(parent, 2), third);
    EXPECT_TRUE(third->activeSelf()) << "asking for it wakes it";
}

TEST_F(ListViewTest, AListWithoutATemplateLogsAndDrawsNothing) {
    auto* list = MakeList<USimpleListView>();
    list->itemPrefab = nullptr;
    // The count is accepted although no cell can be made: the list logs an error and calls the
    // renderer for nothing.
    list->SetDataCount(5);
    EXPECT_TRUE(TakeRendered().empty());
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "without a cell template"));
    // A negative count is stored as 0 after a warning that names the value passed in.
    list->SetDataCount(-2);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "IUListView data count below 0:-2"));
    EXPECT_EQ(list->GetDataCount(), 0);
}

} // namespace
} // namespace QX
