/*
 * Lookup helpers for rows built from layout templates, and the wrapping of markup for the text
 * view. Both lookups try the name map first and then walk the node tree, down from a row or up
 * from a control.
 */
#include "game/features/dungeons/DungeonsSupport.h"

#include <algorithm>

#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/EdgeSpaces.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::dungeons {

qv_uiedit::UEComponent* findInRow(qv_uiedit::UEComponent* row, const std::string& name) {
    if (row == nullptr) return nullptr;
    if (auto* file = dynamic_cast<ui::UEPFileNode*>(row)) {
        if (qv_uiedit::UEComponent* c = file->findComponent(name)) return c;
    }
    return row->findChildByName(name, true);
}

ui::UEPFileNode* templateRow(ui::UESurfaceNode* surface, const std::string& name) {
    if (surface == nullptr) return nullptr;
    if (ui::UEPFileNode* row = surface->findFileNode(name)) return row;
    for (sg2d::SGNode* at = surface->findComponent(name); at != nullptr; at = at->getParent()) {
        // The walk begins at the control found and climbs until a file node bears the name itself;
        // other file nodes on the way are passed over.
        auto* row = dynamic_cast<ui::UEPFileNode*>(at);
        if (row != nullptr && row->getName() == name) return row;
    }
    return nullptr;
}

std::string asDocument(const std::string& markup) {
    return "<f color=\"ffffffff\">" + ui::keepEdgeSpaces(markup, "<f>", "</f>") + "</f>";
}

}  // namespace quorvel::dungeons
