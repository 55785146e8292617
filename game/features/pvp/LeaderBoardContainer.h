// The leaderboard: five rankings behind five tabs (battle power, legions,
// mounts, PvP match, battlefield). A ranking is asked for the first time
// its tab shows, and again on each showing while none has come; what came
// is kept for the frame's life and handed to its page. A refusal shows the
// server's text in red and keeps nothing.
//
//   LeaderBoardContainer* frame = LeaderBoardContainer::createShowing(LeaderBoardContainer::kBattle);
//   if (frame != nullptr) stack->addMenu(frame, 0);
//
// The start page is 1 unless the start-page source (the activity list's
// chosen page, set at start-up) gives another. Main thread only; the
// frame's registrations leave with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArenaMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RankingMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LBBattle;
class LBCapable;
class LBLegion;
class LBPvpMatch;
class LBRiding;

class LeaderBoardContainer : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "paihangbang/ui_paihangbang_kuang.gui.xml";
    enum Page { kCapable = 1, kLegion = 2, kRiding = 3, kPvpMatch = 5, kBattle = 6 };
    static constexpr int kPageZ = 100;

    static LeaderBoardContainer* create();
    // Made with that page shown and its tab chosen (0: the start page).
    static LeaderBoardContainer* createShowing(int page);
    ~LeaderBoardContainer() override;

    // Where the start page comes from (null: page 1).
    using StartPageSource = int (*)();
    static void setStartPageSource(StartPageSource source);

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    void showPage(int type);
    void selectTab(int type);
    void switchTab(const std::string& tab);

    ui::UESurfaceNode* getSurface() const { return surface; }
    LBCapable* getCapablePage() const { return capablePage; }
    LBLegion* getLegionPage() const { return legionPage; }
    LBRiding* getRidingPage() const { return ridingPage; }
    LBPvpMatch* getPvpMatchPage() const { return pvpMatchPage; }
    LBBattle* getBattlePage() const { return battlePage; }
    bool isLoaded(int type) const;

private:
    LeaderBoardContainer();
    bool init() override;
    void request(uint16_t type);
    void onCapableRanking(NetPackage* packet);
    void onLegionRanking(NetPackage* packet);
    void onRidingRanking(NetPackage* packet);
    void onPvpCharts(NetPackage* packet);
    void onBattleRanking(NetPackage* packet);
    template <class P>
    P* addPage(P*& page);

    ui::UESurfaceNode* surface = nullptr;
    std::vector<LBCapableRow> capableRows;
    int32_t capableValue = 0;
    int32_t capableOwnRank = 0;
    std::vector<LBLegionRow> legionRows;
    int32_t legionValue = 0;
    int32_t legionOwnRank = 0;
    std::vector<LBRidingRow> ridingRows;
    std::vector<int32_t> ridingOwnRanks;
    ReplyHolder<PVPResponseToCharts> pvpCharts;
    int32_t battleValue = 0;
    int32_t battleOwnRank = 0;
    std::vector<LBBattleRow> battleRows;
    LBCapable* capablePage = nullptr;
    LBLegion* legionPage = nullptr;
    LBRiding* ridingPage = nullptr;
    LBPvpMatch* pvpMatchPage = nullptr;
    LBBattle* battlePage = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
