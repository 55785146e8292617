/*
 * Stands between the game's plain function callbacks and the platform's listener events. Each
 * request raises an observing flag before it calls the platform, and the matching event handler
 * drops events whose flag is down. An account check runs apart from this: verifyGameUser starts
 * it, pollOnce reads the game's reply now and on scheduler ticks, and answer ends it on every
 * path. Polling state is shared by these methods, so a check should end through answer alone.
 */
#include "game/features/payment/platform/UCSdk_oc.h"

#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/ui/DirectorScheduler.h"
#include "game/ui/PopUpNode.h"

namespace quorvel {

namespace {

constexpr int kPopUpZ = 21;
constexpr const char* kAlertCommand = "uc_alert_ok";

}  // namespace

UCSdk_oc::UCSdk_oc(PlatformSdk* platform) { setPlatform(platform); }

UCSdk_oc::~UCSdk_oc() {
    // The timer holds a raw pointer to this object, and the platform another as its listener; both
    // are withdrawn before the memory goes.
    stopPolling();
    if (platform != nullptr && platform->getListener() == this) platform->setListener(nullptr);
}

void UCSdk_oc::setPlatform(PlatformSdk* value) {
    // The listener is cleared only if it is still this object, so one that has since taken its
    // place on the old platform keeps hearing events.
    if (platform != nullptr && platform->getListener() == this) platform->setListener(nullptr);
    platform = value;
    if (platform != nullptr) platform->setListener(this);
}

void UCSdk_oc::setCallbacks(LoginOk onLoginOk, Verify onVerify, Poll onPoll, Logout onLogoutCallback) {
    loginOk = onLoginOk;
    verify = onVerify;
    poll = onPoll;
    logout = onLogoutCallback;
}

PlatformSdkConfig UCSdk_oc::configFor(const PlatformSettings& settings) {
    PlatformSdkConfig c;
    c.developerId = settings.developerId;
    c.gameId = settings.gameId;
    c.serverId = settings.serverId;
    c.debugMode = false;
    c.logLevel = 2;
    c.allowGameAccounts = false;
    c.gameName = kGameName;
    c.showFloatButton = true;
    c.floatButtonX = 100.0f;
    c.floatButtonY = 50.0f;
    c.allowSwitchAccount = false;
    c.orientation = 4;
    return c;
}

void UCSdk_oc::init(const PlatformSettings& settings) {
    if (platform == nullptr) return;
    // Raised before the calls, so an answer delivered from inside initialise would still be taken.
    observingInit = true;
    platform->configure(configFor(settings));
    platform->initialise();
}

void UCSdk_oc::onSdkInitFinished(int code, const std::string& message) {
    if (!observingInit) return;
    observingInit = false;
    if (code == 0) {
        sg2d::SGLog("UCSdk_oc: UC SDK init success");
        return;
    }
    sg2d::SGLogWarning("UCSdk_oc: the platform failed to start (code %d)", code);
    showAlert(message);
}

void UCSdk_oc::showAlert(const std::string& message) {
    // An existing pop-up node is reused; otherwise one is made and added to the running scene. An
    // empty message shows the kAlertButton text, so the pop-up is never blank.
    PopUpNode* node = PopUpNode::getInstance();
    if (node == nullptr) {
        sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
        sg2d::SGScene* scene = director != nullptr ? director->getRunningScene() : nullptr;
        if (scene == nullptr) {
            sg2d::SGLogWarning("UCSdk_oc: no scene to show the platform's alert on");
            return;
        }
        node = PopUpNode::createInstance();
        scene->addChild(node, kPopUpZ);
    }
    // The platform's text is outside text: never markup.
    const std::string text = message.empty() ? std::string(kAlertButton) : qv::escapeMarkup(message);
    PopUpNode::addPopUp(node, kAlertCommand, "", text, nullptr, 0, 0, 0, 0, false, 0xFFFFFF);
}

void UCSdk_oc::login_uc() {
    if (platform == nullptr) return;
    observingLogin = true;
    // The platform's own setting decides whether a verifier is used. configFor turns game accounts
    // off, so a platform that reports its configuration back gets false here.
    platform->login(platform->allowsGameAccounts());
}

void UCSdk_oc::onSdkLoginFinished(bool success, const std::string& message, const std::string& sid) {
    if (!observingLogin) return;
    // Lowered before loginOk runs, so the callback may call login_uc again without its new flag
    // being wiped. The sid pointer is lent for the length of the callback; the game must copy the
    // text to keep it.
    observingLogin = false;
    if (success) {
        observingLogout = true;
        if (loginOk != nullptr) loginOk(sid.c_str());
        return;
    }
    sg2d::SGLog("UCSdk_oc: 登录失败，错误信息: %s", message.c_str());
}

void UCSdk_oc::onSdkExitWithoutLogin() {
    if (!observingLogin) return;
    // The player left the platform's login: the game stays on its login
    // screen, and a later login_uc observes again.
    observingLogin = false;
}

void UCSdk_oc::onSdkLogout() {
    if (!observingLogout) return;
    onLogout();
}

void UCSdk_oc::onLogout() {
    // Lowered first: if the platform reports a logout in reply to the logout call below,
    // onSdkLogout ignores it and the game's callback runs once.
    observingLogout = false;
    if (platform != nullptr) platform->logout();
    if (logout != nullptr) logout();
}

void UCSdk_oc::pay_uc(const std::string& note) {
    if (platform == nullptr) return;
    sg2d::SGLog("UCSdk_oc: UC SDK pay note is: %s", note.c_str());
    // Observed once: a second payment must not bring a second report.
    observingPay = true;
    platform->pay(note, true);
}

void UCSdk_oc::onSdkPayFinished(const PlatformPayResult& r) {
    if (!observingPay) return;
    ++payReports;
    if (r.success) {
        sg2d::SGLog("UCSdk_oc: 充值成功,订单号为:%s,金额:%d,充值方式:%s", r.orderId.c_str(), r.amount, r.payWay.c_str());
    } else {
        sg2d::SGLog("UCSdk_oc: SDK pay failed: code=%d, msg=%s", r.statusCode, r.message.c_str());
    }
}

void UCSdk_oc::enterUserSetting() {
    if (platform != nullptr) platform->openUserCenter(true, false);
}

void UCSdk_oc::onSdkVerifyGameUser(const std::string& user, const std::string& password) {
    verifyGameUser(user, password);
}

void UCSdk_oc::verifyGameUser(const std::string& user, const std::string& password) {
    // Without a verify callback nobody could check the account, so the platform is told of failure
    // at once rather than left waiting.
    if (verify == nullptr) {
        answer(1, std::string(), std::string());
        return;
    }
    verify(user.c_str(), password.c_str());
    verifying = true;
    // The count restarts for each check, and the first poll comes at once, so a reply that is
    // already there costs no wait.
    verifyPolls = 0;
    pollOnce();
}

void UCSdk_oc::pollTick(float) {
    if (verifying) pollOnce();
}

void UCSdk_oc::pollOnce() {
    std::string reply;
    if (poll != nullptr) poll(&reply);
    ++verifyPolls;
    // The length of the reply decides: one character, such as "0", means a wrong account or
    // password; a longer one, such as "ab12", is the session id itself; an empty one means no
    // answer yet. With no poll callback the reply stays empty until the limit. Poll 1 is immediate
    // and 29 ticks follow, so the check gives up about 29 seconds after it began.
    if (reply.size() == 1) {
        answer(1, kWrongAccountText, std::string());
    } else if (!reply.empty()) {
        answer(0, "OK", reply);
    } else if (verifyPolls >= kVerifyPolls) {
        sg2d::SGLogWarning("UCSdk_oc: no verification answer after %d polls", verifyPolls);
        // From here the two empty strings tell the platform of a failure with no text to show.
        answer(1, std::string(), std::string());
    } else if (!pollScheduled) {
        if (sg2d::SGScheduler* s = ui::directorScheduler()) {
            s->scheduleSelector(schedule_selector(UCSdk_oc::pollTick), this, kVerifyPollSeconds, false);
            pollScheduled = true;
        } else {
            sg2d::SGLogWarning("UCSdk_oc: no scheduler to poll the verification from");
            answer(1, std::string(), std::string());
        }
    }
}

void UCSdk_oc::answer(int resultCode, const std::string& message, const std::string& sid) {
    // The check is closed and the timer stopped before the platform hears the result, so a new
    // check it raises from inside answerVerification starts from a clean state and is not
    // cancelled on return.
    verifying = false;
    stopPolling();
    if (platform != nullptr) platform->answerVerification(resultCode, message, sid);
}

void UCSdk_oc::stopPolling() {
    if (!pollScheduled) return;
    // Cleared even when no scheduler is found, since there is then no timer left to remove.
    pollScheduled = false;
    // Also run by the destructor, when the director may be gone: make none again.
    if (sg2d::SGScheduler* s = ui::directorScheduler(true)) {
        s->unscheduleSelector(schedule_selector(UCSdk_oc::pollTick), this);
    }
}

}  // namespace quorvel
