/*
 * Runs the ten-result window: it lays the drawn cards face down in a grid and turns one over per
 * timer step. buildGrid() fills the pendingCards queue, and revealNext() takes cards from its
 * front and counts them in revealedCount. A valuable card clears revealRunning, which pauses the
 * steps, and is shown large until the next touch. Buttons and card details answer only once the
 * cards are all turned. refresh() puts a new result into the same window and starts the sequence
 * over. The window keeps one reference on the response, because the cards point into it.
 */
#include "game/features/pets/PetCardObtatinTen.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SGLayerColorScreen.h"
#include "game/core/SoundController.h"
#include "game/features/pets/PetCardObtain.h"
#include "game/features/pets/PetCardObtainOne.h"
#include "game/net/PetCardMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

// The window constructed last; null once that one is destroyed.
PetCardObtatinTen* live = nullptr;

const char* const kCloseButtons[] = {"b1", "b3"};

}  // namespace

PetCardObtatinTen* PetCardObtatinTen::create(PetCardObtainTenResponse* result, int mode) {
    if (result == nullptr) return nullptr;
    return ui::inited(new PetCardObtatinTen(result, mode));
}

PetCardObtatinTen* PetCardObtatinTen::getInstance() { return live; }

PetCardObtatinTen::PetCardObtatinTen(PetCardObtainTenResponse* result, int givenMode) : mode(givenMode) {
    live = this;
    response = result;
    response->retain();
}

PetCardObtatinTen::~PetCardObtatinTen() {
    // A newer window may have taken the pointer over, and the end of an older one must not clear
    // it.
    if (live == this) live = nullptr;
    unschedule(schedule_selector(PetCardObtatinTen::revealNext));
    if (response != nullptr) response->release();
}

bool PetCardObtatinTen::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetCardObtatinTen");
    if (surface == nullptr) return false;
    setContentSize(ui::getVisibleSize());
    // The button stays dead until revealNext() finds the queue empty.
    setTouchable("b2", false);
    buildGrid();
    schedule(schedule_selector(PetCardObtatinTen::revealNext), kStepSeconds);
    revealRunning = true;
    askInfo();
    // "b2" draws again at kCostTwo, so a window opened in the kModeCostOne mode hides it and shows
    // "b3", which only closes.
    if (mode == kModeCostOne) {
        if (qv_uiedit::UEComponent* b3 = surface->findComponent("b3")) b3->setVisible(true);
        for (const char* name : {"b1", "b2"}) {
            if (qv_uiedit::UEComponent* b = surface->findComponent(name)) b->setVisible(false);
        }
    }
    return true;
}

void PetCardObtatinTen::close() {
    requestClose();
}

