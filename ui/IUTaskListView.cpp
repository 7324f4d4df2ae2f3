/*
 * Widens a task list by the screen's aspect, then redraws it by task slot or as a grid of randomly
 * picked rows. SetDataCount resets the base list before either view is drawn. The grid runs
 * between BeginRedraw and FinishRedraw and ends early when PickRow finds no row.
 */
#include "ui/IUTaskListView.h"

#include "engine/platform/Screen.h"
#include "engine/types/TypeRegistry.h"
#include "framework/RandomHelper.h"

ENGINE_CLASS(QX::IUTaskListView, QX::IUListView) {}

namespace QX {

namespace {

constexpr float kPortrait = 0.5625f;

} // namespace

float IUTaskListView::AspectFactor() {
    // A 1536 x 2048 screen gives 0.75 / 0.5625, about 1.33; 1080 x 1920 gives 1.
    const int height = engine::Screen::height();
    if (height <= 0) return 1;
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(height) / kPortrait;
}

void IUTaskListView::Init() {
    const float r = AspectFactor();
    spacing.x *= r;
    padding.x *= r;
    // Depth stays 1: a flat cell must keep an invertible transform for the pointer's hit tests.
    if (itemPrefab) itemPrefab->transform().set_localScale({r, 1, 1});
    IUListView::Init();
}

void IUTaskListView::SetDataCount(int count, bool isDraw) {
    ResetData(count);
    if (isDraw) RefreshDrawListView();
    else RefreshTaskView();
}

void IUTaskListView::RefreshDrawListView() {
    int start = 0, shown = 0;
    BeginRedraw(start, shown);
    for (int slot = 0; slot < kOfferCells && m_DrawRows; ++slot) {
        const int row = PickRow();
        if (row < 0) break;
        // Accepted before the next pick, because Eligible judges a row by those already in the
        // grid.
        m_DrawRows->Accept(row);
        DrawCell(row, slot);
    }
    FinishRedraw(start, start + shown);
}

int IUTaskListView::PickRow() const {
    const int rows = m_DrawRows->rowCount();
    for (int draw = 0; draw < kDrawsPerCell; ++draw) {
        const int row = RandomHelper::Range(0, rows);
        if (m_DrawRows->Eligible(row)) return row;
    }
    for (int row = 0; row < rows; ++row)
        if (m_DrawRows->Eligible(row)) return row;
    return -1;
}

} // namespace QX
