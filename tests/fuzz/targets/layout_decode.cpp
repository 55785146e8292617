// Layout files through the game's layout decoder: the surface, the game
// variants of every control, embedded layouts (the input may embed itself),
// table controls and the picture and cell-resource bookkeeping, then the
// surface's death and the release of what it used.
#include <cstddef>
#include <cstdint>

#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    {
        fuzzsupport::Iteration it;
        if (!fuzzsupport::glReady()) return 0;
        // The previous input's surface is gone: its parsed file may go too.
        (void)decoder->clearDocumentCache();
        fuzzsupport::writeRes("ui_edit/fuzz.gui.xml", data, size);
        if (ui::UESurfaceNode* s = decoder->loadSurface("res://fuzz.gui.xml")) {
            (void)decoder->cloneComponent(s, "", 1);
            (void)s->findButton("");
        }
    }
    decoder->purgeUnusedResources();
    return 0;
}
