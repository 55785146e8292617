/*
 * Runs the registration form: it puts text entries on the layout's canvases, has the name and
 * password judged as their entry loses the keyboard, and submits on a click. A verdict comes at
 * once from the local rule or later as a reply over HTTP or the socket; both ways end in
 * showVerdict, which sets the two flags that standard registration demands. Reply listeners are
 * added as the scene enters the stage and dropped as it leaves. The regional layout, chosen once
 * in init, bypasses checks and flags and hands the form to the regional SDK.
 */
#include "game/core/AccountRegistrationScene.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "game/core/AccountReply.h"
#include "game/core/FormKeys.h"
#include "game/ui/NodeShown.h"
#include "game/core/LoginRules.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceController.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

// addEntry puts these on the entries as tags, and the keyboard callbacks read them back to tell
// which entry they are about.
enum EntryTag { kNameEntry = 1, kPasswordEntry = 2, kRepeatEntry = 3 };
constexpr uint16_t kCheckNameReply = msg::kAccountNameCheckReply;
constexpr uint16_t kCheckPasswordReply = msg::kAccountPasswordCheckReply;

// Lines of text table 6, shown as the reason when passesRule refuses a name or a password.
constexpr int kNameRuleText = 151;
constexpr int kPasswordRuleText = 152;

// An entry that was never made reads as empty, so the tests for empty text also cover a layout
// that lacks its canvas.
std::string entryText(TextInputUI* input) { return input != nullptr ? input->getText() : std::string(); }

// The own account's rule, checked here first: a text it refuses is shown
// refused with the rule's reason, never sent on to be cut or guessed at.
bool passesRule(const std::string& text) { return login::isValidAccountText(text, SdkChannel::isBaidu() ? 4 : 6); }

// The name's and the password's entry alike: the hint back and the verdict
// cleared when left empty, the own rule's refusal, else the account
// service's check (the web service or the socket, by the login type).
struct EntryCheck {
    // The component shown while the entry is empty.
    const char* hint;
    // The canvas for the tick or cross.
    const char* mark;
    // The canvas for the text that explains a refusal.
    const char* reason;
    int ruleText;
    // Pointers to the request functions let checkEntry run one sequence for both entries. This one
    // is a member function and needs the service object to be called on; the socket one below is
    // called directly.
    bool (HttpServiceController::*overHttp)(int, const std::string&);
    void (*overSocket)(const std::string&);
};
// showVerdict and resetForm spell out the same mark and reason names, so a renamed canvas has to
// be changed there too.
constexpr EntryCheck kNameCheck{"text1", "tt1", "tt3", kNameRuleText, &HttpServiceController::checkUsername,
                                &SendHandler::sendCheckAccountName};
constexpr EntryCheck kPasswordCheck{"text2", "tt2", "tt4", kPasswordRuleText, &HttpServiceController::checkPassword,
                                    &SendHandler::sendCheckPassword};

}  // namespace

AccountRegistrationScene::AccountRegistrationScene() { setTouchEnabled(true); }

AccountRegistrationScene::~AccountRegistrationScene() {
    // addEntry made this scene a listener of each entry. It is taken off here so that an entry
    // which outlives the scene does not call into a destroyed object.
    for (TextInputUI* input : {nameInput, passwordInput, repeatInput}) {
        if (input != nullptr) {
            input->removeIMEListener(this);
        }
    }
    // A scene destroyed while still on the stage leaves no listener behind.
    setListening(false);
}

AccountRegistrationScene* AccountRegistrationScene::create(bool regional) {
    (void)regional;
    auto* scene = new AccountRegistrationScene();
    return ui::SetUpMaker::setUpOrDrop(scene, &AccountRegistrationScene::init);
}

AccountRegistrationScene* AccountRegistrationScene::besideLogin(sg2d::SGNode* parent) {
    if (parent == nullptr) return nullptr;
    // A later call finds the layer made by the first one and adds nothing.
    if (parent->getChildByTag(LoginScene::kTagRegistration) == nullptr) {
        if (AccountRegistrationScene* registration = create(SdkChannel::isTw() != 0)) {
            // The constant is passed twice, as drawing order and as tag; the lookups before and
            // after this line depend on the tag.
            parent->addChild(registration, LoginScene::kTagRegistration, LoginScene::kTagRegistration);
        }
    }
    // Reading the child back by tag serves both the new and the existing layer. If creation
    // failed, or the tag belongs to a node of another type, the result is null.
    return dynamic_cast<AccountRegistrationScene*>(parent->getChildByTag(LoginScene::kTagRegistration));
}

