/*
 * Runs a ranking page with two lists on one layout, of which one is shown at a time. The primary
 * list is filled from outside through fillPrimaryList; the secondary is requested at the first
 * press of "qiehuan" and filled by onReceived. Both fills go through fillOne and end in
 * refreshOwnRank, which draws the one line about the player that the lists share. LBPvpMatch and
 * LBBattle differ in the Setup they pass, which fixes the messages, texts and column rules, and in
 * where their primary rows come from. setUp has to succeed before any other method uses the
 * surface.
 */
#include "game/features/pvp/PlayerRankingPages.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pvp/AwardsArticlesUI.h"
#include "game/features/pvp/RankingRows.h"
#include "game/net/ArenaMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

constexpr int kFigureBattle = 532;
constexpr int kFigurePvp = 533;
constexpr int kRulesPvp = 1, kRulesBattle = 0;
constexpr int kCentred = 2;
constexpr const char* kPrimaryTemplate = "1";
constexpr const char* kSecondaryTemplate = "11";

using ui::show;
void flip(sg2d::SGNode* node) {
    if (node != nullptr) node->setVisible(!node->isVisible());
}

}  // namespace

// The reply type in setup has to stay as it is for the page's life, since the destructor removes
// the listener under it.
LBPlayerPage::LBPlayerPage(const Setup& setup) : qv::UICompoment(0, 0), setup(setup) {
    SendHandler::addListener(setup.replyType, this);
}

LBPlayerPage::~LBPlayerPage() { SendHandler::removeListener(setup.replyType, this); }

bool LBPlayerPage::setUp() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, setup.who);
    if (surface == nullptr) return false;
    primaryList = ui::scrollViewOf(surface, "nrk");
    secondaryList = ui::scrollViewOf(surface, "nrk1");
    primaryTitle = surface->findImageBox("biaoti");
    secondaryTitle = surface->findImageBox("biaoti1");
    // Both lists are required here because the fills and the scrolling use them without a test.
    if (primaryList == nullptr || secondaryList == nullptr) {
        sg2d::SGLogWarning("%s: the layout lacks its two lists", setup.who);
        return false;
    }
    primaryList->scrollX = false;
    secondaryList->scrollX = false;
    // The page starts with the secondary list and its title hidden. switchLists merely turns each
    // part round, so it depends on this start.
    show(surface->findScrollPan("nrk1"), false);
    show(secondaryTitle, false);
    if (qv_uiedit::UEComponent* root = surface->findComponent("root")) root->setTouchEnabled(false);
    if (qv_uiedit::UEComponent* all = surface->findComponent("totalcontainers")) all->setTouchEnabled(false);
    return true;
}

// The visible pane itself is the record of which list is shown; no separate flag has to be kept in
// step.
bool LBPlayerPage::isPrimaryShown() const {
    ui::UEPScrollPan* pane = surface->findScrollPan("nrk");
    return pane != nullptr && pane->isVisible();
}

// Sets each part outright, so it gives the same picture whichever list was shown before.
void LBPlayerPage::showPrimaryList() {
    show(surface->findScrollPan("nrk"), true);
    show(primaryTitle, true);
    show(surface->findScrollPan("nrk1"), false);
    show(secondaryTitle, false);
    refreshOwnRank(ownFigure, primaryOwnRank);
}

sg2d::SGNode* LBPlayerPage::fillOne(pvp::RankList& into, qv::UIScrollView* list, const char* templ, const std::vector<LBBattleRow>& rows,
                                    int32_t ownRank) {
    // With scrollByRows an empty list cannot be dragged up and down, and the next fill with rows
    // frees it again.
    if (setup.scrollByRows) list->scrollY = !rows.empty();
    PublicConst* names = PublicConst::getInstance();
    std::vector<pvp::RankRow> table;
    table.reserve(rows.size());
    for (const LBBattleRow& r : rows) {
        table.push_back({r.rank, r.rank == ownRank,
                         {r.name, names->getProfessionName(r.profession), pvp::signedText(r.secondNumber),
                          names->getNationName(r.nation),
                          setup.signedFirst ? pvp::signedText(r.firstNumber) : pvp::unsignedText(r.firstNumber)}});
    }
    // Own ranks count from 1 and row indexes from 0, so rank 3 points at row 2 and rank 0 gives
    // -1. Widening before the subtraction keeps the smallest int32_t from overflowing.
    return into.fill(surface, list, templ, std::move(table), int64_t(ownRank) - 1);
}

void LBPlayerPage::fillPrimary(const std::vector<LBBattleRow>& rows, int32_t figure, int32_t ownRank) {
    // The own row is taken anew from each fill, so the link scrolls to a row of the present list.
    primaryOwnRow = fillOne(primaryRows, primaryList, kPrimaryTemplate, rows, ownRank);
    primaryOwnRank = ownRank;
    ownFigure = figure;
    refreshOwnRank(ownFigure, primaryOwnRank);
}

