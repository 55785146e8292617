/*
 * Builds the login menu from its layout, draws an animated logo behind it and turns button clicks
 * into steps of the login road. The way in is create(), which runs init() to load the surface, add
 * the logo and, under narrow conditions, open the agreement window. Clicks arrive by component
 * name in onComponentClicked(), which checks the agreement box before a login and then shows or
 * hides sibling layers of the parent scene by tag. The two logo animations take turns through
 * callbacks set on one of them.
 */
#include "game/core/LoginMenuLayer.h"
#include "game/ui/SetUpMaker.h"

#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/DocumentsRoot.h"
#include "game/core/AccountAgreement.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/LastLoginFile.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/ui/Notices.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

// Whether the last-login file is there: the save root is documents while
// it is looked for, as the file's own reader does it.
bool lastLoginFileExists() {
    DocumentsRoot documents;
    // Opening for reading is the test itself: a null handle means no file, and the unique_ptr
    // deletes an opened one on return.
    std::unique_ptr<qv::FileControl> file(
        qv::FileControl::create(LastLoginFile::kFileName, "rb", qv::FileControl::kSave, 0));
    return file != nullptr;
}

}  // namespace

LoginMenuLayer* LoginMenuLayer::create() {
    return ui::SetUpMaker::setUpOrDrop(new LoginMenuLayer(), &LoginMenuLayer::init);
}

bool LoginMenuLayer::init() {
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    logoLoop = nullptr;
    logoVariant = nullptr;
    agreementSurface = nullptr;
    // Mirrors the layer vertically, and with it the children added below, logo and agreement
    // window included.
    setScaleY(-1);
    surface = ui::UEEditDecode::loadBoundSurface(nullptr, this, kLayout, "LoginMenuLayer");
    if (surface == nullptr) return false;
    if (ui::UEPToggleButton* box = surface->findToggleButton("checkbox")) {
        // The box starts ticked, so logins pass isAgreementTicked() until the player clears it.
        box->setChecked(true);
    }
    addLogo();
    // The file is looked for last, so it is opened only on these channels and only while no
    // agreement window exists.
    if (SdkChannel::isTwGroupB() && AccountAgreement::getInstance() == nullptr && !lastLoginFileExists()) {
        if (AccountAgreement* agreement = AccountAgreement::create()) {
            addChild(agreement, kZAgreementWindow);
            agreement->setVisible(true);
        }
    }
    // Last: the menu draws over the logo.
    addChild(surface);
    return true;
}

void LoginMenuLayer::addLogo() {
    // The scene sets its instance in its constructor and creates the background before the menu,
    // so both can be found while its init() is still running.
    LoginScene* login = LoginScene::getInstance();
    sg2d::SGSprite* background = login != nullptr ? login->getBackground() : nullptr;
    // The logo grows with the picture behind it, or keeps scale 1 without one. A background scale
    // of 1.5 puts it 178 * 1.5 = 267 units from the visible origin on y.
    const float s = background != nullptr ? background->getScaleY() : 1.0f;
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    const sg2d::SGSize visible = ui::getVisibleSize();
    MyResourceManager* resources = MyResourceManager::getInstance(1);
    // A tree without the logo shows the menu alone (and no error box).
    if (resources == nullptr || !qv::fileExists(kLogoFile)) {
        return;
    }
    logoLoop = ui::SimpleAnimat::create(resources, kLogoFile, "xunhuan");
    logoVariant = ui::SimpleAnimat::create(resources, kLogoFile, "suiji");
    // Either animation may be missing; the code below and both callbacks work with just one.
    for (ui::SimpleAnimat* logo : {logoLoop, logoVariant}) {
        if (logo == nullptr) {
            continue;
        }
        logo->setPosition(sg2d::SGPoint(origin.x + visible.width * 0.5f, origin.y + 178 * s));
        addChild(logo);
        logo->setLoopForever(true);
        logo->play(false);
        logo->setScale(s);
    }
    if (logoVariant != nullptr) {
        // A random pause of 2 to 9 whole seconds before each of its loops.
        logoVariant->setRandomRestartDelay(2, 10);
        // Hidden at first: the looping logo shows until the variant's first cycle starts and
        // showLogoVariant() swaps the two.
        logoVariant->setVisible(false);
        logoVariant->setCycleStartCallback(this, simpleanimat_selector(LoginMenuLayer::showLogoVariant));
        logoVariant->setLoopCallback(this, simpleanimat_selector(LoginMenuLayer::showLogoLoop));
    }
}

