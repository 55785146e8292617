/*
 * Carries one SDK top-up from opening to the hand-over to the platform's payment. Opening picks
 * one of three paths by channel: hand off the pay note, show a keypad, or ask the server for an
 * order at once. The typed amount is matched against a table of channels, whose first hit decides
 * the request to send and the reply to wait for. A matching reply is decoded and turned into the
 * argument list of that channel's adapter, and the window then closes. The awaited reply type and
 * the typed amount are the state shared by these steps, so both have to be set before an answer
 * can arrive.
 */
#include "game/features/payment/SdkRecharge.h"
#include "game/ui/SetUpMaker.h"

#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/LoginInfo.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SdkOrderMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/NumInput.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

namespace m = msg::sdkorder;
namespace sdk = SdkChannel;

// onNumInput ignores the tag it is given, since this window opens a single keypad.
constexpr int kEnterTag = 0;
constexpr uint8_t kKeypadCloseMode = 0;
constexpr const char* kNoteTemplate = "qvdrevak2,{0%d},{1%s},{2%d}";
constexpr const char* kPpsServerPrefix = "ppsmobile_s";

// Cut to the 16 bits the senders take: an id above 65535 would lose its high bits.
uint16_t channel() { return static_cast<uint16_t>(PublicConst::getInstance()->getChannelId()); }
// Without login data this and serverId fall back to an empty account and server 0 instead of
// failing.
std::string account() { return g_loginInfo != nullptr ? g_loginInfo->account : std::string(); }
int serverId() { return g_loginInfo != nullptr ? static_cast<int>(g_loginInfo->serverId) : 0; }
std::string serverText() { return qv::formatPlaceholders("{0%d}", serverId()); }

// The player in the world comes first, then the role of the login, then 0 when neither exists.
int roleId() {
    if (User* u = worldscene::ownPlayer()) return u->getRoleId();
    return g_loginInfo != nullptr ? static_cast<int>(g_loginInfo->roleId) : 0;
}

// Unlike roleId there is no fallback to the login data: with no player in the world the name is
// empty.
std::string playerName() {
    User* u = worldscene::ownPlayer();
    return u != nullptr ? u->getName() : std::string();
}

// Amounts travel to the adapters as decimal text; the cast to int is there because the placeholder
// formats a %d.
std::string number(uint32_t v) { return qv::formatPlaceholders("{0%d}", static_cast<int>(v)); }

// The Mobage and Sina adapters' kept strings: empty on this platform.
const std::string kMobageFirst, kMobageSecond, kMobageThird;
const std::string kSina[5];

// The orders of an amount typed on the keypad, in the order the channels
// are tested: the request, the reply it waits for and the wait's tag.
bool sendGroupC(uint32_t, uint16_t c) { return SendHandler::sendRecharge4C1B(c, std::string()); }

// The amount goes before the channel here, while the table's signature and the other senders in it
// also keep that order; the strings follow as first, second, third.
bool sendMobage(uint32_t money, uint16_t c) {
    return SendHandler::sendRecharge4C2C(m::kMobageTag, money, c, kMobageFirst, kMobageSecond, kMobageThird);
}

// The array is not passed in index order: the sender gets entries 2, 0, 4, 1 and 3, so an entry's
// index does not tell its position in the call.
bool sendSina(uint32_t money, uint16_t c) {
    return SendHandler::sendRecharge4C3A(money, c, kSina[2], kSina[0], kSina[4], kSina[1], kSina[3],
                                         m::kSinaCurrency);
}

bool send4399(uint32_t money, uint16_t c) {
    sg2d::SGLog("SdkRecharge: 4399 pay come on");
    return SendHandler::sendRecharge4C42(money, c);
}

