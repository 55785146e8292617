/*
 * Shows one outcome picture and, on "b1", sends the exit request before closing itself. Creation
 * has two steps, init and then build, and a failure in either releases the half-made window and
 * gives null.
 */
#include "game/features/pvp/PvpLearnResult.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/ArenaMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

PvpLearnResult* PvpLearnResult::create(uint8_t outcome) {
    auto* w = new PvpLearnResult();
    if (!w->init() || !w->build(outcome)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool PvpLearnResult::build(uint8_t outcome) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PvpLearnResult");
    if (surface == nullptr) return false;
    // Outcomes above 1 share the last picture: 7 gives index 2, "zhankuang2".
    const int shown = outcome == 0 ? 0 : outcome == 1 ? 1 : 2;
    const char* pictures[] = {"zhankuang", "zhankuang1", "zhankuang2"};
    for (int i = 0; i < 3; ++i) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(pictures[i])) c->setVisible(i == shown);
    }
    return true;
}

void PvpLearnResult::close() {
    requestClose();
}

void PvpLearnResult::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // The closing check keeps a second click from sending the exit request twice.
    if (name != "b1" || isClosing()) return;
    PVPRequestToExitScene request;
    SendHandler::sendRequest(&request);
    close();
}

}  // namespace quorvel
