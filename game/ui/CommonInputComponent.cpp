/*
 * Loads one of two layouts, fills its title, tip, button and input hint from the subclass's text
 * methods, and caps the input's length. Components are found by name and cast, and one that is
 * absent or of another type is skipped. The reply listener is held from constructor to destructor,
 * so it spans the dialog's whole life.
 */
#include "game/ui/CommonInputComponent.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/uiedit/UETextInput.h"
#include "game/net/SendHandler.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

CommonInputComponent::CommonInputComponent() { SendHandler::addListener(kExchangeReply, this); }

CommonInputComponent::~CommonInputComponent() { SendHandler::removeListener(kExchangeReply, this); }

// The layout is chosen here, so setAlternateLayout() has to come before init(). The texts are pure
// virtual, which is why this cannot run from the base constructor.
bool CommonInputComponent::init() {
    const char* path = alternateLayout ? "cdkey/ui_cdkey.gui.xml" : "cdkey/ui_cdkey1.gui.xml";
    if (!alternateLayout) setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, path, "CommonInputComponent");
    // With surface still null, getTipLabel() and getInputField() return null, so subclasses must
    // check both.
    if (surface == nullptr) return true;
    rootNode = surface;
    if (auto* title = dynamic_cast<ui::UEPLabel*>(surface->findComponent("bt"))) title->setText(getTitleText());
    if (auto* tip = dynamic_cast<ui::UEPLabel*>(surface->findComponent("tx"))) tip->setText(getTipText());
    if (auto* button = dynamic_cast<ui::UEPButton*>(surface->findComponent("button1"))) {
        button->setText(getButtonText());
    }
    // Works only after surface is set above, since getInputField() searches it.
    if (qv::SimpleTextInput* input = getInputField()) {
        input->setMaxLength(kInputLimit);
        if (input->getTextField()) input->getTextField()->setPlaceHolder(getInputHintText().c_str());
    }
    return true;
}

// Empty defaults; a subclass overrides those it needs.
void CommonInputComponent::onReceived(NetPackage*) {}
void CommonInputComponent::onComponentClicked(const std::string&, qv_uiedit::UEComponent*) {}
void CommonInputComponent::actionPerformed(ui::UIComponent*, ui::ActionEvent*) {}

ui::UEPLabel* CommonInputComponent::getTipLabel() {
    return surface ? dynamic_cast<ui::UEPLabel*>(surface->findComponent("tx0")) : nullptr;
}

qv::SimpleTextInput* CommonInputComponent::getInputField() {
    auto* field = surface ? dynamic_cast<qv_uiedit::UETextInput*>(surface->findComponent("sr")) : nullptr;
    return field ? field->getTextInput() : nullptr;
}

}  // namespace quorvel