// Returns null when the layout has no such canvas. The member then stays null, which is how later
// code knows that a form has no repetition entry.
TextInputUI* AccountRegistrationScene::addEntry(const char* canvasName, int tag, uint16_t maxLength, bool masked) {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas(canvasName) : nullptr;
    if (canvas == nullptr) {
        return nullptr;
    }
    TextInputUI* input = TextInputUI::create("", canvas->getContentSize());
    if (input == nullptr) {
        return nullptr;
    }
    input->setMaxLength(maxLength);
    input->setTouchEnabled(true);
    input->addIMEListener(this);
    input->setTag(tag);
    input->getTextField()->setKeyboardType(1);
    input->getTextField()->setPassword(masked);
    // The canvas becomes the entry's parent. The scene stores a bare pointer without retaining it,
    // so the pointer is good only while the entry lives.
    canvas->addChild(input);
    return input;
}

bool AccountRegistrationScene::init() {
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    // Mirrors the layer top to bottom. showVerdict gives its picture the same scale, and two such
    // mirrorings cancel out.
    setScaleY(-1);
    setKeypadEnabled(true);
    // Has to be set before the entries are made, because the name's length limit depends on it: 40
    // in the regional layout, else 11.
    regionalLayout = SdkChannel::isTw() != 0;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AccountRegistrationScene");
    if (surface == nullptr) return false;
    // Passwords show one "*" a character on every channel: a typed secret
    // is never shown in the clear.
    nameInput = addEntry("input1", kNameEntry, regionalLayout ? 40 : 11, false);
    // Password and repetition share the limit of 13. With different limits a long password could
    // not be repeated exactly, and firstFormFault would return 135.
    passwordInput = addEntry("input2", kPasswordEntry, 13, true);
    // The repetition wherever the layout offers one: a password typed
    // blind is typed twice.
    repeatInput = addEntry("input3", kRepeatEntry, 13, true);
    if (ui::UEPToggleButton* box = surface->findToggleButton("checkbox")) {
        box->setChecked(true);
    }
    return true;
}

// The argument false comes from onExit and again from the destructor, so removal has to cope with
// listeners that are already gone.
void AccountRegistrationScene::setListening(bool on) {
    if (!on) {
        // Every registration goes, whatever the login type is by now.
        if (HttpServiceController* service = HttpServiceController::peekInstance()) {
            service->removeListenerEverywhere(this);
        }
        SendHandler::removeListenerFromAll(this);
        return;
    }
    // The type is read at each entry to the stage. With a value other than 0 or 1 no listener is
    // added.
    const int32_t loginType = PublicConst::getInstance()->getLoginType();
    if (loginType == 0) {
        HttpServiceController* service = HttpServiceController::getInstance();
        for (uint16_t code : {HttpServiceController::kRegisterAccount, HttpServiceController::kCheckUsername,
                              HttpServiceController::kCheckPassword}) {
            service->addListener(code, this);
        }
    } else if (loginType == 1) {
        for (uint16_t type : {kCheckNameReply, kCheckPasswordReply, msg::kRegisterReply}) {
            SendHandler::addListener(type, this);
        }
    }
}

void AccountRegistrationScene::onEnter() {
    sg2d::SGLayer::onEnter();
    setListening(true);
}

