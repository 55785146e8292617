/*
 * Holds the one start-up configuration shared by its readers and builds the values for a started
 * game. The two are separate: gameDefaults returns a new object and leaves the shared one
 * unchanged, so its result has to be assigned to get() to take effect.
 */
#include "game/ui/UiStartupConfig.h"

namespace quorvel {

UiStartupConfig& UiStartupConfig::get() {
    // Built on the first call, with filled still false.
    static UiStartupConfig s_config;
    return s_config;
}

UiStartupConfig UiStartupConfig::gameDefaults() {
    UiStartupConfig c;
    c.messageBoxLayout = "res://ui_messageBox.gui.xml";
    c.messageBoxLeftButton = "msgbox_leftbtn";
    c.messageBoxRightButton = "msgbox_rightbtn";
    c.messageBoxCenterButton = "msgbox_centerbtn";
    c.messageBoxTextPanel = "neikuang";
    c.messageBoxTitle = "title";
    c.uiMemoryBudgetMB = 30;
    c.uiResourceCountLimit = 80;
    for (const char* name : {"a18", "a53", "a66", "a68", "a47", "a85", "fb1", "fb3", "jn1", "jn2", "sc", "xh2"}) {
        // "a18" becomes big_picture/a18.png.
        c.residentImages.push_back(std::string("big_picture/") + name + ".png");
    }
    for (const char* name : {"bback", "bcd", "bclick", "zjm29", "zjm31", "zjm34", "zjm35", "zjm36", "zjm38",
                             "zjm41", "zjm42", "zjm43", "zjm46", "zjm50", "zjm51", "zjm52"}) {
        c.residentImages.push_back(std::string("big_picture/bui/") + name + ".png");
    }
    for (const char* frame : {"kangjuchi", "chongzhi", "ditu", "dongtai", "fuben", "game_1", "jinglian",
                              "liaotian", "richang", "juntuan", "shuxing", "youjian"}) {
        // "ditu" becomes atlas_game/output/game1.xml|ditu.
        c.residentImages.push_back(std::string("atlas_game/output/game1.xml|") + frame);
    }
    c.releaseOnClose = false;
    c.filled = true;
    return c;
}

}  // namespace quorvel
