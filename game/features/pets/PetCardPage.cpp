/*
 * Gives a card's pages their common life. loadPage registers the page for its replies and binds
 * the layout, touches pass through pageTouch, and the destructor takes back the registrations, the
 * pop-ups and the hub reference. Material slots are drawn from a vector that lines up with a list
 * of slot names, and openSelection stacks the window that changes that choice. When a card is
 * gone, closeStalePages walks the window stack from the top and closes the pages still holding its
 * id.
 */
#include "game/features/pets/PetCardPage.h"

#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/PetCardMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

int PetCardPage::slotIndex(const std::string& name, const char* const* names, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (name == names[i]) return int(i);
    }
    return -1;
}

PetCardPage::PetCardPage() {
    hub = PetCardUI::getInstance(false);
    if (hub != nullptr) hub->retain();
}

PetCardPage::~PetCardPage() {
    // Pop-ups go first, while the listener they would call still exists.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    for (uint16_t type : replies) SendHandler::removeListener(type, this);
    if (hub != nullptr) hub->release();
}

std::vector<const PetCardInfo*> PetCardPage::drawSlots(const std::vector<PetCardInfo*>& chosen,
                                                       const char* const* names, size_t count) {
    std::vector<const PetCardInfo*> shown;
    for (size_t i = 0; i < count; ++i) {
        qv_uiedit::UEComponent* slot = surface->findComponent(names[i]);
        // A short vector and a null entry both give the plus. With five names and {A, null, C},
        // slots 0 and 2 get icons and the result is {A, C}, so its indexes are no longer slot
        // indexes.
        if (i >= chosen.size() || chosen[i] == nullptr) {
            pets::putPlus(slot);
            continue;
        }
        pets::putIcon(slot, chosen[i]->iconId, chosen[i]->qualityClass());
        shown.push_back(chosen[i]);
    }
    return shown;
}

std::vector<uint64_t> PetCardPage::chosenIds() {
    std::vector<uint64_t> ids;
    for (const PetCardInfo* m : getSelectedCards()) ids.push_back(m->cardId);
    return ids;
}

bool PetCardPage::loadPage(const char* layout, const char* who, std::vector<uint16_t> heard) {
    // Stored before the layout is loaded, so the destructor also removes the registrations of a
    // page whose layout failed.
    replies = std::move(heard);
    for (uint16_t type : replies) SendHandler::addListener(type, this);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, layout, who);
    return surface != nullptr;
}

void PetCardPage::close() {
    // A pop-up of this page asks about this page's card only.
    ui::closeWithPopUps(*this);
}

void PetCardPage::closeAsStale() {
    // Cleared before close(), so an override that reads the flag sees a page with no detail to go
    // back to.
    openedWithCard = false;
    close();
}

void PetCardPage::closeStalePages(MenuManage* stack, uint64_t cardId, const PetCardPage* except) {
    for (MenuController* w = stack != nullptr ? stack->getCurrentMenu() : nullptr; w != nullptr;
         w = w->getPreviousMenu()) {
        auto* page = dynamic_cast<PetCardPage*>(w);
        // Other kinds of window fail the cast and are passed over, as are pages without a card or
        // with another id.
        if (page == nullptr || page == except || page->card == nullptr || page->card->cardId != cardId) continue;
        page->closeAsStale();
    }
}

void PetCardPage::askDetail(uint8_t mode) {
    if (card == nullptr) return;
    ui::sendWaited(PetCardDetailRequest(card->cardId, mode));
}

void PetCardPage::showCardDetail() {
    if (openedWithCard) {
        close();
    } else {
        askDetail(kDetailOfCard);
    }
}

bool PetCardPage::selectionOpen() const { return hub != nullptr && hub->getSelectPage() != nullptr; }

bool PetCardPage::pageTouch(const std::string& name, const char* cardIcon) {
    if (isClosing()) return true;
    if (name == "close") {
        close();
        surface->setTouchDisabled(true);
    } else if (name == "cwno" || name == "cw" || name == cardIcon) {
        showCardDetail();
    } else {
        return false;
    }
    return true;
}

void PetCardPage::openSelection(int mode, int limit, int noCardText, int refusedText) {
    if (selectionOpen()) return;
    // A missing card wins over a refusal: without a card, noCardText is shown even when
    // refusedText is set.
    if (card == nullptr || refusedText != 0) {
        notice::red(UITextLookup::kUtil, card == nullptr ? noCardText : refusedText);
        return;
    }
    PetCardSelect* window = PetCardSelect::create(this, mode, limit);
    if (window != nullptr && getMenuManage() != nullptr) getMenuManage()->addMenu(window, 0);
}

void PetCardPage::playLevelUp(sg2d::SGNode* parent, const char* path, const char* sprite, sg2d::SGPoint at) {
    if (parent == nullptr) return;
    ui::SimpleAnimat* flash = ui::SimpleAnimat::createFromFile(path, sprite);
    if (flash == nullptr) return;
    flash->setFrameInterval(kLevelUpFrame);
    // The animation takes itself off the parent, so no pointer to it is kept here.
    flash->setRemoveOnFinish(true);
    flash->setPosition(at);
    parent->addChild(flash, 1, kLevelUpTag);
    flash->play(false);
}

}  // namespace quorvel
