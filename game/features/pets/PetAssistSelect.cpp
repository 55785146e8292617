/*
 * Fetches the candidate cards for one slot, lists them as clones of a template row and sends the
 * player's pick. init sends the request and leaves the window hidden; onReceived parses the reply
 * and rebuilds the list; a click is traced from the touched component to a row, and from the row's
 * index to a card. `rows` and `candidates` are parallel by index, so they have to be replaced
 * together.
 */
#include "game/features/pets/PetAssistSelect.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

}  // namespace

PetAssistSelect* PetAssistSelect::create(int slot) {
    auto* window = new PetAssistSelect(slot);
    // Registered before init sends the request, so the reply cannot arrive unheard. The destructor
    // takes the listener away again.
    SendHandler::addListener(msg::pets::kAssistListReply, window);
    return ui::inited(window);
}

PetAssistSelect::~PetAssistSelect() { SendHandler::removeListener(msg::pets::kAssistListReply, this); }

bool PetAssistSelect::loadLayout() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetAssistSelect");
    return surface != nullptr;
}

bool PetAssistSelect::init() {
    if (!loadLayout()) return false;
    // This component is only the pattern that buildList clones and measures, so it must not show
    // as a row itself.
    if (qv_uiedit::UEComponent* templ = pets::findFileNode(surface, "1")) templ->setVisible(false);
    notice::startWaiting();
    SendHandler::sendPetAssist663F();
    setVisible(false);
    return true;
}

void PetAssistSelect::close() { requestClose(); }

// ---- The list

void PetAssistSelect::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::pets::kAssistListReply) return;
    if (notice::refused(packet)) {
        close();
        return;
    }
    // The reply is read into a local list, so a failed read leaves `candidates` matching the rows
    // on screen.
    std::vector<PetCardInfo> listed;
    if (!readPetAssistList(packet, listed)) {
        // A damaged list is a refusal: the rows shown so far stay.
        sg2d::SGLogWarning("PetAssistSelect: a damaged candidate list");
        notice::stopWaiting();
        return;
    }
    clearRows();
    candidates = std::move(listed);
    buildList();
    notice::stopWaiting();
}

void PetAssistSelect::clearRows() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "huad");
    // The list's content holds the rows as children, and `rows` has plain pointers to them. The
    // vector is emptied straight after the removal, so no pointer to a removed row is left for
    // candidateOf to follow.
    for (qv_uiedit::UEComponent* row : rows) {
        if (view != nullptr) view->removeContent(row, true);
        else row->removeFromParentAndCleanup(true);
    }
    rows.clear();
}

void PetAssistSelect::buildList() {
    setVisible(true);
    qv::UIScrollView* view = ui::scrollViewOf(surface, "huad");
    // Back to the top without animation, since a scroll position from the previous list means
    // nothing for the new one.
    if (view != nullptr) view->scrollTo(0, 0, false);
    qv_uiedit::UEComponent* templ = pets::findFileNode(surface, "1");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (templ == nullptr || decoder == nullptr || view == nullptr) return;
    // Rows stack from the template's own place, one template height apart: with y = 10 and h = 80
    // they stand at 10, 90 and 170.
    const float x = templ->getPositionX(), y = templ->getPositionY(), h = templ->getContentSize().height;
    for (size_t i = 0; i < candidates.size(); ++i) {
        qv_uiedit::UEComponent* row = decoder->cloneComponent(surface, "1", kRowTagBase + int(i));
        // Stopping, rather than skipping the row, keeps row i paired with candidate i; the list is
        // merely shorter.
        if (row == nullptr) break;
        row->setVisible(true);
        row->setPosition(sg2d::SGPoint(x, y + float(i) * h));
        fillRow(&candidates[i], row);
        view->addContent(row);
        rows.push_back(row);
    }
}

void PetAssistSelect::fillRow(const PetCardInfo* card, qv_uiedit::UEComponent* row) {
    if (card == nullptr || row == nullptr) return;
    ui::setLabel(row, "tx0", qv::intToString(card->level));
    ui::setLabel(row, "tx1", card->name, petCardColour(card->qualityClass()));
    ui::setLabel(row, "hsxl", card->tagText, petCardColour(card->tagColor));
    ui::setLabel(row, "tx2", qv::uintToString(card->score));
    ui::setLabel(row, "tx3", pets::rangeText(*card));
    ui::setLabel(row, "tx4", card->infoText);
    // The row's own name is "1" too: the icon is the canvas inside it.
    qv_uiedit::UEComponent* canvas = row->findChildByName("1", true);
    // A row without an icon canvas keeps its texts, but candidateOf cannot match it to a card.
    if (canvas == nullptr) return;
    pets::putCardIcon(canvas, *card, true, true);
}

const PetCardInfo* PetAssistSelect::candidateOf(sg2d::SGNode* icon) const {
    // A row's icon stands for the candidate at the row's place; the icon of
    // a row whose list was replaced is in no place.
    if (icon == nullptr) return nullptr;
    // Both sizes bound the loop because rows can be fewer than candidates when cloning stopped
    // early. The match is by pointer, so two rows showing equal cards are still told apart.
    for (size_t i = 0; i < rows.size() && i < candidates.size(); ++i) {
        if (rows[i]->findChildByName("1", true) == icon) return &candidates[i];
    }
    return nullptr;
}

// ---- Touches

void PetAssistSelect::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // A click that comes while the window is closing is dropped, so one pick cannot send two
    // requests.
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    const PetCardInfo* chosen = nullptr;
    if (name == "1" || name == "wpp") {
        chosen = candidateOf(component);
    } else if (name == "nk") {
        qv_uiedit::UEComponent* icon = component != nullptr ? component->findChildByName("1", true) : nullptr;
        // With no icon inside the touched component the click is ignored and the window stays
        // open. An icon that matches no row goes on to close the window with nothing sent.
        if (icon == nullptr) return;
        chosen = candidateOf(icon);
    } else {
        return;
    }
    // `chosen` points into `candidates`, so the id is passed by value before close is called.
    if (chosen != nullptr) confirmSelection(chosen->cardId);
    close();
}

void PetAssistSelect::confirmSelection(uint64_t cardId) {
    notice::startWaiting();
    // The main slot's request carries the card alone; the others name the slot too. Card 77 chosen
    // for slot 3 is sent as (3, 77), for slot 0 as just 77. The window does not wait for the
    // result: its caller closes it right after.
    if (slot == kMainSlot) {
        PetCardCallRequest ask(cardId);
        SendHandler::sendRequest(&ask);
    } else {
        PetMagicAddAssitRequest ask(uint32_t(slot), cardId);
        SendHandler::sendRequest(&ask);
    }
}

}  // namespace quorvel