// The orders of an amount typed on the keypad, in the order the channels
// are tested: the builder, the reply it waits for and the wait's tag. The
// two note hand-offs send nothing.
enum class Handoff { kNone, kNoteThenClose, kNoteStayOpen };
// One row per channel test. A row with a hand-off has a null send and reply 0, so onNumInput has
// to return from it before it reaches the send call.
struct AmountOrder {
    // Returns int, not bool: any value other than 0 counts as a match.
    int (*test)();
    bool (*send)(uint32_t money, uint16_t channel);
    uint16_t reply;
    // Names the wait for the notice layer. Most rows reuse the reply type; the group C row has a
    // tag of its own.
    int waitTag;
    Handoff handoff;
};
// Searched from the top, and the first test that matches ends the search. If a channel satisfies
// two tests the earlier row decides, so moving a row can change which order is sent.
const AmountOrder kAmountOrders[] = {
    {&sdk::isChannelGroupC, &sendGroupC, m::kGroupCOrderReply, m::kGroupCOrder, Handoff::kNone},
    {&sdk::isChannelGroupD, &SendHandler::sendRecharge4C20, m::kGroupDOrderReply, m::kGroupDOrderReply, Handoff::kNone},
    {&sdk::isAmountChannelA, &SendHandler::sendRecharge4C22, m::kAmountAOrderReply, m::kAmountAOrderReply,
     Handoff::kNone},
    {&sdk::isAmountChannelB, &SendHandler::sendRecharge4C26, m::kAmountBOrderReply, m::kAmountBOrderReply,
     Handoff::kNone},
    {&sdk::isNoteHandoffChannelA, nullptr, 0, 0, Handoff::kNoteThenClose},
    {&sdk::isXiaomi, &SendHandler::sendRecharge4C28, m::kXiaomiOrderReply, m::kXiaomiOrderReply, Handoff::kNone},
    {&sdk::isMobage, &sendMobage, m::kMobageOrderReply, m::kMobageOrderReply, Handoff::kNone},
    {&sdk::isNoteHandoffChannelB, nullptr, 0, 0, Handoff::kNoteStayOpen},
    {&sdk::isChannel910, &SendHandler::sendRecharge4C32, m::kEgameOrderReply, m::kEgameOrderReply, Handoff::kNone},
    {&sdk::logChannelIsBntc, &SendHandler::sendRecharge4C36, m::kBntcOrderReply, m::kBntcOrderReply, Handoff::kNone},
    {&sdk::isWandoujia, &SendHandler::sendRecharge4C38, m::kWandoujiaOrderReply, m::kWandoujiaOrderReply,
     Handoff::kNone},
    {&sdk::isKy, &SendHandler::sendRecharge4C56, m::kKyOrderReply, m::kKyOrderReply, Handoff::kNone},
    {&sdk::isPpw, &SendHandler::sendRecharge4C58, m::kPpwOrderReply, m::kPpwOrderReply, Handoff::kNone},
    {&sdk::isAmountChannelC, &SendHandler::sendRecharge4C60, m::kAmountCOrderReply, m::kAmountCOrderReply,
     Handoff::kNone},
    {&sdk::isAmountChannelD, &SendHandler::sendRecharge4C5A, m::kAmountDOrderReply, m::kAmountDOrderReply,
     Handoff::kNone},
    {&sdk::isSina, &sendSina, m::kSinaOrderReply, m::kSinaOrderReply, Handoff::kNone},
    {&sdk::is4399, &send4399, m::k4399OrderReply, m::k4399OrderReply, Handoff::kNone},
    {&sdk::isSohu, &SendHandler::sendRecharge4C48, m::kSohuOrderReply, m::kSohuOrderReply, Handoff::kNone},
    {&sdk::isAmountChannelE, &SendHandler::sendRecharge4C5C, m::kAmountEOrderReply, m::kAmountEOrderReply,
     Handoff::kNone},
};

}  // namespace

// The constructor and init are private, so a window is made through here, with init run as part of
// the making.
SdkRecharge* SdkRecharge::create() {
    return ui::SetUpMaker::setUpOrDrop(new SdkRecharge(), &SdkRecharge::init);
}

// Registers for the whole list of order replies, not just the one a channel needs; onReceived
// sorts out which one was asked for.
SdkRecharge::SdkRecharge() : listening(this, m::kReplies) {}

