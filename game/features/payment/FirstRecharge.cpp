/*
 * Shows the first top-up offer as a single window that s_instance tracks from construction to
 * destruction. The constructor registers for the server's reply and for the countdown, init loads
 * the layout and asks for the offer, and the destructor undoes the registrations. The reply is
 * kept until the reward button needs its first item. The static functions reach the window through
 * s_instance and do nothing when it is null.
 */
#include "game/features/payment/FirstRecharge.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGDirector.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// A plain pointer that owns nothing; the constructor sets it and the destructor clears it.
FirstRecharge* s_instance = nullptr;

constexpr int kReplaceCurrent = 1;

}  // namespace

const FirstRecharge::Effect FirstRecharge::kEffects[5] = {
    {"uieffect/shouchong/effect_001001/effect.xml", "001001", 637, 376, "totalcontainers"},
    {"uieffect/shouchong/effect_001002/effect.xml", "001002", 350, 230, "1"},
    {"uieffect/shouchong/effect_001003/effect.xml", "001003", 680, 285, "totalcontainers"},
    {"uieffect/shouchong/effect_001004/effect.xml", "001004", 102, 255, "totalcontainers"},
    {"uieffect/shouchong/effect_001008/effect.xml", "001008", 442, 396, "totalcontainers"},
};

FirstRecharge* FirstRecharge::create() {
    // Constructing a second window would take over s_instance and the countdown registration, so
    // an existing one is handed back before anything is built.
    if (s_instance != nullptr) return s_instance;
    auto* w = new FirstRecharge();
    return ui::SetUpMaker::setUpOrDrop(w, &FirstRecharge::init);
}

FirstRecharge* FirstRecharge::getCurrent() { return s_instance; }

void FirstRecharge::setCountdownText(const std::string& text, const qv::QVColor4F& colour) {
    if (s_instance != nullptr) s_instance->onOfferCountdown(text, colour);
}

void FirstRecharge::closeIfOpen() {
    if (s_instance != nullptr) s_instance->close();
}

FirstRecharge::FirstRecharge() {
    s_instance = this;
    SendHandler::addListener(msg::vip::kFirstRechargeInfo, this);
    OfferCountdownListener::set(this);
}

FirstRecharge::~FirstRecharge() {
    // The request may still be unanswered when the window goes, so the wait started in requestInfo
    // is ended here as well.
    notice::stopWaiting();
    SendHandler::removeListener(msg::vip::kFirstRechargeInfo, this);
    OfferCountdownListener::leave(this);
    countdownLabel = nullptr;
    surface = nullptr;
    // Only the tracked window clears the pointer; another instance leaves it alone.
    if (s_instance == this) s_instance = nullptr;
}

// The order matters: the label lookup and the effects need the surface, and the request goes last,
// so a window whose layout fails to load sends nothing and starts no wait.
bool FirstRecharge::init() {
    if (!MenuController::init()) return false;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "FirstRecharge");
    if (surface == nullptr) return false;
    countdownLabel = surface->findLabel("2");
    addEffects();
    requestInfo();
    return true;
}

void FirstRecharge::addEffects() {
    for (const Effect& e : kEffects) {
        qv_uiedit::UEComponent* parent = surface->findComponent(e.parent);
        // An effect whose parent or animation file is missing is skipped and the rest still play,
        // so effectCount ends between 0 and 5 and tells how many were really added.
        if (parent == nullptr) continue;
        ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile(e.file, e.sprite);
        if (a == nullptr) continue;
        a->setLoopForever(true);
        a->setFrameInterval(kFrameSeconds);
        a->setPosition(sg2d::SGPoint(e.x, e.y));
        parent->addChild(a);
        a->play(false);
        ++effectCount;
    }
}

void FirstRecharge::requestInfo() {
    FirstRechargeInfoRequest ask;
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

void FirstRecharge::onOfferCountdown(const std::string& text, const qv::QVColor4F& colour) {
    // Null when the layout has no label "2", and also before init has found it, since the
    // constructor already registers for the countdown.
    if (countdownLabel == nullptr) return;
    countdownLabel->setTextColor(colour);
    // The countdown may repeat the same text, so the label is set again only on a change; the
    // colour above is applied on each call.
    if (countdownLabel->getText() != text) countdownLabel->setText(text);
}

void FirstRecharge::onReceived(NetPackage* packet) {
    if (packet != nullptr && packet->getType() == msg::vip::kFirstRechargeInfo) onInfo(packet);
}

void FirstRecharge::onInfo(NetPackage* packet) {
    ReplyHolder<FirstRechargeInfoRespone> info = ui::waitedAnswer<FirstRechargeInfoRespone>(
        packet, msg::vip::kFirstRechargeInfo, "FirstRecharge", "a damaged first recharge offer");
    // An answer that yields no holder leaves the earlier offer in place, so "b2" keeps working
    // with it.
    if (info) infoReply = std::move(info);
}

void FirstRecharge::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "b1") {
        openTopUp();
    } else if (name == "b2") {
        openReward();
    }
}

void FirstRecharge::openTopUp() {
    close();
    // The top-up window takes this one's place in the HUD's stack.
    MenuOpeners::open(items::hudStack(), MenuOpeners::kTopUp, MenuArgs{{0}, {}}, kReplaceCurrent);
}

void FirstRecharge::openReward() {
    // Until a reply is kept, or when its item list is empty, the tap does nothing; with several
    // items only the first is shown.
    if (!infoReply || infoReply->firstItems.empty()) return;
    MenuManage* stack = items::hudStack();
    ItemDetail* detail = ItemDetail::createWithFirstRechargeDetail(infoReply->firstItems.front().itemId);
    if (stack != nullptr && detail != nullptr) stack->addMenu(detail, 0);
}

}  // namespace quorvel
