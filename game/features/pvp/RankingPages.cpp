/*
 * Three leaderboard pages turn their own kind of row into the common RankRow and pass the result
 * to LBTablePage::fill. The base page draws the table and then the own-rank line, and keeps the
 * own row's node so that a click on the line's link can scroll to it. setUp must have succeeded
 * before a fill, because it finds the surface and the list that both steps draw into.
 */
#include "game/features/pvp/RankingPages.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/features/pvp/RankingRows.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr int kFigureCapable = 529;
constexpr int kFigureRiding = 530;
constexpr int kFigureLegion = 531;
constexpr const char* kList = "nrk";
constexpr const char* kTemplate = "1";

std::string professionName(const std::string& code) {
    return PublicConst::getInstance()->getProfessionName(qv::toInt(code));
}
std::string nationName(const std::string& code) { return PublicConst::getInstance()->getNationName(qv::toInt(code)); }

}  // namespace

bool LBTablePage::setUp() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, setup.layout, setup.who);
    if (surface == nullptr) return false;
    rankList = ui::scrollViewOf(surface, kList);
    if (rankList == nullptr) {
        sg2d::SGLogWarning("%s: the layout has no table", setup.who);
        return false;
    }
    rankList->scrollX = false;
    if (qv_uiedit::UEComponent* root = surface->findComponent("root")) root->setTouchEnabled(false);
    if (qv_uiedit::UEComponent* all = surface->findComponent("totalcontainers")) all->setTouchEnabled(false);
    return true;
}

void LBTablePage::fill(const std::vector<pvp::RankRow>& rows, int64_t ownIndex, const std::string& rankText,
                       int32_t figure) {
    // The previous own row is replaced even when the new table has none; ownRow is then null and
    // the link does nothing.
    ownRow = table.fill(surface, rankList, kTemplate, rows, ownIndex);
    pvp::OwnRankLine line;
    line.linkName = setup.linkName;
    line.rankText = rankText;
    line.figureText = setup.figureText;
    line.figure = figure;
    pvp::drawOwnRankLine(surface, line);
}

void LBTablePage::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // The link name matches because fill passes the same setup.linkName to the line. The list
    // needs no check of its own: ownRow is set only by a table fill that had a list.
    if (name == setup.linkName && ownRow != nullptr) rankList->scrollToNode(ownRow, 2);
}

LBCapable::LBCapable() : LBTablePage({kLayout, "LBCapable", kFigureCapable, "LBCapable"}) {}
LBLegion::LBLegion() : LBTablePage({kLayout, "LBLegion", kFigureLegion, "LBLegion"}) {}
LBRiding::LBRiding() : LBTablePage({kLayout, "LBRiding", kFigureRiding, "LBRiding"}) {}

void LBCapable::fillList(const std::vector<LBCapableRow>& rows, int32_t ownFigure, int32_t ownRank) {
    std::vector<pvp::RankRow> table;
    table.reserve(rows.size());
    for (const LBCapableRow& r : rows) {
        table.push_back({r.rank, r.rank == ownRank,
                         {r.name, professionName(r.profession), nationName(r.nation), pvp::unsignedText(r.figure)}});
    }
    // The own row's index is taken from the rank, which relies on rows arriving in order from rank
    // 1: rank 3 gives index 2. Rank 0 gives index -1 and an empty text, so not ranked. Rank 150
    // among 100 rows still shows "150" but has no row to scroll to. Widening before the
    // subtraction keeps the lowest int32 from overflowing.
    fill(table, int64_t(ownRank) - 1, ownRank >= 1 ? std::to_string(ownRank) : std::string(), ownFigure);
}

void LBLegion::fillList(const std::vector<LBLegionRow>& rows, int32_t ownFigure, int32_t ownRank) {
    std::vector<pvp::RankRow> table;
    table.reserve(rows.size());
    for (const LBLegionRow& r : rows) {
        // Unlike LBCapable, the profession column is shown as it arrives, without a name lookup,
        // and the figure is read as signed.
        table.push_back({r.rank, r.rank == ownRank,
                         {r.name, r.profession, nationName(r.nation), pvp::signedText(r.figure)}});
    }
    fill(table, int64_t(ownRank) - 1, ownRank >= 1 ? std::to_string(ownRank) : std::string(), ownFigure);
}

void LBRiding::fillList(int32_t ownFigure, const std::vector<LBRidingRow>& rows, std::vector<int32_t> ownRanks) {
    // Sorted for two reasons: binary_search below needs the order, and the line lists the places
    // from best to worst. The vector is the function's own copy, so the caller's stays as it was.
    std::sort(ownRanks.begin(), ownRanks.end(), &LBRiding::compareRanks);
    // {7, 0, 3} is sorted to {0, 3, 7} and leaves {3, 7}, shown as "3,7". Removing entries keeps
    // the order; duplicates stay.
    ownRanks.erase(std::remove_if(ownRanks.begin(), ownRanks.end(), [](int32_t r) { return r < 1; }), ownRanks.end());
    std::vector<pvp::RankRow> table;
    table.reserve(rows.size());
    int64_t firstOwn = -1;
    for (const LBRidingRow& r : rows) {
        const bool own = std::binary_search(ownRanks.begin(), ownRanks.end(), int32_t(r.rank));
        // Taken before the push, so the size is this row's index. It is a position in the table,
        // not a rank, so gaps between ranks do no harm here.
        if (own && firstOwn < 0) firstOwn = int64_t(table.size());
        table.push_back({r.rank, own, {r.first, r.second, pvp::signedText(r.figure)}});
    }
    std::string ranks;
    for (int32_t r : ownRanks) ranks += (ranks.empty() ? "" : ",") + std::to_string(r);
    fill(table, firstOwn, ranks, ownFigure);
}

}  // namespace quorvel
