// Every scroll pan of a layout: a UEPScrollPan whose inner view is the
// game's UIScrollViewExt (its full size, no border), plus a small cell
// table. Cells are asked for by index through the request event, laid out
// on a grid of `cellsPerLine` (rows when the direction is above 1, columns
// otherwise), and owned by the table until cleared. An index whose request
// got no cell is retried once per frame.
//
//   table->setCellCount(20);
//   table->setCellLayout(2, 3, sg2d::SGSize(100, 40), sg2d::SGPoint(10, 5));
//   table->cellRequested += newDelegate(screen, &Screen::makeCell);  // sets request->cell
//   table->placeCell(table->getCell(5));
//
// Main thread only.
#pragma once

#include <list>
#include <map>

#include "engine/base/SGPoint.h"
#include "engine/base/SGSize.h"
#include "engine/quorvelsoft/script/CMultiDelegate2.h"
#include "game/ui/UEPScrollPan.h"

namespace ui {

class UEPTableCell;
class UIScrollViewExt;

class UEPTableControl : public UEPScrollPan {
public:
    // What a request handler is asked for; it stores a new cell in `cell`.
    struct CellRequest {
        unsigned index = 0;
        UEPTableCell* cell = nullptr;
    };

    UEPTableControl();
    ~UEPTableControl() override;
    void update(float dt) override;
    qv::UIScrollView* createScrollView(float borderSize) override;

    // Null for an index at or past the count, or when no handler made one
    // (the index is then retried every frame).
    UEPTableCell* getCell(unsigned index);
    // Moves the cell's node to its grid place and re-measures the content.
    void placeCell(UEPTableCell* cell);
    sg2d::SGPoint getCellPosition(unsigned index) const;
    // Releases and deletes every cell handed out.
    void clearCells();

    UIScrollViewExt* getScrollViewExt() const;
    void setCellCount(unsigned count) { m_uCellCount = count; }
    unsigned getCellCount() const { return m_uCellCount; }
    // Direction above 1: rows of `cellsPerLine`; 0 or 1: columns.
    void setCellLayout(unsigned direction, int cellsPerLine, const sg2d::SGSize& cellSize,
                       const sg2d::SGPoint& spacing);
    void setSelectedIndex(int index) { m_nSelectedIndex = index; }
    int getSelectedIndex() const { return m_nSelectedIndex; }
    const std::map<unsigned, UEPTableCell*>& getCells() const { return m_cells; }
    size_t getPendingCount() const { return m_pending.size(); }

    quorvel::delegates::CMultiDelegate2<UEPTableControl*, CellRequest*> cellRequested;
    // Told before a cell is deleted.
    quorvel::delegates::CMultiDelegate2<UEPTableControl*, UEPTableCell*> cellReleased;

private:
    unsigned m_uCellCount = 0;
    unsigned m_uDirection = 2;
    int m_nCellsPerLine = 1;
    sg2d::SGSize m_cellSize{-1, -1};
    sg2d::SGPoint m_spacing{0, 0};
    std::map<unsigned, UEPTableCell*> m_cells;
    int m_nSelectedIndex = -1;
    std::list<unsigned> m_pending;
};

}  // namespace ui
