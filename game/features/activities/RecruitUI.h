// The recruiting rewards: the player's recruit text and two figures from
// the server, and a row of rewards that recruiting friends unlocks, each
// locked, claimable (with its button) or claimed. The status is asked for
// once, when the window opens; a claim marks its row when it goes through.
//
//   quorvel::MenuOpeners::open(hud, quorvel::MenuOpeners::kRecruit);
//
// On the HUD's stack until its "close" button; a tap on a reward's slot
// opens that item's detail on the window's own stack. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RewardMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RecruitUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "mjm/ui_mjm.gui.xml";
    static constexpr const char* kRowTemplate = "1";
    static constexpr const char* kSlot = "1";
    static constexpr const char* kListPan = "nk1";
    static constexpr int kRowGap = 20;

    static RecruitUI* create();

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void requestRecruitInfo();
    void claimReward(uint32_t rewardId);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<RecruitRewardEntry>& getEntries() const { return entries; }
    int getClaimedIndex() const { return claimedIndex; }
    // The row of entry i as the list holds it (the template for 0), or null.
    ui::UEPFileNode* findRow(int index) const;

private:
    RecruitUI();
    void onRecruitInfo(NetPackage* packet);
    void onRewardClaimed(NetPackage* packet);
    void buildRewardList();
    void buildRow(ui::UEPFileNode* row, int index, const RecruitRewardEntry& entry, float x, float y);
    qv::UIScrollView* listView() const;

    std::string recruitText;
    uint16_t firstFigure = 0;
    uint16_t secondFigure = 0;
    int claimedIndex = -1;
    std::vector<RecruitRewardEntry> entries;
    ui::UESurfaceNode* surface = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
