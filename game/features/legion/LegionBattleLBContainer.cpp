/*
 * Shows two rankings as pages laid over one window, each page building its rows from a template in
 * its layout. Choosing a tab runs openPage, which makes the page if needed and asks the server
 * while no rows are kept, and then selectTab, which shows it; in the other order there would be no
 * page to show the first time. Answers arrive in onReceived, and onList keeps their rows and rank
 * in the window before handing them to the page, which then rebuilds its list.
 */
#include "game/features/legion/LegionBattleLBContainer.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LegionText.h"
#include "game/core/PublicConst.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/Notices.h"
#include "game/ui/RankRows.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

using namespace msg::legionbattle;

constexpr uint16_t kListened[] = {kPersonListReply, kLegionListReply};
constexpr const char* kTemplate = "1";
constexpr float kLineFontSize = 22;
constexpr int kBoardZ = 100;
constexpr int kScrollVertical = 2;
// Indexed by page number, so the order has to follow kPersonal = 0 and kLegions = 1.
constexpr const char* kTabs[] = {"shili", "juntuan"};

// The code comes as text and is read as a number, then narrowed to the eight bits passed to the
// name lookup.
std::string professionName(const std::string& code) {
    return PublicConst::getInstance()->getProfessionName(int8_t(qv::toInt(code)));
}

std::string nationName(const std::string& code) {
    return PublicConst::getInstance()->getNationName(int8_t(qv::toInt(code)));
}

}  // namespace

// ---- The page

LegionBattleLeaderBoard* LegionBattleLeaderBoard::create(int kind) {
    return ui::SetUpMaker::setUpOrDrop(new LegionBattleLeaderBoard(kind), &LegionBattleLeaderBoard::init);
}

bool LegionBattleLeaderBoard::init() {
    // An unknown kind is refused before a layout is chosen, because the choice below takes
    // everything but kPersonal for the legion page.
    if (kind != kPersonal && kind != kLegions) {
        sg2d::SGLogWarning("LegionBattleLeaderBoard: no page of kind %d", kind);
        return false;
    }
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kind == kPersonal ? kPersonalLayout : kLegionLayout,
                                                 "LegionBattleLeaderBoard");
    if (surface == nullptr) return false;
    list = ui::scrollViewOf(surface, "nrk");
    // A page without its list is refused here, since fillList and the click handler use the list
    // without a check of their own.
    if (list == nullptr) {
        sg2d::SGLogWarning("LegionBattleLeaderBoard: the layout has no list");
        return false;
    }
    list->scrollX = false;
    // The page lies above the window's own surface at kBoardZ; with touch switched off, these two
    // containers take no touches themselves.
    if (qv_uiedit::UEComponent* root = surface->findComponent("root")) root->setTouchEnabled(false);
    if (qv_uiedit::UEComponent* all = surface->findComponent("totalcontainers")) all->setTouchEnabled(false);
    return true;
}

ui::UEPFileNode* LegionBattleLeaderBoard::createRow(int index, float x, float y, const LegionBattleLBEntry& entry,
                                                    bool isOwn) {
    ui::UEPFileNode* row = ui::rank::cloneRow(surface, kTemplate, index, x, y, "LegionBattleLeaderBoard");
    if (row == nullptr) return nullptr;
    // On other rows the place has a colour of its own; on the own row the place and the columns
    // share kOwnRgb.
    ui::rank::showPlace(row, entry.position, ui::rank::colour(isOwn ? kOwnRgb : kPlaceRgb), "LegionBattleLeaderBoard");
    // The same field has two meanings: on the legion page it is text shown as it came, on the
    // personal page a profession code to be looked up.
    const std::string detail = kind == kLegions ? entry.detail : professionName(entry.detail);
    ui::rank::showColumns(row, {entry.name, detail, nationName(entry.nation), std::to_string(entry.value)},
                          ui::rank::colour(isOwn ? kOwnRgb : kTextRgb));
    return row;
}

