/*
 * Lists cards to tick, as upgrade or evolution materials or for sale, in one layout and one pool
 * of cells that outlive the window and serve whichever window is the owner. init asks the server
 * for the list while update builds the missing cells over several frames, and fill runs once both
 * the reply and the full pool are there. A cell knows its card by place: pool cell i shows
 * cards[i]. The pointers in cards and selected lead into the reply held by listResponse, so they
 * must be dropped before it goes. OK hands the ticked cards to the opener, while a sale sends
 * their ids and loads the list again.
 */
#include "game/features/pets/PetCardSelect.h"

#include <algorithm>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardEvolution.h"
#include "game/features/pets/PetCardSelectListener.h"
#include "game/features/pets/PetCardSums.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardListRequest.h"
#include "game/net/PetCardReplies.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// The layout and the cells, made by the first window and kept for the run;
// `owner` is the window that shows them now.
struct Shared {
    ui::UESurfaceNode* surface = nullptr;  // one reference
    std::vector<ui::UEPFileNode*> pool;    // one reference each
    PetCardSelect* owner = nullptr;
    int loads = 0;
    int copies = 0;
};
Shared& shared() {
    static Shared s;
    return s;
}

// A negative capacity counts as zero; the pool is then full at once and no card is shown.
int capacity() { return std::max(0, PetCardUI::getCardCapacity()); }

qv::UIScrollView* listView() {
    ui::UEPScrollPan* pane = shared().surface != nullptr ? shared().surface->findScrollPan("hd") : nullptr;
    return pane != nullptr ? pane->getScrollView() : nullptr;
}

// Null when the part is not a toggle, so callers test the result before using it.
ui::UEPToggleButton* toggleOf(sg2d::SGNode* cell, const char* name) {
    return dynamic_cast<ui::UEPToggleButton*>(ui::partNamed(cell, name));
}

// The place of a pool cell, -1 for a node that is none.
int poolIndexOf(const sg2d::SGNode* cell) {
    const std::vector<ui::UEPFileNode*>& pool = shared().pool;
    const auto at = std::find(pool.begin(), pool.end(), cell);
    return at == pool.end() ? -1 : int(at - pool.begin());
}

// A pool cell without the records of a list: its icon gone.
void clearCell(ui::UEPFileNode* cell) {
    // The label texts stay, since drawCell rewrites or hides them for the next card.
    if (qv_uiedit::UEComponent* icon = ui::partNamed(cell, "1")) icon->removeAllChildrenWithCleanup(true);
}

// Clones the layout's hidden cell "1" as the next pool entry. False means nothing was added, and
// the pool keeps its size.
bool addCell() {
    Shared& s = shared();
    qv_uiedit::UEComponent* templ = pets::findFileNode(s.surface, "1");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (templ == nullptr || decoder == nullptr) return false;
    const int n = int(s.pool.size());
    auto* cell = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(s.surface, "1", PetCardSelect::kCellTagBase + n));
    if (cell == nullptr) return false;
    // Cells are stacked upwards from the template: at y 10 with a height of 80, the cell with n =
    // 3 sits at y 250.
    cell->setPosition(sg2d::SGPoint(templ->getPositionX(),
                                    templ->getPositionY() + float(n) * templ->getContentSize().height));
    // The pool's own reference keeps a cell alive while it hangs in no scroll list.
    cell->retain();
    s.pool.push_back(cell);
    ++s.copies;
    return true;
}

void setText(const char* name, const std::string& text) {
    ui::UESurfaceNode::setLabelText(shared().surface, name, text);
}

}  // namespace

// ---- Shared state

ui::UESurfaceNode* PetCardSelect::sharedSurface() { return shared().surface; }
size_t PetCardSelect::poolSize() { return shared().pool.size(); }
ui::UEPFileNode* PetCardSelect::poolCell(size_t index) {
    return index < shared().pool.size() ? shared().pool[index] : nullptr;
}
int PetCardSelect::layoutLoads() { return shared().loads; }
int PetCardSelect::cellCopies() { return shared().copies; }

