// The channel facade: which login, payment, user-centre, update and exit
// behaviour a build follows, decided afresh on every call from two numbers
// of the channel configuration (PublicConst's channel id and app id), and
// the dispatchers that hand an action to a channel's adapter. On this
// platform the adapters are empty: a dispatcher reports 1 when it called
// one, and callers fall back to their own screens on 0.
//
//   if (quorvel::SdkChannel::hasSdkLogin()) quorvel::SdkChannel::login(0);
//   if (quorvel::SdkChannel::isAppStore()) { /* App Store layouts */ }
//
// Predicates have no side effect apart from the "cocode is" line of
// logChannelIsBntc. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace quorvel {

// The regional edition's SDK object: one per process, made on first need.
class Sdk_tw {
public:
    static Sdk_tw* getInstance(bool create);
    virtual ~Sdk_tw();
    virtual void init(int channelCode);
    virtual void pay(const char* note);
    // The platform's community page. Here the page opens in the browser,
    // through the one http/https opener.
    virtual void openCommunityPage(const std::string& url);

    // The regional platform's account operations: empty here, and they
    // never call their result callback.
    using ResultCallback = void (*)(int failed, const std::string& message);
    virtual void registerAccount(const std::string& name, const std::string& password, ResultCallback callback);
    virtual void registerAccountWithLabel(const std::string& name, const std::string& password,
                                          ResultCallback callback, const std::string& label);
    virtual void modifyPassword(const std::string& account, const std::string& oldPassword,
                                const std::string& newPassword, ResultCallback callback);
    // The regional payment page for a product, with the pay note; the page
    // ends its wait through the callback. Empty here: the call is only
    // watched ("openRechargePage": product, note).
    using CloseCallback = void (*)();
    virtual void openRechargePage(const std::string& product, const std::string& note, CloseCallback callback);

    // Tests watch what was asked of the platform: the operation's name and
    // its text arguments, in order. Null (the default) watches nothing.
    using CallObserver = void (*)(const char* operation, const std::string* args, int count);
    static void setCallObserver(CallObserver observer);

private:
    Sdk_tw() = default;
};

namespace SdkChannel {

int isAppStore();
int isTw();
int isTwGroupA();
int isTwGroupB();
int isUc();
int isQvSdkChannel();
int isChannel91();
int hasExtendedCenter();
int isChannelGroupC();
int isChannelGroupD();
int isPps();
int logChannelIsBntc();
int isKy();
int isChannel910();
int isChannel1614();
int isDefaultApp();
int isAppId23();

// Off unless the channel configuration (gs.xml <platform_flags>) names
// them: baidu, amazon_store, amazon_store_alt, token_login, alt_title,
// xiaomi, mobage, wandoujia, sina, 4399, sohu, e7wan, oppo, samsung,
// changwan, ppw, amount_a to amount_e, note_handoff_a, note_handoff_b,
// microblog_sdk, push_tool. All off in the sample build.
int isTokenLoginChannel();
int isBaidu();
int isAmazonStore();
int isAmazonStoreAlt();
int isAltTitleChannel();
int isXiaomi();
int isMobage();
int isWandoujia();
int isSina();
int is4399();
int isSohu();
int isE7wan();
int isOppo();
int isSamsung();
int isChangwan();
int isPpw();
int isAmountChannelA();
int isAmountChannelB();
int isAmountChannelC();
int isAmountChannelD();
int isAmountChannelE();
int isNoteHandoffChannelA();
int isNoteHandoffChannelB();
int hasMicroblogSdk();
int hasPushTool();

int usesPayHandoff();
int usesAmountEntry();
int usesOrderFirst();
int usesSdkRecharge();
int hasSdkLogin();
int hasSdkCenter();
int hasSdkExit();

int initSdk(int channelCode);
int login(int flag);
int loginFromMenu();
int payWithNote();
int onUpdateCheck();
// The App Store edition's ad check, asked again after `seconds`; the
// adapter does nothing here.
void onAppAdCheck(int seconds);
// The update check's two ad-check values (the loading screen's and the
// contact page's; 1 until it names them, 0 hides the piece in review).
void setAppAdCheckLoading(int value);
int getAppAdCheckLoading();
void setAppAdCheckContact(int value);
int getAppAdCheckContact();
// The App Store edition's screen hooks (screen numbers of the platform
// layer); they do nothing here.
void onAppScreenShown(int screen);
void onAppScreenHidden(int screen);
int openUserCenter();
int openCenterPageB();
int openCenterPageC();
int exitWithSdk();

// The regional SDK's result callbacks: handed on to the regional bridge.
void onTwRegisterResult(int failed, const std::string& message);
void onTwModifyPasswordResult(int failed, const std::string& message);

// The outside platform bridge's entry points. The bridge itself belongs to
// the payment feature, which fills these hooks at start-up; without them
// the entry points do nothing.
struct PlatformBridgeHooks {
    void (*init)() = nullptr;
    void (*login)() = nullptr;
    void (*pay)(const std::string& note) = nullptr;
    void (*userCenter)() = nullptr;
};
// Null clears them.
void setPlatformBridgeHooks(const PlatformBridgeHooks* hooks);
void ucInit();
void ucLogin();
// The bridge's login and logout callbacks: handed on to the login bridge
// (Sdk2GameBridge_Login) as a platform login of kind 2 with the session id
// as user id, no token and version "1.0"; nothing without a login bridge.
void ucOnLoginOk(const char* sid);
void ucOnLogout();
// Starts the platform payment with the server's note as its custom text.
void ucPay(const std::string& note);
void ucUserCenter();

// The regional SDK's callback that ends a payment page's wait: handed on to
// Sdk2GameBridge_TW::closeWaiting.
void onTwCloseWaiting();

// The App Store and Amazon store hooks, handed to the installed store
// adapter (SdkStoreAdapter; the null form here).
void appStoreBuy(void* storeHandle, const std::string& productId, void (*done)(const char* receipt),
                 void (*failed)());
void appStoreSetPurchaseCallback(void (*done)(const char* receipt));
void appStoreStart();
void appStoreFinishTransaction(const std::string& transactionId);
// The events the game scene reports to the store.
inline constexpr int kAppStoreEventQuit = 15;
inline constexpr int kAppStoreEventReconnect = 21;
void appStoreEvent(int code);
void amazonStoreBuy(const std::string& itemId);
void amazonStorePayOrder(const std::string& itemId, const std::string& order);

// The QQ adapter's order parameters ("userid[...]accesstoken[...]..."):
// empty on this platform unless a hook gives them (tests).
std::string qqOrderParams();
void setQqOrderParamsHook(std::string (*hook)());

// The name the payment feature registers the platform centre menu under
// (MenuOpeners); numbers: 1 when a scene owns it, not a stack.
inline constexpr const char* kCenterMenuOpener = "SdkCenterMenu";

// The channel 91 adapter's fourth centre page (the platform centre menu
// calls it directly).
void openCenterPageD();

// The channels' pay hooks, gathered into one: the adapter's name ("groupC",
// "groupD", "91", "pps", ...) and the fields the order reply hands it, in
// the hook's order. Empty on this platform; an observer (tests) sees each
// call. Tokens and receipts never reach it.
using PayHookObserver = void (*)(const char* adapter, const std::vector<std::string>& args);
void setPayHookObserver(PayHookObserver observer);
void adapterPay(const char* adapter, const std::vector<std::string>& args);

}  // namespace SdkChannel

}  // namespace quorvel