// ownRow is cleared along with the rows because the list holds the row it points to. Kept any
// longer, it would let a touch on the own line scroll to a row that is gone.
void LegionBattleLeaderBoard::clearRows() {
    ownRow = nullptr;
    ui::rank::emptyList(surface, list, kTemplate);
}

void LegionBattleLeaderBoard::fillList(const std::vector<LegionBattleLBEntry>& rows, int32_t ownRank) {
    // A second list for the page replaces the first, rows and own line.
    clearRows();
    ui::UEPFileNode* templ = surface->findFileNode(kTemplate);
    if (templ == nullptr) {
        sg2d::SGLogWarning("LegionBattleLeaderBoard: the layout has no row template");
        return;
    }
    // The hidden template gives the rows their places: the first takes its position, and its
    // height is the step. From y 10 and a height of 40, the rows stand at 10, 50 and 90.
    templ->setVisible(false);
    const int h = int(templ->getContentSize().height);
    const int x = int(templ->getPositionX());
    int y = int(templ->getPositionY());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The colour goes by the entry's position, the scroll target below by its index. With
        // ownRank 3, the entry of position 3 is coloured and rows[2] becomes ownRow; they are the
        // same row as long as the list runs from place 1 without gaps or ties.
        ui::UEPFileNode* row = createRow(int(i), float(x), float(y), rows[i], rows[i].position == ownRank);
        // A row that cannot be made ends the loop, but the rows already added stay, and the bounds
        // and the own line are still brought up to date.
        if (row == nullptr) break;
        // Ranks count from 1, so rank 0 gives index -1 and matches no row, and a rank past the end
        // of the list leaves ownRow null. Widening both sides to 64 bits keeps the subtraction
        // from overflowing and the comparison signed.
        if (int64_t(i) == int64_t(ownRank) - 1) ownRow = row;
        list->addContent(row);
        y += h;
    }
    list->updateContentBounds();
    showOwnRank(ownRank);
}

void LegionBattleLeaderBoard::showOwnRank(int32_t ownRank) {
    const std::optional<std::string> caption =
        findLegionText(kIniSection, kind == kLegions ? kIniLegions : kIniPersonal);
    // Without a caption no own line is drawn, not even for a ranked player.
    if (!caption) return;
    ui::rank::OwnPlaceLine line;
    // Rank 5 gives the caption followed by 5. Rank 0 or below gives the caption followed by the
    // not-ranked words, or the caption alone when those are missing.
    line.ranked = ownRank >= 1;
    line.text = *caption + (line.ranked ? qv::intToString(ownRank) : findLegionText(kIniSection, kIniNotRanked).value_or(""));
    line.linkName = kOwnLink;
    line.fontSize = kLineFontSize;
    line.byEmptyLine = true;
    ui::rank::drawOwnPlaceLine(surface, line);
}

void LegionBattleLeaderBoard::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // ownRow is null when the player's place is not among the rows; the touch then does nothing.
    if (name == kOwnLink && ownRow != nullptr) list->scrollToNode(ownRow, kScrollVertical);
}

// ---- The window

LegionBattleLBContainer* LegionBattleLBContainer::create() {
    return ui::SetUpMaker::setUpOrDrop(new LegionBattleLBContainer(), &LegionBattleLBContainer::init);
}

LegionBattleLBContainer::LegionBattleLBContainer() : listening(this, kListened) {}

LegionBattleLBContainer::~LegionBattleLBContainer() = default;

bool LegionBattleLBContainer::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionBattleLBContainer");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    openPage(LegionBattleLeaderBoard::kPersonal);
    selectTab(LegionBattleLeaderBoard::kPersonal);
    return true;
}

void LegionBattleLBContainer::close() {
    requestClose();
}

