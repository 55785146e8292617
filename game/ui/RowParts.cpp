/*
 * Looks up named parts below a layout surface or a component and shows or hides them; a failed
 * lookup gives null, which show ignores, so showPart needs no check of its own.
 */
#include "game/ui/RowParts.h"

#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"

namespace ui {

qv_uiedit::UEComponent* partNamed(sg2d::SGNode* under, const std::string& name) {
    if (auto* surface = dynamic_cast<UESurfaceNode*>(under)) return surface->findComponent(name);
    auto* c = dynamic_cast<qv_uiedit::UEComponent*>(under);
    return c != nullptr ? c->findChildByName(name, true) : nullptr;
}

void showPart(sg2d::SGNode* under, const std::string& name, bool on) { show(partNamed(under, name), on); }

void show(sg2d::SGNode* node, bool on) {
    if (node != nullptr) node->setVisible(on);
}

UEPFileNode* rowTemplate(UESurfaceNode* surface, const char* name) {
    if (surface == nullptr) return nullptr;
    UEPRoot* root = surface->getRoot();
    // A top-level part of another kind fails the cast, and the search then widens to the whole
    // surface.
    auto* t = root != nullptr ? dynamic_cast<UEPFileNode*>(root->findChildByName(name, false)) : nullptr;
    return t != nullptr ? t : surface->findFileNode(name);
}

}  // namespace ui
