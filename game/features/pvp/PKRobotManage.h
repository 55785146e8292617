// The hall of heroes: one frame with three tabs over its pages, the robots
// to challenge (tab 1, "tiaozhan"), the ranking (2, "paihang") and the
// defence records (3, "fangshou"). The shown page is made when its tab is
// chosen and asks the server for its list; the others are destroyed with
// their data and listeners, so coming back asks again. A robot chosen on a
// page opens the info window above the frame on the same stack.
//
//   quorvel::MenuOpeners::open(stack, quorvel::PKRobotManage::kName, quorvel::MenuArgs{{1}});
//
// It lives until "close" or until the HUD's window chain closes (the world
// does when a fight starts). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PKRobotChallenge;
class PKRobotDefend;
class PKRobotRankingList;
struct PKRbotData;
struct PKRobotSelfInfo;

class PKRobotManage : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kName = "PKRobotManage";  // numbers: start tab
    static constexpr const char* kLayout = "yinlingdian/ui_yinglingdian_kuang.gui.xml";
    enum Tab : uint8_t { kNoTab = 0, kChallengeTab = 1, kRankingTab = 2, kDefendTab = 3 };
    // Where the robot came from, as the info window sends it (plus one).
    enum ListKind : uint8_t { kChallengeList = 1, kRankingList = 2, kDefendList = 3 };
    static constexpr int kPageZ = 10;

    // Null without the layout.
    static PKRobotManage* create(uint8_t startTab);
    ~PKRobotManage() override;

    void update(float dt) override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void selectTab(uint8_t tab);
    // The info window for this robot, above the frame.
    // The index is the row in its list (the challenge list: group x 5 + slot).
    void openRobotInfo(uint8_t listKind, uint32_t listIndex, const PKRobotSelfInfo& selfInfo, const PKRbotData& robot);

    ui::UESurfaceNode* getSurface() const { return surface; }
    uint8_t getCurrentTab() const { return currentTab; }
    PKRobotChallenge* getChallengePage() const { return challengePage; }
    PKRobotRankingList* getRankingPage() const { return rankingPage; }
    PKRobotDefend* getDefendPage() const { return defendPage; }

private:
    PKRobotManage() = default;
    using MenuController::init;
    bool init(uint8_t startTab);
    template <class P>
    void dropPage(P*& page);

    ui::UESurfaceNode* surface = nullptr;
    PKRobotChallenge* challengePage = nullptr;
    PKRobotRankingList* rankingPage = nullptr;
    PKRobotDefend* defendPage = nullptr;
    uint8_t currentTab = kNoTab;
    bool closed = false;
};

}  // namespace quorvel
