// The making the small chat dialogs share: the dialog made whole screen, its
// layout loaded and bound to it (the dialog hears its own touches), then the
// dialog's own opening steps, then autoreleased; null, the dialog dropped,
// when the layout does not load. A dialog names DialogMaker its friend; what
// it sets before the layout loads it sets on the made dialog first.
//
//   return chat::DialogMaker::make(new SelectChannel(), kLayout, "SelectChannel",
//                                  [](SelectChannel* d) { lightChosen(d->surface); });
//
// Main thread only.
#pragma once

#include "game/ui/UEEditDecode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {
namespace chat {

struct DialogMaker {
    template <class D, class Opened>
    static D* make(D* made, const char* layout, const char* name, Opened opened) {
        made->setupWindow(true, ui::getVisibleSize());
        made->surface = ui::UEEditDecode::loadBoundSurface(made, made, layout, name);
        if (made->surface == nullptr) {
            delete made;
            return nullptr;
        }
        opened(made);
        made->autorelease();
        return made;
    }

    template <class D>
    static D* make(D* made, const char* layout, const char* name) {
        return make(made, layout, name, [](D*) {});
    }
};

}  // namespace chat
}  // namespace quorvel
