/*
 * Shows a legion's declaration in a scrolled text area with a character counter, and lets it be
 * edited if allowed. create() stores the inputs and registers for the save reply and the centre's
 * changes; init() builds the area, then the counter. "qd" sends the text, and the reply's version
 * replaces what was typed. Certain legion changes close the window without a tap.
 */
#include "game/features/legion/LegionDeclaration.h"
#include "game/features/legion/LegionAnswer.h"
#include "game/features/legion/LegionTextCount.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LegionText.h"
#include "game/features/legion/LegionHeard.h"
#include "game/features/legion/LegionNpcMenu.h"
#include "game/net/LegionMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/ComboxTextInputArea.h"
#include "game/ui/GameFont.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr int kTextSaved = 119;
constexpr float kTextSize = 18;
const float kRed[4] = {1, 0, 0, 1};
constexpr int kCounterEffect = 4;
constexpr int kZCounter = 2;
constexpr int kCentred = 1;
// Change codes that close the window (the player's place in the legion changed).
constexpr int kFirstClosingCode = 1, kLastClosingCode = LegionNotifyCenter::kLastUpdateCode;

}  // namespace

LegionDeclaration* LegionDeclaration::create(uint8_t editable, const std::string& text, const UnitId& npc,
                                             LegionNotifyCenter* center) {
    auto* w = new LegionDeclaration();
    w->editable = editable;
    w->declaration = text;
    w->npcId = npc;
    w->notifyCenter = center;
    SendHandler::addListener(kDeclarationModified, w);
    return legion::heardByCentre(w, center);
}

LegionDeclaration::~LegionDeclaration() {
    // Both registrations on the area point to this window and must be undone before it goes. The
    // area is null when the layout has no "nrk".
    if (textArea != nullptr) {
        textArea->setChangeListener(nullptr);
        textArea->removeIMEListener(this);
    }
    SendHandler::removeListener(kDeclarationModified, this);
    if (notifyCenter != nullptr) notifyCenter->removeHandler(this);
}

bool LegionDeclaration::init() {
    if (!MenuController::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionDeclaration");
    if (surface == nullptr) return false;
    hintImage = surface->findImageBox("shuoming");
    // The layout's own input is switched off; buildArea() puts a ComboxTextInputArea to use
    // instead.
    if (ui::UEPTextInput* own = surface->findTextInput("srwz")) own->disableInput();
    buildArea();
    buildCounter();
    // Comes last, as it reads the length from the area and writes it to the counter.
    updateCounter();
    return true;
}

void LegionDeclaration::buildArea() {
    ui::UEPCanvas* canvas = surface->findCanvas("nrk");
    if (canvas == nullptr) {
        sg2d::SGLogWarning("LegionDeclaration: %s has no text panel", kLayout);
        return;
    }
    // A canvas of 300 by 200 gives a view of 290 by 180 and an area of 290 by 190. The lower bound
    // of 1 matters for small canvases: a height of 15 would give -5, which turns into a huge
    // number when cast to unsigned.
    const int w = std::max(canvas->getWidth() - 10, 1), h = canvas->getHeight();
    qv::UIScrollView* view = qv::UIScrollView::create(unsigned(w), unsigned(std::max(h - 20, 1)));
    view->setPosition(sg2d::SGPoint(5, 10));
    canvas->addChild(view);
    textArea = ComboxTextInputArea::create(w, std::max(h - 10, 1), view);
    textArea->setPosition(sg2d::SGPoint(5, 5));
    textArea->setTextStyle(kRed, ui::kGameFont, kTextSize, 0);
    // With editable at 0 the text can be read but not tapped for typing.
    textArea->setTouchEnabled(editable != 0);
    textArea->setInputLimit(kLimit);
    textArea->setText(declaration);
    // Attached after setText(), so the opening text is not reported as a change before the counter
    // exists; init() sets the first count.
    textArea->setChangeListener(this);
    textArea->addIMEListener(this);
}

void LegionDeclaration::buildCounter() {
    ui::UEPCanvas* canvas = surface->findCanvas("nrk");
    ui::UEPLabel* place = surface->findLabel("2");
    if (canvas == nullptr || place == nullptr) return;
    const float black[4] = {0, 0, 0, 1};
    counter = TextShow::create(int(place->getContentSize().width), kCounterEffect, black);
    if (counter == nullptr) return;
    // Takes x from the label "2" but computes y from the canvas top: a canvas 200 high and a label
    // 20 high give y = 180.
    counter->setPosition(
        sg2d::SGPoint(place->getPositionX(), canvas->getContentSize().height - place->getContentSize().height));
    canvas->addChild(counter, kZCounter);
}

void LegionDeclaration::updateCounter() {
    // Without a text area the length counts as 0, which also brings up the hint.
    const int length = textArea != nullptr ? textArea->getTextLength() : 0;
    legion::showTextCount(counter, length, kLimit, kCentred);
    if (hintImage != nullptr) hintImage->setVisible(length < 1);
}

void LegionDeclaration::sendChange() {
    // An empty text is sent as well, so a declaration can be submitted blank.
    LModifyDeclarRequest request(npcId, textArea != nullptr ? textArea->getText() : std::string());
    SendHandler::sendRequest(&request);
}

void LegionDeclaration::close() {
    requestClose();
    // The NPC menu is shown from close(), not from the destructor, so a path that removes the
    // window in another way has to show the menu itself.
    LegionNpcMenu::showCurrent();
}

void LegionDeclaration::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "qd") {
        sendChange();
    } else if (name == "close") {
        close();
    }
}

void LegionDeclaration::onIMEAttached(qv::UICompoment*) {
    if (hintImage != nullptr) hintImage->setVisible(false);
}

void LegionDeclaration::onIMEDetached(qv::UICompoment*) {
    // Leaving an empty field brings the hint back; a single character is enough to keep it hidden.
    if (hintImage != nullptr) hintImage->setVisible(textArea == nullptr || textArea->getTextLength() < 1);
}

void LegionDeclaration::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kDeclarationModified) return;
    ReplyHolder<LModifyDeclarResponse> r(new LModifyDeclarResponse(kDeclarationModified));
    if (!legion::answerTaken(*r, packet)) return;  // logged and told; the text stays as typed
    // The server's wording wins over the typed one, and the counter is then refreshed to fit its
    // length.
    if (textArea != nullptr) textArea->setText(r->message);
    updateCounter();
    notice::own(getLegionText(kTextSaved), ui::kGreen);  // a success
}

void LegionDeclaration::onLegionChanged(int code, int) {
    // Both ends of the range count: code 1 and kLastUpdateCode close the window, while 0 leaves it
    // open.
    if (code >= kFirstClosingCode && code <= kLastClosingCode) close();
}

}  // namespace quorvel