// Drops the pool's and the layout's references; the counts of loads and copies carry on. The next
// init finds no surface and loads the layout again.
void PetCardSelect::releaseShared() {
    Shared& s = shared();
    for (ui::UEPFileNode* cell : s.pool) cell->release();
    s.pool.clear();
    if (s.surface != nullptr) s.surface->release();
    s.surface = nullptr;
}

ui::UEPToggleButton* PetCardSelect::findCellToggle(int index) {
    const Shared& s = shared();
    if (index < 0 || size_t(index) >= s.pool.size()) return nullptr;
    ui::UEPFileNode* cell = s.pool[size_t(index)];
    // A cell without a parent is in the pool but not in the list, so it has no toggle to offer.
    if (cell->getParent() == nullptr) return nullptr;
    return toggleOf(cell, "button1");
}

const PetCardInfo* PetCardSelect::cellCard(size_t index) {
    const PetCardSelect* open = shared().owner;
    return open != nullptr ? open->cardAt(int(index)) : nullptr;
}

PetCardInfo* PetCardSelect::cardAt(int index) const {
    // Cells know their card by their place, and only once filled from the
    // list this window holds now.
    if (shared().owner != this || index < 0 || size_t(index) >= shownCards) return nullptr;
    return cards[size_t(index)];
}

// Goes from the touched control to its cell, from the cell to its place in the pool, and from
// there to the card. A control outside the pool gives place -1, which cardAt turns into null.
PetCardInfo* PetCardSelect::cardOf(qv_uiedit::UEComponent* control) const {
    return control != nullptr ? cardAt(poolIndexOf(ui::findParentFileNode(control))) : nullptr;
}

// Finds the record by address, not by id, so a copy of a listed card gives null. The mode test
// must come before the cast below, because listResponse holds an upgrade list in that mode alone.
const PetCardUpSourceInfo* PetCardSelect::upgradeSourceOf(const PetCardInfo* card) {
    PetCardUI* hub = PetCardUI::getInstance(true);
    PetCardSelect* open = hub != nullptr ? hub->getSelectPage() : nullptr;
    if (open == nullptr || card == nullptr || open->mode != kUpgradeMaterials) return nullptr;
    auto* list = static_cast<PetCardUpSListResponse*>(open->listResponse.get());
    if (list == nullptr) return nullptr;
    for (const auto& source : list->cards) {
        if (source.get() == card) return source.get();
    }
    return nullptr;
}

// ---- Life

PetCardSelect* PetCardSelect::create(PetCardSelectListener* opener, int mode, int limit) {
    // Later code treats whatever is neither upgrade nor evolution as a sale, so an unknown mode
    // has to stop here.
    if (mode != kUpgradeMaterials && mode != kEvolutionMaterials && mode != kSale) {
        sg2d::SGLogWarning("PetCardSelect: no mode %d", mode);
        return nullptr;
    }
    auto* window = new PetCardSelect();
    window->opener = opener;
    // The opener stays while the window can call it.
    if (auto* object = dynamic_cast<sg2d::SGObject*>(opener)) object->retain();
    // Mode, limit and opener are set before init runs, which picks its request and its reply types
    // by them.
    window->mode = uint8_t(mode);
    // A negative limit becomes 0, and with 0 no card can be ticked.
    window->limit = uint32_t(std::max(0, limit));
    window = ui::inited(window);
    if (window == nullptr) return nullptr;
    // From here on the pages' selectionOpen() is true, which keeps a second selection window from
    // opening.
    if (PetCardUI* hub = PetCardUI::getInstance(false)) hub->setSelectPage(window);
    return window;
}

PetCardSelect::~PetCardSelect() {
    unscheduleUpdate();
    listen(false);
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    Shared& s = shared();
    // If a newer window has taken over the shared cells they now show its cards, so they are
    // cleaned by their present owner alone.
    if (s.owner == this) {
        for (ui::UEPFileNode* cell : s.pool) {
            clearCell(cell);
            cell->setVisible(false);
        }
        s.owner = nullptr;
    }
    // Ticks and cards point into the reply, so both are emptied before it is freed.
    selected.clear();
    cards.clear();
    listResponse.reset();
    if (PetCardUI* open = PetCardUI::getInstance(true); open != nullptr && open->getSelectPage() == this) {
        open->setSelectPage(nullptr);
    }
    if (hub != nullptr) hub->release();
    // Gives back the reference that create took on the opener.
    if (auto* object = dynamic_cast<sg2d::SGObject*>(opener)) object->release();
}

