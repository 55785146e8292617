// A question that comes short opens nothing; a refused one shows the
// server's text. Server texts reach the pop-ups escaped.
#include "game/features/activities/ActivityOffers.h"

#include <string>

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/PublicConst.h"
#include "game/core/QuizRecord.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/SendHandler.h"
#include "game/ui/ItemViews.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::Ask;
using worldmessages::isShort;

constexpr const char* kOwner = "ActivitiesFeature";

std::string text(int table, int id) { return UITextLookup::get(table, id); }

void onQuizFinished(NetPackage* packet) {
    // An open quiz window tells its own result; after it has gone its
    // totals are told here.
    const QuizRecord& quiz = QuizRecord::current();
    // The record is read through current() on each call, so the open test and the totals used
    // below come from the same object.
    if (quiz.open) return;
    if (packet->getFlag() != 0) {
        worldmessages::showServerText(packet, worldmessages::TextRule::Always);
        return;
    }
    Ask a;
    a.ok = text(5, 59);
    // The count and the experience come from QuizRecord; of the packet this handler reads nothing
    // but the flag, and the text when that flag is set.
    a.text = qv::formatPlaceholders(text(6, 150), int(quiz.rightCount), quiz.experienceTotal);
    a.answered = false;
    worldmessages::ask(GameWorld::dispatching(), a);
}

void onQuizInvitation(NetPackage* packet) {
    // Both outcomes carry a text here, so it is read before the flag is tested: as the refusal
    // when the flag is set, otherwise as the invitation. The seconds byte is read for the
    // invitation alone.
    const std::string t = packet->readString();
    if (packet->getFlag() != 0) {
        if (!isShort(packet)) notice::redServer(t);
        return;
    }
    const uint8_t seconds = packet->readByte();
    if (isShort(packet)) return;
    // The last value is the invitation's time in seconds, widened from its byte, so it runs from 0
    // to 255.
    Ask a{"answer_join_ok", "answer_join_no", qv::escapeMarkup(t), true, 2, GameWorld::kEventEntryPopUp, 0, 0,
          int(seconds)};
    worldmessages::offer(GameWorld::dispatching(), a);
}

void onRateAppOffer(NetPackage* packet) {
    // This byte is not used, but it must be consumed: without the read the string would start one
    // byte too early.
    packet->readByte();
    const std::string t = packet->readString();
    if (isShort(packet)) return;
    Ask a{"app_cancel", "app_graded", qv::escapeMarkup(t)};
    // The captions follow the order of the commands: app_cancel comes first, so its text 60 does
    // too. The comment offer has its accepting command first and passes 82 before 60; change
    // commands and captions together.
    if (PopUpUI* p = worldmessages::ask(GameWorld::dispatching(), a)) p->setButtonTexts(text(5, 60), text(5, 82));
}

// The comment offer's rewards in a row under its text, left to right from
// x = -150 of the pop-up, 10 apart.
void addRewardViews(PopUpUI* popup, const CommentOffer& offer) {
    constexpr float kFirstX = -150, kGap = 10;
    float x = kFirstX;
    for (const CommentOffer::Reward& r : offer.rewards) {
        sg2d::SGNode* view = itemviews::make(r.item, r.count, r.quality);
        // The first reward without a view ends the row. Those already placed stay, and later ones
        // are not tried.
        if (view == nullptr) return;
        view->setPosition(sg2d::SGPoint(x, 0));
        popup->addChild(view);
        // With views 60 wide the steps are 70, so they stand at x = -150, -80 and -10.
        x += view->getContentSize().width + kGap;
    }
}

void onCommentOffer(NetPackage* packet) {
    // Waiting ends before the flag and the content are looked at, so a refusal or a damaged offer
    // ends it as well.
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        worldmessages::showServerText(packet, worldmessages::TextRule::Always);
        return;
    }
    CommentOffer offer;
    if (!offer.read(packet)) {
        isShort(packet);
        return;
    }
    Ask a{"korea_comment", "korea_cancel", qv::escapeMarkup(offer.text)};
    if (PopUpUI* p = worldmessages::ask(GameWorld::dispatching(), a)) {
        p->setButtonTexts(text(5, 82), text(5, 60));
        addRewardViews(p, offer);
    }
}

// Gives 0 while there is no login data, so the rating can be sent without a null check at the
// call.
uint32_t roleId() { return g_loginInfo != nullptr ? g_loginInfo->roleId : 0; }

}  // namespace

namespace activityoffers {

void registerMessages() {
    MessageHandlers::add(msg::kQuizFinished, &onQuizFinished, kOwner);
    MessageHandlers::add(msg::kQuizInvitation, &onQuizInvitation, kOwner);
    MessageHandlers::add(msg::kRateAppOffer, &onRateAppOffer, kOwner);
    MessageHandlers::add(msg::kCommentOffer, &onCommentOffer, kOwner);
    // Declining has an empty body: the command exists, but nothing is sent for it.
    GameWorld::addCommand("korea_cancel", [](int) {}, kOwner);
    GameWorld::addCommand(
        "korea_comment",
        [](int) {
            // The answer goes to the server first and does not depend on the address: with an
            // empty address it is still sent, and no page opens.
            SendHandler::sendActivity3C10();
            const std::string url = PublicConst::getReviewUrl();
            if (!url.empty()) PlatformHelper::openURL(url.c_str(), 0);
        },
        kOwner);
    GameWorld::addCommand("app_cancel", [](int) {}, kOwner);
    // roleId() runs when the button is pressed, not at registration, so it sees the login data of
    // that moment.
    GameWorld::addCommand("app_graded", [](int) { SendHandler::sendActivity3C0B(1, roleId()); }, kOwner);
}

}  // namespace activityoffers
}  // namespace quorvel
