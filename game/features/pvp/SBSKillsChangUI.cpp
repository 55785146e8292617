/*
 * Shows the three choices beside a countdown and turns whichever ending comes into one message. A
 * tap only stores a value and asks to close; the destructor reads the stored value and sends it,
 * so no other path may send it too.
 */
#include "game/features/pvp/SBSKillsChangUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/SendHandler.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

struct Choice {
    const char* button;
    int32_t value;
};
// "b1" stores 0, which is also the value choice starts with: tapping it and tapping nothing send
// the same message.
constexpr Choice kChoices[] = {{"b1", 0}, {"b2", 1}, {"b3", 2}};

}  // namespace

SBSKillsChangUI* SBSKillsChangUI::create(int32_t seconds) {
    return ui::SetUpMaker::setUpOrDrop(new SBSKillsChangUI(seconds), &SBSKillsChangUI::init);
}

// The choice goes however the window goes: chosen, closed, timed out or
// swept with the stack.
SBSKillsChangUI::~SBSKillsChangUI() { SendHandler::sendEvent7008(uint8_t(choice)); }

bool SBSKillsChangUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SBSKillsChangUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    qv_uiedit::UEComponent* canvas = surface->findComponent("djs");
    if (CDCartoon* cartoon = CDCartoon::create(seconds)) {
        cartoon->setFinishCallback(this, cdcartoon_selector(SBSKillsChangUI::onTimeUp));
        cartoon->start();
        cartoon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        if (canvas != nullptr) {
            const sg2d::SGSize size = canvas->getContentSize();
            cartoon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            canvas->addChild(cartoon);
        } else {
            // Without "djs" the countdown hangs on the window itself, uncentred, so that time
            // running out can still close the choice.
            addChild(cartoon);
        }
    }
    return true;
}

void SBSKillsChangUI::close() { requestClose(); }

void SBSKillsChangUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    for (const Choice& c : kChoices) {
        if (name != c.button) continue;
        // Stored before close(), because closing leads to the destructor, which sends whatever
        // choice holds by then.
        choice = c.value;
        close();
        return;
    }
}

void SBSKillsChangUI::onTimeUp(CDCartoon*) { close(); }

}  // namespace quorvel
