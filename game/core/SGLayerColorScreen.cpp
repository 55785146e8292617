#include "game/core/SGLayerColorScreen.h"

#include "engine/platform/SGCommon.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

SGLayerColorScreen* SGLayerColorScreen::create(const sg2d::sgColor4B& colour) {
    SGLayerColorScreen* l = new SGLayerColorScreen();
    if (!l->initWithColor(colour)) {
        l->release();
        sg2d::SGLog("SGLayerColorScreen: init failed");
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool SGLayerColorScreen::initWithColor(const sg2d::sgColor4B& colour) {
    const sg2d::SGSize s = ui::getVisibleSize();
    if (!sg2d::SGLayerColor::initWithColor(colour, s.width, s.height)) return false;
    // Sized to the visible screen, it must also stand where that screen
    // begins: at the design origin it would leave a band of a taller or
    // wider window uncovered and hang past the other edge.
    setPosition(ui::getVisibleOrigin());
    return true;
}

}  // namespace quorvel
