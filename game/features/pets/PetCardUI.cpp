/*
 * Runs the hub as a cycle of requests and replies. Making it asks for the list; the reply builds
 * the layout once, takes over the card records and lets the scroll rows call back for the cells in
 * view. Cells and the called-out card are known by their index in the current list, so those
 * indices are emptied before a list is replaced and set again from the new one. Changed cards are
 * written into the records first, and the cells and the panel are then drawn from them.
 */
#include "game/features/pets/PetCardUI.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardPages.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardListRequest.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/ui/Notices.h"

namespace quorvel {

namespace {

// Both init and the destructor walk this table, so a type added here is registered and removed
// alike.
constexpr uint16_t kListened[] = {msg::pets::kListReply, msg::pets::kDetailReply, msg::pets::kCardChanged};
constexpr const char* kMountsWindow = "CMountsUI";

// Does not own the hub, which is autoreleased. The destructor sets it back to null, and the next
// getInstance(false) then makes a new hub.
PetCardUI* s_instance = nullptr;
// Kept outside the hub so that the last capacity can still be read once the hub is gone.
int s_capacity = PetCardUI::kStartCapacity;

// The text of our own table as a number; -1 when it is none.
int levelOf(const std::string& text) {
    // strtol leaves end at the start when it finds no digits. Digits with other text after them
    // still count: "30 x" gives 30.
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? -1 : int(n);
}

}  // namespace

PetCardUI* PetCardUI::getInstance(bool onlyExisting) {
    if (s_instance != nullptr || onlyExisting) return s_instance;
    auto* hub = new PetCardUI();
    // Set before init runs, so a getInstance call made during init gets this hub and not a second
    // one.
    s_instance = hub;
    hub->autorelease();
    hub->init();
    return hub;
}

int PetCardUI::getCardCapacity() { return s_capacity; }

void PetCardUI::forgetCardCapacity() { s_capacity = kStartCapacity; }

PetCardUI::PetCardUI() = default;

PetCardUI::~PetCardUI() {
    unscheduleUpdate();
    // The builder held by rows captures this hub and fills its cells, so it is stopped before the
    // cells are released.
    rows.stop();
    if (s_instance == this) s_instance = nullptr;
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    for (Cell& cell : cells) {
        // Balances the retain in buildRow. A cell that is out of the scroll list has no parent,
        // and this reference is then what keeps it alive.
        if (cell.node != nullptr) cell.node->release();
    }
    cells.clear();
    // The selection window's layout and cells live as long as the hub.
    PetCardSelect::releaseShared();
    // The hub can go away before a reply has ended the wait begun in init or by a touch on a card.
    notice::stopWaiting();
    PetCardCleanNew clean;
    SendHandler::sendRequest(&clean);
}

bool PetCardUI::init() {
    PetCardListRequest ask;
    SendHandler::sendRequest(&ask);
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    notice::startWaiting();
    setVisible(false);
    return true;
}

void PetCardUI::close() {
    // A call that beginClose turns down ends here. Otherwise the world that buildLayout hid behind
    // the layout is shown again, provided the scene and its world still exist.
    if (!beginClose()) return;
    GameScene* scene = GameScene::getInstance();
    if (GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr) world->setVisible(true);
}

// ---- Replies

void PetCardUI::onReceived(NetPackage* packet) {
    // A closing hub neither draws nor opens anything more.
    if (packet == nullptr || isClosing()) return;
    // Without its list the hub has nothing to show and closes; any other refusal leaves it open as
    // it was.
    if (notice::refused(packet)) {
        if (packet->getType() == msg::pets::kListReply) close();
        return;
    }
    switch (packet->getType()) {
        case msg::pets::kListReply: onList(packet); return;
        case msg::pets::kDetailReply: onDetail(packet); return;
        case msg::pets::kCardChanged: onCardChanged(packet); return;
        default: return;
    }
}

void PetCardUI::onList(NetPackage* packet) {
    // Decoded into a local holder, so the old records stay alive until every index into them has
    // been cleared below.
    ReplyHolder<PetCardListResponse> next =
        decodeReply<PetCardListResponse>(packet, PetCardListResponse::kTypeField);
    if (!next) {
        // Damaged: as a refusal, without a text to show.
        sg2d::SGLogWarning("PetCardUI: a damaged card list, the hub closes");
        notice::stopWaiting();
        close();
        return;
    }
    // The layout waits for the first readable list and is tried once: buildLayout clears
    // layoutPending before it loads. If the load fails, surface stays null and the hub closes.
    if (layoutPending) buildLayout();
    if (surface == nullptr) {
        notice::stopWaiting();
        close();
        return;
    }
    setVisible(true);
    building = true;
    // The list before is freed: a cell reaches no card until drawn again.
    summoned = -1;
    panelCard.reset();
    for (Cell& cell : cells) cell.card = -1;
    // With no rows, rowOf finds nothing until fillCells has set the new count. rowOf uses cardAt
    // without a null check, so rowCount must never exceed the number of cards.
    rowCount = 0;
    cardList = std::move(next);
    int capacity = cardList->capacity;
    if (capacity > kMostCells) {
        sg2d::SGLogWarning("PetCardUI: a capacity of %d cards, %d cells kept", capacity, kMostCells);
        capacity = kMostCells;
    }
    // The capacity ends up between 0 and kMostCells: 400 becomes 300, and -1 becomes 0.
    s_capacity = std::max(capacity, 0);
    fillCells();
    building = false;
    notice::stopWaiting();
}

void PetCardUI::onDetail(NetPackage* packet) {
    ReplyHolder<PetCardDetailResponse> detail = ui::waitedReply<PetCardDetailResponse>(
        packet, PetCardDetailResponse::kTypeField, "PetCardUI", "a damaged card detail, nothing opens");
    if (!detail) return;
    if (PetCardDetail* window = PetCardDetail::create(detail.get(), PetCardDetail::kOwnCard)) {
        if (MenuManage* stack = getMenuManage()) stack->addMenu(window, 0);
    }
    if (pets::openMagicArray() != nullptr) pets::refreshMagicArray();
    // The detail may be of a card that has no row here. rowOf then gives -1, cardAt(-1) gives
    // null, and no cell is touched. Otherwise the cell is redrawn only if the badge differs.
    const int row = rowOf(detail->card.cardId);
    if (PetCardInfo* card = cardAt(row); card != nullptr && card->badge != detail->card.badge) {
        card->badge = detail->card.badge;
        redrawRow(row);
    }
}

void PetCardUI::onCardChanged(NetPackage* packet) {
    PetCardChangedPush push;
    if (!push.decode(packet)) {
        sg2d::SGLogWarning("PetCardUI: a damaged card change dropped");
        return;
    }
    // The panel follows the card that is out, whichever card changed: a
    // change of another card leaves the called-out one where it is.
    updateCard(push.card);
    // Must come after updateCard, which may have moved summoned but draws only cells. With no card
    // out, cardAt(-1) is null and the panel shows its empty part.
    showSummonedCard(cardAt(summoned));
}

// ---- Building

void PetCardUI::buildLayout() {
    layoutPending = false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetCardUI");
    if (surface == nullptr) return;
    ui::hideWorldBehind(surface);
    if (ui::UEPToggleButton* mounts = surface->findToggleButton("button1")) mounts->setChecked(false);
    if (ui::UEPToggleButton* own = surface->findToggleButton("button2")) {
        own->setChecked(true);
        own->setTouchEnabled(false);
    }
    // This node is only the pattern for the cells: buildRow clones it, and its position and height
    // set where each row goes. It stays hidden itself.
    if (qv_uiedit::UEComponent* templ = pets::findFileNode(surface, "1")) templ->setVisible(false);
    // The list's view checks its rows as it draws: nothing is scheduled.
    rows.setBuilder([this](int row) { buildRow(row); });
}

void PetCardUI::update(float) { rows.showInView(); }

void PetCardUI::buildRow(int row) {
    qv_uiedit::UEComponent* templ = pets::findFileNode(surface, "1");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    // The row is checked against rowCount, which makes cardOf below non-null once cell.card is
    // set.
    if (templ == nullptr || decoder == nullptr || row < 0 || row >= rowCount) return;
    // Rows need not be built in order. If row 7 comes first, the vector grows to 8 and cells
    // without a node lie between, so code that walks the cells tests node for null. Growing may
    // also move the cells, so no Cell pointer may be kept across this call.
    if (size_t(row) >= cells.size()) cells.resize(size_t(row) + 1);
    Cell& cell = cells[size_t(row)];
    if (cell.node == nullptr) {
        auto* node = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "1", kCellTagBase + row));
        if (node == nullptr) return;
        node->setVisible(true);
        // Rows follow each other at the template's height: with the template at y 20 and a height
        // of 100, row 3 lies at 320.
        node->setPosition(sg2d::SGPoint(templ->getPositionX(),
                                        templ->getPositionY() + float(row) * templ->getContentSize().height));
        if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(ui::partNamed(node, "an"))) toggle->setTouchEnabled(false);
        // The hub's own reference lets fillCells take the node out of the list and a later list
        // use it again without another clone.
        node->retain();
        cell.node = node;
    }
    // A row's number is also its card's place in cardList. It is set before drawing because cardOf
    // reads it.
    cell.card = row;
    drawCell(*cardOf(cell), cell);
    // A node that is still in the list must not be added a second time; one that fillCells took
    // out has no parent and goes back in.
    if (cell.node->getParent() == nullptr) {
        if (qv::UIScrollView* view = ui::scrollViewOf(surface, "hd")) view->addContent(cell.node);
    }
}