void LBPlayerPage::fillSecondary(const std::vector<LBBattleRow>& rows, int32_t figure, int32_t ownRank) {
    secondaryOwnRow = fillOne(secondaryRows, secondaryList, kSecondaryTemplate, rows, ownRank);
    secondaryOwnRank = ownRank;
    // One figure serves both lists. With secondKeepsFigure the primary list's figure stays on the
    // line and just the rank changes; otherwise the secondary reply replaces it for both.
    if (!setup.secondKeepsFigure) ownFigure = figure;
    refreshOwnRank(ownFigure, secondaryOwnRank);
}

void LBPlayerPage::refreshOwnRank(int32_t figure, int32_t ownRank) {
    // The tab is selected before its ranking arrives; the fill draws.
    if (firstRefreshPending) {
        // The flag is spent by whichever call comes first, from a fill as well as from
        // showPrimaryList, and that call draws nothing.
        firstRefreshPending = false;
        return;
    }
    pvp::OwnRankLine line;
    line.linkName = setup.linkName;
    // Unlike the ranks in the hall of heroes, this one is shown as it comes: 1 reads "1", while 0
    // or less leaves the place empty.
    line.rankText = ownRank >= 1 ? std::to_string(ownRank) : std::string();
    line.figureText = setup.figureText;
    line.figure = figure;
    // The line is drawn by the call inside the condition; the branch adds no more than a debug
    // entry.
    if (pvp::drawOwnRankLine(surface, line) && setup.secondKeepsFigure) {
        sg2d::SGLogDebug("%s: own rank line %s", setup.who, items::text(6, pvp::kOwnRankText).c_str());
    }
}

// List and title are turned together, which keeps them matched as long as the two pairs start out
// opposite.
void LBPlayerPage::switchLists() {
    flip(surface->findScrollPan("nrk"));
    flip(surface->findScrollPan("nrk1"));
    flip(primaryTitle);
    flip(secondaryTitle);
}

void LBPlayerPage::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == setup.linkName) {
        const bool primary = isPrimaryShown();
        qv::UIScrollView* list = primary ? primaryList : secondaryList;
        // A player without a row in the shown list has a null own row, and the click then does
        // nothing.
        if (sg2d::SGNode* row = getOwnRow(primary)) list->scrollToNode(row, kCentred);
    } else if (name == "b1") {
        MenuManage* stack = items::hudStack();
        // The rules window is made after the stack is known to exist, so there is no window
        // without a stack to take it.
        AwardsArticlesUI* rules = stack != nullptr ? AwardsArticlesUI::create(setup.rulesKind) : nullptr;
        if (rules != nullptr) stack->addMenu(rules, 0);
    } else if (name == "qiehuan") {
        // The switch comes first, because isPrimaryShown below must already tell the new list.
        switchLists();
        if (secondaryNotRequested) {
            // The request goes out once for a page; later presses switch between the rows already
            // held. The own rank line waits for the reply, as fillSecondary draws it.
            secondaryNotRequested = false;
            ui::sendWaited(Request(setup.requestType));
        } else {
            // Coming back from the secondary list with own ranks 4 and 9, the line changes from 9
            // to 4 without asking the server.
            refreshOwnRank(ownFigure, isPrimaryShown() ? primaryOwnRank : secondaryOwnRank);
        }
    }
}

void LBPlayerPage::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != setup.replyType) return;
    // The two rankings answer with different classes, so the reply type picks the decoder; both
    // carry rows, figure and rank and meet again in fillSecondary.
    if (setup.replyType == msg::arena::kSecondChartsReply) {
        ReplyHolder<PVPResponseToCharts> r = ui::answer<PVPResponseToCharts>(
            packet, PVPResponseToCharts::kTypeField, "LBPlayerPage", "a damaged ranking dropped");
        if (r) fillSecondary(r->rows, r->ownFigure, r->ownRank);
    } else {
        ReplyHolder<LBBattleResponse> r = ui::answer<LBBattleResponse>(
            packet, LBBattleResponse::kTypeField, "LBPlayerPage", "a damaged ranking dropped");
        // A damaged reply leaves the holder empty and the secondary list as it was; the wait below
        // ends all the same.
        if (r) fillSecondary(r->rows, r->ownFigure, r->ownRank);
    }
    notice::stopWaiting();
}

LBPvpMatch::LBPvpMatch()
    : LBPlayerPage({msg::arena::kSecondChartsReply, QuPVPRequstToCharts::kTypeField, "LBMyNode", kFigurePvp, kRulesPvp,
                    false, true, false, "LBPvpMatch"}) {}

LBBattle::LBBattle()
    : LBPlayerPage({msg::ranking::kSecondBattleReply, QuLBBattleRequest::kTypeField, "LBBattle", kFigureBattle,
                    kRulesBattle, true, false, true, "LBBattle"}) {}

void LBPvpMatch::fillPrimaryList(const PVPResponseToCharts* charts) {
    // Without charts the primary list, its rank and the figure stay untouched.
    if (charts != nullptr) fillPrimary(charts->rows, charts->ownFigure, charts->ownRank);
}

void LBBattle::fillPrimaryList(const std::vector<LBBattleRow>& rows, int32_t figure, int32_t ownRank) {
    fillPrimary(rows, figure, ownRank);
}

}  // namespace quorvel
