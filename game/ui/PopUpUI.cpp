/*
 * Builds a message box from a layout, runs its pop-in and countdown, and carries a button press to
 * the listener. create makes an autoreleased object and build fills it; update then drives the
 * growth and the countdown, while a click goes from onComponentClicked through press to
 * actionPerformed. Closing means markClosed, which sets a flag that update and the click methods
 * check before acting. Each listener is a weak reference paired with a flag saying one was given,
 * so update can tell a dead listener from none at all.
 */
#include "game/ui/PopUpUI.h"

#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpTimeOverListener.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {
const float kBlack[4] = {0, 0, 0, 1};

std::string& layoutPath() {
    static std::string path = PopUpUI::kLayout;
    return path;
}

// The cast to void gives the address of the whole object, so one object compares equal whether it
// is reached as an action listener or as a time-over listener.
const void* objectOf(const ui::ActionListener* l) { return l ? dynamic_cast<const void*>(l) : nullptr; }
const void* objectOf(const PopUpTimeOverListener* l) { return l ? dynamic_cast<const void*>(l) : nullptr; }
}  // namespace

PopUpUI::PopUpUI() : ui::UIComponent(0, 0) {}

void PopUpUI::setLayoutPath(const std::string& path) { layoutPath() = path.empty() ? kLayout : path; }

const std::string& PopUpUI::getLayoutPath() { return layoutPath(); }

PopUpUI::~PopUpUI() {
    // The actions hold the reference from new in build; both are still null when the layout failed
    // to load.
    if (okAction) okAction->release();
    if (cancelAction) cancelAction->release();
}

PopUpUI* PopUpUI::create(const std::string& okCommand, const std::string& cancelCommand, const std::string& text,
                         ui::ActionListener* l, PopUpNode* c, int touchPriority, bool centred, int colour) {
    (void)touchPriority;
    PopUpUI* p = new PopUpUI();
    p->autorelease();
    p->container = c;
    p->textColour = colour;
    p->listener.reset(l);
    p->hadListener = l != nullptr;
    // On failure the autorelease pool frees the half-built pop-up, so there is nothing for the
    // caller to release.
    if (!p->build(okCommand, cancelCommand, text, centred)) return nullptr;
    return p;
}

bool PopUpUI::build(const std::string& okCommand, const std::string& cancelCommand, const std::string& text,
                    bool centred) {
    const bool single = okCommand.empty() || cancelCommand.empty();
    const std::string& path = layoutPath();
    surface = ui::UEEditDecode::loadBoundSurface(this, this, path, "PopUpUI");
    if (surface == nullptr) return false;
    if (centred) {
        const sg2d::SGSize v = ui::getVisibleSize();
        // Moves the surface back by half the screen, so the pop-up's own origin falls in the
        // middle: a visible size of 960 by 640 gives (-480, -320).
        surface->setPosition(sg2d::SGPoint(-v.width / 2, -v.height / 2));
    }

    // onComponentClicked tests for these same two names, so a renamed button must change in both
    // places. A part that is missing or of another kind gives null, which later uses check.
    okButton = dynamic_cast<ui::UEPButton*>(surface->findComponent("but1"));
    cancelButton = dynamic_cast<ui::UEPButton*>(surface->findComponent("but2"));
    okAction = new ui::Action(okCommand);
    cancelAction = new ui::Action(cancelCommand);
    if (okButton) {
        okButton->setTouchEnabled(true);
        if (okCommand.empty()) okButton->setVisible(false);
    }
    if (cancelButton) {
        cancelButton->setTouchEnabled(true);
        if (cancelCommand.empty()) cancelButton->setVisible(false);
    }
    const std::string okText = UITextLookup::get(0, 143);
    if (single) {
        ui::UEPButton* shown = okCommand.empty() ? cancelButton : okButton;
        if (shown && okButton && cancelButton) {
            // A lone button stands midway between the two places: with buttons at x 100 and 300 it
            // goes to 200. The hidden one keeps its position.
            const float mid = (okButton->getPositionX() + cancelButton->getPositionX()) / 2;
            shown->setPositionX(mid);
        }
        if (shown) shown->setText(okText);
    } else {
        if (okButton) okButton->setText(okText);
        if (cancelButton) cancelButton->setText(UITextLookup::get(0, 201));
    }

    qv_uiedit::UEComponent* canvas = surface->findComponent("neikuang");
    if (!canvas) {
        sg2d::SGLogError("PopUpUI: layout %s has no text area", path.c_str());
        // Still a usable pop-up, with buttons but no texts: messageText and countdownText stay
        // null, which is why the methods using them check first.
        return true;
    }
    const float w = canvas->getContentSize().width;
    const float h = canvas->getContentSize().height;
    // The text is joined on after the formatting, so braces in it are not read as placeholders.
    // Colour 0x00FF00 gives "ff00ff00"; the mask drops bits above the six digits.
    messageText = TextShow::create(static_cast<int>(w), 0, kBlack);
    // Six hex digits after the alpha, so every colour keeps its leading zeros.
    const std::string markup =
        qv::formatPlaceholders("<f color=\"ff{0%06x}\">", static_cast<unsigned>(textColour) & 0xffffffu) + text +
        "</f>";
    const int centre = 1;
    messageText->appendXml(markup.c_str(), &centre);
    messageText->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    messageText->setPosition(sg2d::SGPoint(w / 2, h / 2));
    canvas->addChild(messageText, 0, kTextTag);

    countdownText = TextShow::create(static_cast<int>(w), 0, kBlack);
    countdownText->setAnchorPoint(sg2d::SGPoint(0.5f, 0.0f));
    countdownText->setPosition(sg2d::SGPoint(w / 2, 10));
    countdownText->setVisible(false);
    canvas->addChild(countdownText);
    return true;
}