SdkRecharge::~SdkRecharge() {
    // A wait started by await holds this window as its listener, so it has to end before the
    // window is gone.
    notice::stopWaiting();
    // The recharge bridge slot is given back by its own destructor.
}

bool SdkRecharge::init() {
    if (!MenuController::init()) return false;
    setupWindow(true, ui::getVisibleSize());
    // The three paths exclude each other, and the hand-off test comes first. onEnter repeats that
    // same test to close the window, so the two must stay in step.
    if (sdk::usesPayHandoff()) {
        sdk::payWithNote();
    } else if (sdk::usesAmountEntry()) {
        // Set before the keypad is made, because it is the keypad's limit as well as the one
        // onNumInput checks. On note hand-off channel B 10 is accepted and 11 is not; elsewhere
        // the last accepted amount is 1000.
        maxAmount = sdk::isNoteHandoffChannelB() ? kMaxAmountNoteHandoffB : kMaxAmount;
        keypad = NumInput::create(this, kEnterTag, maxAmount, kKeypadCloseMode);
        // A keypad that could not be made does not fail init: the window still opens and the log
        // tells why it is bare.
        if (keypad != nullptr) {
            addChild(keypad);
        } else {
            sg2d::SGLogWarning("SdkRecharge: no keypad for the amount");
        }
    } else if (sdk::usesOrderFirst()) {
        sendFirstOrder();
    }
    return true;
}

void SdkRecharge::onEnter() {
    // The platform took the payment over in init: nothing to show.
    if (sdk::usesPayHandoff()) close();
    MenuController::onEnter();
}

void SdkRecharge::close() {
    requestClose();
}

// Keeps a single expectation: a second call replaces the first. onReceived compares the reply type
// alone, while the tag serves the notice layer and getWaitTag. If nothing comes within
// kWaitSeconds, onWaitTimeout closes the window.
void SdkRecharge::await(uint16_t reply, int tag) {
    awaited = reply;
    waitTag = tag;
    notice::startWaiting(this, kWaitSeconds, tag);
}

// Used where no amount is typed, so the senders that take a leading number get a literal 0. The
// tests run in order and the first match sends one order. Each branch must await the reply type
// that belongs to its request, since any other reply closes the window unpaid.
void SdkRecharge::sendFirstOrder() {
    const uint16_t c = channel();
    if (sdk::isUc()) {
        SendHandler::sendRecharge4C54(c, std::string());
        // Here, as for PPS and E7wan, the wait has a tag of its own; the branches from Oppo on
        // reuse the reply type as the tag.
        await(m::kPlatformOrderReply, m::kPlatformOrder);
    } else if (sdk::isPps()) {
        SendHandler::sendRecharge4C2A(c, std::string());
        await(m::kPpsOrderReply, m::kPpsOrder);
    } else if (sdk::isE7wan()) {
        SendHandler::sendRecharge4C50(c);
        await(m::kE7wanOrderReply, m::kE7wanOrder);
    } else if (sdk::isOppo()) {
        SendHandler::sendRecharge4C34(0, c);
        await(m::kOppoOrderReply, m::kOppoOrderReply);
    } else if (sdk::isSamsung()) {
        sg2d::SGLog("SdkRecharge: sanxing pay");
        SendHandler::sendRecharge4C3E(0, c);
        await(m::kSamsungOrderReply, m::kSamsungOrderReply);
    } else if (sdk::isChangwan()) {
        SendHandler::sendRecharge4C40(0, c);
        await(m::kChangwanOrderReply, m::kChangwanOrderReply);
    } else if (sdk::isChannel91()) {
        SendHandler::sendRecharge4C52(0, c);
        await(m::k91OrderReply, m::k91OrderReply);
    } else if (sdk::isAltTitleChannel()) {
        // The wait starts only if the order was sent: with no parameters from the adapter there is
        // no reply to wait for.
        if (sendQqOrder()) await(m::kQqOrderReply, m::kQqOrderReply);
    }
}

