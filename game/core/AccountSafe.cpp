#include "game/core/AccountSafe.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "game/core/AccountReply.h"
#include "game/core/FormKeys.h"
#include "game/ui/NodeShown.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceController.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

// "The answer could not be read": a cut, short or empty reply has no message.
constexpr int kUnreadableReplyText = 196;

constexpr uint16_t kBindReply = msg::kSafeBindReply;
constexpr uint16_t kVerifyBindReply = msg::kSafeVerifyBindReply;
constexpr uint16_t kUnbindReply = msg::kSafeUnbindReply;
constexpr uint16_t kVerifyUnbindReply = msg::kSafeVerifyUnbindReply;
constexpr uint16_t kRecoverReply = msg::kSafeRecoverReply;

const uint16_t kHttpCodes[] = {HttpServiceController::kRequestSmsVerification, HttpServiceController::kBindPhoneNumber,
                               HttpServiceController::kVerifyBindPhoneNumber, HttpServiceController::kUnbindPhoneNumber,
                               HttpServiceController::kVerifyUnbindPhoneNumber};
const uint16_t kSocketTypes[] = {kBindReply, kUnbindReply, kVerifyBindReply, kVerifyUnbindReply, kRecoverReply};

bool isShown(ui::UESurfaceNode* page) { return page != nullptr && page->isVisible(); }

std::string textOf(TextInputUI* input) { return input != nullptr ? input->getText() : std::string(); }

void empty(TextInputUI* input) {
    if (input != nullptr) {
        input->setText("");
    }
}

std::string hintName(int tag) { return "text" + std::to_string(tag); }

}  // namespace

AccountSafe::AccountSafe() { registerListeners(); }

AccountSafe::~AccountSafe() {
    for (TextInputUI* input :
         {passwordAccountInput, oldPasswordInput, newPasswordInput, confirmPasswordInput, bindAccountInput,
          bindPasswordInput, bindPhoneInput, unbindAccountInput, unbindPasswordInput, unbindPhoneInput,
          recoverPhoneInput, bindCodeInput, unbindCodeInput}) {
        if (input != nullptr) {
            input->removeIMEListener(this);
        }
    }
    unregisterListeners();
}

AccountSafe* AccountSafe::create() {
    return ui::SetUpMaker::setUpOrDrop(new AccountSafe(), &AccountSafe::init);
}

void AccountSafe::registerListeners() {
    registeredLoginType = PublicConst::getInstance()->getLoginType();
    if (registeredLoginType == 0) {
        HttpServiceController* service = HttpServiceController::getInstance();
        for (uint16_t code : kHttpCodes) {
            service->addListener(code, this);
        }
    } else if (registeredLoginType == 1) {
        for (uint16_t type : kSocketTypes) {
            SendHandler::addListener(type, this);
        }
    }
}

void AccountSafe::unregisterListeners() {
    if (registeredLoginType == 0) {
        if (HttpServiceController* service = HttpServiceController::peekInstance()) {
            for (uint16_t code : kHttpCodes) {
                service->removeListener(code, this);
            }
        }
    } else if (registeredLoginType == 1) {
        for (uint16_t type : kSocketTypes) {
            SendHandler::removeListener(type, this);
        }
    }
    registeredLoginType = -1;
}

bool AccountSafe::init() {
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    setScaleY(-1);
    setKeypadEnabled(true);
    // Without the hub the layer stays, empty: the login form still works.
    hubSurface = ui::UEEditDecode::loadBoundSurface(this, this, kHubLayout, "AccountSafe");
    if (PublicConst::getInstance()->getLoginType() == 1) {
        MainController::getInstance()->connectIfNeeded();
    }
    return true;
}

bool AccountSafe::checkInput(size_t minimum, size_t maximum, const std::string& text, bool lettersAndDigits) {
    if (text.size() < minimum || text.size() > maximum) {
        return false;
    }
    if (lettersAndDigits) {
        for (unsigned char c : text) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!ok) {
                return false;
            }
        }
    }
    return true;
}