void AccountRegistrationScene::onExit() {
    sg2d::SGLayer::onExit();
    setListening(false);
    // A touch handler retains its delegate, so a registration left in the dispatcher would keep
    // this layer alive after it has left the stage.
    sg2d::SGDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

// A name the layout does not contain is passed over, so the same calls serve layouts with
// different components.
void AccountRegistrationScene::setWidgetVisible(const char* name, bool visible) {
    if (qv_uiedit::UEComponent* widget = surface != nullptr ? surface->findComponent(name) : nullptr) {
        widget->setVisible(visible);
    }
}

// Removes what the component holds but keeps the component itself, ready for showVerdict to fill
// again.
void AccountRegistrationScene::clearCanvas(const char* name) {
    if (qv_uiedit::UEComponent* holder = surface != nullptr ? surface->findComponent(name) : nullptr) {
        holder->removeAllChildrenWithCleanup(true);
    }
}

void AccountRegistrationScene::resetForm() {
    for (TextInputUI* input : {nameInput, passwordInput}) {
        if (input != nullptr) {
            input->setText("");
        }
    }
    for (const char* name : {"tt1", "tt2", "tt3", "tt4"}) {
        clearCanvas(name);
    }
    setWidgetVisible("text1", true);
    setWidgetVisible("text2", true);
    // The third hint is touched only when the repetition entry exists.
    if (repeatInput != nullptr) {
        setWidgetVisible("text3", true);
        repeatInput->setText("");
    }
}

// The hint goes as soon as the keyboard opens, before anything is typed; onIMEDetached brings it
// back if the entry is left empty.
void AccountRegistrationScene::onIMEAttached(qv::UICompoment* input) {
    if (input == nullptr) {
        return;
    }
    switch (input->getTag()) {
        case kNameEntry: setWidgetVisible("text1", false); break;
        case kPasswordEntry: setWidgetVisible("text2", false); break;
        case kRepeatEntry: setWidgetVisible("text3", false); break;
        default: break;
    }
}

void AccountRegistrationScene::onIMEDetached(qv::UICompoment* input) {
    if (input == nullptr) {
        return;
    }
    const int32_t loginType = PublicConst::getInstance()->getLoginType();
    const int32_t appId = PublicConst::getInstance()->getAppId();
    switch (input->getTag()) {
        case kNameEntry: checkEntry(true, entryText(nameInput), loginType, appId); break;
        case kPasswordEntry: checkEntry(false, entryText(passwordInput), loginType, appId); break;
        // The repetition is not compared with the password here. That waits for firstFormFault
        // when the form is submitted, so the order in which the two are filled in does not matter.
        case kRepeatEntry:
            if (entryText(repeatInput).empty()) {
                setWidgetVisible("text3", true);
            }
            break;
        default: break;
    }
}

void AccountRegistrationScene::checkEntry(bool name, const std::string& text, int32_t loginType, int32_t appId) {
    const EntryCheck& check = name ? kNameCheck : kPasswordCheck;
    // Emptiness is tested before the rule, so an entry merely visited and left shows its hint and
    // no refusal. The verdict flag keeps its value; firstFormFault is what stops an empty entry.
    if (text.empty()) {
        setWidgetVisible(check.hint, true);
        clearCanvas(check.mark);
        clearCanvas(check.reason);
    } else if (!regionalLayout && !passesRule(text)) {
        showVerdict(name, false, UITextLookup::get(6, check.ruleText));
    } else if (!regionalLayout) {
        // The wait begins before the request is sent and ends in onHttpPackage or onReceived when
        // the check is answered.
        notice::startWaiting();
        if (loginType == 0) {
            (HttpServiceController::getInstance()->*check.overHttp)(appId, text);
        } else if (loginType == 1) {
            check.overSocket(text);
        }
    }
}

// Puts one verdict on the form and records it. For example, name true with accepted false draws
// the cross in "tt1", sets nameOk to false and writes the reason into "tt3"; an accepted password
// draws the tick in "tt2", sets passwordOk and leaves "tt4" empty.
void AccountRegistrationScene::showVerdict(bool name, bool accepted, const std::string& reason) {
    if (surface == nullptr) {
        return;
    }
    const char* markName = name ? "tt1" : "tt2";
    const char* reasonName = name ? "tt3" : "tt4";
    // The mark of the previous verdict goes first, otherwise pictures would pile up in the canvas
    // with each check.
    clearCanvas(markName);
    if (qv_uiedit::UEComponent* mark = surface->findComponent(markName)) {
        if (ui::UIContainer* picture = ui::UIContainer::createWithImage(accepted ? kAcceptedPicture : kRefusedPicture)) {
            picture->setScaleY(-1);
            // A picture anchored at its lower edge reaches downwards once mirrored, so it is
            // raised by its own height: one 20 high then covers 20 down to 0.
            picture->setPosition(sg2d::SGPoint(0, picture->getContentSize().height));
            mark->addChild(picture);
        }
    }
    (name ? nameOk : passwordOk) = accepted;
    // Cleared before the return below, so that acceptance also wipes the reason of an earlier
    // refusal.
    clearCanvas(reasonName);
    if (accepted) {
        return;
    }
    if (qv_uiedit::UEComponent* box = surface->findComponent(reasonName)) {
        const float black[4] = {0, 0, 0, 1};
        if (TextShow* text = TextShow::create(static_cast<int>(box->getContentSize().width), 8, black)) {
            text->setPosition(sg2d::SGPoint(0, 5));
            // One plain run: the service's reason never opens a tag.
            text->setText(reason, ui::kRed, 0, nullptr);
            if (text->getTextLayer() != nullptr) {
                text->getTextLayer()->setLinearFilter(true);
            }
            box->addChild(text);
        }
    }
}

void AccountRegistrationScene::onHttpPackage(HttpResponseRecord* record) {
    if (record == nullptr) {
        return;
    }
    // Past the next test only the two check codes remain, so this one flag tells them apart.
    const bool name = record->requestCode == HttpServiceController::kCheckUsername;
    if (!name && record->requestCode != HttpServiceController::kCheckPassword) {
        // The registration's own answer belongs to the login scene.
        return;
    }
    // Called after the filter, so that an answer to some other request does not end the wait for a
    // check.
    notice::stopWaiting();
    const AccountReply reply = AccountReply::parse(record->body);
    showVerdict(name, reply.accepted(), reply.message);
}

void AccountRegistrationScene::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    const uint16_t type = packet->getType();
    // Handled ahead of the two check replies because its text goes to a notice and not into the
    // form; it touches neither verdict flag.
    if (type == msg::kRegisterReply) {
        const std::string text = packet->readString();
        sg2d::SGLog("AccountRegistrationScene: %s", text.c_str());
        notice::redServer(text);
        return;
    }
    if (type != kCheckNameReply && type != kCheckPasswordReply) {
        return;
    }
    notice::stopWaiting();
    // Flag 0 means accepted. With another value the packet's string is read as the reason; for an
    // accepted check the string is not read.
    const bool accepted = packet->getFlag() == 0;
    const std::string reason = accepted ? std::string() : packet->readString();
    showVerdict(type == kCheckNameReply, accepted, reason);
}