// Derives the reply types from mode, so the call with false removes just what the call with true
// added. This holds as long as mode never changes after create.
void PetCardSelect::listen(bool on) {
    std::vector<uint16_t> types;
    if (mode == kUpgradeMaterials) types = {msg::pets::kUpSourcesReply};
    if (mode == kEvolutionMaterials) types = {msg::pets::kEvoSourcesReply};
    if (mode == kSale) types = {msg::pets::kSaleListReply, msg::pets::kSold};
    for (uint16_t type : types) {
        if (on) SendHandler::addListener(type, this);
        else SendHandler::removeListener(type, this);
    }
}

bool PetCardSelect::init() {
    replyArrived = false;
    Shared& s = shared();
    // The first window loads the layout; later ones take over the kept one and point its touches
    // at themselves.
    if (s.surface == nullptr) {
        ui::UESurfaceNode* loaded = ui::UEEditDecode::loadBoundSurface(nullptr, this, kLayout, "PetCardSelect");
        if (loaded == nullptr) return false;
        // Checked before the layout is stored, so one without the template cell is never kept for
        // later windows.
        if (pets::findFileNode(loaded, "1") == nullptr) {
            sg2d::SGLogWarning("PetCardSelect: the layout has no card cell");
            return false;
        }
        // This reference lets the layout outlive the window that is its parent now.
        loaded->retain();
        s.surface = loaded;
        ++s.loads;
    } else {
        ui::UEEditDecode::shared()->setSurfaceListener(s.surface->getSurfaceId(), this);
    }
    ui::UESurfaceNode* surface = s.surface;
    // A node can have one parent only, so the layout leaves an earlier window first, without
    // cleanup because it is used again at once.
    if (surface->getParent() != nullptr) surface->removeFromParentAndCleanup(false);
    addChild(surface);
    surface->setTouchDisabled(false);
    // From this line an earlier window's cardAt returns null, and its destructor leaves the cells
    // alone.
    s.owner = this;

    // The kept layout still shows the parts of the last window's mode, so they are all hidden
    // before this mode's own are shown.
    for (const char* name : {"jhwz", "sjwz", "cswz", "b1", "b2"}) ui::showPart(surface, name, false);
    ui::showPart(surface, "b1", true);
    qv_uiedit::UEComponent* templ = pets::findFileNode(surface, "1");
    templ->setVisible(false);
    // One cell is made at once and the scheduler makes the rest. With a full pool nothing is
    // scheduled, and the reply itself leads to fill through onList.
    if (!hasFullPool()) {
        addCell();
        scheduleUpdate();
    }
    if (mode == kSale) {
        ui::showPart(surface, "cswz", true);
        ui::showPart(surface, "b2", true);
    } else if (mode == kEvolutionMaterials) {
        ui::showPart(surface, "jhwz", true);
    } else {
        ui::showPart(surface, "sjwz", true);
        for (const char* name : {"tx3", "tx4", "tx5"}) setText(name, "");
    }
    // Stays hidden until the list has come, so the last window's contents are not seen.
    setVisible(false);

    if (mode == kUpgradeMaterials) {
        PetCardUpSListRequest ask;
        SendHandler::sendRequest(&ask);
    } else if (mode == kEvolutionMaterials) {
        // Without an opener or a card the request goes out with id 0.
        PetCardInfo* card = opener != nullptr ? opener->getSelectedCard() : nullptr;
        PetCardEvoSListRequest ask(card != nullptr ? card->cardId : 0);
        SendHandler::sendRequest(&ask);
    } else {
        PetCardSaleListRequest ask;
        SendHandler::sendRequest(&ask);
    }
    listen(true);
    notice::startWaiting();
    return true;
}

