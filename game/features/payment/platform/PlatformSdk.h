// The outside game platform as the bridge sees it: a layer of our own over
// whatever serves as the platform on a machine. It offers the operations
// the bridge needs (configure, initialise, log in, log out, pay with a
// custom note, open the user centre, take back a payment result from a
// URL, answer an account verification) and reports the platform's five
// events to its listener: initialisation finished, login finished, exit
// without login, logout and payment finished. A platform delivers its
// events from the scheduler on the main thread, never from inside the call
// that caused them, as a real platform's notifications arrive later.
//
// Two forms ship: NullPlatformSdk (no platform: nothing answers) and
// ScriptedPlatformSdk (a stand-in that answers from a script; tests and
// `make run` on the platform channels).
//
//   quorvel::UCSdkBridge::setPlatform(&scripted);   // before the first use
//
// Main thread only.
#pragma once

#include <string>

namespace quorvel {

// What the bridge configures the platform with.
struct PlatformSdkConfig {
    std::string developerId;
    int gameId = 0;
    int serverId = 0;
    bool debugMode = false;
    int logLevel = 2;
    bool allowGameAccounts = false;
    std::string gameName;
    bool showFloatButton = true;
    float floatButtonX = 100.0f;
    float floatButtonY = 50.0f;
    bool allowSwitchAccount = false;
    int orientation = 4;  // landscape
};

struct PlatformPayResult {
    bool success = false;
    std::string orderId;
    int amount = 0;
    std::string payWay;
    int statusCode = 0;
    std::string message;
};

class PlatformSdkListener {
public:
    virtual ~PlatformSdkListener() = default;
    virtual void onSdkInitFinished(int code, const std::string& message) = 0;
    // The session id is the platform's once the login succeeded.
    virtual void onSdkLoginFinished(bool success, const std::string& message, const std::string& sid) = 0;
    virtual void onSdkExitWithoutLogin() = 0;
    virtual void onSdkLogout() = 0;
    virtual void onSdkPayFinished(const PlatformPayResult& result) = 0;
    // The platform asks the game to check one of its own accounts (only
    // when configured to allow them); the answer goes back through
    // PlatformSdk::answerVerification.
    virtual void onSdkVerifyGameUser(const std::string& user, const std::string& password) = 0;
};

class PlatformSdk {
public:
    virtual ~PlatformSdk() = default;

    // Events go to this listener (null: dropped).
    void setListener(PlatformSdkListener* value) { listener = value; }
    PlatformSdkListener* getListener() const { return listener; }

    virtual void configure(const PlatformSdkConfig& config) = 0;
    virtual void initialise() = 0;
    virtual bool allowsGameAccounts() const = 0;
    // With a verifier the platform may ask onSdkVerifyGameUser first.
    virtual void login(bool withVerifier) = 0;
    virtual void logout() = 0;
    virtual void pay(const std::string& note, bool continuousPayment) = 0;
    virtual void openUserCenter(bool showPayHistory, bool allowSwitchAccount) = 0;
    // True when the URL was the platform's and it took it.
    virtual bool handleOpenURL(const std::string& url) = 0;
    // Result code 0 with a session id, 1 without.
    virtual void answerVerification(int resultCode, const std::string& message, const std::string& sid) = 0;

protected:
    PlatformSdkListener* listener = nullptr;
};

}  // namespace quorvel