void PetCardUI::fillCells() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "hd");
    if (view != nullptr) view->scrollTo(0, 0, false);
    const int count = int(cardList->cards.size());
    ui::showPart(surface, "hd", count > 0);
    ui::showPart(surface, "nokasm", count == 0);
    // Once a short list has lost its bounce it does not get it back.
    if (count >= 1 && count <= 3) {
        if (ui::UEPScrollPan* pane = surface->findScrollPan("hd")) pane->setElasticity(false);
    }
    if (count > s_capacity) {
        sg2d::SGLogWarning("PetCardUI: %d cards for %d cells, the rest not shown", count, s_capacity);
    }
    // With 60 cards and a capacity of 50, 50 rows are shown while the label below reads 60/50,
    // since it uses the full count.
    rowCount = std::min(count, s_capacity);
    // Every cell leaves the list; the rows in view come back drawn with
    // their new cards, the others as they scroll in.
    for (Cell& cell : cells) {
        cell.card = -1;
        if (cell.node != nullptr && cell.node->getParent() != nullptr) {
            if (view != nullptr) view->removeContent(cell.node, true);
            else cell.node->removeFromParentAndCleanup(true);
        }
    }
    for (int i = 0; i < rowCount; ++i) {
        // Only rows that are shown are searched. Should several cards carry the flag, the last one
        // wins.
        if (cardAt(i)->summoned == 1) summoned = i;
    }
    qv_uiedit::UEComponent* templ = pets::findFileNode(surface, "1");
    // Without the template there is nothing to clone, so the count passed is 0 and no row is asked
    // for. rowCount and the emptied cells must be ready before this, as the builder uses both.
    rows.reset(view, templ != nullptr ? rowCount : 0, templ != nullptr ? templ->getPositionY() : 0.0f,
               templ != nullptr ? templ->getContentSize().height : 0.0f);
    // Builds the rows in view within this call, so the hub already has its cells in the first
    // frame it is visible.
    rows.showInView();
    showSummonedCard(cardAt(summoned));
    ui::setLabel(surface, "cys1", qv::formatPlaceholders("{0%d}/{1%d}", count, s_capacity));
}

