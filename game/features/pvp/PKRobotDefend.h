// Tab 3 of the hall of heroes: the fights other players had against the
// player's own robot, in the server's order (the challenger, how long ago,
// the verdict and the points it moved), with a button on the lost records
// not yet answered, and the player's standing above. Any tap on a record
// opens the challenger's info window, from which the player can challenge
// back. The frame makes it and destroys it when another tab is chosen.
//
//   page = quorvel::PKRobotDefend::create();
//   frame->addChild(page);
//   page->sendQuery();
//
// A refusal shows the server's text and keeps the list on screen. Main
// thread only.
#pragma once

#include <cstddef>
#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/net/NetPackageListener.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PKRobotDefend : public qv::QVNode, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "yinlingdian/ui_yinglingdian2.gui.xml";
    // Text table 1: "ago", the lost and won verdicts, "points".
    static constexpr int kAgoText = 218, kLostText = 219, kHeldText = 220, kPointsText = 221;

    static PKRobotDefend* create();
    ~PKRobotDefend() override;

    void sendQuery();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    // The verdict line of a record, as markup of our own texts.
    static std::string verdictMarkup(int8_t pointsChange);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const PKRobotDefendResponse* getList() const { return response.get(); }

private:
    PKRobotDefend();
    void refreshView();
    static void drawRow(const PKRbotData* record, ui::UEPFileNode* row);

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<PKRobotDefendResponse> response;
};

}  // namespace quorvel