void LoginMenuLayer::showLogoVariant(ui::SimpleAnimat*) {
    if (logoVariant != nullptr) {
        logoVariant->setVisible(true);
    }
    if (logoLoop != nullptr) {
        logoLoop->setVisible(false);
    }
}

// Counterpart of showLogoVariant(), run when the variant ends a loop: the looping logo fills the
// pause until the next cycle.
void LoginMenuLayer::showLogoLoop(ui::SimpleAnimat*) {
    if (logoVariant != nullptr) {
        logoVariant->setVisible(false);
    }
    if (logoLoop != nullptr) {
        logoLoop->setVisible(true);
    }
}

void LoginMenuLayer::onEnter() { sg2d::SGLayer::onEnter(); }

bool LoginMenuLayer::isAgreementTicked() {
    ui::UEPToggleButton* box = surface != nullptr ? surface->findToggleButton("checkbox") : nullptr;
    // A layout without the box counts as ticked, so a missing component cannot lock the player
    // out.
    return box == nullptr || box->isChecked();
}

void LoginMenuLayer::showAccountInput() {
    // The layers are siblings under the login scene, so they are reached through the parent;
    // hiding tag 1 hides this layer itself.
    sg2d::SGNode* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    for (int tag : {LoginScene::kTagLoginMenu, LoginScene::kTagAccountSafe}) {
        if (sg2d::SGNode* child = parent->getChildByTag(tag)) {
            child->setVisible(false);
        }
    }
    if (sg2d::SGNode* input = parent->getChildByTag(LoginScene::kTagAccountInput)) {
        input->setVisible(true);
    }
}

void LoginMenuLayer::openRegistration() {
    sg2d::SGNode* parent = getParent();
    AccountRegistrationScene* registration = AccountRegistrationScene::besideLogin(parent);
    if (registration == nullptr) {
        // Without its layout there is nothing to go to: the menu stays.
        return;
    }
    for (int tag : {LoginScene::kTagLoginMenu, LoginScene::kTagAccountSafe}) {
        if (sg2d::SGNode* child = parent->getChildByTag(tag)) {
            child->setVisible(false);
        }
    }
    // Login type 1 talks to the server over the socket, as LoginScene::startLogin() does, so the
    // link is readied before the form shows.
    if (PublicConst::getInstance()->getLoginType() == 1) {
        MainController::getInstance()->connectIfNeeded();
    }
    registration->setVisible(true);
    registration->setReturnTag(LoginScene::kTagLoginMenu);
}

void LoginMenuLayer::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    (void)component;
    if (name == "button2") {
        if (!isAgreementTicked()) {
            notice::red(6, 159);
        } else if (SdkChannel::loginFromMenu() == 0) {
            openRegistration();
        }
    } else if (name == "button3") {
        if (!isAgreementTicked()) {
            notice::red(6, 159);
        } else if (SdkChannel::login(1) == 0) {
            showAccountInput();
        }
    } else if (name == "button4") {
        // Without the tutorial's own content the loading scene would end
        // on an empty map: say so and stay on the menu.
        if (!qv::fileExists(kTutorialConfig)) {
            notice::red(6, kTutorialUnavailableText);
            return;
        }
        if (g_userData != nullptr) {
            // Set before the scene change, so single mode is already on when the loading scene
            // starts.
            g_userData->setTutorialTried(1);
            g_userData->setSingleMode(1);
        }
        MainController::getInstance()->changeScene(MainController::kSceneLoading);
    } else if (name == "kuang8") {
        // Loaded on the first request and then kept, as closing only hides it. After a failed load
        // the pointer stays null and the next click tries again.
        if (agreementSurface == nullptr) {
            agreementSurface = ui::UEEditDecode::loadBoundSurface(this, this, kAgreementLayout, "LoginMenuLayer");
        } else {
            agreementSurface->setVisible(true);
        }
    } else if (name == "button" && agreementSurface != nullptr && agreementSurface->isVisible()) {
        // The agreement's "Confirm": accepted, and back to the menu.
        if (ui::UEPToggleButton* box = surface != nullptr ? surface->findToggleButton("checkbox") : nullptr) {
            box->setChecked(true);
        }
        agreementSurface->setVisible(false);
    } else if (name == "close") {
        if (agreementSurface != nullptr) {
            agreementSurface->setVisible(false);
        }
    }
}

}  // namespace quorvel
