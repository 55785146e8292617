/*
 * Decides whether a window covers everything visible and, if so, makes its surface modal and calls
 * the registered world hider.
 */
#include "game/ui/WholeScreenWindow.h"

#include "engine/base/SGDirector.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace ui {

namespace {
constexpr float kWholeWidth = 800, kWholeHeight = 480;
// A later setWorldHider call replaces this one, and passing null switches the hiding off.
void (*s_worldHider)() = nullptr;
}  // namespace

bool coversWholeScreen() {
    if (isLetterboxed()) return true;
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint& origin = director->getViewportOrigin();
    const sg2d::SGSize size = director->getWinSize();
    // The match is exact: a size of 800 x 481 does not count.
    return origin.x == 0 && origin.y == 0 && size.width == kWholeWidth && size.height == kWholeHeight;
}

void hideWorldBehind(UESurfaceNode* surface) {
    if (surface == nullptr || !coversWholeScreen()) return;
    surface->setModalBackground(true);
    if (s_worldHider != nullptr) s_worldHider();
}

void setWorldHider(void (*hide)()) { s_worldHider = hide; }

}  // namespace ui