void PopUpUI::setOkButtonValue(int value) {
    // Visibility stands for a non-empty command here, as build hides the button whose command is
    // empty.
    if (value != 0 && okButton && okButton->isVisible() && okAction) okAction->setValue(value);
}

void PopUpUI::setCancelButtonValue(int value) {
    if (value != 0 && cancelButton && cancelButton->isVisible() && cancelAction) cancelAction->setValue(value);
}

void PopUpUI::setButtonTexts(const std::string& first, const std::string& second) {
    if (!first.empty() && okButton) okButton->setText(first);
    if (!second.empty() && cancelButton) cancelButton->setText(second);
}

void PopUpUI::startCountdown(float seconds, PopUpTimeOverListener* l, bool closeAtEnd) {
    countdownLeft = seconds;
    // No whole second of a running countdown equals -1, so the first write is not skipped, even on
    // a restart with the same number.
    countdownShown = -1;
    writeCountdown();
    if (countdownText) countdownText->setVisible(true);
    timeOverListener.reset(l);
    hadTimeOverListener = l != nullptr;
    closeOnTimeout = closeAtEnd;
}

void PopUpUI::writeCountdown() {
    // Rounds down, so 2.7 shows 2 and the last second shows 0. The text is rebuilt only when the
    // whole number changes, not each frame.
    const int whole = static_cast<int>(std::floor(countdownLeft));
    if (whole == countdownShown) return;
    countdownShown = whole;
    if (!countdownText) return;
    countdownText->clear();
    const std::string markup = qv::formatPlaceholders(
        "<f><f color=\"ffffff00\">{0%s}</f><f color=\"ffff0000\">{1%d}</f></f>", UITextLookup::get(6, 113), whole);
    const int centre = 1;
    countdownText->appendXml(markup.c_str(), &centre);
}

void PopUpUI::setTextAlignment(int alignment) {
    if (!messageText || !messageText->getTextLayer()) return;
    messageText->getTextLayer()->setAlignment(alignment);
    messageText->getTextLayer()->relayout();
}

void PopUpUI::setPopScale(float scale) {
    popScale = scale;
    setScale(scale);
}

void PopUpUI::markClosed() {
    // Touches stop at once, but the node stays in place, so this can be called from within the
    // pop-up's own update or click.
    if (surface) surface->setTouchDisabled(true);
    closed = true;
}

bool PopUpUI::isListenedBy(const void* object) const {
    if (!object) return false;
    return (listener.get() && objectOf(listener.get()) == object) ||
           (timeOverListener.get() && objectOf(timeOverListener.get()) == object);
}

void PopUpUI::forgetListener(const void* object) {
    // hadListener and hadTimeOverListener stay set, so the next update treats a forgotten listener
    // like a dead one and closes the pop-up.
    if (listener.get() && objectOf(listener.get()) == object) listener.reset(nullptr);
    if (timeOverListener.get() && objectOf(timeOverListener.get()) == object) timeOverListener.reset(nullptr);
}

void PopUpUI::update(float dt) {
    if (closed) return;
    // A listener that died takes its pop-ups with it, untold.
    if ((hadListener && !listener.get()) || (hadTimeOverListener && !timeOverListener.get())) {
        markClosed();
        return;
    }
    // From 0.001 the scale goes to 0.251, 0.501, 0.751 and then 1, where the cap matters:
    // onComponentClicked takes presses only from a full scale of 1. A hidden pop-up does not grow.
    if (isVisible() && popScale < 1) setPopScale(std::min(popScale + 0.25f, 1.0f));
    if (countdownLeft > 0) {
        // Written before the time is taken off, so the starting number stays up for the first
        // frame.
        writeCountdown();
        countdownLeft -= dt;
        if (countdownLeft <= 0) {
            countdownLeft = 0;
            // Closed before the listener is told, so the callback already sees isClosed as true.
            // Clearing countdownLeft above makes the call happen once per countdown.
            if (closeOnTimeout) markClosed();
            if (PopUpTimeOverListener* l = timeOverListener.get()) l->onPopUpTimeOver(popUpId);
        }
    }
}

sg2d::SGNode* PopUpUI::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    if (touchable) return ui::UIComponent::hitTestTouchBegan(touch, event);
    // The layout's own buttons still take their touches.
    return qv::QVNode::hitTestTouchBegan(touch, event);
}

void PopUpUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (closed || getScale() < 1) return;
    if (name == "but1") {
        press(okAction);
    } else if (name == "but2") {
        press(cancelAction);
    }
}

void PopUpUI::press(ui::Action* action) {
    if (!listener.get()) {
        markClosed();
        return;
    }
    // The listener may cause the pop-up to be let go during the call; the extra reference keeps it
    // and its action alive until markClosed has run. The event lives on the stack and ends with
    // this method.
    retain();
    ui::ActionEvent event(this, action);
    actionPerformed(this, &event);
    release();
}

void PopUpUI::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    if (closed) return;
    if (ui::ActionListener* l = listener.get()) l->actionPerformed(source, event);
    // Set only after the listener returns, so during the call the pop-up still counts as open.
    markClosed();
}

}  // namespace quorvel