// Looks for each key on its own, so the order of the keys in the text does not matter. From
// "pf[qq]zoneid[1]" the key "pf[" is found at 0, its value runs from 3 up to the "]" at 5, giving
// "qq"; "zoneid[" gives "1", and the other ten stay empty. A value can't contain "]", as the first
// one ends it.
std::array<std::string, SdkRecharge::kQqKeyCount> SdkRecharge::parseQqOrderParams(const std::string& text) {
    std::array<std::string, kQqKeyCount> values;
    for (int i = 0; i < kQqKeyCount; ++i) {
        // The key includes its opening bracket, which keeps "pf[" from matching inside "pfkey[".
        const std::string key = kQqKeys[i];
        const size_t at = text.find(key);
        if (at == std::string::npos) continue;
        const size_t from = at + key.size();
        const size_t end = text.find(']', from);
        if (end == std::string::npos) continue;
        values[static_cast<size_t>(i)] = text.substr(from, end - from);
    }
    return values;
}

bool SdkRecharge::sendQqOrder() {
    const std::string params = sdk::qqOrderParams();
    // The parameters hold the player's tokens: their names and sizes are
    // logged, never their values.
    sg2d::SGLog("SdkRecharge: QQ order parameters of %zu bytes", params.size());
    if (params.empty()) return false;
    const std::array<std::string, kQqKeyCount> v = parseQqOrderParams(params);
    for (int i = 0; i < kQqKeyCount; ++i) {
        // Only keys present in the text are logged; a present key with 0 bytes has an empty value
        // or no closing bracket.
        if (params.find(kQqKeys[i]) != std::string::npos) {
            sg2d::SGLog("SdkRecharge: QQ order parameter %d (%s) has %zu bytes", i, kQqKeys[i],
                        v[static_cast<size_t>(i)].size());
        }
    }
    // The values are passed by position, so kQqKeys and this argument list have to change
    // together: v[0] is the "userid[" value and v[11] the "qqappkey[" one.
    return SendHandler::sendRecharge4C5E(channel(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                         v[10], v[11]);
}

// Finds the channel's row and either hands the note over or sends the order and waits. The range
// is checked after the first kind of hand-off, which takes no amount from here, and before
// everything that uses the amount.
void SdkRecharge::onNumInput(int value, int enterTag) {
    (void)enterTag;
    keypad = nullptr;  // the keypad left as it reported
    // Kept before any branch, because later steps read it: the group C payment in pay, the receipt
    // message, and getAmount while the window stays open.
    amount = value;
    for (const AmountOrder& o : kAmountOrders) {
        if (o.test() == 0) continue;
        if (o.handoff == Handoff::kNoteThenClose) {
            sdk::payWithNote();
            close();
            return;
        }
        // Both ends are accepted, so 1 and maxAmount pass while 0 and maxAmount + 1 show the
        // notice and close the window.
        if (value < 1 || value > maxAmount) {
            notice::red(UITextLookup::kMenu, kTextAmountRange);
            close();
            return;
        }
        if (o.handoff == Handoff::kNoteStayOpen) {
            // The platform takes the amount from here; the window stays.
            sdk::payWithNote();
            return;
        }
        // The range check has already ruled out negative values, so the cast to unsigned keeps the
        // number as typed.
        o.send(static_cast<uint32_t>(value), channel());
        await(o.reply, o.waitTag);
        return;
    }
}

// Filters, then checks for refusal, then decodes, then pays. Packets that are no order reply, and
// anything that arrives once the window is closing, are left alone without touching the wait.
void SdkRecharge::onReceived(NetPackage* packet) {
    if (packet == nullptr || !SdkOrderReply::isOrderReply(packet->getType()) || isClosing()) return;
    const uint16_t type = packet->getType();
    // Ends the wait for an unexpected reply too, since that path closes the window as well.
    notice::stopWaiting();
    if (type != awaited) {
        // Never asked for: it closes the window and pays nothing.
        sg2d::SGLogWarning("SdkRecharge: reply 0x%04x came while %s, closing", type,
                           awaited != 0 ? "another was awaited" : "none was awaited");
        close();
        return;
    }
    // Cleared before the payment so that one request leads to one payment at most: a repeat of the
    // same reply no longer matches and falls into the branch above.
    awaited = 0;
    if (type == m::kMobageOrderReply) sg2d::SGLog("SdkRecharge: mobage recieved");
    // Tested before decoding, because a refusal carries the server's message instead of an order.
    if (Response::isErrorReply(packet)) {
        // The receipt's refusal carries nothing to show.
        if (type != m::kPayReceiptReply) notice::redServer(Response::readServerMessage(packet));
        close();
        return;
    }
    std::string message;
    ReplyHolder<SdkOrderReply> reply = decodeReply<SdkOrderReply>(packet, type, &message);
    if (!reply) {
        sg2d::SGLogWarning("SdkRecharge: a malformed reply 0x%04x", type);
        close();
        return;
    }
    pay(type, *reply);
    close();
}

// Turns the decoded order into the adapter call of its channel. The arguments are positional and
// all text, so a swapped pair would still compile: group D takes money then order, Egame order
// then money.
void SdkRecharge::pay(uint16_t type, const SdkOrderReply& r) {
    const std::string& order = r.order;
    const std::string money = number(r.money);
    const int c = channel();
    switch (type) {
        case m::kGroupCOrderReply:
            // Uses the amount typed on the keypad, not the reply's money; the request for this
            // group did not carry the amount either.
            sdk::adapterPay("groupC", {order, number(static_cast<uint32_t>(amount))});
            break;
        case m::kGroupDOrderReply:
            sdk::adapterPay("groupD", {money, order});
            break;
        case m::kAmountAOrderReply:
            sdk::adapterPay("amountA", {money, order});
            break;
        case m::kAmountBOrderReply:
            // This adapter gets the money times 100: a reply with 6 is passed on as "600".
            sdk::adapterPay("amountB", {number(r.money * 100u), order});
            break;
        case m::kXiaomiOrderReply: {
            // Channel 12, account "bob" and server 3 give "qvdrevak2,12,bob,3".
            const std::string note = qv::formatPlaceholders(kNoteTemplate, c, account(), serverId());
            sg2d::SGLog("SdkRecharge: xiaomiPay note = %s, account = %s", note.c_str(), account().c_str());
            sdk::adapterPay("xiaomi", {money, order, note});
            break;
        }
        case m::kPpsOrderReply: {
            const std::string role = qv::formatPlaceholders("{0%d}", roleId());
            sg2d::SGLog("SdkRecharge: ppsPay roleid = %s,serverid = %s", role.c_str(), serverText().c_str());
            // The server goes out with its prefix, so server 7 becomes "ppsmobile_s7".
            sdk::adapterPay("pps", {role, kPpsServerPrefix + serverText(), order});
            break;
        }
        case m::kMobageOrderReply:
            sg2d::SGLog("SdkRecharge: mobage recieved success");
            sdk::adapterPay("mobage", {"5", order, std::string()});
            break;
        // Answers a receipt that was already sent, so there is no adapter to call; the window just
        // closes afterwards.
        case m::kPayReceiptReply:
            sg2d::SGLog("SdkRecharge: YDMM recharged success");
            break;
        case m::kEgameOrderReply:
            sg2d::SGLog("SdkRecharge: egamePay order = %s, money = %d", order.c_str(), int(r.money));
            sdk::adapterPay("egame", {order, money});
            break;
        case m::kOppoOrderReply:
            sg2d::SGLog("SdkRecharge: oppoPay address = %s,money=%d", r.address.c_str(), int(r.money));
            sdk::adapterPay("oppo", {money, order, r.address});
            break;
        case m::kBntcOrderReply:
            sg2d::SGLog("SdkRecharge: bntcPay order = %s, money = %d", order.c_str(), int(r.money));
            sdk::adapterPay("bntc", {money, std::string(), order, std::string()});
            break;
        case m::kWandoujiaOrderReply:
            sg2d::SGLog("SdkRecharge: WdjPay order = %s, money = %d", order.c_str(), int(r.money));
            sdk::adapterPay("wandoujia", {money, order});
            break;
        case m::kSinaOrderReply:
            sg2d::SGLog("SdkRecharge: SinaPay order: %s, money: %d", order.c_str(), int(r.money));
            sdk::adapterPay("sina", {money, order});
            break;
        case m::kSamsungOrderReply:
            sg2d::SGLog("SdkRecharge: sanxingPay order = %s", order.c_str());
            sdk::adapterPay("samsung", {playerName(), order});
            break;
        case m::kChangwanOrderReply:
            sg2d::SGLog("SdkRecharge: ChangWan SDK order is %s, money is %d, serverid is %s", order.c_str(), int(r.money),
                        serverText().c_str());
            sdk::adapterPay("changwan", {money, serverText(), order});
            break;
        case m::k4399OrderReply:
            sg2d::SGLog("SdkRecharge: 4399 SDK order is %s, money is %d, serverid is %d", order.c_str(), int(r.money),
                        serverId());
            sdk::adapterPay("4399", {money, serverText(), order});
            break;
        case m::kSohuOrderReply:
            sg2d::SGLog("SdkRecharge: Sohu SDK order is %s, money is %d, serverid is %d", order.c_str(), int(r.money),
                        serverId());
            sdk::adapterPay("sohu", {money, serverText(), order});
            break;
        case m::kE7wanOrderReply:
            sg2d::SGLog("SdkRecharge: E7WANPay serverid = %s", serverText().c_str());
            sdk::adapterPay("e7wan", {serverText(), order});
            break;
        case m::k91OrderReply:
            sg2d::SGLog("SdkRecharge: 91 SDK order is %s", order.c_str());
            sdk::adapterPay("91", {order});
            break;
        case m::kPlatformOrderReply:
            // The one order that goes through ucPay instead of a named adapter.
            sdk::ucPay(order);
            break;
        case m::kKyOrderReply:
            sg2d::SGLog("SdkRecharge: KY order = %s", order.c_str());
            sdk::adapterPay("ky", {account(), serverText(), order, money});
            break;
        case m::kPpwOrderReply:
            sg2d::SGLog("SdkRecharge: ppw order = %s", order.c_str());
            sdk::adapterPay("ppw", {account(), money, order});
            break;
        case m::kAmountDOrderReply:
            sdk::adapterPay("amountD", {order, money});
            break;
        case m::kAmountEOrderReply:
            sdk::adapterPay("amountE", {money, order});
            break;
        case m::kQqOrderReply:
            sg2d::SGLog("SdkRecharge: DT_RP_RECHARGE_TENTENTQQ str:%s", order.c_str());
            sdk::adapterPay("qq", {order});
            break;
        case m::kAmountCOrderReply:
            // Server 7 is written as "S7" here, where the other adapters get the bare number.
            sdk::adapterPay("amountC", {order, qv::formatPlaceholders("S{0%d}", serverId()), money});
            break;
        default:
            break;
    }
}

// Reports a payment the platform has already made, with the amount kept by onNumInput, or 0 if
// none was typed on this window.
void SdkRecharge::onPayReceipt(const std::string& receipt) {
    // The receipt is the player's proof of payment: it goes to the server
    // only, never to the log.
    SendHandler::sendRecharge4C30(static_cast<uint32_t>(amount), static_cast<uint32_t>(channel()), receipt,
                                  account());
    // Set directly and not through await: this wait is started without a listener, a time or a
    // tag, so the tag goes back to -1. Without the reply type here, the server's answer would
    // count as unasked for.
    awaited = m::kPayReceiptReply;
    waitTag = -1;
    notice::startWaiting();
}

// The strings go out as third, first, second, unlike the order request. No wait is started and the
// awaited reply stays as it was.
void SdkRecharge::onMobagePayResult(const std::string& result) {
    SendHandler::sendRecharge4C2E(kMobageThird, kMobageFirst, kMobageSecond, result);
}

}  // namespace quorvel
