/*
 * Asks the player whether to sell one card and turns the answer into a result code and a pending
 * operation on the divining window. create() loads the layout and draws the card through
 * setCard(), borrowing the drawing methods of that window's pack. Clicks and menu answers both end
 * in confirm() or refuse(), except the close button, which sets the operation back to idle and
 * sets no result code.
 */
#include "game/features/soul/CCardRECIBox.h"

#include "engine/base/SGDirector.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CardViews.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr const char* kAnswer = "menu";
constexpr float kNameDy = 4, kLevelDy = 8;

void setPending(int op) {
    if (CDivine* window = CDivine::peekInstance()) window->setPendingOp(op);
}

}  // namespace

CCardRECIBox* CCardRECIBox::create(const BloodSoulCard& card) {
    auto* window = new CCardRECIBox();
    window->setMenuType(kMenuType);
    window->autorelease();
    window->setCard(card);
    return window;
}

bool CCardRECIBox::setCard(const BloodSoulCard& shown) {
    card = shown;
    if (surface == nullptr) {
        setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CCardRECIBox");
    }
    // Without a layout the card is still stored, so getCard() answers, and the result is true all
    // the same.
    if (surface == nullptr) return true;
    CDivine* window = CDivine::peekInstance();
    CCardpack* pack = window != nullptr ? window->getCardPack() : nullptr;
    if (ui::UEPTextInput* name = surface->findTextInput("jc"); name != nullptr && pack != nullptr) {
        pack->drawNamePicture(name, sg2d::SGPoint(0, name->getContentSize().height * 0.5f + kNameDy), card.quality,
                              card.nameId, card.slot, sg2d::SGPoint(0, 0.5f));
    }
    if (ui::UEPTextInput* level = surface->findTextInput("dj"); level != nullptr && pack != nullptr) {
        // drawLevel() centres on half the height it is given, so 8 less moves the level by 4: for
        // a height of 40 the digits land at 32 / 2 + 9 = 25 instead of 29.
        const sg2d::SGSize s = level->getContentSize();
        pack->drawLevel(level, sg2d::SGSize(s.width, s.height - kLevelDy), card.quality, card.level);
    }
    if (ui::UEPTextInput* exp = surface->findTextInput("xianshi2")) {
        cardviews::showText(exp, cardviews::expText(card.exp, card.expMax), cardviews::kTextEffectShadow,
                            ui::kWhite, exp->getContentSize().height * 0.5f);
    }
    return true;
}

void CCardRECIBox::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        setPending(CDivine::kIdle);
        close();
    } else if (name == "but0") {
        confirm();
    } else if (name == "but1") {
        refuse();
    }
}

void CCardRECIBox::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kAnswer) return;
    if (action->getValue() == kConfirmValue) {
        confirm();
    } else {
        refuse();
    }
}

void CCardRECIBox::confirm() {
    CDivine* window = CDivine::peekInstance();
    // An upgrading or locked card stays: the server has the last word.
    if (window != nullptr && window->getCardPack() != nullptr) window->getCardPack()->removeCard(card.id, 0);
    SendHandler::sendBloodSoul6108(card.id);
    // While this operation is pending, CDivine::cardActionsAllowed() is false and the pack asks
    // for no card's detail. The result code is set before close() so that it is in place when the
    // box goes.
    setPending(CDivine::kSalePending);
    setResultCode(kSold);
    close();
}

void CCardRECIBox::refuse() {
    setPending(CDivine::kIdle);
    setResultCode(kKept);
    close();
}

void CCardRECIBox::close() { requestClose(); }

}  // namespace quorvel
