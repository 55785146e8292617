// The server's questions on the map: invitations (team, friend, duel,
// marriage, battlefield, quiz, dungeon, snow battle), purchase and comment
// offers and the sacrifice question each open a two-button pop-up whose
// answers the world's commands send; plus the system notices by kind, the
// timed notices and the dungeon countdown (the quiz's answers and result are
// the activities feature's). The timed offers (the quiz's and the snow
// battle's invitations, a duel's challenge) wait while a window or another
// question is open, and come one at a time (HeldOffers).
//
// A guard that fails reads nothing further; a short body is logged and
// opens nothing. Server names and texts reach the pop-ups escaped.
#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameSetData.h"
#include "game/core/QuizRecord.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/QuizEventMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/StoreRechargeMessages.h"
#include "game/net/UnitId.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/ItemViews.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/HeldOffers.h"
#include "game/world/ProtectionAI.h"
#include "game/world/PurchaseReceiptHook.h"
#include "game/world/User.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::hud;
using worldmessages::isShort;
using worldmessages::popUpNode;

constexpr int kWhite = 0xFFFFFF;
constexpr const char* kLineBreak = "<br/>";

std::string text(int table, int id) { return UITextLookup::get(table, id); }

PurchaseReceiptHook s_receiptHook = nullptr;

// Only the store editions buy through a store.
void finishPurchaseReceipt(NetPackage* packet) {
    if (SdkChannel::isAppStore() == 0 && SdkChannel::isChannel1614() == 0) return;
    AppReceiptReply answer;
    if (!answer.decode(packet) || !answer.finishes()) return;
    if (s_receiptHook != nullptr) s_receiptHook(answer.transactionId);
}

void closePopUp(int id) {
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpById(id);
}


// One question of the server's, as a pop-up. A countdown also switches the
// pop-up's own touch handling off; its buttons still work.
struct Ask {
    std::string ok;
    std::string cancel;
    std::string text;
    bool answered = true;  // the world hears the buttons
    int priority = 0;
    int id = 0;
    int okValue = 0;
    int cancelValue = 0;
    int seconds = -1;  // below 0: no countdown
    bool lapseToWorld = false;
    bool closeOnLapse = true;
    bool touchOff = false;
};

PopUpUI* ask(GameWorld* world, const Ask& a) {
    PopUpUI* p = PopUpNode::addPopUp(popUpNode(), a.ok, a.cancel, a.text, a.answered ? world : nullptr, a.priority,
                                     a.id, a.okValue, a.cancelValue, false, kWhite);
    if (p == nullptr) {
        return nullptr;
    }
    if (a.seconds >= 0) {
        p->startCountdown(float(a.seconds), a.lapseToWorld ? world : nullptr, a.closeOnLapse);
        p->disableTouch();
    } else if (a.touchOff) {
        p->disableTouch();
    }
    return p;
}

// A timed offer: asked now, or once the player is free, with the seconds
// its answer has left.
void offer(GameWorld* world, const Ask& a) {
    HeldOffers::offer(a.seconds, [world, a](int left) {
        Ask now = a;
        now.seconds = left;
        ask(world, now);
    });
}

// A server text and its title, split at the first line break.
void showTimedNotice(const std::string& message, int seconds) {
    GameScene* scene = GameScene::getInstance();
    GameMessCountdown* c = scene != nullptr ? scene->showMessCountdown() : nullptr;
    if (c == nullptr) return;
    const size_t at = message.find(kLineBreak);
    const std::string body = at == std::string::npos ? message : message.substr(0, at);
    const std::string title = at == std::string::npos ? std::string() : message.substr(at + std::string(kLineBreak).size());
    c->setMessage(body, float(seconds), title);
}

std::string marriageKindText(uint8_t kind) {
    switch (kind) {
        case 0: return text(7, 6);
        case 1: return text(7, 7);
        case 2: return text(7, 8);
        default: return std::string();
    }
}

int32_t ownRoleId(User* user) {
    if (user != nullptr) return user->getRoleId();
    return g_loginInfo != nullptr ? int32_t(g_loginInfo->roleId) : 0;
}

// The comment offer's rewards in a row under its text, left to right from
// x = -150 of the pop-up, 10 apart.
void addRewardViews(PopUpUI* popup, const CommentOffer& offer) {
    constexpr float kFirstX = -150, kGap = 10;
    float x = kFirstX;
    for (const CommentOffer::Reward& r : offer.rewards) {
        sg2d::SGNode* view = itemviews::make(r.item, r.count, r.quality);
        if (view == nullptr) return;
        view->setPosition(sg2d::SGPoint(x, 0));
        popup->addChild(view);
        x += view->getContentSize().width + kGap;
    }
}

}  // namespace

