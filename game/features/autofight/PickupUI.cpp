/*
 * Lets the player set four pick-up options, two per colour, and keeps the two options of a colour
 * from being on together. A tap arrives in onComponentClicked and either changes the ProtectionAI
 * record at once or clears the toggle and asks through a pop-up. The answer comes back in
 * actionPerformed as a command string, which then changes both the record and the toggles.
 * pendingToggle links the two halves: checkVip sets it and the answer checks it.
 */
#include "game/features/autofight/PickupUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/autofight/AutoFightSupport.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/ProtectionAI.h"

namespace quorvel {

namespace {

using autofightui::protection;

constexpr int kTextVipNeeded = 400;
constexpr int kTextWhiteInstead = 401;
constexpr int kTextBlueInstead = 402;
constexpr int kTextNoWhiteInstead = 403;
constexpr int kTextNoBlueInstead = 404;

// One source shared by all windows and asked anew on each check. The marks are drawn once by
// build, but a tap on a VIP option uses the level at that moment.
PickupUI::VipLevelSource s_vipLevel = nullptr;

std::string text(int id) { return UITextLookup::get(UITextLookup::kWarning, id); }

}  // namespace

void PickupUI::setVipLevelSource(VipLevelSource source) { s_vipLevel = source; }

int PickupUI::vipLevel() { return s_vipLevel != nullptr ? s_vipLevel() : 0; }

PickupUI* PickupUI::create() {
    return ui::inited(new PickupUI());
}

PickupUI::~PickupUI() { PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this)); }

bool PickupUI::init() {
    surface = autofightui::loadSettingsLayout(this, this, kLayout, "PickupUI");
    if (surface == nullptr) return false;
    build();
    return true;
}

void PickupUI::build() {
    ProtectionAI* p = protection();
    autofightui::setToggle(surface->findToggleButton("button1"), p->getNoPickupWhite() != 0);
    autofightui::setToggle(surface->findToggleButton("button2"), p->getNoPickupBlue() != 0);
    autofightui::setToggle(surface->findToggleButton("button3"), p->getVipWhite() != 0);
    autofightui::setToggle(surface->findToggleButton("button4"), p->getVipBlue() != 0);
    showVipMarks("button3", "t3", "t31", "t32");
    showVipMarks("button4", "t4", "t41", "t42");
}

// The level needed is the toggle's user tag. With a tag of 3, level 2 shows the two below elements
// and hides the reached one, and level 3 swaps them. A missing toggle counts as not reached.
void PickupUI::showVipMarks(const char* toggle, const char* reached, const char* below1, const char* below2) {
    ui::UEPToggleButton* t = surface->findToggleButton(toggle);
    const bool ok = t != nullptr && vipLevel() >= t->getUserTag();
    for (const char* name : {below1, below2}) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(name)) c->setVisible(!ok);
    }
    if (qv_uiedit::UEComponent* c = surface->findComponent(reached)) c->setVisible(ok);
}

void PickupUI::close() { ui::closeWithPopUps(*this); }

// The default of -1 leaves the message as it is, while level 0 is still filled in. The cancel
// command has no branch in actionPerformed, so refusing changes nothing.
void PickupUI::ask(int textId, const std::string& okCommand, int level) {
    std::string message = text(textId);
    if (level >= 0) message = qv::formatPlaceholders(message, level);
    PopUpNode::addPopUp(autofightui::popUpNode(), okCommand, "cancel", message, this, 0, kPopUpId, 0, 0, false,
                        ui::kWhite);
}

void PickupUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    ProtectionAI* p = protection();
    if (isClosing() || p == nullptr) return;
    if (name == "close") {
        close();
        return;
    }
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    if (toggle == nullptr) return;
    const bool on = toggle->isChecked();
    if (name == "button1" || name == "button2") {
        const bool white = name == "button1";
        if (!on) {
            white ? p->setNoPickupWhite(0) : p->setNoPickupBlue(0);
        } else if ((white ? p->getVipWhite() : p->getVipBlue()) != 0) {
            toggle->setChecked(false);
            ask(white ? kTextNoWhiteInstead : kTextNoBlueInstead, white ? "nopuwhite" : "nopublue");
        } else {
            white ? p->setNoPickupWhite(1) : p->setNoPickupBlue(1);
        }
    } else if (name == "button3" || name == "button4") {
        if (!on) {
            name == "button3" ? p->setVipWhite(0) : p->setVipBlue(0);
            return;
        }
        // Unchecked first, because checkVip may only ask. It is checked again there if nothing
        // stands in the way, or later in actionPerformed.
        toggle->setChecked(false);
        checkVip(toggle);
    }
}

// Tests the level first, then the free option of the same colour. With that option off, the VIP
// option goes on at once; with it on, a question is asked and both stay as they are. pendingToggle
// is set before any question, since the answer brings only a command.
void PickupUI::checkVip(ui::UEPToggleButton* toggle) {
    ProtectionAI* p = protection();
    pendingToggle = toggle;
    const int needed = toggle->getUserTag();
    if (vipLevel() < needed) {
        ask(kTextVipNeeded, "ok", needed);
        return;
    }
    const bool blue = toggle == surface->findToggleButton("button4");
    if (blue) {
        if (p->getNoPickupBlue() == 0) {
            toggle->setChecked(true);
            p->setVipBlue(1);
        } else {
            ask(kTextBlueInstead, "lansetishi");
        }
    } else if (p->getNoPickupWhite() == 0) {
        toggle->setChecked(true);
        p->setVipWhite(1);
    } else {
        ask(kTextWhiteInstead, "baisetishi");
    }
}

// Each of the four swap commands turns one option off and the other of its colour on, in the
// record and on the toggles alike. Changing just one side would leave both options on, or toggles
// that disagree with the record.
void PickupUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    ProtectionAI* p = protection();
    if (isClosing() || action == nullptr || p == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == "ok") {
        MenuOpeners::open(autofightui::hudStack(), MenuOpeners::kTopUp, MenuArgs{{kTopUpSource}, {}});
    } else if (command == "lansetishi") {
        p->setNoPickupBlue(0);
        autofightui::setToggle(surface->findToggleButton("button2"), false);
        p->setVipBlue(1);
        autofightui::setToggle(pendingToggle, true);
    } else if (command == "baisetishi") {
        p->setNoPickupWhite(0);
        autofightui::setToggle(surface->findToggleButton("button1"), false);
        p->setVipWhite(1);
        autofightui::setToggle(pendingToggle, true);
    } else if (command == "nopuwhite") {
        autofightui::setToggle(surface->findToggleButton("button1"), true);
        p->setNoPickupWhite(1);
        p->setVipWhite(0);
        autofightui::setToggle(surface->findToggleButton("button3"), false);
    } else if (command == "nopublue") {
        autofightui::setToggle(surface->findToggleButton("button2"), true);
        p->setNoPickupBlue(1);
        p->setVipBlue(0);
        autofightui::setToggle(surface->findToggleButton("button4"), false);
    }
}

}  // namespace quorvel
