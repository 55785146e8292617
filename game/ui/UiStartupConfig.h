// What the game controller's start hands to the UI toolkit: the message
// box's layout and component names, the UI resource budget, the images and
// atlas frames the layout decoder keeps resident, and whether it releases
// resources when a screen closes. The controller fills it in init; the
// message box, the resource budget and the layout decoder read it when
// they are made.
//
//   const quorvel::UiStartupConfig& c = quorvel::UiStartupConfig::get();
//   box->load(c.messageBoxLayout, c.messageBoxLeftButton, ...);
#pragma once

#include <string>
#include <vector>

namespace quorvel {

struct UiStartupConfig {
    std::string messageBoxLayout;
    std::string messageBoxLeftButton;
    std::string messageBoxRightButton;
    std::string messageBoxCenterButton;
    std::string messageBoxTextPanel;
    std::string messageBoxTitle;
    int uiMemoryBudgetMB = 0;
    int uiResourceCountLimit = 0;
    // Paths, and atlas frames as "<atlas>|<frame>".
    std::vector<std::string> residentImages;
    bool releaseOnClose = true;
    bool filled = false;

    static UiStartupConfig& get();
    // The values of a started game.
    static UiStartupConfig gameDefaults();
};

}  // namespace quorvel
