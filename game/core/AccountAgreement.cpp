/*
 * Loads the agreement layout and answers its clicks: the checkbox swaps two buttons, one button
 * hides the window and another quits the game. The window made last is kept in a file-level
 * pointer, which create sets and the destructor clears; close hides the window found through that
 * pointer, not necessarily the object it is called on.
 */
#include "game/core/AccountAgreement.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginMenuLayer.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {
// Holds no reference, so it does not keep the window alive.
AccountAgreement* s_current = nullptr;
}

AccountAgreement::~AccountAgreement() {
    // The test matters when a newer window has taken the pointer: destroying the older one then
    // leaves the newer one reachable.
    if (s_current == this) {
        s_current = nullptr;
    }
}

AccountAgreement* AccountAgreement::create() {
    AccountAgreement* window = new AccountAgreement();
    window->autorelease();
    s_current = window;
    window->init();
    return window;
}

AccountAgreement* AccountAgreement::getInstance() { return s_current; }

bool AccountAgreement::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, LoginMenuLayer::kAgreementLayout, "AccountAgreement");
    return true;
}

void AccountAgreement::close() {
    LoginScene* login = LoginScene::getInstance();
    sg2d::SGNode* menu = login != nullptr ? login->getChildByTag(LoginScene::kTagLoginMenu) : nullptr;
    // The cast gives null for a null menu, so a missing login scene, a missing child and a child
    // of another type all leave the window as it is.
    if (dynamic_cast<LoginMenuLayer*>(menu) != nullptr && s_current != nullptr) {
        s_current->setVisible(false);
    }
}

void AccountAgreement::setButtonShown(const char* name, bool shown) {
    if (qv_uiedit::UEComponent* button = surface != nullptr ? surface->findComponent(name) : nullptr) {
        button->setVisible(shown);
    }
}

void AccountAgreement::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "checkbox0") {
        if (auto* box = dynamic_cast<ui::UEPToggleButton*>(component)) {
            setButtonShown("button", box->isChecked());
            setButtonShown("button1", !box->isChecked());
        }
    } else if (name == "button") {
        close();
    } else if (name == "close") {
        MainController::getInstance()->quitGame();
    }
}

}  // namespace quorvel