TextInputUI* AccountSafe::makeInput(ui::UESurfaceNode* page, int number, const InputSpec& spec) {
    ui::UEPCanvas* canvas = page->findCanvas("input" + std::to_string(number));
    if (canvas == nullptr) {
        return nullptr;
    }
    TextInputUI* input = TextInputUI::create("", canvas->getContentSize());
    if (input == nullptr) {
        return nullptr;
    }
    input->setMaxLength(spec.maxLength);
    input->setTouchEnabled(true);
    input->addIMEListener(this);
    input->setTag(number);
    if (spec.keyboardType != 0) {
        input->getTextField()->setKeyboardType(spec.keyboardType);
    }
    if (spec.masked) {
        input->getTextField()->setPassword(true);
    }
    canvas->addChild(input);
    return input;
}

bool AccountSafe::openPage(ui::UESurfaceNode*& page, const char* layout, const InputSpec* inputs, int count,
                           bool prefillAccount) {
    if (page != nullptr) {
        page->setVisible(true);
        return true;
    }
    page = ui::UEEditDecode::loadBoundSurface(this, this, layout, "AccountSafe");
    if (page == nullptr) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        *inputs[i].field = makeInput(page, i + 1, inputs[i]);
    }
    if (prefillAccount && count > 0 && *inputs[0].field != nullptr && g_loginInfo != nullptr &&
        !g_loginInfo->account.empty()) {
        (*inputs[0].field)->setText(g_loginInfo->account);
        ui::UESurfaceNode::setShown(page, "text1", false);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Pages.

void AccountSafe::openPasswordPage() {
    const bool regional = SdkChannel::isTw() != 0;
    // Passwords show one "*" a character on every channel: a typed secret
    // is never shown in the clear.
    const bool masked = true;
    const bool building = passwordSurface == nullptr;
    const InputSpec inputs[] = {
        {&passwordAccountInput, static_cast<uint16_t>(regional ? 40 : 13), 1, false},
        {&oldPasswordInput, 13, 1, masked},
        {&newPasswordInput, 13, 1, masked},
    };
    if (!openPage(passwordSurface, kPasswordLayout, inputs, 3, true)) {
        return;
    }
    if (building && regional) {
        addConfirmPasswordInput();
        ui::UESurfaceNode::setShown(passwordSurface, "button7", false);
    }
    refreshWarningButtons();
    if (regional) {
        ui::UESurfaceNode::setShown(passwordSurface, "button7", false);
    }
}

void AccountSafe::addConfirmPasswordInput() {
    if (passwordSurface == nullptr || confirmPasswordInput != nullptr || passwordSurface->findCanvas("input4") == nullptr) {
        return;
    }
    confirmPasswordInput = makeInput(passwordSurface, 4, {&confirmPasswordInput, 13, 1, true});
}

void AccountSafe::openRecoverPage() {
    const InputSpec inputs[] = {{&recoverPhoneInput, 13, 4, false}};
    openPage(recoverSurface, kRecoverLayout, inputs, 1, false);
}

void AccountSafe::openBindPage() {
    const bool regional = SdkChannel::isTw() != 0;
    const InputSpec inputs[] = {
        {&bindAccountInput, static_cast<uint16_t>(regional ? 40 : 13), 1, false},
        {&bindPasswordInput, 13, 1, true},
        // The repeated password on regional channels.
        {&bindPhoneInput, 11, 4, regional},
    };
    if (!openPage(bindSurface, kBindLayout, inputs, 3, true)) {
        return;
    }
    refreshWarningButtons();
    if (regional) {
        ui::UESurfaceNode::setShown(bindSurface, "button7", false);
    }
}

void AccountSafe::openUnbindPage() {
    const InputSpec inputs[] = {
        {&unbindAccountInput, 13, 1, false},
        {&unbindPasswordInput, 13, 1, true},
        {&unbindPhoneInput, 11, 4, false},
    };
    if (!openPage(unbindSurface, kUnbindLayout, inputs, 3, true)) {
        return;
    }
    refreshWarningButtons();
    if (SdkChannel::isTw()) {
        ui::UESurfaceNode::setShown(unbindSurface, "button7", false);
    }
}

void AccountSafe::openBindCodePage() {
    const InputSpec inputs[] = {{&bindCodeInput, 6, 0, false}};
    openPage(bindCodeSurface, kBindCodeLayout, inputs, 1, false);
}

void AccountSafe::openUnbindCodePage() {
    const InputSpec inputs[] = {{&unbindCodeInput, 6, 1, false}};
    openPage(unbindCodeSurface, kUnbindCodeLayout, inputs, 1, false);
}

void AccountSafe::leavePage(ui::UESurfaceNode* page, std::initializer_list<std::pair<int, TextInputUI*>> inputs) {
    if (page == nullptr) {
        return;
    }
    page->setVisible(false);
    for (const auto& [number, input] : inputs) {
        if (number == 0) {
            continue;
        }
        empty(input);
        ui::UESurfaceNode::setShown(page, hintName(number), true);
    }
}

void AccountSafe::showHub() {
    if (qv_uiedit::UEComponent* root = hubSurface != nullptr ? hubSurface->findRoot("root") : nullptr) {
        root->setVisible(true);
    }
}

void AccountSafe::goBack() {
    qv_uiedit::UEComponent* root = hubSurface != nullptr ? hubSurface->findRoot("root") : nullptr;
    if (root != nullptr && root->isVisible()) {
        setVisible(false);
        if (sg2d::SGNode* parent = getParent()) {
            if (sg2d::SGNode* input = parent->getChildByTag(LoginScene::kTagAccountInput)) {
                input->setVisible(true);
            }
        }
        return;
    }
    // A code page goes back to its first step, which keeps what was typed.
    const struct {
        ui::UESurfaceNode* code;
        ui::UESurfaceNode* firstStep;
        TextInputUI* input;
    } codePages[] = {{bindCodeSurface, bindSurface, bindCodeInput}, {unbindCodeSurface, unbindSurface, unbindCodeInput}};
    for (const auto& p : codePages) {
        if (!isShown(p.code)) {
            continue;
        }
        if (p.firstStep != nullptr) {
            p.firstStep->setVisible(true);
        }
        leavePage(p.code, {{1, p.input}});
        return;
    }
    // Else every page closes with its secrets and phone emptied; the
    // account stays typed.
    leavePage(passwordSurface,
              {{2, oldPasswordInput}, {3, newPasswordInput}, {SdkChannel::isTw() ? 4 : 0, confirmPasswordInput}});
    leavePage(bindSurface, {{2, bindPasswordInput}, {3, bindPhoneInput}});
    leavePage(unbindSurface, {{2, unbindPasswordInput}, {3, unbindPhoneInput}});
    leavePage(recoverSurface, {{1, recoverPhoneInput}});
    showHub();
}

void AccountSafe::keyEnterClicked() {
    // onConfirm acts on the page shown; the hub has nothing to confirm.
    if (ui::isShownOnScreen(this)) onConfirm();
}

void AccountSafe::keyTabClicked() {
    if (!ui::isShownOnScreen(this)) return;
    if (isShown(passwordSurface)) {
        formkeys::focusNext({passwordAccountInput, oldPasswordInput, newPasswordInput, confirmPasswordInput});
    } else if (isShown(bindSurface)) {
        formkeys::focusNext({bindAccountInput, bindPasswordInput, bindPhoneInput});
    } else if (isShown(unbindSurface)) {
        formkeys::focusNext({unbindAccountInput, unbindPasswordInput, unbindPhoneInput});
    }
}

void AccountSafe::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    (void)component;
    qv_uiedit::UEComponent* root = hubSurface != nullptr ? hubSurface->findRoot("root") : nullptr;
    auto leaveHub = [root] {
        if (root != nullptr) {
            root->setVisible(false);
        }
    };
    if (name == "close") {
        goBack();
    } else if (name == "button3") {
        leaveHub();
        openPasswordPage();
    } else if (name == "button0") {
        leaveHub();
        openBindPage();
    } else if (name == "button1") {
        leaveHub();
        openUnbindPage();
    } else if (name == "button4") {
        leaveHub();
        openRecoverPage();
    } else if (name == "button6") {
        onConfirm();
    } else if (name == "button7") {
        onWarning();
    }
}

