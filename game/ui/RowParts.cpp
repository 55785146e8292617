#include "game/ui/RowParts.h"

#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"

namespace ui {

UEPFileNode* rowTemplate(UESurfaceNode* surface, const char* name) {
    if (surface == nullptr) return nullptr;
    UEPRoot* root = surface->getRoot();
    auto* t = root != nullptr ? dynamic_cast<UEPFileNode*>(root->findChildByName(name, false)) : nullptr;
    return t != nullptr ? t : surface->findFileNode(name);
}

}  // namespace ui