void PetCardSelect::onEnter() {
    MenuController::onEnter();
    // The null test keeps it to one reference when the window enters again without having left.
    if (hub == nullptr) {
        hub = PetCardUI::getInstance(false);
        if (hub != nullptr) hub->retain();
    }
}

void PetCardSelect::onExit() {
    MenuController::onExit();
    // The hub forgets this window on leaving the stage rather than on destruction, so another
    // selection can open even while something still retains this one.
    if (PetCardUI* open = PetCardUI::getInstance(true); open != nullptr && open->getSelectPage() == this) {
        open->setSelectPage(nullptr);
    }
    if (hub != nullptr) {
        PetCardUI* held = hub;
        // The member is cleared before the release, so the destructor cannot release the same
        // reference again.
        hub = nullptr;
        held->release();
    }
}

void PetCardSelect::close() {
    if (!ui::closeWithPopUps(*this)) return;
    // A hidden opener would be left on the stack with nothing to see, so it is closed along with
    // this window.
    if (opener != nullptr && opener->isPageHidden()) opener->closePage();
}

// At least the capacity is enough: a pool of 60 is full for a capacity of 50. If the capacity
// grows later, the next window adds the missing cells.
bool PetCardSelect::hasFullPool() const { return int(shared().pool.size()) >= capacity(); }

// ---- Building and filling

void PetCardSelect::update(float dt) {
    // A frame of the scheduler builds seven cells, a direct call one.
    int budget = dt > 0 ? kCellsPerFrame : 1;
    // For a capacity of 100 with an empty pool, init makes one cell and the other 99 take 15
    // frames at seven each.
    while (budget-- > 0 && !hasFullPool()) {
        // A failed copy ends this round only; a scheduled update tries again on the next frame.
        if (!addCell()) break;
    }
    // Whichever comes last opens this gate: the last cell through the scheduler, or the reply
    // through onList's update(0).
    if (!hasFullPool() || !replyArrived) return;
    unscheduleUpdate();
    // The request was refused while cells were still being built. The pool was finished first so
    // that the next window finds it complete.
    if (closeWhenBuilt) {
        close();
        return;
    }
    notice::stopWaiting();
    fill();
}

// With shownCards at 0 cardAt gives null for every cell, so taps on them do nothing. The cards
// vector itself stays until takeList replaces it.
void PetCardSelect::forgetCards() {
    for (ui::UEPFileNode* cell : shared().pool) clearCell(cell);
    selected.clear();
    shownCards = 0;
}

// Takes ownership of the reply; `next` must point into it. The old reply is freed last, once no
// member points to its records.
void PetCardSelect::takeList(Response* reply, std::vector<PetCardInfo*> next) {
    // No cell or tick may point into the reply that goes.
    forgetCards();
    cards = std::move(next);
    listResponse.reset(reply);
}

// A card cannot be its own material. It is matched by id because the opener holds a copy, and only
// the pointer leaves the list: the record stays in the reply.
void PetCardSelect::dropOpenersCard() {
    PetCardInfo* own = opener != nullptr ? opener->getSelectedCard() : nullptr;
    if (own == nullptr) return;
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [own](const PetCardInfo* c) { return c->cardId == own->cardId; }),
                cards.end());
}

void PetCardSelect::fill() {
    Shared& s = shared();
    filled = true;
    soldAll = false;
    // Ticks start empty and are rebuilt by drawCell from the opener's present choice.
    selected.clear();
    qv::UIScrollView* view = listView();
    if (view != nullptr) view->scrollTo(0, 0, false);
    const size_t shown = std::min(cards.size(), size_t(capacity()));
    // Must be set before setSelectable below, which finds each cell's card through cardAt. With
    // 120 cards, a capacity of 100 and 100 cells, the first 100 are shown and the other 20 are
    // left out.
    shownCards = std::min(shown, s.pool.size());
    for (size_t i = 0; i < s.pool.size(); ++i) {
        ui::UEPFileNode* cell = s.pool[i];
        if (i < shown) {
            cell->setVisible(true);
            drawCell(cell, cards[i]);
            // A cell may still hang in the list from an earlier fill, and is added only when it
            // does not.
            if (cell->getParent() == nullptr && view != nullptr) view->addContent(cell);
        } else {
            clearCell(cell);
            if (cell->getParent() != nullptr) {
                if (view != nullptr) view->removeContent(cell, true);
                else cell->removeFromParentAndCleanup(true);
            }
        }
    }
    // Runs after the cells are drawn, because the opener's earlier choice may already reach the
    // limit.
    setSelectable(selected.size() < limit);
    if (mode == kUpgradeMaterials) upgradeTotals();
    if (mode == kEvolutionMaterials) {
        evolutionNeed();
        if (selected.size() < limit) ui::showPart(s.surface, "b1", false);
    }
}

