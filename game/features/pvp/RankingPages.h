// The leaderboard's three plain pages: battle power (LBCapable), legions
// (LBLegion) and mounts (LBRiding). Each draws the rows the frame hands it
// as a vertically scrolling table with rank icons, the player's own rows in
// orange, and below it the own-rank line (a link that centres the own row)
// and the own-figure line. They talk to no server: the frame asks and
// hands the rows over; a page keeps no reference to them. A fill replaces
// the table and both lines.
//
//   LBCapable* page = LBCapable::create();
//   page->fillList(rows, ownFigure, ownRank);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/features/pvp/RankingRows.h"
#include "game/net/RankingMessages.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LBTablePage : public ui::UIComponent, public ui::UECompTouchListener {
public:
    struct Setup {
        const char* layout;
        const char* linkName;
        int figureText;  // text table 6
        const char* who;
    };

    ~LBTablePage() override = default;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getList() const { return rankList; }
    sg2d::SGNode* getOwnRow() const { return ownRow; }
    const Setup& getSetup() const { return setup; }
    // The table's rows, built as they scroll into view.
    pvp::RankList& getRows() { return table; }

protected:
    explicit LBTablePage(const Setup& setup) : ui::UIComponent(0, 0), setup(setup) {}
    bool setUp();
    // rankText empty: not ranked.
    void fill(const std::vector<pvp::RankRow>& rows, int64_t ownIndex, const std::string& rankText, int32_t figure);

private:
    Setup setup;
    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* rankList = nullptr;
    sg2d::SGNode* ownRow = nullptr;
    pvp::RankList table;
};

class LBCapable : public LBTablePage {
public:
    static constexpr const char* kLayout = "paihangbang/ui_paihangbang.gui.xml";
    static LBCapable* create() { return ui::SetUpMaker::make<LBCapable>(); }
    void fillList(const std::vector<LBCapableRow>& rows, int32_t ownFigure, int32_t ownRank);

private:
    friend struct ui::SetUpMaker;
    LBCapable();
};

class LBLegion : public LBTablePage {
public:
    static constexpr const char* kLayout = "paihangbang/ui_paihangbang1.gui.xml";
    static LBLegion* create() { return ui::SetUpMaker::make<LBLegion>(); }
    void fillList(const std::vector<LBLegionRow>& rows, int32_t ownFigure, int32_t ownRank);

private:
    friend struct ui::SetUpMaker;
    LBLegion();
};

class LBRiding : public LBTablePage {
public:
    static constexpr const char* kLayout = "paihangbang/ui_paihangbang2.gui.xml";
    static LBRiding* create() { return ui::SetUpMaker::make<LBRiding>(); }
    // Own ranks of 0 or less are not the player's places.
    void fillList(int32_t ownFigure, const std::vector<LBRidingRow>& rows, std::vector<int32_t> ownRanks);
    static bool compareRanks(int32_t a, int32_t b) { return a < b; }

private:
    friend struct ui::SetUpMaker;
    LBRiding();
};

}  // namespace quorvel
