// Tab 2 of the hall of heroes: the ranking, each row a robot's place (a
// medal for the first three), name, profession, title and points; the
// player's own row in orange without its view button. A row's "qd" opens
// that robot's info window. The player's standing shows above the list.
// The frame makes it and destroys it when another tab is chosen.
//
//   page = quorvel::PKRobotRankingList::create();
//   frame->addChild(page);
//   page->sendQuery();
//
// A refusal shows the server's text and keeps the list on screen. Main
// thread only.
#pragma once

#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/net/NetPackageListener.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PKRobotRankingList : public qv::QVNode, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "yinlingdian/ui_yinglingdian1.gui.xml";
    static constexpr const char* kAtlas = "atlas_game/output/game1.xml";
    static constexpr const char* kMedals = "youjian";
    // Places 1 to 3 (ranks 0 to 2) take the medals 20 to 22.
    static constexpr int kMedalBase = 20;
    static constexpr int kMedalRanks = 3;
    // The medal under its label.
    static constexpr int kMedalTag = 778;

    static PKRobotRankingList* create();
    ~PKRobotRankingList() override;

    void sendQuery();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const PKRobotRankingListResponse* getList() const { return response.get(); }

private:
    PKRobotRankingList();
    void refreshView();
    void drawRow(const PKRbotData* entry, ui::UEPFileNode* row);

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<PKRobotRankingListResponse> response;
};

}  // namespace quorvel