// Fills one cell for the present mode. It also adds the card to `selected` when the opener has
// already chosen it, so fill must empty that vector first.
void PetCardSelect::drawCell(ui::UEPFileNode* cell, PetCardInfo* card) {
    ui::setLabel(cell, "tx1", qv::formatPlaceholders("{0%d}/{1%d}", int(card->level), int(card->maxLevel)));
    ui::setLabel(cell, "tx2", card->name, petCardColour(card->qualityClass()));
    ui::setLabel(cell, "hsxl", card->tagText, petCardColour(card->tagColor));
    // A summoned card shows the "dqzh" mark, and its value in tx3 is hidden.
    const bool out = card->summoned != 0;
    ui::showPart(cell, "dqzh", out);
    ui::showPart(cell, "txxs3", !out && mode == kUpgradeMaterials);
    ui::showPart(cell, "tx3", !out && mode != kEvolutionMaterials);
    ui::showPart(cell, "txxs6", !out && mode == kSale);
    if (!out && mode == kUpgradeMaterials) {
        // The cast holds because in this mode the cards come from a PetCardUpSListResponse.
        ui::setLabel(cell, "tx3", qv::uintToString(static_cast<PetCardUpSourceInfo*>(card)->expValue));
    } else if (!out && mode == kSale) {
        ui::setLabel(cell, "tx3", qv::uintToString(card->extraValueB));
        setText("tx6", "0");
    }
    ui::setLabel(cell, "tx4", pets::rangeText(*card));
    ui::setLabel(cell, "tx5", card->infoText);
    if (qv_uiedit::UEComponent* icon = ui::partNamed(cell, "1")) pets::putCardIcon(icon, *card, true, false);
    ui::UEPToggleButton* tick = toggleOf(cell, "button1");
    ui::UEPToggleButton* press = toggleOf(cell, "an");
    // The cell may carry the tick of an earlier card, so both toggles are reset before the
    // opener's choice is applied.
    for (ui::UEPToggleButton* t : {tick, press}) {
        if (t == nullptr) continue;
        t->setChecked(false);
        t->setVisible(true);
    }
    if (mode == kSale || opener == nullptr) return;
    // Compared by id, as the opener's cards are its own copies. The pointer kept is the one from
    // this list, which isTicked and the totals rely on, and the break ticks a card once even if
    // the opener names it twice.
    for (const PetCardInfo* chosen : opener->getSelectedCards()) {
        if (chosen == nullptr || chosen->cardId != card->cardId) continue;
        if (tick != nullptr) tick->setChecked(true);
        if (press != nullptr) press->setChecked(true);
        selected.push_back(card);
        break;
    }
}

// Comparing addresses is enough, since selected and cards point into the same reply.
bool PetCardSelect::isTicked(const PetCardInfo* card) const {
    return std::find(selected.begin(), selected.end(), card) != selected.end();
}

// With false, the toggles of unticked cards disappear while ticked cards keep theirs, so the
// player can still take a choice back.
void PetCardSelect::setSelectable(bool canTickMore) {
    for (ui::UEPFileNode* cell : shared().pool) {
        ui::UEPToggleButton* tick = toggleOf(cell, "button1");
        ui::UEPToggleButton* press = toggleOf(cell, "an");
        if (tick != nullptr) tick->setVisible(true);
        if (canTickMore) {
            if (press != nullptr) press->setVisible(true);
            continue;
        }
        PetCardInfo* card = tick != nullptr ? cardOf(tick) : nullptr;
        if (card != nullptr && !isTicked(card)) {
            tick->setVisible(false);
            if (press != nullptr) press->setVisible(false);
        }
    }
    // The evolution's OK button appears only once no more can be ticked: with a limit of 3 it is
    // hidden at two ticks and shown at three.
    if (mode == kEvolutionMaterials) ui::showPart(shared().surface, "b1", !canTickMore);
}

