// The strip's second row: the timed entries and the undercity panel.
#include <cmath>
#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/GameUtils.h"
#include "game/core/UserData.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/AvatarTimeListener.h"
#include "game/ui/hud/HudRules.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/OfferCountdownListener.h"
#include "game/ui/hud/OnlineGiftListener.h"

namespace quorvel {

namespace {

// The online gift as the server last reported it, kept across strips.
bool s_timedEventActive = false;
// At most one listener, held as a plain pointer, so a page has to clear itself here before it is
// destroyed.
AvatarTimeListener* s_avatarTimeListener = nullptr;
// The starting values mean that nothing has been reported yet. The phase goes back to kGiftNone in
// clearTimedEvent.
uint8_t s_giftPhase = MailRepair::kGiftNone;
int32_t s_giftSeconds = -1;

constexpr float kTick = 1.0f;
constexpr int kRowGap = 5;
constexpr uint8_t kSnowBattleKind = 16;
constexpr uint8_t kQuizKind = 18;
constexpr uint8_t kCampKind = 19;

const qv::QVColor4F kWhite{1, 1, 1, 1};
const qv::QVColor4F kRed{1, 0, 0, 1};
const qv::QVColor4F kGreen{0, 1, 0, 1};

bool special() { return g_userData != nullptr && g_userData->isInSpecialScene(); }

// No new-player guide exists yet, so none accepts touches.
bool menuPanelHidesGift() { return MainMenuUI::getInstance() != nullptr; }

void removeTagged(qv_uiedit::UEComponent* c, int tag) {
    if (c != nullptr && c->getChildByTag(tag) != nullptr) c->removeChildByTag(tag, true);
}

}  // namespace

bool MailRepair::isTimedEventActive() { return s_timedEventActive; }
void MailRepair::setTimedEventActive(bool active) { s_timedEventActive = active; }
uint8_t MailRepair::getOnlineGiftPhase() { return s_giftPhase; }
int32_t MailRepair::getOnlineGiftSeconds() { return s_giftSeconds; }

// Both the avatar button and the first place in the second row depend on this. The flag must be
// exactly 1, and two scene kinds rule the entry out whatever the flag says.
bool MailRepair::avatarEntryEnabled() const {
    return g_userData != nullptr && g_userData->notices().stripFlagA == 1 && g_userData->scene().sceneKind != kSnowBattleKind &&
           g_userData->scene().sceneKind != kQuizKind;
}

void MailRepair::initAvatarEntry() {
    avatarSeconds = 0;
    avatarButton = surface->findButton("hs");
    avatarLabel = surface->findLabel("hsdjs");
    if (avatarLabel != nullptr) avatarLabel->setText("");
    // Active with 0 seconds left, so unless a countdown is set first, the first tick takes the end
    // branch once, blanks the label and hides the listener's time.
    avatarCountdownActive = true;
    if (avatarButton != nullptr) avatarButton->setVisible(avatarEntryEnabled());
    schedule(schedule_selector(MailRepair::onAvatarTick), kTick);
    layoutSecondRow();
}

void MailRepair::initFirstRechargeEntry() {
    firstRechargeButton = surface->findButton("scrk");
    firstRechargeLabel = surface->findLabel("scdjs");
    if (firstRechargeLabel != nullptr) firstRechargeLabel->setText("");
    // Asking for true is enough: the entry still stays hidden when no offer seconds are stored.
    setFirstRechargeVisible(true, g_userData != nullptr && g_userData->notices().stripHintVisible != 0);
    schedule(schedule_selector(MailRepair::onFirstRechargeTick), kTick);
}

// Puts the class-wide gift state on a new strip. The tick is needed only in the counting phase,
// since a ready gift has nothing left to count.
void MailRepair::restoreTimedEntries() {
    if (s_timedEventActive) {
        showOnlineGift(true);
        if (s_giftPhase == kGiftCounting) schedule(schedule_selector(MailRepair::onOnlineGiftTick), kTick);
    }
    if (g_userData != nullptr && g_userData->notices().stripFlagB == 1) showLoginReward();
}

// Places the second row from right to left, starting at the avatar frame, which itself never
// moves. With that frame at x 500 and 60 wide, the next one goes to 500 - 65 = 435; without an
// avatar entry it takes 500 itself. A frame whose condition fails uses no room.
void MailRepair::layoutSecondRow() {
    qv_uiedit::UEComponent* avatarFrame = find("hskuang");
    if (avatarFrame == nullptr) return;
    float x = avatarFrame->getPositionX();
    if (avatarEntryEnabled()) {
        avatarFrame->setVisible(true);
        x = std::trunc(x - (avatarFrame->getContentSize().width + kRowGap));
    }
    // This check follows the avatar frame on purpose: in a special scene that frame can still show
    // while the others are hidden.
    if (special()) {
        for (const char* name : {"zxljkuang", "gxyl", "sckuang", "pbk"}) setShown(name, false);
        return;
    }
    // x is captured by reference, so each placed frame moves the start for the next one;
    // truncation keeps it at a whole number.
    auto place = [&x](qv_uiedit::UEComponent* c) {
        c->setVisible(true);
        c->setPosition(sg2d::SGPoint(x, c->getPositionY()));
        x = std::trunc(x - (c->getContentSize().width + kRowGap));
    };
    qv_uiedit::UEComponent* giftFrame = find("zxljkuang");
    // The online gift and the login reward share this frame, so either one is enough to place it.
    if (giftFrame != nullptr && (s_timedEventActive || (g_userData != nullptr && g_userData->notices().stripFlagB == 1))) {
        place(giftFrame);
    }
    qv_uiedit::UEComponent* update = find("gxyl");
    // Needs both the request to show and the feature switch, so turning off gxylEnabled alone
    // keeps it from being placed.
    if (update != nullptr && gxylShown && gxylEnabled) place(update);
    qv_uiedit::UEComponent* offer = find("sckuang");
    if (offer != nullptr && g_userData != nullptr && g_userData->notices().firstRechargeSeconds != 0) place(offer);
}

// Takes the server's report. The state is stored before anything is drawn, so the tick and a strip
// built later see it even when the icon isn't updated. While a main menu exists the drawing is
// skipped, and only the stored state and, when counting, the timer change.
void MailRepair::setOnlineGiftState(uint8_t phase, int32_t seconds, int32_t) {
    s_timedEventActive = true;
    s_giftPhase = phase;
    s_giftSeconds = seconds;
    if (!menuPanelHidesGift()) {
        if (phase == kGiftReady) {
            onOnlineGiftReady();
        } else if (phase == kGiftCounting) {
            setShown("lb2", true);
            if (OnlineGiftListener* gift = OnlineGiftListener::current()) gift->setRemainingSeconds(seconds);
            if (qv_uiedit::UEComponent* countdown = find("djs")) {
                ui::UESurfaceNode::setLabelText(countdown, hud::clockText(seconds));
                countdown->setVisible(true);
            }
            layoutSecondRow();
        } else {
            return;
        }
    }
    // Reached with or without a main menu, so the seconds keep falling while the drawing is
    // skipped.
    if (s_giftPhase == kGiftCounting) schedule(schedule_selector(MailRepair::onOnlineGiftTick), kTick);
}

// Shows what the stored phase calls for: counting shows the gift and its time, ready shows the
// gift with a glow, and any other phase hides both. Without an active event or in a special scene
// it changes nothing, not even for false.
void MailRepair::showOnlineGift(bool visible) {
    if (!s_timedEventActive || special()) return;
    qv_uiedit::UEComponent* gift = find("lb2");
    qv_uiedit::UEComponent* countdown = find("djs");
    const bool counting = visible && s_giftPhase == kGiftCounting;
    const bool ready = visible && s_giftPhase == kGiftReady;
    if (countdown != nullptr) countdown->setVisible(counting);
    if (gift != nullptr) gift->setVisible(counting || ready);
    if (ready) attachGlowEffectOffset(gift, kGiftHighlightTag);
}

void MailRepair::onOnlineGiftTick(float dt) {
    // Leaves the stored seconds alone when the tick fires in any other phase.
    if (s_giftPhase != kGiftCounting) return;
    // The counter falls by one on a tick of about a second: from 2 it shows 00:01, and the next
    // tick reaches 0 and goes on to onOnlineGiftReady.
    s_giftSeconds = hud::onlineGiftAfterTick(s_giftSeconds, dt);
    if (s_giftSeconds > 0) {
        const std::string text = hud::clockText(s_giftSeconds);
        ui::UESurfaceNode::setLabelText(find("djs"), text);
        if (OnlineGiftListener* gift = OnlineGiftListener::current()) gift->showCountdownText(text);
        return;
    }
    onOnlineGiftReady();
}

// The common end for a countdown that ran out and a gift the server reports as ready. It fixes the
// state, shows the glow, blanks the time, tells the gift page and stops the tick.
void MailRepair::onOnlineGiftReady() {
    s_giftPhase = kGiftReady;
    s_giftSeconds = 0;
    if (!menuPanelHidesGift()) {
        setShown("lb2", true);
        attachGlowEffectOffset(find("lb2"), kGiftHighlightTag);
    }
    ui::UESurfaceNode::setLabelText(find("djs"), "");
    if (OnlineGiftListener* gift = OnlineGiftListener::current()) gift->showClaimable();
    unschedule(schedule_selector(MailRepair::onOnlineGiftTick));
}

// Ends the event for later strips as well, because restoreTimedEntries checks the flag reset here.
// The glow goes too, so a new gift that is still counting doesn't start out highlighted.
void MailRepair::clearTimedEvent() {
    s_timedEventActive = false;
    s_giftPhase = kGiftNone;
    setShown("lb2", false);
    removeTagged(find("lb2"), kGiftHighlightTag);
    ui::UESurfaceNode::setLabelText(find("djs"), "");
    unschedule(schedule_selector(MailRepair::onOnlineGiftTick));
}

void MailRepair::showLoginReward() {
    if (g_userData == nullptr || g_userData->notices().stripFlagB != 1 || special()) return;
    if (qv_uiedit::UEComponent* reward = find("dl")) {
        reward->setVisible(true);
        attachGlowEffectOffset(reward, kLoginRewardHighlightTag);
    }
    layoutSecondRow();
}

void MailRepair::hideLoginReward() {
    // The flag has to be cleared before layoutSecondRow, which reads it when deciding whether to
    // place the shared frame.
    if (g_userData != nullptr) g_userData->setStripFlagB(0);
    setShown("dl", false);
    layoutSecondRow();
}

void MailRepair::setGxylVisible(bool visible) {
    // A request to show turns into a hide in special scenes or while the feature is off, so
    // setGxylEnabled(true) must come first.
    if (special() || !gxylEnabled) visible = false;
    qv_uiedit::UEComponent* update = find("gxyl");
    if (update == nullptr) return;
    // Remembered for layoutSecondRow, which would otherwise not know that the entry was asked for.
    gxylShown = visible;
    update->setVisible(visible);
    if (visible) {
        attachGlowEffectOffset(update, kUpdateGiftHighlightTag);
    } else {
        removeTagged(update, kUpdateGiftHighlightTag);
    }
    layoutSecondRow();
}

void MailRepair::setAvatarEntryVisible(bool visible) {
    // With the entry disabled even a request to hide is ignored; setAvatarButtonVisible has no
    // such check.
    if (!avatarEntryEnabled()) return;
    if (avatarButton != nullptr) avatarButton->setVisible(visible);
    if (avatarLabel != nullptr) avatarLabel->setVisible(visible);
    layoutSecondRow();
}

void MailRepair::setAvatarButtonVisible(bool visible) {
    if (avatarButton != nullptr) avatarButton->setVisible(visible);
}

// Only stores the time; the tick scheduled in initAvatarEntry shows it from its next call. Setting
// the flag lets the end branch of that tick run once more.
void MailRepair::setAvatarCountdown(int32_t seconds) {
    avatarSeconds = static_cast<float>(seconds);
    avatarCountdownActive = true;
}

void MailRepair::setAvatarTimeListener(AvatarTimeListener* listener) { s_avatarTimeListener = listener; }

void MailRepair::clearAvatarTimeListener(AvatarTimeListener* listener) {
    // Comparing first means a page that closes late can't remove the listener a newer page has
    // set.
    if (s_avatarTimeListener == listener) s_avatarTimeListener = nullptr;
}

void MailRepair::onAvatarTick(float dt) {
    // The fraction is kept between ticks, so uneven ticks don't add up to an error; only the text
    // is cut to whole seconds, 125.5 showing as 02:05.
    avatarSeconds -= dt;
    if (avatarSeconds > 0) {
        const int whole = static_cast<int>(avatarSeconds);
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", (whole / 60) % 60, whole % 60);
        if (avatarLabel != nullptr) avatarLabel->setText(text);
        if (s_avatarTimeListener != nullptr) s_avatarTimeListener->setTimeText(text);
        return;
    }
    // The timer keeps running after the end, and the flag makes sure the label is blanked and the
    // listener told only once per countdown.
    if (avatarCountdownActive) {
        if (avatarLabel != nullptr) avatarLabel->setText("");
        avatarCountdownActive = false;
        if (s_avatarTimeListener != nullptr) s_avatarTimeListener->hideTime();
    }
}

void MailRepair::setFirstRechargeVisible(bool show, bool highlight) {
    // Stored seconds of 0 win over a request to show. This path hides the button and label but
    // leaves a glow in place; clearFirstRecharge removes it.
    if (g_userData == nullptr || g_userData->notices().firstRechargeSeconds == 0 || !show) {
        if (firstRechargeButton != nullptr) firstRechargeButton->setVisible(false);
        if (firstRechargeLabel != nullptr) firstRechargeLabel->setVisible(false);
        return;
    }
    if (!special()) setShown("sckuang", true);
    if (firstRechargeButton != nullptr) firstRechargeButton->setVisible(true);
    if (firstRechargeLabel != nullptr) firstRechargeLabel->setVisible(true);
    if (highlight && firstRechargeButton != nullptr) {
        attachGlowEffectOffset(firstRechargeButton, kFirstRechargeHighlightTag);
    }
}

// Storing 0 also keeps layoutSecondRow from placing the offer's frame and a new strip from showing
// the offer.
void MailRepair::clearFirstRecharge() {
    setFirstRechargeVisible(false, false);
    removeTagged(firstRechargeButton, kFirstRechargeHighlightTag);
    if (g_userData != nullptr) g_userData->setFirstRechargeSeconds(0);
}

void MailRepair::onFirstRechargeTick(float dt) {
    if (g_userData == nullptr) return;
    // The end is handled one tick after the time reaches 0: from 1 second, a tick stores 0 and
    // shows 0 seconds, and the next one hides the entry and tells the offer page.
    if (g_userData->notices().firstRechargeSeconds == 0) {
        clearFirstRecharge();
        if (OfferCountdownListener* offer = OfferCountdownListener::current()) offer->onOfferOver();
        return;
    }
    // The subtraction comes before the scene check, so the offer keeps running down in special
    // scenes where it isn't shown.
    g_userData->setFirstRechargeSeconds(hud::firstRechargeAfterTick(g_userData->notices().firstRechargeSeconds, dt));
    if (special()) {
        setShown("sckuang", false);
        return;
    }
    const hud::OfferTime left = hud::offerTimeText(g_userData->notices().firstRechargeSeconds);
    if (firstRechargeLabel != nullptr) {
        firstRechargeLabel->setTextColor(left.white ? kWhite : kRed);
        // Skips setting an unchanged text. With a day or more left, the text shows days and hours
        // and changes only once an hour.
        if (firstRechargeLabel->getText() != left.text) firstRechargeLabel->setText(left.text);
    }
    if (OfferCountdownListener* offer = OfferCountdownListener::current()) {
        offer->onOfferCountdown(left.text, left.white ? kWhite : kRed);
    }
}

void MailRepair::showUndercityCount(int32_t left, int32_t total) {
    for (const char* name : {"yjfbk", "cswz", "csnum"}) setShown(name, true);
    if (ui::UEPLabel* count = surface->findLabel("csnum")) {
        count->setText(qv::formatPlaceholders("{0%d}/{1%d}", left, total));
        // Green while any are left, red at 0: 3 of 5 reads 3/5 in green.
        count->setTextColor(left != 0 ? kGreen : kRed);
    }
}

// Follows the undercity time in the user data once a second. -1, also used when there is no user
// data, hides the time; values below -1 leave the panel as it is; 0 and above show it.
void MailRepair::onUndercityTick(float) {
    const int v = g_userData != nullptr ? g_userData->getUndercityTick() : -1;
    if (v == -1) {
        for (const char* name : {"sjwz", "sjnum", "sysj"}) setShown(name, false);
        // The panel goes with its time unless it still carries the count:
        // an ended run would otherwise leave an empty box on the map.
        qv_uiedit::UEComponent* count = find("csnum");
        if (count == nullptr || !count->isVisible()) setShown("yjfbk", false);
        return;
    }
    if (v < -1) return;
    setShown("yjfbk", true);
    // The camp scene uses "sysj" beside the time and other scenes use "sjwz", so exactly one of
    // the two is asked to show.
    const bool camp = g_userData->scene().sceneKind == kCampKind;
    setShown("sjwz", !camp);
    setShown("sysj", camp);
    if (qv_uiedit::UEComponent* time = find("sjnum")) {
        time->setVisible(true);
        ui::UESurfaceNode::setLabelText(time, formatDuration(v, 0));
    }
}

}  // namespace quorvel
