// The rows of a reward page's list, copied from the layout's row template
// and stacked under each other from the template's own place, one row
// height apart at whole pixels, as the sign-in and achievement pages list
// them. The page finds the template itself (by the kind its layout has) and
// fills each row it is given.
//
//   rewards::TemplateRows rows(surface, kRowTemplate, surface->findFileNode(kRowTemplate));
//   if (!rows.ready() || view == nullptr) return;
//   rows.dropBuilt(view, kRowTag, builtCount);
//   for (size_t i = 0; i < list.size(); ++i) {
//       qv_uiedit::UEComponent* row = rows.copy(i, kRowTag + int(i));
//       if (row == nullptr) break;
//       ...
//   }
//
// Main thread only.
#pragma once

#include <cstddef>

#include "engine/base/SGGeometry.h"
#include "game/ui/UiForward.h"

namespace ui {
class UEEditDecode;
}

namespace quorvel::rewards {

class TemplateRows {
public:
    // `templ` is the layout's template named `name`, or null.
    TemplateRows(ui::UESurfaceNode* surface, const char* name, qv_uiedit::UEComponent* templ);

    // False without the template or the layout decoder: nothing is copied.
    bool ready() const { return templ != nullptr && decoder != nullptr; }
    // Removes the `count` rows tagged from `firstTag` on from the view, and
    // counts them gone.
    static void dropBuilt(qv::UIScrollView* view, int firstTag, int& count);
    // Row `index` as a copy of the template tagged `tag`, shown in its
    // place; null when it cannot be copied (or the rows are not ready).
    qv_uiedit::UEComponent* copy(size_t index, int tag) const;

private:
    ui::UESurfaceNode* surface;
    const char* name;
    qv_uiedit::UEComponent* templ;
    ui::UEEditDecode* decoder;
    sg2d::SGPoint origin;
    float rowHeight = 0;
};

}  // namespace quorvel::rewards