bool PetCardUI::drawCell(const PetCardInfo& card, Cell& cell) {
    sg2d::SGNode* node = cell.node;
    ui::setLabel(node, "tx0", qv::intToString(card.level));
    ui::setLabel(node, "tx1", card.name, petCardColour(card.qualityClass()));
    ui::setLabel(node, "hsxl", card.tagText, petCardColour(card.tagColor));
    ui::showPart(node, "dqzz", card.assistSlot != 0);
    ui::setLabel(node, "tx2", qv::uintToString(card.score));
    ui::setLabel(node, "tx3", pets::rangeText(card));
    ui::setLabel(node, "tx4", card.infoText);
    if (qv_uiedit::UEComponent* canvas = ui::partNamed(node, "1")) pets::putCardIcon(canvas, card, true, true);
    ui::showPart(node, "dqzh", card.summoned == 1);
    // The two marks exclude each other: a card that is out shows "dqzh" even if it is also flagged
    // as not summonable.
    ui::showPart(node, "bkzh", card.summoned != 1 && card.notSummonable == 1);
    return card.summoned == 1;
}

void PetCardUI::showSummonedCard(const PetCardInfo* card) {
    ui::showPart(surface, "nk1", card != nullptr);
    ui::showPart(surface, "nk2", card == nullptr);
    // Cleared before the early return, so a touch on the panel's icon asks for no detail while no
    // card is out.
    panelCard.reset();
    if (card == nullptr) return;
    panelCard = card->cardId;
    if (qv_uiedit::UEComponent* icon = surface->findComponent("wpp")) pets::putCardIcon(icon, *card, true, false);
    ui::setLabel(surface, "ms2", qv::intToString(card->level));
    ui::setLabel(surface, "ms0", card->name, petCardColour(card->qualityClass()));
    // The cells have a part named "hsxl" too, so the search starts at the panel and not at the
    // whole surface.
    ui::setLabel(surface->findComponent("nk1"), "hsxl", card->tagText, petCardColour(card->tagColor));
    ui::setLabel(surface, "ms3", qv::uintToString(card->score));
    ui::setLabel(surface, "ms", pets::rangeText(*card));
    ui::setLabel(surface, "ms1", card->infoText);
    // With both flags set the texts are joined by four spaces; with neither, the empty string
    // clears the note of the card shown before.
    std::string notes;
    if (card->noteFlagA != 0) notes = items::text(UITextLookup::kUtil, kNoteAText) + "    ";
    if (card->noteFlagB != 0) notes += items::text(UITextLookup::kUtil, kNoteBText);
    ui::setLabel(surface, "txwz1", notes);
}

