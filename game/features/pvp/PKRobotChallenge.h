// Tab 1 of the hall of heroes: the player's ladder progress (experience
// bar, titles, challenge count, a countdown) and three groups of up to five
// robots, each with a chest. A robot's choose button opens its info window
// (unless already challenged), "lj" claims a claimable chest, the chest
// picture shows its contents, and "button1" asks for new robots in two
// steps (a warning first while a chest is claimable, then the server's own
// question). The frame makes it, drives its countdown and destroys it when
// another tab is chosen.
//
//   page = quorvel::PKRobotChallenge::create();
//   frame->addChild(page);
//   page->sendInfoQuery();
//
// Before the first list it has no layout; the three panels are built once
// and redrawn in place. Main thread only; its listeners and pop-ups leave
// with it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PKRobotChallenge : public qv::QVNode,
                         public ui::UECompTouchListener,
                         public NetPackageListener,
                         public ui::ActionListener {
public:
    static constexpr const char* kLayout = "yinlingdian/ui_yinglingdian3.gui.xml";
    // Group panels are tagged 255 + group; the chest's icon 777.
    static constexpr int kPanelTagBase = 255;
    static constexpr int kChestIconTag = 777;
    static constexpr const char* kRefreshCommand = "refresh";
    static constexpr const char* kRefreshAnywayCommand = "sendrefreshinfo";
    static constexpr const char* kBackCommand = "back";
    // Text table 6: the warning before a refresh while a chest is claimable.
    static constexpr int kClaimableWarning = 255;

    static PKRobotChallenge* create();
    ~PKRobotChallenge() override;

    void sendInfoQuery();
    void update(float dt) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // The guide's target: panel `group`, the button "zy" + (n + 1).
    ui::UEPButton* getRobotButton(int group, int n);
    // "00:00:00" below 1, else hours, minutes and seconds, two digits at least.
    static std::string countdownText(int32_t seconds);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const PKRobotChallengeResponse* getList() const { return response.get(); }
    ui::UEPFileNode* panel(int group) const;

private:
    PKRobotChallenge();
    void onList(NetPackage* packet);
    void onRefreshQuestion(NetPackage* packet);
    void onChestClaimed(NetPackage* packet);
    void refreshView();
    void buildGroupPanels();
    void drawHeader();
    void drawGroup(const PKRobotGroup* group, ui::UEPFileNode* panel);
    void drawChestState(const PKRobotGroup& group, ui::UEPFileNode* panel);
    void drawCountdown();
    void markChestClaimed(int group);
    void askRefresh();
    void sendRefreshQuery();
    void openRobotInfo(int group, int slot);

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<PKRobotChallengeResponse> response;
    float tickAccumulator = 0;
    ListenerTable listening;
};

}  // namespace quorvel