// ---------------------------------------------------------------------------
// Hints and rules.

void AccountSafe::onIMEAttached(qv::UICompoment* input) {
    if (input == nullptr) {
        return;
    }
    const int tag = input->getTag();
    const int firstLevelMax = SdkChannel::isTw() ? 4 : 3;
    for (ui::UESurfaceNode* page : {passwordSurface, bindSurface, unbindSurface}) {
        if (isShown(page) && tag >= 1 && tag <= (page == passwordSurface ? firstLevelMax : 3)) {
            ui::UESurfaceNode::setShown(page, hintName(tag), false);
        }
    }
    for (ui::UESurfaceNode* page : {recoverSurface, bindCodeSurface, unbindCodeSurface}) {
        if (isShown(page) && tag == 1) {
            ui::UESurfaceNode::setShown(page, "text1", false);
        }
    }
}

void AccountSafe::onIMEDetached(qv::UICompoment* input) {
    (void)input;
    const struct {
        ui::UESurfaceNode* page;
        TextInputUI* inputs[4];
    } pages[] = {
        {passwordSurface,
         {passwordAccountInput, oldPasswordInput, newPasswordInput, SdkChannel::isTw() ? confirmPasswordInput : nullptr}},
        {bindSurface, {bindAccountInput, bindPasswordInput, bindPhoneInput, nullptr}},
        {unbindSurface, {unbindAccountInput, unbindPasswordInput, unbindPhoneInput, nullptr}},
        {recoverSurface, {recoverPhoneInput, nullptr, nullptr, nullptr}},
        {bindCodeSurface, {bindCodeInput, nullptr, nullptr, nullptr}},
        {unbindCodeSurface, {unbindCodeInput, nullptr, nullptr, nullptr}},
    };
    for (const auto& p : pages) {
        if (!isShown(p.page)) {
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            if (p.inputs[i] != nullptr && p.inputs[i]->getText().empty()) {
                ui::UESurfaceNode::setShown(p.page, hintName(i + 1), true);
            }
        }
    }
    refreshWarningButtons();
}