// ---- Changed cards

PetCardInfo* PetCardUI::cardAt(int index) const {
    // Turns every index outside the list into null, including the -1 that stands for none. Callers
    // can therefore pass summoned or a result of rowOf straight in.
    if (cardList == nullptr || index < 0 || size_t(index) >= cardList->cards.size()) return nullptr;
    return cardList->cards[size_t(index)].get();
}

int PetCardUI::rowOf(uint64_t cardId) const {
    // Only shown rows are searched, so a card past the capacity counts as unknown and changes to
    // it are dropped.
    for (int i = 0; i < rowCount; ++i) {
        if (cardAt(i)->cardId == cardId) return i;
    }
    return -1;
}

void PetCardUI::redrawRow(int row) {
    if (row < 0 || size_t(row) >= cells.size()) return;
    Cell& cell = cells[size_t(row)];
    // A cell kept from an earlier list has card -1 until buildRow fills it again, and is left
    // alone here.
    if (cell.node != nullptr && cell.card == row) drawCell(*cardOf(cell), cell);
}

size_t PetCardUI::getCellCount() const {
    // cells.size() would also count the gaps left by rows that were never built.
    return size_t(std::count_if(cells.begin(), cells.end(), [](const Cell& c) { return c.node != nullptr; }));
}

PetCardUI::Cell* PetCardUI::cellOfIcon(const qv_uiedit::UEComponent* icon) {
    if (icon == nullptr) return nullptr;
    for (Cell& cell : cells) {
        // Matches by pointer, because the icon canvas has the same name "1" in every cell.
        if (cell.node != nullptr && ui::partNamed(cell.node, "1") == icon) return &cell;
    }
    return nullptr;
}

