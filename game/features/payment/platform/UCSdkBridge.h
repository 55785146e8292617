// The game's side of the outside game platform used by the platform-bridge
// channels (SdkChannel::isUc): one wrapper for the run around the bridge
// object (UCSdk_oc), made on first use from any thread and released at
// process exit. It keeps the game's four login callbacks in the bridge
// object and forwards payments and the user centre.
//
// Which platform answers is chosen once, when the wrapper is made: the one
// set with setPlatform, else the one the settings name ([Platform] sdk:
// "standin" for the scripted stand-in, anything else none).
//
//   quorvel::UCSdkBridge::getInstance()->login(&onOk, &onVerify, &onPoll, &onLogout);
//   quorvel::UCSdkBridge::getInstance()->pay(note.c_str());
//
// The URL handler passes the platform's payment results back to it; it
// takes only URLs of the platform's scheme and refuses every other.
#pragma once

#include <string>

#include "game/features/payment/platform/PlatformSettings.h"
#include "game/features/payment/platform/UCSdk_oc.h"

namespace quorvel {

class PlatformSdk;

class UCSdkBridge {
public:
    static UCSdkBridge* getInstance();
    // Releases the bridge object (registered to run at exit; tests call it
    // to start afresh). The next getInstance makes a new one.
    static void releaseInstance();
    // The wrapper when it exists, never making it.
    static UCSdkBridge* getCurrent();

    // The platform the next wrapper uses (null: the settings choose). The
    // caller keeps ownership and outlives the wrapper.
    static void setPlatform(PlatformSdk* platform);

    // The payment-result URL handed to the program: true when it is of the
    // platform's scheme ("<url_scheme>://...") on a platform channel and
    // the platform took it; anything else is refused and logged.
    static bool handleOpenURL(const char* url);

    void login(UCSdk_oc::LoginOk loginOk, UCSdk_oc::Verify verify, UCSdk_oc::Poll poll, UCSdk_oc::Logout logout);
    void pay(const char* note);
    void enterUserCenter();

    UCSdk_oc* getBridgeObject() const { return bridge; }
    const PlatformSettings& getSettings() const { return settings; }

    UCSdkBridge(const UCSdkBridge&) = delete;
    UCSdkBridge& operator=(const UCSdkBridge&) = delete;

private:
    UCSdkBridge();
    ~UCSdkBridge();

    PlatformSettings settings;
    PlatformSdk* owned = nullptr;
    UCSdk_oc* bridge = nullptr;
};

// Fills the facade's platform-bridge hooks (init, login, pay, user centre)
// and the program's URL handler; called once from the payment feature's
// start-up.
void registerPlatformBridge();

}  // namespace quorvel
