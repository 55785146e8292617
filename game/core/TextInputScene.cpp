#include "game/core/TextInputScene.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/AccountSafe.h"
#include "game/core/FormKeys.h"
#include "game/ui/NodeShown.h"
#include "game/core/LastLoginFile.h"
#include "game/core/LoginRules.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/net/LoginInfo.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

enum EntryTag { kAccountEntry = 1, kPasswordEntry = 2 };

bool isRemembered() {
    return (g_loginInfo != nullptr && g_loginInfo->enteredGame == 1) || SdkChannel::isTwGroupA();
}

const char* layoutPath() {
    const bool remembered = isRemembered();
    if (SdkChannel::isBaidu()) {
        return remembered ? TextInputScene::kRememberedLayoutBaidu : TextInputScene::kAccountLayoutBaidu;
    }
    if (SdkChannel::isAppStore()) {
        return remembered ? TextInputScene::kRememberedLayoutApp : TextInputScene::kAccountLayoutApp;
    }
    return remembered ? TextInputScene::kRememberedLayout : TextInputScene::kAccountLayout;
}

std::string layoutNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TextInputScene::TextInputScene() { setTouchEnabled(true); }

TextInputScene::~TextInputScene() {
    if (accountInput != nullptr) {
        accountInput->removeIMEListener(this);
    }
    if (passwordInput != nullptr) {
        passwordInput->removeIMEListener(this);
    }
}

TextInputScene* TextInputScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new TextInputScene(), &TextInputScene::init);
}

bool TextInputScene::passesAccountRule(const std::string& text) {
    return login::isValidAccountText(text, SdkChannel::isBaidu() ? 4 : 6);
}

bool TextInputScene::isAccountLayout() const {
    if (surface == nullptr) {
        return false;
    }
    const std::string& name = surface->getLayoutName();
    for (const char* path : {kAccountLayout, kAccountLayoutBaidu, kAccountLayoutApp}) {
        if (name == path || name == layoutNameOf(path)) {
            return true;
        }
    }
    return false;
}

bool TextInputScene::init() {
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    setScaleY(-1);
    setKeypadEnabled(true);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, layoutPath(), "TextInputScene");
    if (surface == nullptr) {
        return true;
    }
    const bool account = isAccountLayout();
    if (!account) {
        setWidgetVisible("text1", false);
        setWidgetVisible("text2", false);
    } else if (g_loginInfo != nullptr && !g_loginInfo->account.empty()) {
        setWidgetVisible("text1", false);
        setWidgetVisible("text2", false);
        setWidgetVisible("button4", false);
    }

    if (ui::UEPCanvas* canvas = surface->findCanvas("input1")) {
        accountInput = TextInputUI::create("", canvas->getContentSize());
        accountInput->setMaxLength(SdkChannel::isBaidu() ? 14 : SdkChannel::isTw() ? 40 : 13);
        accountInput->setTouchEnabled(true);
        accountInput->addIMEListener(this);
        accountInput->setTag(kAccountEntry);
        accountInput->getTextField()->setKeyboardType(1);
        canvas->addChild(accountInput);
    }
    if (ui::UEPCanvas* canvas = surface->findCanvas("input2")) {
        passwordInput = TextInputUI::create("", canvas->getContentSize());
        passwordInput->getTextField()->setPassword(!SdkChannel::isBaidu());
        passwordInput->setMaxLength(13);
        passwordInput->setTouchEnabled(true);
        passwordInput->addIMEListener(this);
        passwordInput->setTag(kPasswordEntry);
        passwordInput->getTextField()->setKeyboardType(1);
        canvas->addChild(passwordInput);
    }
    if (g_loginInfo != nullptr && accountInput != nullptr && passwordInput != nullptr) {
        const uint8_t type = LoginScene::accountTypeOf(g_loginInfo->account);
        if (type == 0) {
            accountInput->setText(g_loginInfo->account);
            passwordInput->setText(g_loginInfo->password);
        } else if (type == 6) {
            accountInput->setText(lastLoginAccount);
            passwordInput->setText(g_loginInfo->password);
        }
    }
    return true;
}

void TextInputScene::keyEnterClicked() {
    if (!ui::isShownOnScreen(this) || surface == nullptr) return;
    // "button4" lies over "button3" while it shows.
    qv_uiedit::UEComponent* cover = surface->findComponent("button4");
    onComponentClicked(cover != nullptr && cover->isVisible() ? "button4" : "button3", cover);
}

void TextInputScene::keyTabClicked() {
    if (ui::isShownOnScreen(this)) formkeys::focusNext({accountInput, passwordInput});
}

