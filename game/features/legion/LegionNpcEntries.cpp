/*
 * Clears the rows of an earlier build, hides the layout's template row, then adds a row for each
 * index whose text is not empty; without an entry list it logs and leaves after the talk dots.
 */
#include "game/features/legion/LegionNpcEntries.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/NpcDialogSupport.h"

namespace quorvel::legionnpc {

void buildEntries(ui::UESurfaceNode* surface, const char* who, const char* layout, Entries entries,
                  const std::function<std::string(int index)>& text) {
    npcdialog::showTalkDots(surface, entries.textSize);
    qv::UIScrollView* view = npcdialog::entryList(surface);
    if (view == nullptr) {
        sg2d::SGLogWarning("%s: %s has no entry list", who, layout);
        return;
    }
    for (int i = 0; i < entries.count; ++i) view->removeContentByTag(entries.firstTag + i, true);
    if (qv_uiedit::UEComponent* templ = surface->findComponent(npcdialog::kRowName)) templ->setVisible(false);
    float y = 0;
    for (int i = 0; i < entries.count; ++i) {
        const std::string label = text(i);
        // The tag follows the index, not the row's place: with firstTag 10, four entries and an
        // empty text at index 1, the rows are tagged 10, 12 and 13.
        if (!label.empty()) npcdialog::addEntryRow(surface, entries.firstTag + i, label, entries.textSize, y);
    }
    view->updateContentBounds();
}

}  // namespace quorvel::legionnpc