bool GameWorld::onPopUpMessage(NetPackage* packet) {
    return onInvitationMessage(packet) || onOfferMessage(packet) || onEventQuestionMessage(packet) ||
           onTimedNoticeMessage(packet);
}

bool GameWorld::onInvitationMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    Ask a;
    switch (type) {
        case msg::kDungeonInvitation: {
            if (flag != 0) return true;
            const uint32_t inviter = packet->readInt();
            const uint32_t seconds = packet->readInt();
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            a = {"enterui", "canceluc", qv::escapeMarkup(t), true, 2, kDungeonEntryPopUp, int(inviter), int(inviter),
                 int(seconds), true, false};
            ask(this, a);
            return true;
        }
        case msg::kDungeonInvitationClosed: case msg::kCallFriendClosed: {
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            notice::redServer(t);
            closePopUp(type == msg::kDungeonInvitationClosed ? kDungeonEntryPopUp : kKickOutPopUp);
            return true;
        }
        case msg::kLegionKickConfirm: {
            const int32_t own = ownRoleId(user);
            const int32_t first = int32_t(packet->readInt());
            if (!packet->isValid() || first == own) return true;
            const int32_t second = int32_t(packet->readInt());
            if (!packet->isValid() || second == own) return true;
            const std::string t = packet->readString();
            const uint32_t seconds = packet->readInt();
            if (isShort(packet)) return true;
            a = {"kickout_ok", "kickout_no", qv::escapeMarkup(t), true, 1, kKickOutPopUp, 0, 0, int(seconds)};
            ask(this, a);
            return true;
        }
        case msg::kCallFriendInvitation: {
            const uint32_t caller = packet->readInt();
            const uint32_t seconds = packet->readInt();
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            a = {"callfriend_ok", "callfriend_no", qv::escapeMarkup(t), true, 2, kCallFriendPopUp, int(caller),
                 int(caller), int(seconds)};
            ask(this, a);
            return true;
        }
        default:
            return false;
    }
}

bool GameWorld::onOfferMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    Ask a;
    switch (type) {
        case msg::kRechargeNotice: case msg::kBattlefieldNotice: {
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            a.ok = type == msg::kRechargeNotice ? "recharge_ok" : "bf_join_ok";
            a.text = qv::escapeMarkup(t);
            a.answered = false;
            ask(this, a);
            return true;
        }
        case msg::kRateAppOffer: {
            packet->readByte();
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            a = {"app_cancel", "app_graded", qv::escapeMarkup(t)};
            if (PopUpUI* p = ask(this, a)) p->setButtonTexts(text(5, 60), text(5, 82));
            return true;
        }
        case msg::kCommentOffer: {
            notice::stopWaiting();
            if (flag != 0) {
                const std::string t = packet->readString();
                if (!isShort(packet)) notice::redServer(t);
                return true;
            }
            CommentOffer offer;
            if (!offer.read(packet)) {
                isShort(packet);
                return true;
            }
            a = {"korea_comment", "korea_cancel", qv::escapeMarkup(offer.text)};
            if (PopUpUI* p = ask(this, a)) {
                p->setButtonTexts(text(5, 82), text(5, 60));
                addRewardViews(p, offer);
            }
            return true;
        }
        case msg::kPurchaseConfirm: onPurchaseOffer(packet); return true;
        case msg::kPurchaseConfirmAgain: {
            notice::stopWaiting();
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            if (t.empty()) {
                MenuOpeners::open(worldmessages::windows(), MenuOpeners::kTopUp, MenuArgs{{0}, {}}, 0);
                freePendingPurchase();
                return true;
            }
            a = {"p_two_ok", "p_cancel", qv::escapeMarkup(t), true, 10, 0};
            ask(this, a);
            return true;
        }
        case msg::kPurchaseReceipt: finishPurchaseReceipt(packet); return true;
        case msg::kBattlefieldInvitation: case msg::kDuelInvitation: {
            if (flag != 0) {
                if (type == msg::kDuelInvitation) {
                    const std::string t = packet->readString();
                    if (!isShort(packet)) notice::redServer(t);
                }
                return true;
            }
            const std::string t = packet->readString();
            const uint32_t seconds = packet->readInt();
            if (isShort(packet)) return true;
            const bool duel = type == msg::kDuelInvitation;
            a = {duel ? "qiecuo_ok" : "battlefield_join_ok", duel ? "qiecuo_no" : "battlefield_join_no",
                 qv::escapeMarkup(t), true, duel ? 1 : 2, kEventEntryPopUp, 0, 0, int(seconds)};
            // The battlefield's call answers the player's own queue; a
            // challenge comes unasked.
            if (duel) {
                offer(this, a);
            } else {
                ask(this, a);
            }
            return true;
        }
        default:
            return false;
    }
}