void PetCardObtatinTen::askInfo() {
    // The summon window below shows the new counters.
    PetCardObtainInfoRequest ask;
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

void PetCardObtatinTen::setTouchable(const char* name, bool on) {
    if (qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr) c->setTouchEnabled(on);
}

// ---- The grid

void PetCardObtatinTen::buildGrid() {
    qv_uiedit::UEComponent* grid = surface->findComponent("1");
    if (grid == nullptr) {
        sg2d::SGLogWarning("PetCardObtatinTen: the layout has no card grid");
        return;
    }
    const sg2d::SGSize size = grid->getContentSize();
    const int cell = int(size.width / kColumns);
    const int row = int(size.height * 0.5f);
    const int gap = int((size.width - float(kColumns * cell)) / kColumns);
    const int step = cell + gap;
    for (size_t i = 0; i < response->cards.size(); ++i) {
        PetCardObtainOne* card = PetCardObtainOne::create(cell, row);
        if (card == nullptr) continue;
        // Cards fill the grid row by row: with 5 columns and cells of 100 by 150, index 7 goes to
        // x 200, y 150.
        card->setPosition(sg2d::SGPoint(float(step * int(i % kColumns)), float(row * int(i / kColumns))));
        // The tag is the index into response->cards. revealNext() finds the card's record by it,
        // and getCard() finds the card.
        card->setTag(int(i));
        grid->addChild(card);
        card->setScrollMode(1, 0);
        card->setAction(int(i), this, kCardCommand);
        // The queue holds bare pointers to cards that the grid keeps alive, so code that empties
        // the grid has to clear the queue too.
        pendingCards.push_back(card);
    }
}

PetCardObtainOne* PetCardObtatinTen::getCard(int index) {
    qv_uiedit::UEComponent* grid = surface != nullptr ? surface->findComponent("1") : nullptr;
    return grid != nullptr ? dynamic_cast<PetCardObtainOne*>(grid->getChildByTag(index)) : nullptr;
}

// Turns true in the step that starts the last card's flip, while its turn and a highlight may
// still be running.
bool PetCardObtatinTen::isDone() const {
    return pendingCards.empty() && size_t(revealedCount) >= response->cards.size();
}

void PetCardObtatinTen::revealNext(float) {
    // The timer keeps firing during a pause; this flag alone holds the steps back.
    if (!revealRunning) return;
    if (pendingCards.empty()) {
        // Reached one step after the last flip, and again at each later step while the window
        // stays open.
        setTouchable("b2", true);
        return;
    }
    PetCardObtainOne* card = pendingCards.front();
    pendingCards.pop_front();
    const int index = card->getTag();
    if (index < 0 || size_t(index) >= response->cards.size()) return;
    const PetCardBrief& brief = *response->cards[size_t(index)];
    card->flip(&brief);
    if (SoundController* s = SoundController::getInstance(0)) s->playEffectByKind(PetCardObtain::kDrawSound);
    if (PetCardObtainOne::isValuable(brief)) {
        revealRunning = false;
        showHighlight(brief);
    }
    // A card that pauses the steps counts as well, so a valuable tenth card leaves the count at 10
    // and the queue empty.
    ++revealedCount;
}

// ---- The large card

void PetCardObtatinTen::showHighlight(const PetCardBrief& brief) {
    // The old nodes go first, so that each of the three tags names one node at most.
    clearHighlight();
    const sg2d::SGSize size = getContentSize();
    if (SGLayerColorScreen* dark = SGLayerColorScreen::create(sg2d::sgColor4B{0, 0, 0, kDarkAlpha})) {
        dark->setPosition(ui::getVisibleOrigin());
        addChild(dark, kDarkZ, kDarkTag);
    }
    if (ui::SimpleAnimat* shine = ui::SimpleAnimat::createFromFile(kHighlightEffect, kHighlightSprite)) {
        shine->play(false);
        shine->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.15f));
        addChild(shine, kHighlightZ, kHighlightTag);
    } else {
        sg2d::SGLogWarning("PetCardObtatinTen: no highlight effect in %s", kHighlightEffect);
    }
    qv_uiedit::UEComponent* grid = surface->findComponent("1");
    const sg2d::SGSize cell = grid != nullptr ? grid->getContentSize() : sg2d::SGSize(0, 0);
    // The large card has the size of a grid cell and needs no back, since showFace() puts the face
    // up directly.
    PetCardObtainOne* large = PetCardObtainOne::create(int(cell.width / kColumns), int(cell.height * 0.5f), false);
    if (large == nullptr) return;
    large->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    large->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.4f));
    addChild(large, kLargeCardZ, kLargeCardTag);
    large->showFace(&brief);
}

void PetCardObtatinTen::clearHighlight() {
    for (int tag : {kDarkTag, kHighlightTag, kLargeCardTag}) removeChildByTag(tag, true);
}

// ---- Touches

void PetCardObtatinTen::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (!revealRunning) {
        // A touch anywhere ends the pause on a valuable card, and only that.
        revealRunning = true;
        clearHighlight();
        return;
    }
    // Until the last card is turned the buttons do nothing: with 7 of 10 revealed, a touch on
    // "close" ends here.
    if (size_t(revealedCount) < response->cards.size()) return;
    if (name == "close") {
        close();
        surface->setTouchDisabled(true);
    } else if (name == kCloseButtons[0] || name == kCloseButtons[1]) {
        close();
    } else if (name == "b2") {
        PetCardObtainTenRequest ask(PetCardObtain::kCostTwo);
        SendHandler::sendRequest(&ask);
        notice::startWaiting();
    }
}

void PetCardObtatinTen::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (isClosing()) return;
    // A card touched before the end asks for no detail: the touch ends a pause if there is one and
    // is otherwise ignored.
    if (size_t(revealedCount) < response->cards.size() || !pendingCards.empty()) {
        if (!revealRunning) {
            revealRunning = true;
            clearHighlight();
        }
        return;
    }
    // A pause by the last card ends here without restarting the steps.
    clearHighlight();
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kCardCommand) return;
    // The value is the index that buildGrid() passed to setAction(), so it leads to the touched
    // card's record.
    const int index = action->getValue();
    if (index < 0 || size_t(index) >= response->cards.size()) return;
    PetCardDetailRequest ask(response->cards[size_t(index)]->cardId, 1);
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

void PetCardObtatinTen::refresh(PetCardObtainTenResponse* result) {
    if (result == nullptr) return;
    setTouchable("b2", false);
    askInfo();
    revealRunning = false;
    // The large card points into the old response, so it is removed before that response is
    // released.
    clearHighlight();
    // Retaining the new result before releasing the old one keeps it alive when both are the same
    // object.
    result->retain();
    if (response != nullptr) response->release();
    response = result;
    if (qv_uiedit::UEComponent* grid = surface->findComponent("1")) grid->removeAllChildrenWithCleanup(true);
    pendingCards.clear();
    // With the count back at 0, buttons and card details are locked again until the new cards are
    // turned.
    revealedCount = 0;
    buildGrid();
    revealRunning = true;
}

}  // namespace quorvel
