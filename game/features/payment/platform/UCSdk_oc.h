// The platform side of the outside game platform's bridge: it drives the
// platform (PlatformSdk) for the game and turns the platform's events into
// the game's callbacks. It configures and initialises the platform
// (`init`), shows the platform's login (`login_uc`), starts a payment with
// the server's note (`pay_uc`), opens the user centre (`enterUserSetting`)
// and answers the platform's check of a game account from the game's poll
// callback (`verifyGameUser`), polling once a second from the scheduler up
// to 30 times, never blocking the main thread.
//
// Each event is taken only while it is observed: the init event from
// `init` until it arrives, the login and exit events from each `login_uc`
// until the login result, the logout event from a successful login until
// the logout, the pay event from the first `pay_uc` on (once, however many
// payments run). A failed initialisation shows the platform's message in a
// pop-up. Account names, passwords and session ids are never logged.
//
// Made by UCSdkBridge, which keeps it for the run. Main thread only.
#pragma once

#include <string>

#include "engine/base/SGObject.h"
#include "game/features/payment/platform/PlatformSdk.h"
#include "game/features/payment/platform/PlatformSettings.h"

namespace quorvel {

class UCSdk_oc : public sg2d::SGObject, public PlatformSdkListener {
public:
    using LoginOk = void (*)(const char* sid);
    using Verify = void (*)(const char* user, const char* password);
    using Poll = void (*)(std::string* out);
    using Logout = void (*)();

    static constexpr int kVerifyPolls = 30;
    static constexpr float kVerifyPollSeconds = 1.0f;
    static constexpr const char* kWrongAccountText = "帐号或密码错误，请重新输入.";
    static constexpr const char* kAlertButton = "确定";
    static constexpr const char* kGameName = "Drevak2";

    explicit UCSdk_oc(PlatformSdk* platform);
    ~UCSdk_oc() override;

    // Moves the bridge to another platform (the events of the old one are
    // no longer heard).
    void setPlatform(PlatformSdk* platform);
    PlatformSdk* getPlatform() const { return platform; }

    void setCallbacks(LoginOk loginOk, Verify verify, Poll poll, Logout logout);

    // The configuration `init` hands the platform: the ids from the
    // settings, the game's fixed choices.
    static PlatformSdkConfig configFor(const PlatformSettings& settings);

    void init(const PlatformSettings& settings);
    void login_uc();
    void pay_uc(const std::string& note);
    void enterUserSetting();
    void verifyGameUser(const std::string& user, const std::string& password);
    void onLogout();

    // PlatformSdkListener: the platform's events.
    void onSdkInitFinished(int code, const std::string& message) override;
    void onSdkLoginFinished(bool success, const std::string& message, const std::string& sid) override;
    void onSdkExitWithoutLogin() override;
    void onSdkLogout() override;
    void onSdkPayFinished(const PlatformPayResult& result) override;
    void onSdkVerifyGameUser(const std::string& user, const std::string& password) override;

    bool isObservingInit() const { return observingInit; }
    bool isObservingLogin() const { return observingLogin; }
    bool isObservingLogout() const { return observingLogout; }
    bool isObservingPay() const { return observingPay; }
    // Polls made for the last verification.
    int getVerifyPolls() const { return verifyPolls; }
    bool isVerifying() const { return verifying; }
    // Payment results reported (logged) since the bridge object was made.
    int getPayReports() const { return payReports; }

    // The scheduler's poll of a running verification.
    void pollTick(float dt);

private:
    void pollOnce();
    void answer(int resultCode, const std::string& message, const std::string& sid);
    void stopPolling();
    static void showAlert(const std::string& message);

    PlatformSdk* platform = nullptr;
    LoginOk loginOk = nullptr;
    Verify verify = nullptr;
    Poll poll = nullptr;
    Logout logout = nullptr;
    bool observingInit = false;
    bool observingLogin = false;
    bool observingLogout = false;
    bool observingPay = false;
    bool verifying = false;
    bool pollScheduled = false;
    int verifyPolls = 0;
    int payReports = 0;
};

}  // namespace quorvel