// Shows the cost, the experience and what is left to gain, and may stop further ticks before the
// count limit is reached. Without a card at the opener it leaves the texts as they are.
void PetCardSelect::upgradeTotals() {
    PetCardInfo* own = opener != nullptr ? opener->getSelectedCard() : nullptr;
    if (own == nullptr) return;
    std::vector<const PetCardUpSourceInfo*> sources;
    for (PetCardInfo* c : selected) sources.push_back(static_cast<const PetCardUpSourceInfo*>(c));
    const pets::UpgradeSums sums = pets::upgradeSums(sources, own->expBonusPercent());
    setText("tx3", std::to_string(sums.cost));
    const std::string experience = std::to_string(sums.experience);
    // Without a bonus the chain gets no parts and the plain label carries the number. With 500
    // experience and a bonus of 50 the chain reads "500" in white and "+50" in green.
    if (sums.bonus == 0) {
        pets::labelChain(shared().surface->findComponent("tx4"), {}, kTotalsTag);
        setText("tx4", experience);
    } else {
        pets::labelChain(shared().surface->findComponent("tx4"),
                         {{experience, ui::kWhite}, {"+" + std::to_string(sums.bonus), ui::kGreen}}, kTotalsTag);
    }
    // The test is strict: with extraValueA at 1000, a total of 1000 still leaves the other cards
    // open and 1001 closes them.
    if (uint64_t(own->extraValueA) < sums.total()) {
        setSelectable(false);
    } else if (selected.size() < limit) {
        setSelectable(true);
    }
    setText("tx5", std::to_string(pets::experienceLeft(*own, sums.total())));
}

// The material's name, class and count come from the evolution page itself, so nothing is shown
// for any other opener. Two ticks of three needed read "2/3".
void PetCardSelect::evolutionNeed() {
    auto* page = dynamic_cast<PetCardEvolution*>(opener);
    if (page == nullptr) return;
    ui::setLabel(shared().surface, "tx1", page->getMaterialName(), petCardColour(page->getMaterialClass()));
    setText("tx2", qv::formatPlaceholders("{0%d}/{1%d}", int(selected.size()), int(page->getMaterialCount())));
}

// ---- Touches

void PetCardSelect::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        shared().surface->setTouchDisabled(true);
        close();
    } else if (name == "1") {
        PetCardInfo* card = cardOf(component);
        if (card == nullptr) return;
        // The window only sends this request; listen does not register it for the reply.
        PetCardDetailRequest ask(card->cardId, 1);
        SendHandler::sendRequest(&ask);
        notice::startWaiting();
    } else if (name == "button1" || name == "an") {
        toggle(component);
    } else if (name == "b1") {
        // Called before close() because the pointers lead into this window's reply. An opener that
        // wants the cards for longer must copy them.
        if (opener != nullptr) opener->onCardsSelected(selected);
        close();
    } else if (name == "b2") {
        sell();
    } else if (name == "nk") {
        explainLimit();
    }
}

void PetCardSelect::toggle(qv_uiedit::UEComponent* component) {
    PetCardInfo* card = cardOf(component);
    if (card == nullptr) return;
    ui::UEPFileNode* cell = ui::findParentFileNode(component);
    // The direction comes from `selected`, not from the toggle's own state. The limit is not
    // tested here: setSelectable has hidden the toggles of unticked cards once it is reached.
    const bool on = !isTicked(card);
    // A locked card is refused only when being ticked.
    if (on && card->locked != 0) {
        // The tap has already flipped the toggle it hit.
        for (const char* n : {"button1", "an"}) {
            if (ui::UEPToggleButton* t = toggleOf(cell, n)) t->setChecked(false);
        }
        notice::red(UITextLookup::kWarning, kLockedText);
        return;
    }
    if (on) selected.push_back(card);
    else selected.erase(std::find(selected.begin(), selected.end(), card));
    // A cell has two toggles for one choice, and a tap flips just one, so both are set to the same
    // state.
    for (const char* n : {"button1", "an"}) {
        if (ui::UEPToggleButton* t = toggleOf(cell, n)) t->setChecked(on);
    }
    showTickState();
}