void TextInputScene::onExit() {
    sg2d::SGLayer::onExit();
    sg2d::SGDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

std::string TextInputScene::entryText(TextInputUI* input) const {
    return input != nullptr ? input->getText() : std::string();
}

void TextInputScene::setWidgetVisible(const char* name, bool visible) {
    ui::UESurfaceNode::setShown(surface, name, visible);
}

void TextInputScene::clearCanvas(const char* name) {
    if (surface == nullptr) {
        return;
    }
    if (ui::UEPCanvas* canvas = surface->findCanvas(name)) {
        canvas->removeAllChildrenWithCleanup(true);
    }
}

void TextInputScene::clearMarks() {
    for (const char* name : {"tt1", "tt2", "tt3", "tt4"}) {
        clearCanvas(name);
    }
}

void TextInputScene::updateLoginButton() {
    if (!isAccountLayout()) {
        return;
    }
    setWidgetVisible("button4",
                     !(passesAccountRule(entryText(accountInput)) && passesAccountRule(entryText(passwordInput))));
}

void TextInputScene::updateRegionalLoginButton() {
    if (surface == nullptr || layoutNameOf(surface->getLayoutName()) != layoutNameOf(kAccountLayout)) {
        return;
    }
    setWidgetVisible("button4", !(login::isValidRegionalText(entryText(accountInput)) &&
                                  login::isValidRegionalText(entryText(passwordInput))));
}

void TextInputScene::refreshMark(TextInputUI* input, const char* markName, const char* messageName,
                                 const char* hintName, int messageId, bool regional) {
    if (surface == nullptr) {
        return;
    }
    clearCanvas(markName);
    const std::string entry = entryText(input);
    setWidgetVisible(hintName, entry.empty());
    if (entry.empty()) {
        clearCanvas(messageName);
        return;
    }
    const bool passes = regional ? login::isValidRegionalText(entry) : passesAccountRule(entry);
    if (!passes) {
        if (ui::UEPCanvas* mark = surface->findCanvas(markName)) {
            if (ui::UIContainer* picture = ui::UIContainer::createWithImage(kBadEntryPicture)) {
                picture->setScaleY(-1);
                picture->setPosition(sg2d::SGPoint(0, picture->getContentSize().height));
                mark->addChild(picture);
            }
        }
    }
    clearCanvas(messageName);
    if (!passes) {
        if (ui::UEPCanvas* canvas = surface->findCanvas(messageName)) {
            const float black[4] = {0, 0, 0, 1};
            if (TextShow* message = TextShow::create(static_cast<int>(canvas->getContentSize().width), 8, black)) {
                message->setPosition(sg2d::SGPoint(0, 5));
                message->setText(UITextLookup::get(6, messageId), ui::kRed, 1, nullptr);
                canvas->addChild(message);
            }
        }
    }
}

void TextInputScene::refreshAccountMark() { refreshMark(accountInput, "tt1", "tt3", "text1", 151, false); }

void TextInputScene::refreshPasswordMark() { refreshMark(passwordInput, "tt2", "tt4", "text2", 152, false); }

void TextInputScene::refreshRegionalAccountMark() { refreshMark(accountInput, "tt1", "tt3", "text1", 151, true); }

void TextInputScene::refreshRegionalPasswordMark() {
    refreshMark(passwordInput, "tt2", "tt4", "text2", 152, true);
}

void TextInputScene::refreshHints() {
    if (g_loginInfo != nullptr && !g_loginInfo->account.empty()) {
        setWidgetVisible("text1", false);
        setWidgetVisible("text2", false);
    }
    updateLoginButton();
}

void TextInputScene::onIMEAttached(qv::UICompoment* input) {
    if (input == nullptr) {
        return;
    }
    if (input->getTag() == kAccountEntry) {
        setWidgetVisible("text1", false);
    } else if (input->getTag() == kPasswordEntry) {
        setWidgetVisible("text2", false);
    }
}

void TextInputScene::onIMEDetached(qv::UICompoment* input) {
    (void)input;
    if (SdkChannel::isTw()) {
        refreshRegionalAccountMark();
        refreshRegionalPasswordMark();
        updateRegionalLoginButton();
    } else {
        refreshAccountMark();
        refreshPasswordMark();
        updateLoginButton();
    }
}

void TextInputScene::submitLogin() {
    if (g_loginInfo == nullptr) {
        return;
    }
    const std::string account = entryText(accountInput);
    if (account != g_loginInfo->account) {
        g_loginInfo->serverPicture = 0;
        g_loginInfo->platformServerCode = -1;
    }
    g_loginInfo->serverTicket.clear();
    g_loginInfo->account = account;
    g_loginInfo->password = entryText(passwordInput);
    LoginScene* login = LoginScene::getInstance();
    if (login == nullptr) {
        sg2d::SGLog("TextInputScene: no login scene to log in with");
        return;
    }
    bool wait = true;
    if (SdkChannel::isBaidu()) {
        if (lastLoginAccount != g_loginInfo->account) {
            g_loginInfo->enteredGame = 0;
        }
        lastLoginAccount = g_loginInfo->account;
        login->startLogin(6);
    } else if (SdkChannel::isTw()) {
        login->startLogin(8);
    } else {
        login->startLogin(0);
        wait = PublicConst::getInstance()->getLoginType() == 1;
    }
    if (wait) {
        notice::startWaiting();
    }
}

void TextInputScene::loginVerified() {
    setWidgetVisible("button4", false);
    g_loginInfo->switchingServer = 0;
    if (PublicConst::getInstance()->getLoginType() == 1) {
        MainController::getInstance()->connectIfNeeded();
    }
    submitLogin();
}

void TextInputScene::loginRegionalPlatform() {
    submitLogin();
    if (PublicConst::getInstance()->getLoginType() == 1) {
        MainController::getInstance()->connectIfNeeded();
    }
    // The regional platform's own login comes with its bridge.
    sg2d::SGLog("TextInputScene: regional platform login not available");
}

void TextInputScene::confirmLogin() {
    if (g_loginInfo == nullptr) {
        return;
    }
    // On the remembered layout the entries stay editable: other entries
    // than the last login's are another account, logged in as on the
    // account layout rather than refused for good.
    const bool lastPair = entryText(accountInput) == lastLoginAccount && entryText(passwordInput) == lastLoginPassword;
    if (isAccountLayout() || !lastPair) {
        loginFlag = 1;
        if (SdkChannel::isTw()) {
            loginRegionalPlatform();
        } else if (passesAccountRule(entryText(accountInput)) && passesAccountRule(entryText(passwordInput))) {
            loginVerified();
        } else {
            notice::red(6, 89);
        }
        return;
    }
    sg2d::SGLogDebug("TextInputScene: the remembered account %s logs in again", g_loginInfo->account.c_str());
    if (g_loginInfo->serverId == 0) {
        // No server chosen (a lost link forgets it): log in afresh and let
        // the player choose, rather than call it a change of server.
        quickLogin();
    } else if (lastLoginServerId != static_cast<int32_t>(g_loginInfo->serverId)) {
        notice::red(6, 189);
    } else if (g_loginInfo->account.empty()) {
        notice::red(6, 79);
    } else {
        g_loginInfo->switchingServer = 1;
        MainController::getInstance()->reconnectGameServer();
        submitLogin();
    }
}

void TextInputScene::quickLogin() {
    if (g_loginInfo == nullptr) {
        return;
    }
    g_loginInfo->switchingServer = 0;
    loginFlag = 0;
    if (SdkChannel::isTw()) {
        submitLogin();
        if (PublicConst::getInstance()->getLoginType() == 1) {
            MainController::getInstance()->connectIfNeeded();
        }
    } else {
        MainController::getInstance()->reconnectGameServer();
        submitLogin();
    }
}

void TextInputScene::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    (void)component;
    if (name == "button1") {
        openRegistration();
    } else if (name == "button2") {
        openAccountSafe();
    } else if (name == "button3") {
        quickLogin();
    } else if (name == "button4") {
        confirmLogin();
    } else if (name == "button5") {
        int page = 0;
        if (SdkChannel::isAppStore()) {
            page = 33;
        } else if (SdkChannel::isChannel1614()) {
            page = 32;
        } else if (SdkChannel::isTwGroupB()) {
            page = 31;
        } else if (SdkChannel::isTw()) {
            page = 30;
        }
        if (page != 0) {
            PlatformHelper::openURL(UITextLookup::get(16, page).c_str(), 0);
        } else {
            notice::red(6, 77);
        }
    } else if (name == "button6") {
        notice::red(6, 77);
    } else if (name == "input1") {
        setWidgetVisible("text1", false);
    } else if (name == "input2") {
        setWidgetVisible("text2", false);
    }
}

void TextInputScene::openRegistration() {
    sg2d::SGNode* parent = getParent();
    AccountRegistrationScene* registration = AccountRegistrationScene::besideLogin(parent);
    if (registration == nullptr) {
        // Without its layout there is nothing to go to: stay.
        return;
    }
    setVisible(false);
    if (PublicConst::getInstance()->getLoginType() == 1) {
        MainController::getInstance()->connectIfNeeded();
    }
    registration->setVisible(true);
    registration->setReturnTag(LoginScene::kTagAccountInput);
}

void TextInputScene::openAccountSafe() {
    sg2d::SGNode* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    sg2d::SGNode* safe = parent->getChildByTag(LoginScene::kTagAccountSafe);
    if (safe == nullptr) {
        safe = AccountSafe::create();
        if (safe == nullptr) {
            return;
        }
        parent->addChild(safe, LoginScene::kTagAccountSafe, LoginScene::kTagAccountSafe);
    }
    setVisible(false);
    safe->setVisible(true);
}

void TextInputScene::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    (void)source;
    if (event != nullptr && event->getAction() != nullptr && event->getAction()->getCommand() == "exitConfirm") {
        sg2d::SGDirector::sharedDirector()->exitApplication();
    }
}

}  // namespace quorvel
