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

// The outside platform bridge's entry points (empty on this platform).
void ucInit();
void ucLogin();

}  // namespace SdkChannel

}  // namespace quorvel
