/*
 * Shows one of five ranking pages at a time and fetches each ranking when it is needed. A click on
 * a tab leads to showPage, which makes the page and asks for its data, and then to selectTab,
 * which hides the others and marks the button; this order matters, as selectTab can only show a
 * page that exists. Replies come in through onReceived, are decoded, kept in the frame and handed
 * to the page. The kept copy decides whether a later showing asks again.
 */
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "game/features/pvp/PlayerRankingPages.h"
#include "game/features/pvp/RankingPages.h"
#include "game/net/NetPackage.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

namespace r = msg::ranking;
// Has to agree with the cases in onReceived: a listed type without a case there is dropped and
// does not end the wait.
constexpr uint16_t kListened[] = {r::kCapableReply, r::kLegionReply, r::kRidingReply, msg::arena::kChartsReply,
                                  r::kBattleReply};

struct Tab {
    const char* name;
    int type;
};
// Joins a toggle button's name in the layout with its page number. The numbers skip 4, so they
// cannot serve as an index into this table.
constexpr Tab kTabs[] = {{"shili", LeaderBoardContainer::kCapable},
                         {"juntuan", LeaderBoardContainer::kLegion},
                         {"zuoji", LeaderBoardContainer::kRiding},
                         {"jingji", LeaderBoardContainer::kPvpMatch},
                         {"zhanchang", LeaderBoardContainer::kBattle}};

// Shared by all frames and read in init, so a new source affects only frames created afterwards.
LeaderBoardContainer::StartPageSource g_startPage = nullptr;

using ui::show;

}  // namespace

void LeaderBoardContainer::setStartPageSource(StartPageSource source) { g_startPage = source; }

LeaderBoardContainer* LeaderBoardContainer::create() {
    return ui::SetUpMaker::setUpOrDrop(new LeaderBoardContainer(), &LeaderBoardContainer::init);
}

LeaderBoardContainer* LeaderBoardContainer::createShowing(int page) {
    LeaderBoardContainer* frame = create();
    // By now init has shown the start page and asked for its ranking, so this choice comes on top
    // of that and may send a further request.
    if (frame != nullptr && page != 0) {
        frame->showPage(page);
        frame->selectTab(page);
    }
    return frame;
}

// Listening is set up before init sends the first request, so the reply finds its listener in
// place.
LeaderBoardContainer::LeaderBoardContainer() : listening(this, kListened) {}

LeaderBoardContainer::~LeaderBoardContainer() = default;

bool LeaderBoardContainer::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LeaderBoardContainer", 0, -1);
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    const int start = g_startPage != nullptr ? g_startPage() : kCapable;
    showPage(start);
    selectTab(start);
    return true;
}

void LeaderBoardContainer::close() {
    requestClose();
}

// An empty board counts as not loaded, so a ranking without rows is asked for again at each
// showing. The PvP charts count as loaded once a reply is held, whatever it contains.
bool LeaderBoardContainer::isLoaded(int type) const {
    switch (type) {
        case kCapable: return !capableRows.empty();
        case kLegion: return !legionRows.empty();
        case kRiding: return !ridingRows.empty();
        case kPvpMatch: return pvpCharts != nullptr;
        case kBattle: return !battleRows.empty();
        default: return false;
    }
}

// Makes a page on its first use. The pointer comes by reference, so the caller's member is filled;
// after a failed create it stays null and the next showing tries again.
template <class P>
P* LeaderBoardContainer::addPage(P*& page) {
    if (page == nullptr) {
        page = P::create();
        if (page != nullptr) addChild(page, kPageZ);
    }
    return page;
}

void LeaderBoardContainer::showPage(int type) {
    switch (type) {
        case kCapable: addPage(capablePage); break;
        case kLegion: addPage(legionPage); break;
        case kRiding: addPage(ridingPage); break;
        case kPvpMatch: addPage(pvpMatchPage); break;
        case kBattle: addPage(battlePage); break;
        default: return;
    }
    // Unknown types have left in the switch above, so the default of the switch below can only
    // mean kBattle.
    if (isLoaded(type)) return;
    switch (type) {
        case kCapable: request(r::kCapable); break;
        case kLegion: request(r::kLegion); break;
        case kRiding: request(r::kRiding); break;
        case kPvpMatch: request(msg::arena::kCharts); break;
        default: request(r::kBattle); break;
    }
}