// The order of the tests decides which single fault is reported: with the terms ticked, a name
// typed and the password empty, the result is 132 whatever the repetition holds. A layout without
// the checkbox skips the terms.
int AccountRegistrationScene::firstFormFault(bool repeatRequired) const {
    if (ui::UEPToggleButton* box = surface != nullptr ? surface->findToggleButton("checkbox") : nullptr) {
        if (!box->isChecked()) {
            return 159;
        }
    }
    const std::string password = entryText(passwordInput);
    if (entryText(nameInput).empty()) {
        return 134;
    }
    if (password.empty()) {
        return 132;
    }
    // If repetition is required but the layout has no entry for it, the code goes on, reads the
    // missing entry as empty and returns 133.
    if (repeatInput == nullptr && !repeatRequired) {
        return 0;
    }
    const std::string repeat = entryText(repeatInput);
    if (repeat.empty()) {
        return 133;
    }
    // A password "abc123" repeated as "abc124" gives 135, an exact repetition gives 0.
    return repeat != password ? 135 : 0;
}

void AccountRegistrationScene::registerStandard() {
    // A fault number is nonzero and ends the attempt with its notice; 0 makes the condition false
    // and lets the registration go on.
    if (const int fault = firstFormFault(false)) {
        notice::red(6, fault);
        return;
    }
    const std::string name = entryText(nameInput);
    const std::string password = entryText(passwordInput);
    // Both flags start false and are set by showVerdict, so a click goes no further until each
    // check has brought an acceptance.
    if (!nameOk || !passwordOk) {
        return;
    }
    notice::startWaiting();
    PublicConst* constants = PublicConst::getInstance();
    const int32_t loginType = constants->getLoginType();
    if (loginType == 0) {
        HttpServiceController::getInstance()->registerAccount(name, password, constants->getAppId(),
                                                              constants->getChannelId(), 0, constants->getOsType(),
                                                              PlatformHelper::getDeviceId());
    } else if (loginType == 1) {
        // The channel number is narrowed to 16 bits here, so it must not exceed 65535 to arrive
        // unchanged. Without user data the last argument is 0.
        SendHandler::sendRegister(name, password, static_cast<uint16_t>(constants->getChannelId()),
                                  PlatformHelper::getDeviceId(), g_userData != nullptr ? g_userData->session().tutorialTried : 0);
    }
}

