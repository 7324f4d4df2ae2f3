#pragma once
// The list of the task and lottery screens: a recycling list whose data count comes with a
// choice of view, the task view (one cell per shown task slot, placed by slot) or the
// lottery's offer view (nine cells, each a row the game accepts, drawn at random). Its
// horizontal spacing, padding and cell template widen with the screen's aspect beyond 9:16.
// The layouts are UTaskListView (grid) and USimpleTask (single line).
#include <memory>

#include "ui/IUListView.h"

namespace QX {

// What the offer view asks of the game: how many rows there are, whether one may join the
// grid (given the rows accepted so far, which the game keeps), and that one has joined.
class IListDrawRows {
public:
    virtual ~IListDrawRows() = default;
    virtual int rowCount() const = 0;
    virtual bool Eligible(int row) const = 0;
    virtual void Accept(int row) = 0;
};

class IUTaskListView : public IUListView {
public:
    static constexpr int kOfferCells = 9;
    // Random draws per cell before the rows are searched in order.
    static constexpr int kDrawsPerCell = 64;

    void SetDrawRows(std::shared_ptr<IListDrawRows> rows) { m_DrawRows = std::move(rows); }
    // Initialises on the first call, frees every cell and draws the task view (isDraw false)
    // or the offer view.
    void SetDataCount(int count, bool isDraw);

    // (screen width / screen height) / (9 / 16).
    static float AspectFactor();

protected:
    // Widens the spacing, the padding and the cell template by the aspect factor, once.
    void Init() override;

private:
    void RefreshDrawListView();
    // A random eligible row; when the draws find none, the first eligible row; -1 when no
    // row is eligible, so the grid ends smaller rather than never.
    int PickRow() const;

    std::shared_ptr<IListDrawRows> m_DrawRows;
};

} // namespace QX
