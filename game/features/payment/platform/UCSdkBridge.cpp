/*
 * Keeps one process-wide wrapper that joins the channel facade's hooks to the platform bridge
 * object. registerPlatformBridge hands out the hooks and the URL handler; the first of them that
 * needs the wrapper builds it, and its constructor picks a platform and starts it. Later calls
 * pass straight through to the bridge object. The mutex covers the static pointers, not the calls
 * made through them.
 */
#include "game/features/payment/platform/UCSdkBridge.h"

#include <cstdlib>
#include <mutex>

#include "engine/platform/SGCommon.h"
#include "engine/platform/linux/AppController.h"
#include "game/core/SdkChannel.h"
#include "game/features/payment/platform/NullPlatformSdk.h"
#include "game/features/payment/platform/ScriptedPlatformSdk.h"

namespace quorvel {

namespace {

std::mutex s_mutex;
UCSdkBridge* s_instance = nullptr;
PlatformSdk* s_platform = nullptr;
// Stays true after releaseInstance, so a wrapper made afresh does not register the exit handler a
// second time.
bool s_atExitRegistered = false;

void releaseAtExit() { UCSdkBridge::releaseInstance(); }

// The facade's platform-bridge entry points.
void hookInit() { UCSdkBridge::getInstance(); }

// The game logs in with the platform's own accounts only: its verify and
// poll callbacks answer nothing.
void noVerify(const char*, const char*) {}
void noPoll(std::string*) {}

void hookLogin() {
    UCSdkBridge::getInstance()->login(&SdkChannel::ucOnLoginOk, &noVerify, &noPoll, &SdkChannel::ucOnLogout);
}

void hookPay(const std::string& note) { UCSdkBridge::getInstance()->pay(note.c_str()); }

void hookUserCenter() { UCSdkBridge::getInstance()->enterUserCenter(); }

}  // namespace

// Runs with s_mutex held by getInstance, which is why s_platform is read without locking. The
// mutex is not recursive, so nothing called from here may come back to getInstance, getCurrent or
// setPlatform.
UCSdkBridge::UCSdkBridge() : settings(PlatformSettings::load()) {
    PlatformSdk* platform = s_platform;
    if (platform == nullptr) {
        if (settings.sdk == "standin") {
            auto* scripted = new ScriptedPlatformSdk();
            scripted->script().urlScheme = settings.urlScheme;
            owned = scripted;
            sg2d::SGLog("UCSdkBridge: the stand-in platform answers");
        } else {
            owned = new NullPlatformSdk();
        }
        platform = owned;
    }
    // Made and started in one: the platform is configured and initialised
    // as the bridge object comes to be.
    bridge = new UCSdk_oc(platform);
    bridge->init(settings);
}

UCSdkBridge::~UCSdkBridge() {
    // The order matters: the bridge object lets go of the platform while the platform still
    // exists, and only then may the owned one be deleted. A platform given through setPlatform
    // leaves `owned` null, so the delete does nothing to it.
    bridge->setPlatform(nullptr);
    bridge->release();
    delete owned;
}

UCSdkBridge* UCSdkBridge::getInstance() {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_instance == nullptr) {
        s_instance = new UCSdkBridge();
        if (!s_atExitRegistered) {
            s_atExitRegistered = true;
            std::atexit(&releaseAtExit);
        }
    }
    return s_instance;
}

UCSdkBridge* UCSdkBridge::getCurrent() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_instance;
}

void UCSdkBridge::releaseInstance() {
    // The pointer is taken out under the lock but deleted after it, so the destructor runs with
    // the mutex free.
    UCSdkBridge* gone = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        gone = s_instance;
        s_instance = nullptr;
    }
    delete gone;
}

void UCSdkBridge::setPlatform(PlatformSdk* platform) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_platform = platform;
}

bool UCSdkBridge::handleOpenURL(const char* url) {
    if (url == nullptr || SdkChannel::isUc() == 0) {
        sg2d::SGLogWarning("UCSdkBridge: a URL with no platform to take it, refused");
        return false;
    }
    UCSdkBridge* b = getInstance();
    const std::string text(url);
    const std::string prefix = b->settings.urlScheme + "://";
    if (b->settings.urlScheme.empty() || text.compare(0, prefix.size(), prefix) != 0) {
        // Only the scheme is named: the rest may carry the payment's details.
        const size_t colon = text.find(':');
        sg2d::SGLogWarning("UCSdkBridge: a URL of scheme \"%s\" refused",
                           colon == std::string::npos ? "" : text.substr(0, colon).c_str());
        return false;
    }
    PlatformSdk* platform = b->bridge->getPlatform();
    return platform != nullptr && platform->handleOpenURL(text);
}

void UCSdkBridge::login(UCSdk_oc::LoginOk loginOk, UCSdk_oc::Verify verify, UCSdk_oc::Poll poll,
                        UCSdk_oc::Logout logout) {
    bridge->setCallbacks(loginOk, verify, poll, logout);
    bridge->login_uc();
}

void UCSdkBridge::pay(const char* note) { bridge->pay_uc(note != nullptr ? std::string(note) : std::string()); }

void UCSdkBridge::enterUserCenter() { bridge->enterUserSetting(); }

void registerPlatformBridge() {
    // Static because the facade is given its address, which must stay valid after this function
    // returns.
    static const SdkChannel::PlatformBridgeHooks kHooks = [] {
        SdkChannel::PlatformBridgeHooks h;
        h.init = &hookInit;
        h.login = &hookLogin;
        h.pay = &hookPay;
        h.userCenter = &hookUserCenter;
        return h;
    }();
    SdkChannel::setPlatformBridgeHooks(&kHooks);
    sg2d::AppController::setOpenURLHandler(&UCSdkBridge::handleOpenURL);
}

}  // namespace quorvel