int AccountSafe::firstBrokenRule(ui::UESurfaceNode* page) {
    TextInputUI* account = nullptr;
    TextInputUI* password = nullptr;
    TextInputUI* third = nullptr;
    bool thirdIsPassword = false;
    if (page == passwordSurface) {
        account = passwordAccountInput;
        password = oldPasswordInput;
        third = newPasswordInput;
        thirdIsPassword = true;
    } else if (page == bindSurface) {
        account = bindAccountInput;
        password = bindPasswordInput;
        third = bindPhoneInput;
    } else if (page == unbindSurface) {
        account = unbindAccountInput;
        password = unbindPasswordInput;
        third = unbindPhoneInput;
    } else {
        return 0;
    }
    if (!checkInput(6, 13, textOf(account), true)) {
        return 233;
    }
    if (!checkInput(6, 13, textOf(password), true)) {
        return 234;
    }
    if (thirdIsPassword) {
        return checkInput(6, 13, textOf(third), true) ? 0 : 235;
    }
    return checkInput(9, 11, textOf(third), false) ? 0 : 236;
}

void AccountSafe::refreshWarningButtons() {
    const bool regional = SdkChannel::isTw() != 0;
    for (ui::UESurfaceNode* page : {passwordSurface, bindSurface, unbindSurface}) {
        if (!isShown(page)) {
            continue;
        }
        ui::UESurfaceNode::setShown(page, "button7", !regional && firstBrokenRule(page) != 0);
    }
}