// Clears all the buttons and pages before choosing, so that two tabs are not marked together. An
// unknown type, such as 4, ends with everything hidden and unchecked.
void LeaderBoardContainer::selectTab(int type) {
    for (const Tab& tab : kTabs) {
        if (ui::UEPToggleButton* button = surface->findToggleButton(tab.name)) button->setChecked(false);
    }
    show(capablePage, false);
    show(legionPage, false);
    show(ridingPage, false);
    show(pvpMatchPage, false);
    show(battlePage, false);
    sg2d::SGNode* page = nullptr;
    switch (type) {
        case kCapable: page = capablePage; break;
        case kLegion: page = legionPage; break;
        case kRiding: page = ridingPage; break;
        case kPvpMatch:
            page = pvpMatchPage;
            // Each selection of this tab, even when it is already chosen, goes back to the primary
            // list; the battlefield tab does the same.
            if (pvpMatchPage != nullptr) pvpMatchPage->showPrimaryList();
            break;
        case kBattle:
            page = battlePage;
            if (battlePage != nullptr) battlePage->showPrimaryList();
            break;
        default: return;
    }
    show(page, true);
    for (const Tab& tab : kTabs) {
        if (tab.type != type) continue;
        if (ui::UEPToggleButton* button = surface->findToggleButton(tab.name)) button->setChecked(true);
    }
}

void LeaderBoardContainer::switchTab(const std::string& name) {
    for (const Tab& tab : kTabs) {
        if (name != tab.name) continue;
        showPage(tab.type);
        selectTab(tab.type);
        return;
    }
}

void LeaderBoardContainer::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // A frame that is already closing takes no clicks, so it starts no new request.
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    switchTab(name);
}

void LeaderBoardContainer::request(uint16_t type) {
    ui::sendWaited(Request(type));
}

void LeaderBoardContainer::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case r::kCapableReply: onCapableRanking(packet); break;
        case r::kLegionReply: onLegionRanking(packet); break;
        case r::kRidingReply: onRidingRanking(packet); break;
        case msg::arena::kChartsReply: onPvpCharts(packet); break;
        case r::kBattleReply: onBattleRanking(packet); break;
        default: return;
    }
    // Also reached after a refused or damaged reply, since the handlers simply return; a packet of
    // another type has left above and the wait goes on.
    notice::stopWaiting();
}

namespace {
// The reply, or null after a refusal's text was shown.
template <class T>
ReplyHolder<T> decoded(NetPackage* packet) {
    return ui::answer<T>(packet, T::kTypeField, "LeaderBoardContainer", "a damaged ranking dropped");
}

// A board of rows with the player's own figure and place: kept whole, or
// left as it was when the reply was refused or damaged.
template <class T, class Row>
bool takeBoard(NetPackage* packet, std::vector<Row>& rows, int32_t& ownFigure, int32_t& ownRank) {
    ReplyHolder<T> reply = decoded<T>(packet);
    if (!reply) return false;
    // Rows, figure and rank are replaced together, and only after a good decode, so they belong to
    // the same reply.
    rows = std::move(reply->rows);
    ownFigure = reply->ownFigure;
    ownRank = reply->ownRank;
    return true;
}
}  // namespace

void LeaderBoardContainer::onCapableRanking(NetPackage* packet) {
    if (!takeBoard<LBCapableResponse>(packet, capableRows, capableValue, capableOwnRank)) return;
    if (capablePage != nullptr) capablePage->fillList(capableRows, capableValue, capableOwnRank);
}

void LeaderBoardContainer::onLegionRanking(NetPackage* packet) {
    if (!takeBoard<LBLegionResponse>(packet, legionRows, legionValue, legionOwnRank)) return;
    if (legionPage != nullptr) legionPage->fillList(legionRows, legionValue, legionOwnRank);
}

void LeaderBoardContainer::onRidingRanking(NetPackage* packet) {
    // Not done by takeBoard, because this reply has a list of own ranks. The own figure goes
    // straight to the page and is not kept in the frame.
    ReplyHolder<LBRidingResponse> reply = decoded<LBRidingResponse>(packet);
    if (!reply) return;
    ridingRows = std::move(reply->rows);
    ridingOwnRanks = std::move(reply->ownRanks);
    if (ridingPage != nullptr) ridingPage->fillList(reply->ownFigure, ridingRows, ridingOwnRanks);
}

void LeaderBoardContainer::onPvpCharts(NetPackage* packet) {
    ReplyHolder<PVPResponseToCharts> reply = decoded<PVPResponseToCharts>(packet);
    if (!reply) return;
    // The whole reply is kept because the page is given a plain pointer to it. That pointer is
    // taken from pvpCharts, as the move may have emptied the local holder.
    pvpCharts = std::move(reply);
    if (pvpMatchPage != nullptr) pvpMatchPage->fillPrimaryList(pvpCharts.get());
}

void LeaderBoardContainer::onBattleRanking(NetPackage* packet) {
    if (!takeBoard<LBBattleResponse>(packet, battleRows, battleValue, battleOwnRank)) return;
    if (battlePage != nullptr) battlePage->fillPrimaryList(battleRows, battleValue, battleOwnRank);
}

}  // namespace quorvel
