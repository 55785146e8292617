/*
 * Holds two file-wide pointers: the panel that exists now, kept by its constructor and destructor,
 * and the factory through which make() builds the heads.
 */
#include "game/ui/hud/TeamPanel.h"

#include "game/ui/hud/TeamHeads.h"

namespace quorvel {

namespace {

TeamPanel* s_panel = nullptr;
TeamHeads::Factory s_headsFactory = nullptr;

}  // namespace

TeamPanel::TeamPanel() { s_panel = this; }

TeamPanel::~TeamPanel() {
    // A newer panel may have registered already and must stay.
    if (s_panel == this) s_panel = nullptr;
}

TeamPanel* TeamPanel::get() { return s_panel; }

void TeamHeads::setFactory(Factory factory) { s_headsFactory = factory; }

TeamHeads* TeamHeads::make(ui::UESurfaceNode* surface) {
    return s_headsFactory != nullptr ? s_headsFactory(surface) : nullptr;
}

}  // namespace quorvel
