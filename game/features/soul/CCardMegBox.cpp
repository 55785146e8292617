/*
 * Shows one card and turns button taps into requests to the server. setCard() loads the layout
 * once, keeps a copy of the card, fills the fields and picks the buttons; the taps then work on
 * that copy. The divining window is the shared partner: it supplies the card pack for drawing the
 * name and is told which operation is pending. It may be absent, so it is looked up afresh at each
 * use.
 */
#include "game/features/soul/CCardMegBox.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/soul/CCardRECIBox.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CardViews.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPTextBox.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

namespace {

CDivine* divining() { return CDivine::peekInstance(); }

// Does nothing without a divining window; the request that follows is sent all the same.
void setPending(int op) {
    if (CDivine* window = divining()) window->setPendingOp(op);
}

}  // namespace

CCardMegBox* CCardMegBox::create(const BloodSoulCard& card) {
    auto* box = new CCardMegBox();
    // The caller has to add the box to a menu stack soon, or the autorelease pool frees it.
    box->autorelease();
    box->setCard(card);
    return box;
}

CCardMegBox::~CCardMegBox() {
    // Covers a box that is destroyed without close(), so the window keeps no pointer to it.
    if (CDivine* window = divining()) window->clearDetailBox(this);
}

bool CCardMegBox::setCard(const BloodSoulCard& shown) {
    // Only the first call sets up the window and loads the layout; a later card is filled into the
    // same nodes.
    if (surface == nullptr) {
        setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CCardMegBox");
    }
    card = shown;
    fillCard(card);
    setupButtons(card);
    return true;
}

void CCardMegBox::fillCard(const BloodSoulCard& shown) {
    if (surface == nullptr) return;
    CDivine* window = divining();
    CCardpack* pack = window != nullptr ? window->getCardPack() : nullptr;
    if (ui::UEPTextBox* name = surface->findTextBox("mingzi")) {
        name->removeAllChildrenWithCleanup(true);
        // The name is drawn by the card pack, so without one its box stays empty.
        if (pack != nullptr) {
            pack->drawNamePicture(name, sg2d::SGPoint(0, name->getContentSize().height), shown.quality,
                                  shown.nameId, shown.slot, sg2d::SGPoint(0, 0));
        }
    }
    // Without an attribute name the first line stays blank.
    const std::string first =
        shown.attrName.empty() ? "" : cardviews::attrText(shown.attrName, shown.nameId, shown.attrValue);
    // The second line is built from the second value when there is one; a value of 0 shows the
    // card's own text instead.
    const std::string second = shown.attrValue2 == 0
                                   ? shown.attrText
                                   : cardviews::attrText(shown.attrName, shown.nameId, shown.attrValue2);
    const struct {
        const char* name;
        std::string text;
        int effect;
        int rgb;
    } lines[] = {
        {"xianshi1", qv::formatPlaceholders("{0%d}", int(shown.level)), cardviews::kTextEffectEdge, ui::kWhite},
        {"xianshi2", cardviews::expText(shown.exp, shown.expMax), cardviews::kTextEffectEdge, ui::kWhite},
        {"xianshi3", first, cardviews::kTextEffectEdge, ui::kGreen},
        {"xianshi4", second, cardviews::kTextEffectEdge, ui::kRed},
        {"xianshi5", qv::formatPlaceholders("{0%d}", shown.detailNumber), cardviews::kTextEffectShadow,
         ui::kWhite},
    };
    for (const auto& line : lines) {
        ui::UEPTextInput* input = surface->findTextInput(line.name);
        if (input == nullptr) continue;
        // The height is cut to a whole number before halving, so 25 gives 12 and not 12.5.
        cardviews::showText(input, line.text, line.effect, line.rgb, float(int(input->getContentSize().height) / 2));
    }
    if (ui::UEPImageBox* bar = surface->findImageBox("jingyan")) {
        cardviews::showBar(bar, int(bar->getContentSize().width), shown.exp, shown.expMax);
    }
    if (ui::UEPCanvas* canvas = surface->findCanvas("skill21")) {
        canvas->removeAllChildrenWithCleanup(true);
        SpriteExt1* picture = CDivine::createCardEffect(shown.quality, shown.pictureId);
        const sg2d::SGSize s = canvas->getContentSize();
        picture->setPosition(sg2d::SGPoint(s.width * 0.5f, s.height * 0.5f));
        canvas->addChild(picture);
    }
    if (ui::UEPToggleButton* lock = surface->findToggleButton("suoding")) {
        // Any state other than normal shows as checked, not just the locked one.
        lock->setChecked(shown.state != BloodSoulCard::kStateNormal);
    }
}

