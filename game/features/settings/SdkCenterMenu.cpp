/*
 * Makes a full-size window that loads no layout and only keeps the page number it was given.
 */
#include "game/features/settings/SdkCenterMenu.h"

#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

SdkCenterMenu* SdkCenterMenu::create(int page) {
    SdkCenterMenu* window = new SdkCenterMenu();
    window->page = page;
    window->init();
    window->setupWindow(true, ui::getVisibleSize());
    window->autorelease();
    return window;
}

}  // namespace quorvel