void LegionBattleLBContainer::openPage(int page) {
    if (page != LegionBattleLeaderBoard::kPersonal && page != LegionBattleLeaderBoard::kLegions) return;
    const bool legions = page == LegionBattleLeaderBoard::kLegions;
    // A reference to the member pointer, so a page made below is stored in the field itself and
    // found again by the next call and by selectTab.
    LegionBattleLeaderBoard*& board = legions ? legionBoard : personalBoard;
    if (board == nullptr) {
        board = LegionBattleLeaderBoard::create(page);
        if (board != nullptr) addChild(board, kBoardZ);
    }
    // Kept rows are the only sign that a list has come. Until an answer fills them, choosing the
    // tab again sends another request.
    if (!(legions ? legionRows : personalRows).empty()) return;
    if (legions) {
        requestLegionList();
    } else {
        requestPersonList();
    }
}

// Switches both tabs and both pages off before switching one on, so at most one page is shown. A
// number that is no page stops halfway, with everything off, and is never used as an index into
// kTabs.
void LegionBattleLBContainer::selectTab(int page) {
    for (const char* tab : kTabs) {
        if (ui::UEPToggleButton* button = surface->findToggleButton(tab)) button->setChecked(false);
    }
    if (personalBoard != nullptr) personalBoard->setVisible(false);
    if (legionBoard != nullptr) legionBoard->setVisible(false);
    if (page != LegionBattleLeaderBoard::kPersonal && page != LegionBattleLeaderBoard::kLegions) return;
    LegionBattleLeaderBoard* board = page == LegionBattleLeaderBoard::kLegions ? legionBoard : personalBoard;
    if (board != nullptr) board->setVisible(true);
    if (ui::UEPToggleButton* button = surface->findToggleButton(kTabs[page])) button->setChecked(true);
}

void LegionBattleLBContainer::requestPersonList() {
    ui::sendWaited(LegionBattlePersonLBRequest());
}

void LegionBattleLBContainer::requestLegionList() {
    ui::sendWaited(LegionBattleLegionLBRequest());
}

void LegionBattleLBContainer::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (name == "shili" || name == "juntuan") {
        const int page = name == "juntuan" ? LegionBattleLeaderBoard::kLegions : LegionBattleLeaderBoard::kPersonal;
        openPage(page);
        selectTab(page);
    } else if (name == "close") {
        close();
    }
}

void LegionBattleLBContainer::onReceived(NetPackage* packet) {
    if (packet == nullptr || isClosing()) return;
    // The message type names the page, not the selected tab, so an answer that comes after a
    // change of tabs still goes to its own page, even a hidden one.
    if (packet->getType() == kPersonListReply) {
        onList(packet, LegionBattleLeaderBoard::kPersonal);
    } else if (packet->getType() == kLegionListReply) {
        onList(packet, LegionBattleLeaderBoard::kLegions);
    }
}

void LegionBattleLBContainer::onList(NetPackage* packet, int page) {
    // Comes before the decoding, so the waiting also ends for an answer that is damaged or
    // refused.
    notice::stopWaiting();
    const bool legions = page == LegionBattleLeaderBoard::kLegions;
    constexpr const char* kWho = "LegionBattleLBContainer";
    constexpr const char* kDamaged = "a damaged ranking dropped";
    // The two replies differ in type but share a base. release hands the object from its typed
    // holder to a holder of the base, so one holder owns it at a time and the steps below serve
    // both rankings.
    ReplyHolder<LegionBattleLBResponse> reply =
        legions ? ReplyHolder<LegionBattleLBResponse>(
                      ui::answer<LegionBattleLegionLBResponse>(packet, LegionBattleLegionLBResponse::kTypeField, kWho,
                                                               kDamaged)
                          .release())
                : ReplyHolder<LegionBattleLBResponse>(
                      ui::answer<LegionBattlePersonLBResponse>(packet, LegionBattlePersonLBResponse::kTypeField, kWho,
                                                               kDamaged)
                          .release());
    // With no reply, the kept rows stay as they were too, so the check in openPage decides as it
    // did before this answer.
    if (!reply) return;
    (legions ? legionRows : personalRows) = reply->rows;
    (legions ? legionOwnRank : personalOwnRank) = reply->ownRank;
    if (LegionBattleLeaderBoard* board = legions ? legionBoard : personalBoard) {
        board->fillList(reply->rows, reply->ownRank);
    }
}

}  // namespace quorvel
