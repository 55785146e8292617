// The parts of a list's rows, which windows copy from a row template in
// their layout: a part of a row by name, and the template itself, a file
// node on the layout's top level (the row's own parts may carry the same
// names as the layout's, "1" for example, so the top level is looked at
// first). Where a name is shared by parts of several kinds, childOfKind
// finds the part of the kind wanted. partNamed looks below a surface or a
// row alike, for the helpers that fill both.
//
//   auto* name = ui::inRow<ui::UEPLabel>(row, "2");
//   ui::showPart(cell, "lock", card.locked);
//   ui::show(surface->findCanvas("hfb1"), mode == 2);
//   ui::UEPFileNode* templ = ui::rowTemplate(surface, "xx1");
//   ui::UEPScrollPan* pane = ui::childOfKind<ui::UEPScrollPan>(surface, "2");
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UiForward.h"

namespace ui {

class UEPFileNode;
class UESurfaceNode;

// A row's part by name (at any depth), or null.
template <class T = qv_uiedit::UEComponent>
T* inRow(sg2d::SGNode* row, const char* name) {
    auto* c = dynamic_cast<qv_uiedit::UEComponent*>(row);
    return c != nullptr ? dynamic_cast<T*>(c->findChildByName(name, true)) : nullptr;
}

// The part named `name` below `under`: through a surface's own lookup, or
// among a component's descendants; null without one.
qv_uiedit::UEComponent* partNamed(sg2d::SGNode* under, const std::string& name);
// Shows or hides that part; nothing when there is none.
void showPart(sg2d::SGNode* under, const std::string& name, bool on);
// Shows or hides a node, a part already found; nothing for null.
void show(sg2d::SGNode* node, bool on);

// The file node `name` on the layout's top level, else anywhere; null
// without one.
UEPFileNode* rowTemplate(UESurfaceNode* surface, const char* name);

// The first part of kind T named `name` below `under` (depth first, each
// child before its own children), or null: the parts of other kinds that
// carry the name are passed over.
template <class T>
T* childOfKind(sg2d::SGNode* under, const std::string& name) {
    sg2d::SGArray* children = under != nullptr ? under->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        auto* node = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        auto* part = dynamic_cast<T*>(node);
        if (part != nullptr && part->getName() == name) return part;
        if (T* deeper = childOfKind<T>(node, name)) return deeper;
    }
    return nullptr;
}

}  // namespace ui
