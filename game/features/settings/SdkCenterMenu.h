// The platform's community centre window. This platform has no platform
// SDK, so the window is a stand-in: an empty window of the stack that
// closes on request.
//
//   hud->getMenuManage()->addMenu(quorvel::SdkCenterMenu::create(0), 0);
#pragma once

#include "game/ui/MenuController.h"

namespace quorvel {

class SdkCenterMenu : public MenuController {
public:
    // Autoreleased.
    static SdkCenterMenu* create(int page);

    void close() override { requestClose(); }
    int getPage() const { return page; }

private:
    SdkCenterMenu() = default;
    int page = 0;
};

}  // namespace quorvel