// Starts from a card that is neither junk nor worn, which offers everything but taking off. Junk
// leaves only the sale. A worn card leaves devour and take off, since entry 1 is not touched in
// that branch. Junk is tested first, so it wins if both hold.
void CCardMegBox::setupButtons(const BloodSoulCard& shown) {
    if (surface == nullptr) return;
    // put on, devour, take off, sell, lock
    bool visible[5] = {true, true, false, true, true};
    if (shown.isJunk()) {
        visible[0] = visible[1] = visible[2] = visible[4] = false;
    } else if (shown.worn) {
        visible[0] = visible[3] = visible[4] = false;
        visible[2] = true;
    }
    const char* names[4] = {"but0", "but1", "but2", "chushou"};
    for (int i = 0; i < 4; ++i) {
        if (ui::UEPButton* button = surface->findButton(names[i])) button->setVisible(visible[i]);
    }
    if (ui::UEPToggleButton* lock = surface->findToggleButton("suoding")) lock->setVisible(visible[4]);
}

void CCardMegBox::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "but0") {
        CDivine* window = CDivine::peekInstance();
        // The window can refuse before anything is sent, so no waiting notice is left up for a
        // request that never went out.
        if (window != nullptr && !window->mayPutOn()) return;
        notice::startWaiting();
        // Set before sending, so the pending operation is already known when the answer arrives.
        setPending(CDivine::kPutOnPending);
        SendHandler::sendBloodSoul6104(CardWearResponse::kPutOn, card.id);
    } else if (name == "but1") {
        notice::startWaiting();
        SendHandler::sendBloodSoul610C(card.id);
    } else if (name == "but2") {
        notice::startWaiting();
        setPending(CDivine::kTakeOffPending);
        SendHandler::sendBloodSoul6104(CardWearResponse::kTakeOff, card.id);
        // Closes at once without waiting for the answer, unlike putting on and devouring, which
        // leave the box open here.
        close();
    } else if (name == "chushou") {
        sell();
    } else if (name == "suoding") {
        notice::startWaiting();
        // Asks for the opposite of the present state: 0 for a locked card, 1 for any other. The
        // kept copy is not changed.
        SendHandler::sendBloodSoulLock(card.id, card.state != BloodSoulCard::kStateLocked ? 1 : 0);
        close();
    }
}

// A locked card is sent straight to the server. Any other first gets a question box, and nothing
// is sold from here.
void CCardMegBox::sell() {
    if (card.state == BloodSoulCard::kStateLocked) {
        // The server answers a locked card itself.
        SendHandler::sendBloodSoul6108(card.id);
        return;
    }
    setPending(CDivine::kSalePending);
    MenuManage* windows = getMenuManage();
    if (windows == nullptr) return;
    CCardRECIBox* question = CCardRECIBox::create(card);
    cardviews::centre(question);
    // Hidden before the question is added, so that the call applies to the menu current until then
    // and not to the question.
    windows->setCurrentMenuVisible(false);
    windows->addMenu(question, 0);
}

// Only a confirmed sale, result 92, closes this box too; any other result leaves it in the stack.
void CCardMegBox::onChildClosed(int, int resultCode) {
    if (resultCode == kSaleConfirmed) close();
}

void CCardMegBox::close() {
    // The window drops its pointer before the close is requested, so it does not go on using a box
    // that is on its way out.
    if (CDivine* window = divining()) window->clearDetailBox(this);
    requestClose();
}

}  // namespace quorvel
