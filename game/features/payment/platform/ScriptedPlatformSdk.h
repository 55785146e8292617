// A stand-in platform that answers from a script, as the real platform
// would: initialisation with a code and a message, a login with a session
// id (or a failure, or an exit without login), a payment with an order id,
// amount and way. Each answer is an event delivered from the scheduler a
// frame (or the script's delay) after the call; nothing answers inside the
// call. It keeps what it was asked (the configuration, the notes paid, the
// verification answers, the URLs), and tests post what a player would do on
// the platform's own screens (a logout from its floating menu, a login with
// a game account that needs verifying).
//
//   quorvel::ScriptedPlatformSdk platform;
//   platform.script().sid = "sid-1";
//   quorvel::UCSdkBridge::setPlatform(&platform);
//
// Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/features/payment/platform/PlatformSdk.h"

namespace quorvel {

class ScriptedPlatformPump;

class ScriptedPlatformSdk : public PlatformSdk {
public:
    struct Script {
        int initCode = 0;
        std::string initMessage = "init done";
        // The login: succeeds with `sid`, fails with `loginMessage`, or the
        // player leaves the platform's login without logging in.
        bool loginSucceeds = true;
        bool exitWithoutLogin = false;
        std::string sid = "standin-sid";
        std::string loginMessage = "login refused";
        // Each payment: its result, the amount it reports and its way.
        bool paySucceeds = true;
        int payAmount = 10;
        std::string payWay = "standin";
        int payStatusCode = 0;
        std::string payMessage = "paid";
        // Seconds between a call and its event (0: the next frame).
        float delaySeconds = 0.0f;
        // The URL prefix this platform takes back ("<scheme>://").
        std::string urlScheme = "uc634537";
    };

    struct Verification {
        int resultCode = 0;
        std::string message;
        std::string sid;
    };

    ScriptedPlatformSdk();
    ~ScriptedPlatformSdk() override;
    ScriptedPlatformSdk(const ScriptedPlatformSdk&) = delete;
    ScriptedPlatformSdk& operator=(const ScriptedPlatformSdk&) = delete;

    Script& script() { return answers; }

    void configure(const PlatformSdkConfig& config) override;
    void initialise() override;
    bool allowsGameAccounts() const override { return configured.allowGameAccounts; }
    void login(bool withVerifier) override;
    void logout() override;
    void pay(const std::string& note, bool continuousPayment) override;
    void openUserCenter(bool showPayHistory, bool allowSwitchAccount) override;
    bool handleOpenURL(const std::string& url) override;
    void answerVerification(int resultCode, const std::string& message, const std::string& sid) override;

    // What a player does on the platform's screens.
    void postLogout();
    void postVerifyGameUser(const std::string& user, const std::string& password);
    void postPayFinished(const PlatformPayResult& result);

    // Runs the events that are due now (the scheduler calls it; tests
    // without a director may too). The number run.
    int deliverPending();
    bool hasPending() const { return !pending.empty(); }

    const PlatformSdkConfig& getConfig() const { return configured; }
    int getConfigureCount() const { return configures; }
    int getInitialiseCount() const { return initialises; }
    int getLoginCount() const { return logins; }
    int getLogoutCount() const { return logouts; }
    int getUserCenterCount() const { return userCentres; }
    const std::vector<std::string>& getPaidNotes() const { return notes; }
    const std::vector<Verification>& getVerifications() const { return verifications; }
    const std::vector<std::string>& getUrls() const { return urls; }

    // The time the pump has run its events by (scheduler seconds).
    void advance(float dt);

private:
    struct Event {
        float due = 0.0f;
        std::function<void(PlatformSdkListener*)> run;
    };
    void post(std::function<void(PlatformSdkListener*)> run);
    void wake();

    Script answers;
    PlatformSdkConfig configured;
    std::deque<Event> pending;
    float clock = 0.0f;
    int configures = 0;
    int initialises = 0;
    int logins = 0;
    int logouts = 0;
    int userCentres = 0;
    int payments = 0;
    std::vector<std::string> notes;
    std::vector<Verification> verifications;
    std::vector<std::string> urls;
    ScriptedPlatformPump* pump = nullptr;
};

}  // namespace quorvel
