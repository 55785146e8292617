// The parts of a list's rows, which windows copy from a row template in
// their layout: a part of a row by name, and the template itself, a file
// node on the layout's top level (the row's own parts may carry the same
// names as the layout's, "1" for example, so the top level is looked at
// first).
//
//   auto* name = ui::inRow<ui::UEPLabel>(row, "2");
//   ui::UEPFileNode* templ = ui::rowTemplate(surface, "xx1");
#pragma once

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

// The file node `name` on the layout's top level, else anywhere; null
// without one.
UEPFileNode* rowTemplate(UESurfaceNode* surface, const char* name);

}  // namespace ui