void AccountRegistrationScene::registerRegional() {
    // The repetition is demanded even if the layout lacks it. The verdict flags are not consulted:
    // checkEntry requests no verdict in this layout, so they would hold the registration back.
    if (const int fault = firstFormFault(true)) {
        notice::red(6, fault);
        return;
    }
    const std::string name = entryText(nameInput);
    const std::string password = entryText(passwordInput);
    notice::startWaiting();
    Sdk_tw* sdk = Sdk_tw::getInstance(true);
    const int channel = PublicConst::getInstance()->getChannelId();
    // These three channels pass an extra label with the registration; both calls report to the
    // same callback.
    if (channel == 1170 || channel == 1234 || channel == 1235) {
        sdk->registerAccountWithLabel(name, password, &SdkChannel::onTwRegisterResult,
                                      PublicConst::getInstance()->getRkLabel());
    } else {
        sdk->registerAccount(name, password, &SdkChannel::onTwRegisterResult);
    }
}

void AccountRegistrationScene::keyEnterClicked() {
    // Goes the way of a real click, so Enter follows the same choice between agreement and form.
    // The null component does no harm because onComponentClicked does not use it.
    if (ui::isShownOnScreen(this)) onComponentClicked("button", nullptr);
}

void AccountRegistrationScene::keyTabClicked() {
    // While the agreement covers the form, Tab must not move the keyboard to the entries beneath
    // it.
    const bool agreementShown = agreementSurface != nullptr && agreementSurface->isVisible();
    if (ui::isShownOnScreen(this) && !agreementShown) formkeys::focusNext({nameInput, passwordInput, repeatInput});
}

// The form and the agreement are both bound to this scene, so their clicks arrive here under
// shared names. "button" and "close" therefore ask first whether the agreement is visible; without
// that order, confirming the terms would submit the form.
void AccountRegistrationScene::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    (void)component;
    if (name == "button" && agreementSurface != nullptr && agreementSurface->isVisible()) {
        // The agreement's "Confirm": accepted, and back to the form.
        if (ui::UEPToggleButton* box = surface != nullptr ? surface->findToggleButton("checkbox") : nullptr) {
            box->setChecked(true);
        }
        agreementSurface->setVisible(false);
    } else if (name == "button") {
        if (regionalLayout) {
            registerRegional();
        } else {
            registerStandard();
        }
    } else if (name == "close") {
        // With the agreement open, the first "close" hides only the agreement and the second one
        // leaves the form.
        if (agreementSurface != nullptr && agreementSurface->isVisible()) {
            agreementSurface->setVisible(false);
            return;
        }
        // Only these two screens can be returned to. With another tag, the form stays open and
        // nothing changes.
        if (returnTag != LoginScene::kTagLoginMenu && returnTag != LoginScene::kTagAccountInput) {
            return;
        }
        if (sg2d::SGNode* parent = getParent()) {
            if (sg2d::SGNode* back = parent->getChildByTag(returnTag)) {
                back->setVisible(true);
            }
        }
        // The layer is hidden, not removed, so besideLogin finds it again with its texts and
        // verdicts; resetForm empties the texts but not the verdicts.
        setVisible(false);
    } else if (name == "input1") {
        // A click on the canvas hides the hint just as onIMEAttached does.
        setWidgetVisible("text1", false);
    } else if (name == "input2") {
        setWidgetVisible("text2", false);
    } else if (name == "input3") {
        setWidgetVisible("text3", false);
    } else if (name == "kuang8") {
        // The agreement is loaded on the first request and kept; later requests only make it
        // visible again.
        if (agreementSurface == nullptr) {
            agreementSurface = ui::UEEditDecode::loadBoundSurface(this, this, kAgreementLayout, "AccountRegistrationScene");
        } else {
            agreementSurface->setVisible(true);
        }
    }
}

}  // namespace quorvel