void AccountSafe::onWarning() {
    for (ui::UESurfaceNode* page : {passwordSurface, bindSurface, unbindSurface}) {
        if (isShown(page)) {
            if (const int id = firstBrokenRule(page)) {
                notice::red(6, id);
            }
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Confirm actions.

void AccountSafe::onConfirm() {
    const bool regional = SdkChannel::isTw() != 0;
    if (isShown(passwordSurface)) {
        if (regional) {
            submitPasswordChangeRegional();
        } else {
            submitPasswordChange();
        }
    } else if (isShown(bindSurface)) {
        if (regional) {
            submitBindRegional();
        } else {
            submitBind();
        }
    } else if (isShown(unbindSurface)) {
        confirmUnbind();
    } else if (isShown(recoverSurface)) {
        const std::string phone = textOf(recoverPhoneInput);
        if (phone.empty()) {
            notice::red(6, 164);
            return;
        }
        notice::startWaiting();
        sendRecoverSms(phone);
    } else if (isShown(bindCodeSurface)) {
        confirmCode(bindCodeInput, true);
    } else if (isShown(unbindCodeSurface)) {
        confirmCode(unbindCodeInput, false);
    }
}

namespace {

// Table 6's line for the first entry of a form left empty (the account,
// the password, then the form's third entry), 0 when all are typed.
int firstMissing(const std::string& account, const std::string& password, bool thirdTyped, int thirdText) {
    if (account.empty()) {
        return 134;
    }
    if (password.empty()) {
        return 132;
    }
    return thirdTyped ? 0 : thirdText;
}

bool toldMissing(int text) {
    if (text != 0) {
        notice::red(6, text);
    }
    return text != 0;
}

}  // namespace

void AccountSafe::submitPasswordChange() {
    const std::string account = textOf(passwordAccountInput);
    const std::string oldPassword = textOf(oldPasswordInput);
    const std::string newPassword = textOf(newPasswordInput);
    if (toldMissing(firstMissing(account, oldPassword, !newPassword.empty(), 163))) {
        return;
    }
    notice::startWaiting();
    sendPasswordChange(account, oldPassword, newPassword, newPassword);
}

void AccountSafe::submitPasswordChangeRegional() {
    const std::string account = textOf(passwordAccountInput);
    const std::string oldPassword = textOf(oldPasswordInput);
    const std::string newPassword = textOf(newPasswordInput);
    // Only required to be there: the repetition is neither compared nor sent.
    const bool repeated = !newPassword.empty() && !textOf(confirmPasswordInput).empty();
    if (toldMissing(firstMissing(account, oldPassword, repeated, 163))) {
        return;
    }
    Sdk_tw::getInstance(true)->modifyPassword(account, oldPassword, newPassword, &SdkChannel::onTwModifyPasswordResult);
    notice::startWaiting();
}

void AccountSafe::submitBind() {
    submitPhonePage(bindAccountInput, bindPasswordInput, bindPhoneInput, &AccountSafe::sendBind);
}

void AccountSafe::submitBindRegional() {
    const std::string account = textOf(bindAccountInput);
    const std::string password = textOf(bindPasswordInput);
    const std::string repeated = textOf(bindPhoneInput);
    if (toldMissing(firstMissing(account, password, !repeated.empty(), 164)) || repeated != password) {
        return;
    }
    savedAccount = account;
    savedPassword = password;
    notice::startWaiting();
    Sdk_tw* sdk = Sdk_tw::getInstance(true);
    if (PublicConst::getInstance()->getChannelId() == 1170) {
        sdk->registerAccountWithLabel(account, password, &SdkChannel::onTwRegisterResult,
                                      PublicConst::getInstance()->getRkLabel());
    } else {
        sdk->registerAccount(account, password, &SdkChannel::onTwRegisterResult);
    }
}

void AccountSafe::confirmUnbind() {
    submitPhonePage(unbindAccountInput, unbindPasswordInput, unbindPhoneInput, &AccountSafe::sendUnbind);
}

// The binding and unbinding first steps: account, password and phone are
// all needed; the account and password are kept for the code step.
void AccountSafe::submitPhonePage(TextInputUI* accountInput, TextInputUI* passwordInput, TextInputUI* phoneInput,
                                  void (AccountSafe::*send)(const std::string&, const std::string&, const std::string&)) {
    const std::string account = textOf(accountInput);
    const std::string password = textOf(passwordInput);
    const std::string phone = textOf(phoneInput);
    if (toldMissing(firstMissing(account, password, !phone.empty(), 164))) {
        return;
    }
    savedAccount = account;
    savedPassword = password;
    notice::startWaiting();
    (this->*send)(account, password, phone);
}

void AccountSafe::confirmCode(TextInputUI* input, bool bind) {
    const std::string code = textOf(input);
    if (code.empty()) {
        notice::red(6, 165);
        return;
    }
    notice::startWaiting();
    if (bind) {
        sendVerifyBind(savedAccount, savedPassword, code);
    } else {
        sendVerifyUnbind(savedAccount, savedPassword, code);
    }
}

// ---------------------------------------------------------------------------
// Requests: to the account service at login type 0, over the socket at 1.

namespace {

template <class Http, class Socket>
void sendByLoginType(Http http, Socket socket) {
    const int32_t loginType = PublicConst::getInstance()->getLoginType();
    if (loginType == 0) {
        http(HttpServiceController::getInstance(), PublicConst::getInstance()->getAppId());
    } else if (loginType == 1) {
        socket();
    }
}

// The four phone steps carry the account, its password and one more value
// (the phone or the code): the same request on either road.
struct PhoneStep {
    bool (HttpServiceController::*http)(int, const std::string&, const std::string&, const std::string&);
    void (*socket)(const std::string&, const std::string&, const std::string&);
};
constexpr PhoneStep kBindStep{&HttpServiceController::bindPhoneNumber, &SendHandler::sendBindPhone};
constexpr PhoneStep kVerifyBindStep{&HttpServiceController::verifyBindPhoneNumber, &SendHandler::sendVerifyBindPhone};
constexpr PhoneStep kUnbindStep{&HttpServiceController::unbindPhoneNumber, &SendHandler::sendUnbindPhone};
constexpr PhoneStep kVerifyUnbindStep{&HttpServiceController::verifyUnbindPhoneNumber,
                                      &SendHandler::sendVerifyUnbindPhone};

void sendPhoneStep(const PhoneStep& step, const std::string& account, const std::string& password,
                   const std::string& value) {
    sendByLoginType(
        [&](HttpServiceController* http, int32_t appId) { (http->*step.http)(appId, account, password, value); },
        [&] { step.socket(account, password, value); });
}

}  // namespace

void AccountSafe::sendPasswordChange(const std::string& account, const std::string& oldPassword,
                                     const std::string& newPassword, const std::string& repeated) {
    sendByLoginType(
        [&](HttpServiceController* http, int32_t appId) {
            http->changePassword(appId, account, oldPassword, newPassword);
        },
        [&] { SendHandler::sendChangePassword(account, oldPassword, newPassword, repeated); });
}

void AccountSafe::sendBind(const std::string& account, const std::string& password, const std::string& phone) {
    sendPhoneStep(kBindStep, account, password, phone);
}

void AccountSafe::sendVerifyBind(const std::string& account, const std::string& password, const std::string& code) {
    sendPhoneStep(kVerifyBindStep, account, password, code);
}

void AccountSafe::sendUnbind(const std::string& account, const std::string& password, const std::string& phone) {
    sendPhoneStep(kUnbindStep, account, password, phone);
}

void AccountSafe::sendVerifyUnbind(const std::string& account, const std::string& password, const std::string& code) {
    sendPhoneStep(kVerifyUnbindStep, account, password, code);
}

void AccountSafe::sendRecoverSms(const std::string& phone) {
    sendByLoginType(
        [&](HttpServiceController* http, int32_t appId) {
            http->requestSmsVerification(appId, phone);
        },
        [&] { SendHandler::sendRequestSmsCode(phone); });
}

// ---------------------------------------------------------------------------
// Replies.

void AccountSafe::onBindStep(bool accepted, const std::string& message) {
    if (accepted && bindSurface != nullptr) {
        bindSurface->setVisible(false);
        openBindCodePage();
    }
    notice::redServer(message);
}

void AccountSafe::onUnbindStep(bool accepted, const std::string& message) {
    if (accepted && unbindSurface != nullptr) {
        unbindSurface->setVisible(false);
        openUnbindCodePage();
    }
    notice::redServer(message);
}

void AccountSafe::onHttpPackage(HttpResponseRecord* record) {
    if (record == nullptr) {
        return;
    }
    const int32_t code = record->requestCode;
    bool known = false;
    for (uint16_t c : kHttpCodes) {
        known = known || c == code;
    }
    if (!known) {
        return;
    }
    notice::stopWaiting();
    const AccountReply reply = AccountReply::parse(record->body);
    const std::string message = reply.parsed ? reply.message : UITextLookup::get(6, kUnreadableReplyText);
    if (code == HttpServiceController::kBindPhoneNumber) {
        onBindStep(reply.accepted(), message);
    } else if (code == HttpServiceController::kUnbindPhoneNumber) {
        onUnbindStep(reply.accepted(), message);
    } else {
        notice::redServer(message);
    }
}

void AccountSafe::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    const uint16_t type = packet->getType();
    const bool ok = packet->getFlag() == 0;
    switch (type) {
        case kBindReply:
        case kUnbindReply: {
            packet->readInt();
            if (type == kUnbindReply) {
                packet->readInt();
            }
            const std::string message = packet->readString();
            notice::stopWaiting();
            if (!packet->isValid()) {
                // A short reply is a refusal: no step is taken on it.
                sg2d::SGLog("AccountSafe: reply 0x%x too short", type);
                notice::redServer(message);
                return;
            }
            if (type == kBindReply) {
                onBindStep(ok, message);
            } else {
                onUnbindStep(ok, message);
            }
            break;
        }
        case kVerifyBindReply:
        case kVerifyUnbindReply:
        case kRecoverReply:
            notice::stopWaiting();
            notice::redServer(packet->readString());
            break;
        default: break;
    }
}

}  // namespace quorvel