void PetCardSelect::showTickState() {
    // The count decides first, then upgradeTotals may close the ticking again because of the
    // experience reached.
    setSelectable(selected.size() < limit);
    if (mode == kUpgradeMaterials) upgradeTotals();
    else if (mode == kEvolutionMaterials) evolutionNeed();
    else setText("tx6", std::to_string(pets::saleValue(selected)));
}

// Tells the player why no more can be ticked, or in evolution that the list is too short. A sale
// gets no notice, and an upgrade can get two when the count and the experience are both reached.
void PetCardSelect::explainLimit() {
    const bool full = selected.size() >= limit;
    if (mode == kEvolutionMaterials) {
        if (full) notice::red(UITextLookup::kWarning, kEvolutionLimitText);
        else if (cards.size() < limit) sayTooFew();
        return;
    }
    if (mode != kUpgradeMaterials) return;
    if (full) notice::red(UITextLookup::kWarning, kLimitText);
    PetCardInfo* own = opener != nullptr ? opener->getSelectedCard() : nullptr;
    if (own == nullptr) return;
    std::vector<const PetCardUpSourceInfo*> sources;
    for (PetCardInfo* c : selected) sources.push_back(static_cast<const PetCardUpSourceInfo*>(c));
    if (pets::upgradeSums(sources, own->expBonusPercent()).total() >= own->extraValueA) {
        notice::red(UITextLookup::kWarning, kEnoughText);
    }
}

void PetCardSelect::sell() {
    if (selected.empty()) return;
    for (const PetCardInfo* c : selected) {
        // One card of this grade or higher is enough to ask first. The answer comes back through
        // actionPerformed, which sends the whole selection.
        if (c->grade >= kValuableGrade) {
            PopUpNode::addPopUp(items::popUpNode(), kSaleCommand, kCancelCommand,
                                items::text(UITextLookup::kWarning, kSaleAskText), this, 0, kSalePopUpId, 0, 0, false,
                                ui::kWhite);
            return;
        }
    }
    sendSale();
}

void PetCardSelect::sendSale() {
    // Tested again because the pop-up's answer comes later, and the selection may have been
    // emptied since.
    if (selected.empty()) return;
    std::vector<uint64_t> ids;
    for (const PetCardInfo* c : selected) ids.push_back(c->cardId);
    PetCardSaleConfirmRequest ask(std::move(ids));
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
    // Remembers that nothing should be left to list: five ticks of five cards set it, four do not.
    // onRefused then keeps quiet if the reload brings an error.
    soldAll = selected.size() == cards.size();
}

void PetCardSelect::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action != nullptr && action->getCommand() == kSaleCommand && !isClosing()) sendSale();
}

// ---- Replies

void PetCardSelect::onReceived(NetPackage* packet) {
    if (packet == nullptr || isClosing()) return;
    // Error replies are sorted out before the type is read, so a refused request ends in onRefused
    // and is not decoded as a list.
    if (Response::isErrorReply(packet)) {
        onRefused(packet);
        return;
    }
    switch (packet->getType()) {
        case msg::pets::kUpSourcesReply:
        case msg::pets::kEvoSourcesReply:
        case msg::pets::kSaleListReply: onList(packet); return;
        case msg::pets::kSold: onSold(packet); return;
        default: return;
    }
}

// Ends the window after an error reply or, with null, after a list that could not be decoded, in
// which case there is no message to show.
void PetCardSelect::onRefused(NetPackage* packet) {
    notice::stopWaiting();
    const std::string text = packet != nullptr ? Response::readServerMessage(packet) : "";
    if (!soldAll && !text.empty()) notice::redServer(text);
    if (!hasFullPool()) {
        // Counts as an arrived reply so that update can pass its gate, and closeWhenBuilt then
        // makes it close instead of fill.
        replyArrived = true;
        closeWhenBuilt = true;
        return;
    }
    unscheduleUpdate();
    close();
}