bool GameWorld::onEventQuestionMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    Ask a;
    switch (type) {
        case msg::kQuizFinished: {
            // An open quiz window tells its own result; after it has gone
            // its totals are told here.
            const QuizRecord& quiz = QuizRecord::current();
            if (quiz.open) return true;
            if (flag != 0) {
                const std::string t = packet->readString();
                if (!isShort(packet)) notice::redServer(t);
                return true;
            }
            const uint32_t correct = quiz.rightCount;
            const uint32_t score = quiz.experienceTotal;
            a.ok = text(5, 59);
            a.text = qv::formatPlaceholders(text(6, 150), int(correct), score);
            a.answered = false;
            ask(this, a);
            return true;
        }
        case msg::kQuizInvitation: {
            const std::string t = packet->readString();
            if (flag != 0) {
                if (!isShort(packet)) notice::redServer(t);
                return true;
            }
            const uint8_t seconds = packet->readByte();
            if (isShort(packet)) return true;
            a = {"answer_join_ok", "answer_join_no", qv::escapeMarkup(t), true, 2, kEventEntryPopUp, 0, 0,
                 int(seconds)};
            offer(this, a);
            return true;
        }
        case msg::kSnowBattleInvitation: {
            const uint32_t seconds = packet->readInt();
            if (isShort(packet)) return true;
            a = {"snowbattle_join_ok", "snowbattle_join_cancel", text(6, 321), true, 2, kSnowBattlePopUp, 0, 0,
                 int(seconds), true, true};
            offer(this, a);
            return true;
        }
        case msg::kSnowBattleTeamInvitation7015: {
            const uint32_t seconds = packet->readInt();
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            a = {"sb_team_join_ok", "sb_team_join_cancel", qv::escapeMarkup(t), true, 2, 0, 0, 0, int(seconds)};
            ask(this, a);
            return true;
        }
        case msg::kSnowBattleTeamInvitation7018: {
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            a = {"sb_team_leader_join_ok", "sb_team_leader_join_cancel", qv::escapeMarkup(t), true, 2, 0};
            a.touchOff = true;
            ask(this, a);
            return true;
        }
        case msg::kMarriageProposal: {
            const uint32_t seconds = packet->readInt();
            const std::string name = packet->readString();
            const uint8_t kind = packet->readByte();
            if (isShort(packet)) return true;
            marriageKind = kind;
            const int value = int(kind) + 3;
            a = {"marry_ok", "marry_no",
                 qv::formatPlaceholders(text(6, 332), qv::escapeMarkup(name), marriageKindText(kind)), true, 2,
                 kMarriagePopUp, value, value, int(seconds), true, true};
            ask(this, a);
            return true;
        }
        case msg::kDivorceConfirm: {
            const std::string t = packet->readString();
            const uint8_t seconds = packet->readByte();
            if (isShort(packet)) return true;
            a = {"devor_ok", "devor_no", qv::escapeMarkup(t), true, 2, kDivorcePopUp, 0, 0, int(seconds), true, true};
            ask(this, a);
            return true;
        }
        case msg::kSacrificeOffer: onSacrificeOffer(packet); return true;
        case msg::kFriendRequest: {
            if (GameSetData::getInstance()->isRefuseInvites() != 0) return true;
            const uint32_t player = packet->readInt();
            const std::string name = packet->readString();
            const uint8_t seconds = packet->readByte();
            if (isShort(packet)) return true;
            a = {"friend_ok", "back", qv::formatPlaceholders(text(6, 106), qv::escapeMarkup(name)), true, 1,
                 kFriendPopUp, int(player), 0, int(seconds)};
            ask(this, a);
            return true;
        }
        case msg::kTeamInvitation: onTeamInvitation(packet); return true;
        default:
            return false;
    }
}

