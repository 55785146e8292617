/*
 * Hands out cells by index from whatever the request event supplies, and keeps them in a map that
 * owns them. getCell asks for the cell, fires its events and records it; placeCell then puts its
 * node on the grid and has the scroll view measure its content again. A failed request goes on a
 * pending list, from which update retries one index a frame until the list is empty and updates
 * are switched off.
 */
#include "game/ui/UEPTableControl.h"

#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "game/ui/UEPTableCell.h"
#include "game/ui/UIScrollViewExt.h"

namespace ui {

UEPTableControl::UEPTableControl() = default;

UEPTableControl::~UEPTableControl() { clearCells(); }

qv::UIScrollView* UEPTableControl::createScrollView(float) {
    // Unlike the plain pan, the view fills the pan: no border inset.
    const int w = static_cast<int>(getContentSize().width);
    const int h = static_cast<int>(getContentSize().height);
    UIScrollViewExt* view = UIScrollViewExt::create(w < 0 ? 0 : w, h < 0 ? 0 : h);
    if (view) view->setPosition(0, 0);
    return view;
}

UIScrollViewExt* UEPTableControl::getScrollViewExt() const { return dynamic_cast<UIScrollViewExt*>(scrollView); }

void UEPTableControl::setCellLayout(unsigned direction, int cellsPerLine, const sg2d::SGSize& cellSize,
                                    const sg2d::SGPoint& spacing) {
    m_uDirection = direction;
    // A line holds at least one cell: the grid divides by it.
    m_nCellsPerLine = cellsPerLine < 1 ? 1 : cellsPerLine;
    m_cellSize = cellSize;
    m_spacing = spacing;
}

// With 3 cells a line, cells of 100 x 40 and spacing (10, 5), index 5 has a = 2 and b = 1: rows
// give (220, 45), columns give (110, 90).
sg2d::SGPoint UEPTableControl::getCellPosition(unsigned index) const {
    const unsigned n = static_cast<unsigned>(m_nCellsPerLine < 1 ? 1 : m_nCellsPerLine);
    const float a = static_cast<float>(index % n);
    const float b = static_cast<float>(index / n);
    const float stepX = m_cellSize.width + m_spacing.x;
    const float stepY = m_cellSize.height + m_spacing.y;
    if (m_uDirection > 1) return sg2d::SGPoint(stepX * a, stepY * b);
    return sg2d::SGPoint(stepX * b, stepY * a);
}

UEPTableCell* UEPTableControl::getCell(unsigned index) {
    if (index >= m_uCellCount) return nullptr;
    CellRequest request;
    request.index = index;
    cellRequested(this, &request);
    UEPTableCell* cell = request.cell;
    if (!cell) {
        // Each failed call adds the index, so it can be queued more than once.
        m_pending.push_back(index);
        scheduleUpdate();
        sg2d::SGLog("UEPTableControl: getCell(%u) Error!", index);
        return nullptr;
    }
    cell->setIndex(index);
    cell->handedOut(cell);
    cell->handedOutLate(cell);
    if (cell->getNode()) cell->getNode()->setVisible(true);
    const bool selected = static_cast<int>(index) == m_nSelectedIndex;
    cell->setSelected(selected);
    cell->selectionChanged(cell, selected);
    // A cell handed out again for another index moves: the table holds
    // (and later deletes) each cell once.
    for (auto other = m_cells.begin(); other != m_cells.end(); ++other) {
        // Without this, a cell first given for index 2 and then for 7 would sit under both keys,
        // and clearCells would delete it twice.
        if (other->second == cell && other->first != index) {
            m_cells.erase(other);
            break;
        }
    }
    auto it = m_cells.find(index);
    if (it != m_cells.end() && it->second != cell) {
        // The table owns what it handed out: the cell it replaces goes.
        UEPTableCell* old = it->second;
        it->second = cell;
        cellReleased(this, old);
        old->released(old);
        delete old;
    } else {
        m_cells[index] = cell;
    }
    return cell;
}

void UEPTableControl::placeCell(UEPTableCell* cell) {
    if (!cell || !cell->getNode()) return;
    cell->getNode()->setPosition(getCellPosition(cell->getIndex()));
    if (scrollView) scrollView->updateContentBounds();
}

void UEPTableControl::update(float dt) {
    UEPScrollPan::update(dt);
    if (m_pending.empty()) {
        unscheduleUpdate();
        return;
    }
    // The index stays at the front while getCell runs, so a failed retry is appended behind it and
    // survives the pop below. If the count has shrunk past the index, getCell does not queue it
    // again and it drops out.
    const unsigned index = m_pending.front();
    // A retry that fails queues the index again at the back.
    placeCell(getCell(index));
    m_pending.pop_front();
}

void UEPTableControl::clearCells() {
    std::map<unsigned, UEPTableCell*> cells;
    // Emptying the member first means a release handler sees a table without cells, and a getCell
    // made from it cannot alter the map being walked.
    cells.swap(m_cells);
    for (auto& entry : cells) {
        UEPTableCell* cell = entry.second;
        cellReleased(this, cell);
        cell->released(cell);
        delete cell;
    }
}

}  // namespace ui
