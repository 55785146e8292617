// One cell of a layout table control: the node shown for an index, and the
// events fired when it is handed out, selected and released. The request
// handler that makes a cell hands it over to the table, which deletes it
// when its cells are cleared.
#pragma once

#include "engine/quorvelsoft/script/CMultiDelegate1.h"
#include "engine/quorvelsoft/script/CMultiDelegate2.h"
#include "game/ui/UiForward.h"

namespace ui {

class UEPTableCell {
public:
    // The node is retained until the cell is deleted.
    explicit UEPTableCell(sg2d::SGNode* node = nullptr);
    virtual ~UEPTableCell();
    UEPTableCell(const UEPTableCell&) = delete;
    UEPTableCell& operator=(const UEPTableCell&) = delete;

    sg2d::SGNode* getNode() const { return m_pNode; }
    void setNode(sg2d::SGNode* node);
    unsigned getIndex() const { return m_uIndex; }
    void setIndex(unsigned index) { m_uIndex = index; }
    bool isSelected() const { return m_bSelected; }
    void setSelected(bool selected) { m_bSelected = selected; }

    // Fired in this order when the cell is handed out for an index.
    quorvel::delegates::CMultiDelegate1<UEPTableCell*> handedOut;
    quorvel::delegates::CMultiDelegate1<UEPTableCell*> handedOutLate;
    // Fired just before the table deletes the cell.
    quorvel::delegates::CMultiDelegate1<UEPTableCell*> released;
    quorvel::delegates::CMultiDelegate2<UEPTableCell*, bool> selectionChanged;

private:
    sg2d::SGNode* m_pNode = nullptr;
    unsigned m_uIndex = 0;
    bool m_bSelected = false;
};

}  // namespace ui