bool GameWorld::onTimedNoticeMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    switch (type) {
        case msg::kSystemNotice: case msg::kSystemNoticeD027: {
            const uint8_t kind = packet->readByte();
            packet->readShort();
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            if (kind == 0) notice::yellowServer(t);
            else if (kind <= 3) notice::redServer(t);
            return true;
        }
        case msg::kTimedMessage790f: case msg::kTimedMessage4378: {
            const int seconds = type == msg::kTimedMessage790f ? int(packet->readInt()) : int(packet->readShort());
            const std::string t = packet->readString();
            if (isShort(packet)) return true;
            showTimedNotice(t, seconds);
            return true;
        }
        case msg::kMarriageCountdown: {
            const uint32_t seconds = packet->readInt();
            if (isShort(packet)) return true;
            GameScene* scene = GameScene::getInstance();
            if (GameMessCountdown* c = scene != nullptr ? scene->showMessCountdown() : nullptr) {
                c->setMessage(text(6, 349), float(seconds), std::string());
            }
            return true;
        }
        case msg::kDungeonCountdownStarted: onDungeonCountdown(packet); return true;
        case msg::kDungeonCountdownCleared:
            if (GameMenu* menu = hud()) menu->showCountdown(0, 0, 0);
            return true;
        default:
            return false;
    }
}

void setPurchaseReceiptHook(PurchaseReceiptHook hook) { s_receiptHook = hook; }

void GameWorld::onPurchaseOffer(NetPackage* packet) {
    notice::stopWaiting();
    auto offer = std::make_unique<PurchaseOffer>();
    if (!offer->read(packet)) {
        isShort(packet);
        return;
    }
    Ask a{"p_ok", "p_cancel", qv::escapeMarkup(offer->text), true, 0, kPurchasePopUp};
    pendingPurchase = std::move(offer);
    ask(this, a);
}

void GameWorld::onSacrificeOffer(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        const std::string t = packet->readString();
        if (!isShort(packet) && !t.empty()) notice::redServer(t);
        return;
    }
    uint8_t bytes[UnitId::kSize] = {};
    packet->readUnitIdBytes(bytes);
    const uint32_t askFirst = packet->readInt();
    const std::string t = packet->readString();
    if (isShort(packet)) return;
    if (askFirst == 0) {
        SendHandler::sendUnderCitySacrificeQuery(UnitId(bytes));
        return;
    }
    if (t.empty()) return;
    const int serial = nextSacrificeSerial;
    Ask a{"sacrifice", "back", qv::escapeMarkup(t), true, 0, 0, serial, 0};
    if (ask(this, a) == nullptr) return;
    // Serials stay positive: a button value of 0 would carry nothing.
    nextSacrificeSerial = nextSacrificeSerial < 0x7FFFFFFF ? nextSacrificeSerial + 1 : 1;
    std::array<uint8_t, UnitId::kSize> kept{};
    for (int i = 0; i < UnitId::kSize; ++i) kept[size_t(i)] = bytes[i];
    sacrificeOffers[serial] = kept;
}

void GameWorld::onTeamInvitation(NetPackage* packet) {
    const uint32_t inviter = packet->readInt();
    const std::string name = packet->readString();
    const uint8_t seconds = packet->readByte();
    if (isShort(packet)) return;
    // While fighting automatically with both the device's and the fight's
    // automatic answer on, the invitation is taken; otherwise the player is asked.
    const ProtectionAI* protection = g_userData != nullptr ? g_userData->getProtectionAI() : nullptr;
    if (GameMenu::isOnHook() && GameSetData::getInstance()->isTeamAutoReply() != 0 && protection != nullptr &&
        protection->getAutoAnswerInvites() != 0) {
        SendHandler::sendGeneralD01A(inviter);
        return;
    }
    const bool inTeam = g_userData != nullptr && g_userData->getTeam() != nullptr;
    const std::string question = qv::formatPlaceholders(text(6, inTeam ? 122 : 105), qv::escapeMarkup(name));
    Ask a{"team_ok", "team_no", question, true, 2, kTeamPopUp, int(inviter), int(inviter), int(seconds)};
    ask(this, a);
}

void GameWorld::onDungeonCountdown(NetPackage* packet) {
    int elapsed = 0;
    if (enterTimeFlag != 0) {
        if (g_userData != nullptr) elapsed = int(std::time(nullptr) - std::time_t(g_userData->session().enterTime));
        enterTimeFlag = 0;
    }
    const uint8_t seconds = packet->readByte();
    if (isShort(packet)) return;
    GameMenu* menu = hud();
    if (menu != nullptr) {
        const sg2d::SGSize v = ui::getVisibleSize();
        menu->showCountdown(int(seconds) - elapsed, int(0.5f * v.width), int(0.2f * v.height));
    }
    notice::stopWaiting();
    if (menu != nullptr) menu->getMenuManage()->closeMenu();
}

}  // namespace quorvel