// Plain pointers without ownership, good for as long as the reply they were read from.
template <class T>
static std::vector<PetCardInfo*> recordsOf(T& reply) {
    std::vector<PetCardInfo*> out;
    for (auto& c : reply.cards) out.push_back(c.get());
    return out;
}

void PetCardSelect::onList(NetPackage* packet) {
    if (mode == kUpgradeMaterials) {
        ReplyHolder<PetCardUpSListResponse> r =
            decodeReply<PetCardUpSListResponse>(packet, PetCardUpSListResponse::kTypeField);
        if (!r) return onRefused(nullptr);
        // Collected while r still owns the reply. The release below hands over the same object, so
        // the pointers stay good.
        std::vector<PetCardInfo*> next = recordsOf(*r);
        takeList(r.release(), std::move(next));
        PetCardInfo* own = opener != nullptr ? opener->getSelectedCard() : nullptr;
        // Tested before dropOpenersCard runs, so a list holding just the opener's own card also
        // counts as empty.
        if (cards.empty() || (cards.size() == 1 && own != nullptr && cards[0]->cardId == own->cardId)) {
            notice::stopWaiting();
            notice::red(UITextLookup::kUtil, kNoMaterialText);
            close();
            return;
        }
    } else if (mode == kEvolutionMaterials) {
        ReplyHolder<PetCardEvoSListResponse> r =
            decodeReply<PetCardEvoSListResponse>(packet, PetCardEvoSListResponse::kTypeField);
        if (!r) return onRefused(nullptr);
        std::vector<PetCardInfo*> next = recordsOf(*r);
        takeList(r.release(), std::move(next));
        if (cards.empty()) {
            setVisible(false);
            notice::red(UITextLookup::kUtil, kNoEvolutionMaterialText);
            close();
            notice::stopWaiting();
            return;
        }
    } else {
        ReplyHolder<PetCardSaleListResponse> r =
            decodeReply<PetCardSaleListResponse>(packet, PetCardSaleListResponse::kTypeField);
        if (!r) return onRefused(nullptr);
        std::vector<PetCardInfo*> next = recordsOf(*r);
        takeList(r.release(), std::move(next));
    }
    // The sale list is kept whole, as there the opener's card is no target.
    if (mode != kSale) dropOpenersCard();
    replyArrived = true;
    // Adds one cell at most and fills at once if the pool is then full; otherwise the scheduled
    // updates finish the pool and fill later.
    update(0);
    // update may have closed the window after an earlier refusal, and it must not be shown again.
    if (isClosing()) return;
    setVisible(true);
    // Without this the player ticks all he has and the OK never comes.
    if (mode == kEvolutionMaterials && cards.size() < limit) sayTooFew();
}

void PetCardSelect::sayTooFew() {
    // Uses the count after the opener's own card was taken out, the cards that can really be
    // ticked.
    notice::redOwn(
        qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTooFewText), int(cards.size()), int(limit)));
}

void PetCardSelect::onSold(NetPackage* packet) {
    ReplyHolder<PetCardSaleConfirmResponse> r = ui::loggedReply<PetCardSaleConfirmResponse>(
        packet, PetCardSaleConfirmResponse::kTypeField, "PetCardSelect", "a damaged sale reply");
    // A reply that cannot be read ends the wait and leaves the list and its ticks as they were.
    if (!r) {
        notice::stopWaiting();
        return;
    }
    if (!Response::isErrorReply(packet)) {
        notice::greenServer(r->text);
    } else {
        notice::redServer(r->text);
    }
    setText("tx6", "0");
    // The answer comes back through onList, and the wait started by sendSale ends in fill.
    PetCardSaleListRequest reload;
    SendHandler::sendRequest(&reload);
    // Until the new list comes the cells must not lead to sold cards, so they lose their icons and
    // no longer react.
    forgetCards();
    // The general card list is asked for as well, since it still holds the sold cards.
    PetCardListRequest hubList;
    SendHandler::sendRequest(&hubList);
    setVisible(true);
}

}  // namespace quorvel
