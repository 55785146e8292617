// The leaderboard's two pages of ranked players, each with two lists on one
// layout: the PvP match ranking (LBPvpMatch) and the battlefield ranking
// (LBBattle). The frame fills the primary list; the first press of
// "qiehuan" asks the server for the secondary list (0x5c39 / 0x5c38) and
// every press flips the lists and their titles; "b1" opens the ranking's
// reward rules. Each list keeps its own row for the own-rank link, which
// centres the visible list on it. A fill replaces its list.
//
//   LBBattle* page = LBBattle::create();
//   page->fillPrimaryList(rows, ownFigure, ownRank);
//
// Main thread only; the page's registration leaves with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/features/pvp/RankingRows.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RankingMessages.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PVPResponseToCharts;

class LBPlayerPage : public qv::UICompoment, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "paihangbang/ui_paihangbang4.gui.xml";
    struct Setup {
        uint16_t replyType;
        uint16_t requestType;
        const char* linkName;
        int figureText;      // text table 6
        int rulesKind;       // what "b1" asks the reward rules for
        bool signedFirst;    // column "6"
        bool scrollByRows;   // vertical scrolling only with rows
        bool secondKeepsFigure;
        const char* who;
    };

    ~LBPlayerPage() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    // Each time the frame selects the tab.
    void showPrimaryList();

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getPrimaryList() const { return primaryList; }
    qv::UIScrollView* getSecondaryList() const { return secondaryList; }
    sg2d::SGNode* getOwnRow(bool primary) const { return primary ? primaryOwnRow : secondaryOwnRow; }
    // A list's rows, built as they scroll into view.
    pvp::RankList& getRows(bool primary) { return primary ? primaryRows : secondaryRows; }
    bool isPrimaryShown() const;
    int32_t getOwnFigure() const { return ownFigure; }
    const Setup& getSetup() const { return setup; }

protected:
    explicit LBPlayerPage(const Setup& setup);
    bool setUp();
    void fillPrimary(const std::vector<LBBattleRow>& rows, int32_t figure, int32_t ownRank);
    void fillSecondary(const std::vector<LBBattleRow>& rows, int32_t figure, int32_t ownRank);
    void refreshOwnRank(int32_t figure, int32_t ownRank);

private:
    sg2d::SGNode* fillOne(pvp::RankList& into, qv::UIScrollView* list, const char* templ, const std::vector<LBBattleRow>& rows,
                          int32_t ownRank);
    void switchLists();

    Setup setup;
    bool firstRefreshPending = true;
    int32_t secondaryOwnRank = 0;
    int32_t primaryOwnRank = 0;
    int32_t ownFigure = 0;
    bool secondaryNotRequested = true;
    ui::UEPImageBox* primaryTitle = nullptr;
    ui::UEPImageBox* secondaryTitle = nullptr;
    qv::UIScrollView* secondaryList = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* primaryList = nullptr;
    sg2d::SGNode* primaryOwnRow = nullptr;
    sg2d::SGNode* secondaryOwnRow = nullptr;
    pvp::RankList primaryRows;
    pvp::RankList secondaryRows;
};

class LBPvpMatch : public LBPlayerPage {
public:
    static LBPvpMatch* create() { return ui::SetUpMaker::make<LBPvpMatch>(); }
    void fillPrimaryList(const PVPResponseToCharts* charts);

private:
    friend struct ui::SetUpMaker;
    LBPvpMatch();
};

class LBBattle : public LBPlayerPage {
public:
    static LBBattle* create() { return ui::SetUpMaker::make<LBBattle>(); }
    void fillPrimaryList(const std::vector<LBBattleRow>& rows, int32_t ownFigure, int32_t ownRank);

private:
    friend struct ui::SetUpMaker;
    LBBattle();
};

}  // namespace quorvel
