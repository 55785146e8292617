/*
 * Fetches and shows the details of one cart and counts its remaining time down. init loads the
 * layout, hides the window and sends the request; onDetails stores the answer, then calls fill for
 * the fixed parts and refreshTime for the time label. From there onTick lowers remainingSeconds
 * once a second and redraws just that label. The owner id and kind given at creation are kept
 * throughout: the id addresses both requests and tells whether the cart is the player's own, and
 * the kind picks the name's colour.
 */
#include "game/features/activities/RunBusinessInfo.h"

#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/activities/CaravanRules.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/CaravanMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

constexpr uint16_t kDetails = msg::caravan::kCartDetailsReply;
constexpr uint16_t kRobbed = msg::caravan::kRobReply;
// Each type listed here has its case in onReceived; a type added here without one would arrive and
// be ignored.
constexpr uint16_t kListened[] = {kDetails, kRobbed};
constexpr int kMinuteText = 161;
constexpr int kTooLowText = 285;
constexpr int kBlockedText = 286;
constexpr int kPortraitTag = 1;

}  // namespace

RunBusinessInfo* RunBusinessInfo::create(uint32_t ownerId, int cartKind) {
    return ui::SetUpMaker::setUpKept(new RunBusinessInfo(ownerId, cartKind), &RunBusinessInfo::init);
}

RunBusinessInfo::RunBusinessInfo(uint32_t owner, int kind)
    : ownerId(owner), cartKind(kind), listening(this, kListened) {}

RunBusinessInfo::~RunBusinessInfo() { unschedule(schedule_selector(RunBusinessInfo::onTick)); }

// Answers true even if the layout did not load. surface is then null, which fill and refreshTime
// check for, so the reply can still be handled and the wait ended.
bool RunBusinessInfo::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RunBusinessInfo");
    setVisible(false);
    ui::sendWaited(RobberyRunBusinessRequset(ownerId));
    return true;
}

// A rob answer changes nothing on screen: it ends the wait, and the details stay as the last
// kDetails reply left them.
void RunBusinessInfo::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case kDetails: onDetails(packet); return;
        case kRobbed:
            // A refusal ends the wait itself and shows its text.
            if (!notice::refused(packet)) notice::stopWaiting();
            return;
        default: return;
    }
}

void RunBusinessInfo::onDetails(NetPackage* packet) {
    ReplyHolder<RobberyRunBusinessResponse> reply = ui::answer<RobberyRunBusinessResponse>(
        packet, RobberyRunBusinessResponse::kTypeField, "RunBusinessInfo", "damaged robbery details, the window goes");
    if (!reply) {
        close();
        notice::stopWaiting();
        return;
    }
    setVisible(true);
    cart = reply->cart;
    // The countdown works on its own copy, leaving cart as received. It must be set before fill,
    // which reads it to decide on the rob button.
    remainingSeconds = uint32_t(cart.remainingSeconds);
    fill();
    refreshTime();
    notice::stopWaiting();
}