void PetCardUI::updateCard(const PetCardInfo& card) {
    const int row = rowOf(card.cardId);
    if (row < 0) return;
    PetCardInfo* record = cardAt(row);
    // Taken before summoned moves, to tell a card newly called out from one that already was.
    const bool wasSummoned = row == summoned;
    *record = card;
    if (card.summoned == 1 && !wasSummoned) {
        const int former = summoned;
        summoned = row;
        // Keeps one card called out at a time. If row 5 arrives as called out while row 2 was,
        // summoned becomes 5, and row 2 loses its flag and is redrawn without waiting for a
        // message of its own. With none out before, former is -1 and this is null.
        if (PetCardInfo* formerCard = cardAt(former)) {
            formerCard->summoned = 0;
            redrawRow(former);
        }
    } else if (card.summoned != 1 && wasSummoned) {
        summoned = -1;
    }
    // The changed card's cell shows its new values in every case; a row
    // not built yet is drawn from the record when it comes into view.
    redrawRow(row);
}

void PetCardUI::applyPushedCard(const PetCardInfo& card) {
    const int row = rowOf(card.cardId);
    if (row < 0) return;
    *cardAt(row) = card;
    // Unlike updateCard, this leaves summoned and the former card's flag as they are.
    redrawRow(row);
}

qv_uiedit::UEComponent* PetCardUI::getCellIcon(int index) {
    if (index < 0 || size_t(index) >= cells.size()) return nullptr;
    Cell& cell = cells[size_t(index)];
    // A built cell can be out of the list, so having a node is not enough: it must also have a
    // card and a parent.
    if (cell.node == nullptr || cardOf(cell) == nullptr || cell.node->getParent() == nullptr) return nullptr;
    return ui::partNamed(cell.node, "1");
}

// ---- Touches

void PetCardUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        // A stable opened from here closed itself on its PETS tab before the
        // hub showed again: none is left to close with it.
        close();
        if (surface != nullptr) surface->setTouchDisabled(true);
    } else if (name == "1" || name == "wpp" || name == "nk") {
        qv_uiedit::UEComponent* icon = component;
        // A touch on "nk" is traced to the icon canvas inside it, so that it finds its card in the
        // same way as a touch on the icon.
        if (name == "nk") icon = component != nullptr ? component->findChildByName("1", true) : nullptr;
        std::optional<uint64_t> cardId;
        if (icon != nullptr && surface != nullptr && icon == surface->findComponent("wpp")) {
            // Empty while no card is out, in which case no request is sent.
            cardId = panelCard;
        } else if (Cell* cell = cellOfIcon(icon)) {
            // A cell filled from an earlier list has no card until refilled.
            if (const PetCardInfo* card = cardOf(*cell)) cardId = card->cardId;
        }
        if (!cardId) return;
        // Only asks; the window is opened by onDetail when the reply comes.
        PetCardDetailRequest ask(*cardId, 0);
        SendHandler::sendRequest(&ask);
        notice::startWaiting();
    } else if (name == "b0") {
        openMagicArray();
    } else if (name == "b1") {
        openPage(int(pets::Page::kSummoning));
    } else if (name == "b2") {
        openPage(int(pets::Page::kSale));
    } else if (name == "button1") {
        openMounts();
    }
}

void PetCardUI::openPage(int page) {
    if (MenuController* window = pets::makePage(pets::Page(page), nullptr, this)) {
        if (MenuManage* stack = getMenuManage()) stack->addMenu(window, 0);
    }
}

void PetCardUI::openMagicArray() {
    // The level needed is read from the text table: a text of "30" stops level 29 and lets level
    // 30 in.
    const int least = levelOf(items::text(UITextLookup::kWarning, kArrayLevelText));
    if (items::playerLevel() < least) {
        PopUpNode::addPopUp(items::popUpNode(), kArrayTooLowOk, "",
                            items::text(UITextLookup::kWarning, kArrayTooLowText), nullptr, 0, 0, 0, 0, false,
                            ui::kWhite);
        return;
    }
    openPage(int(pets::Page::kMagicArray));
}

void PetCardUI::openMounts() {
    // The touch may have switched the tabs, so both are set back and the hub shows its own tab
    // when it is seen again.
    if (ui::UEPToggleButton* mounts = surface->findToggleButton("button1")) mounts->setChecked(false);
    if (ui::UEPToggleButton* own = surface->findToggleButton("button2")) own->setChecked(true);
    // The stable opens above the hub; its PETS tab closes it, and the hub
    // shows again.
    MenuOpeners::open(getMenuManage(), kMountsWindow, MenuArgs{{0, 1}, {}});
}

}  // namespace quorvel
