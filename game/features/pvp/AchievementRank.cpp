/*
 * Draws a finished ranking reply into a scrolling table and an own-rank line. create runs init,
 * which loads the layout and finds the list, and showRanking then fills both from the reply.
 * ownRow remains from that drawing and is what a touch on the rank link scrolls to.
 */
#include "game/features/pvp/AchievementRank.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/features/pvp/RankingRows.h"
#include "game/net/QuizMessages.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {
constexpr int kCentred = 2;
constexpr int kLineFont = 22;
}  // namespace

AchievementRank* AchievementRank::create(const AchievementResponse* reply) {
    auto* w = new AchievementRank();
    // init takes the reply as an argument and is called directly here. On failure release drops
    // the only reference; on success autorelease passes it to the pool, so a caller that keeps the
    // window must add or retain it.
    if (!w->init(reply)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool AchievementRank::init(const AchievementResponse* reply) {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AchievementRank");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    rankList = ui::scrollViewOf(surface, "nrk");
    // The list is required, since showRanking and the link use it without a check.
    if (rankList == nullptr) {
        sg2d::SGLogWarning("AchievementRank: the layout has no list");
        return false;
    }
    rankList->scrollX = false;
    if (qv_uiedit::UEComponent* root = surface->findComponent("root")) root->setTouchEnabled(false);
    if (qv_uiedit::UEComponent* all = surface->findComponent("totalcontainers")) all->setTouchEnabled(false);
    // Without a reply the window still opens, with no rows and no own-rank line.
    if (reply != nullptr) showRanking(*reply);
    return true;
}

// The figures are read as signed numbers, and an own rank below 1 means unranked. Rank 7 shows "7"
// and asks for row index 6; rank 0 shows an empty text and asks for index -1, which is no row.
void AchievementRank::showRanking(const AchievementResponse& reply) {
    const int32_t ownFigure = int32_t(reply.value1);
    const int32_t ownRank = int32_t(reply.value2);
    pvp::OwnRankLine line;
    line.linkName = kLinkName;
    line.rankText = ownRank >= 1 ? std::to_string(ownRank) : std::string();
    line.fontSize = kLineFont;
    line.figureText = kFigureText;
    line.figure = ownFigure;
    // Without "legion.ini" the window opens empty.
    if (!pvp::drawOwnRankLine(surface, line)) return;
    // An empty table does not scroll.
    rankList->scrollY = !reply.rows.empty();
    PublicConst* names = PublicConst::getInstance();
    std::vector<pvp::RankRow> table;
    table.reserve(reply.rows.size());
    for (const AchievementResponse::AchievementRankRow& r : reply.rows) {
        const int32_t rank = int32_t(r.value1);
        // The own row is marked by equal rank, while fill below is given a position, rank minus 1;
        // the two agree when the rows run in rank order from 1.
        table.push_back({rank, rank == ownRank,
                         {r.name, names->getProfessionName(int(r.value3 & 0xFF)),
                          names->getNationName(int(r.value4 & 0xFF)), pvp::unsignedText(r.value5),
                          pvp::unsignedText(r.value6)}});
    }
    ownRow = rows.fill(surface, rankList, "1", std::move(table), int64_t(ownRank) - 1);
}

void AchievementRank::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == kLinkName && ownRow != nullptr) {
        rankList->scrollToNode(ownRow, kCentred);
    }
}

}  // namespace quorvel
