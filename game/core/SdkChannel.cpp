#include "game/core/SdkChannel.h"
#include "game/core/SdkMicroblog.h"

#include <initializer_list>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/Format.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/PublicConst.h"
#include "game/core/RegionalPayNote.h"
#include "game/core/Sdk2GameBridge_Login.h"
#include "game/core/Sdk2GameBridge_TW.h"
#include "game/core/SdkStoreAdapter.h"
#include "game/net/LoginInfo.h"

namespace quorvel {

namespace {

Sdk_tw* s_sdkTw = nullptr;
Sdk_tw::CallObserver s_callObserver = nullptr;

void observe(const char* operation, std::initializer_list<std::string> args) {
    if (s_callObserver != nullptr) {
        s_callObserver(operation, args.begin(), static_cast<int>(args.size()));
    }
}

int channel() {
    return PublicConst::getInstance()->getChannelId();
}

int appId() {
    return PublicConst::getInstance()->getAppId();
}

bool in(int value, std::initializer_list<int> set) {
    for (int v : set) {
        if (v == value) return true;
    }
    return false;
}

// The names are made once: a predicate is asked many times a frame and
// allocates nothing.
int flag(const std::string& name) {
    return PublicConst::getInstance()->hasPlatformFlag(name) ? 1 : 0;
}

bool between(int value, int low, int high) {
    return value >= low && value <= high;
}

// The channels' adapter hooks: nothing to call on this platform.
void adapterHook() {}
void adapterHook(int) {}
void adapterHook(const char*) {}

}  // namespace

Sdk_tw* Sdk_tw::getInstance(bool create) {
    if (s_sdkTw == nullptr && create) {
        s_sdkTw = new Sdk_tw();
    }
    return s_sdkTw;
}

Sdk_tw::~Sdk_tw() {
    if (s_sdkTw == this) {
        s_sdkTw = nullptr;
    }
}

void Sdk_tw::init(int channelCode) {
    adapterHook(channelCode);
}

void Sdk_tw::pay(const char* note) {
    adapterHook(note);
}

void Sdk_tw::openCommunityPage(const std::string& url) {
    PlatformHelper::openURL(url.c_str(), 0);
}

void Sdk_tw::registerAccount(const std::string& name, const std::string& password, ResultCallback callback) {
    (void)callback;
    observe("registerAccount", {name, password});
}

void Sdk_tw::registerAccountWithLabel(const std::string& name, const std::string& password, ResultCallback callback,
                                      const std::string& label) {
    (void)callback;
    observe("registerAccountWithLabel", {name, password, label});
}

void Sdk_tw::modifyPassword(const std::string& account, const std::string& oldPassword,
                            const std::string& newPassword, ResultCallback callback) {
    (void)callback;
    observe("modifyPassword", {account, oldPassword, newPassword});
}

void Sdk_tw::openRechargePage(const std::string& product, const std::string& note, CloseCallback callback) {
    (void)callback;
    observe("openRechargePage", {product, note});
}

void Sdk_tw::setCallObserver(CallObserver observer) { s_callObserver = observer; }

namespace SdkChannel {

void onTwRegisterResult(int failed, const std::string& message) {
    if (Sdk2GameBridge_TW* bridge = Sdk2GameBridge_TW::getBridge()) {
        bridge->onRegisterResult(failed, message);
    }
}

void onTwModifyPasswordResult(int failed, const std::string& message) {
    (void)message;
    if (Sdk2GameBridge_TW* bridge = Sdk2GameBridge_TW::getBridge()) {
        bridge->onModifyPasswordResult(failed);
    }
}

int isAppStore() {
    return appId() == 18 && in(channel(), {819, 1573});
}

int isTw() {
    return in(appId(), {29, 31, 32}) && in(channel(), {1170, 1180, 1234, 1235, 1591, 1619, 1623});
}

int isTwGroupA() {
    return in(channel(), {1180, 1623});
}

int isTwGroupB() {
    return in(channel(), {1170, 1234, 1235, 1619});
}

int isUc() {
    return in(channel(), {503, 1036, 1500, 1551});
}

int isQvSdkChannel() {
    return channel() == 1620;
}

int isChannel91() {
    return in(channel(), {499, 590});
}

int hasExtendedCenter() {
    return isChannel91();
}

int isChannelGroupC() {
    const int c = channel();
    return in(c, {11, 426, 1501, 1506, 1538, 1571, 1572, 1576, 1577}) || between(c, 925, 929) ||
           between(c, 933, 937) || between(c, 995, 999) || between(c, 1553, 1555);
}

int isChannelGroupD() {
    return in(channel(), {851, 1532});
}

int isPps() {
    const int c = channel();
    return in(c, {880, 1503, 1567}) || between(c, 1055, 1062) || between(c, 1560, 1565);
}

int logChannelIsBntc() {
    const int c = channel();
    sg2d::SGLogDebug("SdkChannel: cocode is %d", c);
    return in(c, {1150, 1575});
}

int isKy() {
    return in(channel(), {845, 1656});
}

int isChannel910() {
    return channel() == 910;
}

int isChannel1614() {
    return channel() == 1614;
}

int isDefaultApp() {
    return appId() == 7;
}

int isAppId23() {
    return appId() == 23;
}

// Off unless the channel configuration names them (PublicConst::hasPlatformFlag).
int isTokenLoginChannel() {
    static const std::string kName("token_login");
    return flag(kName);
}
int isBaidu() {
    static const std::string kName("baidu");
    return flag(kName);
}
int isAmazonStore() {
    static const std::string kName("amazon_store");
    return flag(kName);
}
int isAmazonStoreAlt() {
    static const std::string kName("amazon_store_alt");
    return flag(kName);
}
int isAltTitleChannel() {
    static const std::string kName("alt_title");
    return flag(kName);
}
int isXiaomi() {
    static const std::string kName("xiaomi");
    return flag(kName);
}
int isMobage() {
    static const std::string kName("mobage");
    return flag(kName);
}
int isWandoujia() {
    static const std::string kName("wandoujia");
    return flag(kName);
}
int isSina() {
    static const std::string kName("sina");
    return flag(kName);
}
int is4399() {
    static const std::string kName("4399");
    return flag(kName);
}
int isSohu() {
    static const std::string kName("sohu");
    return flag(kName);
}
int isE7wan() {
    static const std::string kName("e7wan");
    return flag(kName);
}
int isOppo() {
    static const std::string kName("oppo");
    return flag(kName);
}
int isSamsung() {
    static const std::string kName("samsung");
    return flag(kName);
}
int isChangwan() {
    static const std::string kName("changwan");
    return flag(kName);
}
int isPpw() {
    static const std::string kName("ppw");
    return flag(kName);
}
int isAmountChannelA() {
    static const std::string kName("amount_a");
    return flag(kName);
}
int isAmountChannelB() {
    static const std::string kName("amount_b");
    return flag(kName);
}
int isAmountChannelC() {
    static const std::string kName("amount_c");
    return flag(kName);
}
int isAmountChannelD() {
    static const std::string kName("amount_d");
    return flag(kName);
}
int isAmountChannelE() {
    static const std::string kName("amount_e");
    return flag(kName);
}
int isNoteHandoffChannelA() {
    static const std::string kName("note_handoff_a");
    return flag(kName);
}
int isNoteHandoffChannelB() {
    static const std::string kName("note_handoff_b");
    return flag(kName);
}
int hasMicroblogSdk() {
    static const std::string kName("microblog_sdk");
    return flag(kName);
}
int hasPushTool() {
    static const std::string kName("push_tool");
    return flag(kName);
}

int usesPayHandoff() {
    return channel() == 1620 || channel() == 175 || isTw();
}

int usesAmountEntry() {
    return isChannelGroupC() || isChannelGroupD() || isChannel910() || logChannelIsBntc() || isKy();
}

int usesOrderFirst() {
    return isPps() || isUc() || isChannel91();
}

int usesSdkRecharge() {
    return usesPayHandoff() || usesAmountEntry() || usesOrderFirst();
}

int hasSdkLogin() {
    return channel() == 1620 || isChannel91() || isUc() || isChannelGroupC() || isChannelGroupD() ||
           isPps() || channel() == 175 || logChannelIsBntc() || isKy();
}

int hasSdkCenter() {
    return isChannelGroupC() || isChannel91() || isUc() || isChannelGroupD() || logChannelIsBntc();
}

int hasSdkExit() {
    return isChannel91() || isUc();
}

namespace {
PlatformBridgeHooks s_bridgeHooks;
PayHookObserver s_payObserver = nullptr;
}  // namespace

void setPlatformBridgeHooks(const PlatformBridgeHooks* hooks) {
    s_bridgeHooks = hooks != nullptr ? *hooks : PlatformBridgeHooks();
}

void ucInit() {
    if (s_bridgeHooks.init != nullptr) s_bridgeHooks.init();
}

void ucLogin() {
    if (s_bridgeHooks.login != nullptr) s_bridgeHooks.login();
}

void ucOnLoginOk(const char* sid) {
    if (Sdk2GameBridge_Login* bridge = Sdk2GameBridge_Login::getBridge()) {
        bridge->onSdkLoginResult(2, sid != nullptr ? std::string(sid) : std::string(), std::string(), "1.0");
    }
}

void ucOnLogout() {
    if (Sdk2GameBridge_Login* bridge = Sdk2GameBridge_Login::getBridge()) {
        bridge->onSdkLogout();
    }
}

void ucPay(const std::string& note) {
    if (s_bridgeHooks.pay != nullptr) s_bridgeHooks.pay(note);
}

void ucUserCenter() {
    if (s_bridgeHooks.userCenter != nullptr) s_bridgeHooks.userCenter();
}

void onTwCloseWaiting() {
    if (Sdk2GameBridge_TW* bridge = Sdk2GameBridge_TW::getBridge()) {
        bridge->closeWaiting();
    }
}

void appStoreBuy(void* storeHandle, const std::string& productId, void (*done)(const char* receipt),
                 void (*failed)()) {
    SdkStoreAdapter::get()->buy(storeHandle, productId, done, failed);
}

void appStoreSetPurchaseCallback(void (*done)(const char* receipt)) {
    SdkStoreAdapter::get()->setPurchaseDoneCallback(done);
}

void appStoreStart() { SdkStoreAdapter::get()->start(); }

void appStoreFinishTransaction(const std::string& transactionId) {
    SdkStoreAdapter::get()->finishTransaction(transactionId);
}

void appStoreEvent(int code) { SdkStoreAdapter::get()->onEvent(code); }

void amazonStoreBuy(const std::string& itemId) { SdkStoreAdapter::get()->buyItem(itemId); }

void amazonStorePayOrder(const std::string& itemId, const std::string& order) {
    SdkStoreAdapter::get()->payOrder(itemId, order);
}

void openCenterPageD() { adapterHook(); }

namespace {
std::string (*s_qqParamsHook)() = nullptr;
}

std::string qqOrderParams() { return s_qqParamsHook != nullptr ? s_qqParamsHook() : std::string(); }

void setQqOrderParamsHook(std::string (*hook)()) { s_qqParamsHook = hook; }

void setPayHookObserver(PayHookObserver observer) { s_payObserver = observer; }

void adapterPay(const char* adapter, const std::vector<std::string>& args) {
    if (s_payObserver != nullptr) s_payObserver(adapter, args);
}

int initSdk(int channelCode) {
    if (isAppStore()) {
        return 1;
    }
    if (isTw()) {
        Sdk_tw::getInstance(true)->init(channelCode);
        return 1;
    }
    if (isUc()) {
        ucInit();
    }
    return 0;
}

int login(int flag) {
    if (channel() == 1620 || isChannel91()) {
        adapterHook(flag);
        return 1;
    }
    if (isUc()) {
        ucLogin();
        return 1;
    }
    if (isChannelGroupC()) {
        adapterHook();
        return 1;
    }
    if (isChannelGroupD()) {
        adapterHook(flag);
        return 1;
    }
    if (isPps() || channel() == 175 || logChannelIsBntc() || isKy()) {
        adapterHook();
        return 1;
    }
    return 0;
}

int loginFromMenu() {
    return login(in(channel(), {851, 1532}) ? 1 : 0);
}

int payWithNote() {
    const int c = channel();
    const std::string account = g_loginInfo != nullptr ? g_loginInfo->account : std::string();
    const uint32_t serverId = g_loginInfo != nullptr ? g_loginInfo->serverId : 0;
    const uint32_t roleId = g_loginInfo != nullptr ? g_loginInfo->roleId : 0;
    if (c == 1620) {
        const qv::Format<char, 256> note("{\"serverid\":\"%d\",\"channel\":\"%d\"}", static_cast<int>(serverId), c);
        sg2d::SGLog("SdkChannel: qv sdk pay note = %s, account = %s", note.c_str(), account.c_str());
        adapterHook(note.c_str());
        return 0;
    }
    if (c == 175) {
        const std::string note = qv::formatPlaceholders("qvdrevak2,{0%d},{1%s},{2%d}", c, account, serverId);
        sg2d::SGLog("SdkChannel: pptvPay note = %s, account = %s", note.c_str(), account.c_str());
        const std::string server = qv::formatPlaceholders("{0%d}", serverId);
        const std::string role = qv::formatPlaceholders("{0%d}", roleId);
        const std::string order =
            qv::formatPlaceholders("{0%s}-{1%s}-{2%d}-{3%d}", "qvdrevak2", account, c, serverId);
        adapterHook(server.c_str());
        adapterHook(role.c_str());
        adapterHook(order.c_str());
        return 1;
    }
    if (isTw()) {
        // The same note the regional top-up window's payment page takes.
        const std::string note = regionalPayNote(serverId);
        Sdk_tw::getInstance(true)->pay(note.c_str());
        return 1;
    }
    return 0;
}

int onUpdateCheck() {
    if (isChannel91() || isChannelGroupD()) {
        adapterHook();
        return 1;
    }
    return 0;
}

void onAppAdCheck(int seconds) { adapterHook(seconds); }

namespace {
int s_adCheckLoading = 1;
int s_adCheckContact = 1;
}  // namespace

void setAppAdCheckLoading(int value) { s_adCheckLoading = value; }
int getAppAdCheckLoading() { return s_adCheckLoading; }
void setAppAdCheckContact(int value) { s_adCheckContact = value; }
int getAppAdCheckContact() { return s_adCheckContact; }
void onAppScreenShown(int screen) { adapterHook(screen); }
void onAppScreenHidden(int screen) { adapterHook(screen); }

int openUserCenter() {
    if (isChannel91()) {
        adapterHook();
        return 1;
    }
    if (isUc()) {
        ucUserCenter();
        return 1;
    }
    if (isChannelGroupC() || isChannelGroupD() || logChannelIsBntc()) {
        adapterHook();
        return 1;
    }
    return 0;
}

int openCenterPageB() {
    if (isChannel91()) {
        adapterHook();
        return 1;
    }
    return 0;
}

int openCenterPageC() {
    return openCenterPageB();
}

int exitWithSdk() {
    if (isChannel91()) {
        adapterHook();
        return 0;
    }
    if (isUc()) {
        adapterHook();
        return 1;
    }
    return 0;
}

namespace {
MicroblogShare s_lastShare;
}

void shareToMicroblog(const std::string* text, const std::string& appKey, const std::string& appSecret,
                      const std::string& address, int service) {
    if (hasMicroblogSdk() == 0 || text == nullptr) return;
    // What the outside service needs is there or not; its value stays out of the log.
    sg2d::SGLog("SdkChannel: microblog share to service %d, %zu bytes of text, key %s, secret %s", service,
                text->size(), appKey.empty() ? "absent" : "set", appSecret.empty() ? "absent" : "set");
    s_lastShare.service = service;
    s_lastShare.text = *text;
    s_lastShare.address = address;
    ++s_lastShare.shares;
}

const MicroblogShare& lastMicroblogShare() { return s_lastShare; }

void forgetMicroblogShares() { s_lastShare = MicroblogShare(); }

}  // namespace SdkChannel

}  // namespace quorvel