void RunBusinessInfo::fill() {
    if (surface == nullptr) return;
    if (ui::UEPImageBox* frame = surface->findImageBox("zytb")) {
        // Removes the portrait of an earlier reply, so that a repeated fill does not stack two
        // pictures in the frame.
        frame->removeChildByTag(kPortraitTag, true);
        // Joins folder, number and extension: profession 3 gives
        // ui_edit/res/big_picture/bui/pro/3.png. If no sprite comes back for the path, the frame
        // stays empty.
        const std::string path =
            qv::formatPlaceholders(kPortraitPattern, kPortraitFolder, int(cart.profession), ".png");
        if (sg2d::SGSprite* portrait = ui::UIResourcesManage::createSprite(path.c_str())) {
            portrait->setScaleY(-1);
            // Halves are cut to whole numbers, so a frame 75 wide puts the portrait at 37, not
            // 37.5.
            portrait->setPosition(sg2d::SGPoint(float(int(frame->getContentSize().width) / 2),
                                                float(int(frame->getContentSize().height) / 2)));
            frame->addChild(portrait, 0, kPortraitTag);
        }
    }
    const bool own = caravan::ownId() == ownerId;
    ui::setLabel(surface->findLabel("jsm"), cart.ownerName, own ? ui::kWhite : caravan::kindRgb(cartKind));
    ui::setLabel(surface->findLabel("1"), cart.firstLine, ui::kGreen);
    ui::setLabel(surface->findLabel("2"), cart.secondLine, ui::kGreen);
    if (ui::UEPButton* rob = surface->findButton("ksps")) {
        // Four conditions must hold together: a high enough percentage, another player's cart,
        // enough travel time left, and no block set by the server.
        rob->setVisible(cart.percentage >= caravan::kRobPercent && !own &&
                        remainingSeconds >= uint32_t(caravan::kRobSeconds) && cart.robBlocked != 1);
    }
    ui::UEPLabel* share = surface->findLabel("4");
    // The first matching reason wins. A percentage under the limit is reported even if the cart is
    // also blocked: 12 reads "< 12%" and the too-low text, in red. A blocked cart above the limit
    // shows its plain percentage with the blocked text, also red; otherwise the number is green.
    if (cart.percentage < caravan::kRobPercent) {
        ui::setLabel(share,
                          qv::formatPlaceholders("{0%s}{1%d}{2%s}{3%s}", "< ", int(cart.percentage), "%",
                                                 items::text(UITextLookup::kWarning, kTooLowText)),
                          ui::kRed);
    } else if (cart.robBlocked == 1) {
        ui::setLabel(share,
                          qv::formatPlaceholders("{0%d}{1%s}{2%s}", int(cart.percentage), "%",
                                                 items::text(UITextLookup::kWarning, kBlockedText)),
                          ui::kRed);
    } else {
        ui::setLabel(share, qv::formatPlaceholders("{0%d}{1%s}", int(cart.percentage), "%"), ui::kGreen);
    }
    ui::setLabel(surface->findLabel("5"), qv::intToString(int(cart.figure)), ui::kGreen);
    // The countdown starts here, not in init, because there is no time to count before the details
    // arrive.
    schedule(schedule_selector(RunBusinessInfo::onTick), 1.0f);
}

// Has three outcomes: hidden at zero, a red "less than" text under kRobSeconds, and green hours
// and minutes from there on.
void RunBusinessInfo::refreshTime() {
    ui::UEPLabel* time = surface != nullptr ? surface->findLabel("3") : nullptr;
    if (time == nullptr) return;
    if (remainingSeconds == 0) {
        time->setVisible(false);
        return;
    }
    time->setVisible(true);
    if (remainingSeconds < uint32_t(caravan::kRobSeconds)) {
        // Under the limit, 59 seconds reads "< 1" and 60 reads "< 5", followed by the minute text.
        // The 5 is fixed text, not derived from kRobSeconds, so a change of that limit has to be
        // matched here.
        const char* below = remainingSeconds < 60 ? "< 1" : "< 5";
        ui::setLabel(time,
                     qv::formatPlaceholders("{0%s}{1%s}{2%s}", below, items::text(UITextLookup::kUtil, kMinuteText),
                                            items::text(UITextLookup::kWarning, kTooLowText)),
                     ui::kRed);
    } else {
        ui::setLabel(time, caravan::hoursMinutes(int(remainingSeconds)), ui::kGreen);
    }
}

void RunBusinessInfo::onTick(float dt) {
    if (remainingSeconds != 0) {
        // The subtraction is done in double because remainingSeconds is unsigned and would wrap
        // below zero. With 1 second left and a dt of 1.5 the result is -0.5, which is stored as 0.
        const double left = std::trunc(double(remainingSeconds) - double(dt));
        remainingSeconds = left > 0 ? uint32_t(left) : 0;
        if (remainingSeconds != 0) {
            refreshTime();
            return;
        }
    }
    // Reached once the time is used up, or on the first tick if the cart came with none. The timer
    // is stopped and the last refresh hides the label.
    unschedule(schedule_selector(RunBusinessInfo::onTick));
    refreshTime();
}

void RunBusinessInfo::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "ksps") {
        // The window stays open after sending; the server's answer arrives in onReceived as
        // kRobbed.
        ui::sendWaited(EnterRunBusinessFlagRequset(ownerId));
    }
}

}  // namespace quorvel
