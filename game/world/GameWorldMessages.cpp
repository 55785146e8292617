// The world's message dispatcher and its own handlers: map entry, map change,
// the resource check, logout and the link flags, the quick-slot reload and
// the plain notices; plus map travel and the loaded-parts report.
//
// Every id of the world's table is taken; another id goes to the handler
// its feature registered (MessageHandlers). A handler reads its body
// with the packet's bounded readers and checks the packet at its end: a body
// that came short is logged and applies nothing, the packet still counting as
// taken.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "game/net/LoginInfo.h"
#include "game/core/MainController.h"
#include "game/core/SoundController.h"
#include "game/core/StoreWriters.h"
#include "game/core/UserData.h"
#include "game/net/DungeonEventMessages.h"
#include "game/net/EquipChangeNotify.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PacksackResponse.h"
#include "game/core/SdkChannel.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OnHookAI.h"
#include "game/world/User.h"
#include "game/world/WorldNotices.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

// Every id the world takes, sorted.
constexpr std::array<uint16_t, 113> kWorldIds = {
    msg::kKickedToLogin, msg::kLinkNotice, msg::kLogoutReply, msg::kBackToRoleSelectReply, msg::kServerNotice,
    UserData::kRoleInfoType, msg::kRoleRefusal2201, msg::kRoleRefusal2203, msg::kRoleNotice,
    PacksackResponse::kTypeField, msg::kBagItemsChanged, msg::kItemObtained, msg::kBagItemDetails,
    msg::kTaskCompleted, msg::kWornEquipment,
    msg::kWornEquipmentChanged, msg::kAppearancePartChanged, msg::kEquipmentWear, EquipChangeNotify::kTypeField,
    msg::kPlayerParticles, msg::kWornEquipmentDetails, msg::kPackItemDetails, msg::kRoleTextReply, msg::kItemSound,
    msg::kSoulSkillSlot, msg::kSoulSkillState, msg::kSkillNotice, msg::kSoulSkillStates, msg::kQuickSlotSet,
    msg::kQuickSlotCleared, msg::kQuickSlotRefused, msg::kQuickSlotCooldown, msg::kQuickSlotState, msg::kGuideTags,
    msg::kLevelUp, msg::kExperienceGained, msg::kCurrencyChanged, msg::kProfessionChanged, msg::kSoulPoints,
    msg::kSoulGainEffect, msg::kSkillLearned, msg::kSoulButtonShown, msg::kSecondaryGuideAsked,
    msg::kOwnPlayerValue, msg::kValueReward, msg::kValueChangeEffect, msg::kDeathWindow, msg::kRefusal381e,
    msg::kPlayerSecondText, msg::kHudHighlightValue, msg::kSoulSkillRestricted, msg::kDungeonCountdownStarted,
    msg::kDungeonCountdownCleared, msg::kTimedMessage4378, msg::kSystemNotice, msg::kSystemChatLine,
    msg::kTaken530a, msg::kTaken540b, msg::kAnnouncement, msg::kPlayerMount, msg::kPlayerTitle,
    msg::kFloatingText, msg::kSecondPack,
    msg::kSecondPackItemsChanged, msg::kSecondPackItemObtained, msg::kSecondPackItemDetails,
    msg::kNoticeWindow, msg::kPlayerThirdText,
    msg::kPartnersLinked, msg::kPlayerAvatarState, msg::kTickCountdownStart, msg::kTimedMessage790f,
    UserData::kMapInfoType, msg::kNpcRecords, msg::kMonsterRecords, msg::kChangeMapReply, msg::kUnitsAppear,
    msg::kUnitLeaves, msg::kPlayerDetails, msg::kObjectState9009, msg::kNpcState, msg::kRoleRecordUpdate,
    msg::kUnitsAppear900f, msg::kObjectState9010, msg::kRoleRecords, msg::kMapResourceCheck, msg::kUnitAction,
    msg::kOwnSkillRefused, msg::kSkillCast, msg::kOwnPlayerDamaged, msg::kUnitDamaged, msg::kUnitKilled,
    msg::kUnitChange, msg::kSkillHit, msg::kOwnPlayerValues, msg::kOwnPlayerValues910c, msg::kActionResult,
    msg::kOwnCastFinished, msg::kUnitActionByNumber, msg::kMoveRejected, msg::kBottomMessage, msg::kOwnPlayerPath,
    msg::kUnitFlag, msg::kUnitDead, msg::kUnitRevived, msg::kSkillDisplayData, msg::kUnitValue,
    msg::kSingleModeAttributes, msg::kSingleModeMonsters, msg::kSingleModeSkills, msg::kAchievementTip,
    msg::kSystemNoticeD027, msg::kTakenD0a2,
};

constexpr bool sortedIds() {
    for (size_t i = 1; i < kWorldIds.size(); ++i) {
        if (kWorldIds[i - 1] >= kWorldIds[i]) return false;
    }
    return true;
}
static_assert(sortedIds(), "the world's ids are kept sorted and unique");

constexpr int kFeedbackTaskDone = 3;

std::string text(int table, int id) { return UITextLookup::get(table, id); }



GameMenu* hud() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameMenu() : nullptr;
}

PopUpNode* popUpNode() {
    if (GameMenu* menu = hud()) {
        return menu->getPopUpNode();
    }
    return PopUpNode::getInstance();
}

// Reads one string and checks the body; false (logged) when it came short.
bool readText(NetPackage* packet, std::string& out) {
    out = packet->readString();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("GameWorld: message 0x%x is short, ignored", unsigned(packet->getType()));
        return false;
    }
    return true;
}

// The world's rows that only show the body's text; false for the rows it
// takes without effect.
bool worldTextRule(uint16_t type, worldmessages::TextRule& rule) {
    switch (type) {
        case msg::kRoleRefusal2201: case msg::kRoleRefusal2203: case msg::kRefusal381e:
            rule = worldmessages::TextRule::OnError;
            return true;
        case msg::kSkillNotice:
            rule = worldmessages::TextRule::Always;
            return true;
        default:
            return false;
    }
}

}  // namespace

namespace {

GameWorld* s_dispatching = nullptr;

// Names the dispatching world for the length of one message; a handler that
// dispatches again (a test, a replay) gets the outer one back afterwards.
class DispatchScope {
public:
    explicit DispatchScope(GameWorld* world) : previous(s_dispatching) { s_dispatching = world; }
    ~DispatchScope() { s_dispatching = previous; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    GameWorld* previous;
};

}  // namespace

GameWorld* GameWorld::dispatching() { return s_dispatching; }

bool GameWorld::isWorldMessage(uint16_t type) {
    return std::binary_search(kWorldIds.begin(), kWorldIds.end(), type);
}

bool GameWorld::dispatchMessage(NetPackage* packet) {
    if (packet == nullptr || (g_userData != nullptr && g_userData->isSingleMode())) {
        return false;
    }
    const uint16_t type = packet->getType();
    DispatchScope scope(this);
    // The store first: every handler reads what it keeps.
    const bool written = StoreWriters::write(packet);
    if (!isWorldMessage(type)) {
        // A feature's message, heard by the handler its register function
        // named; a type the store alone keeps is taken by its writer.
        return MessageHandlers::handle(packet) || written;
    }
    switch (type) {
        case msg::kKickedToLogin:
            // The login ends here as by a logout: the next one, perhaps
            // another account's, finds none of its data.
            MainController::setClearDataPending(1);
            MainController::getInstance()->changeScene(MainController::kSceneLogin);
            break;
        case msg::kLinkNotice:
            linkNotice = 1;
            break;
        case msg::kServerNotice:
            serverNotice = 1;
            break;
        case msg::kLogoutReply:
            onLogoutReply(packet);
            break;
        case msg::kBackToRoleSelectReply:
            onBackToRoleSelect(packet);
            break;
        case UserData::kRoleInfoType:
            onRoleInfo(packet);
            break;
        case UserData::kMapInfoType:
            onEnterMap(packet);
            break;
        case msg::kChangeMapReply:
            onChangeMap(packet);
            break;
        case msg::kMapResourceCheck:
            onMapResourceCheck(packet);
            break;
        case msg::kSoulSkillRestricted:
            restricted = 1;
            break;
        default:
            if (!onPopUpMessage(packet) && !onArenaMessage(packet) && !onInventoryMessage(packet) &&
                !onProgressMessage(packet) && !onStripMessage(packet) &&
                !onUnitMessage(packet)) {
                onNoticeMessage(packet);
            }
            break;
    }
    return true;
}

void GameWorld::onNoticeMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    std::string body;
    switch (type) {
        case msg::kRoleNotice:
            if (!readText(packet, body)) return;
            if (flag != 0) {
                notice::stopWaiting();
                notice::redServer(body);
            } else {
                notice::yellowServer(body);
            }
            return;
        case msg::kSystemChatLine:
            packet->readByte();
            if (readText(packet, body)) worldmessages::addSystemMessage(body);
            return;
        case msg::kRoleTextReply: {
            notice::stopWaiting();
            packet->readInt();
            packet->readShort();
            if (!readText(packet, body)) return;
            if (flag == 0 || flag == 1) notice::redServer(body);
            return;
        }
        case msg::kItemSound: {
            const uint32_t sound = packet->readInt();
            if (!packet->isValid()) {
                sg2d::SGLogWarning("GameWorld: item sound message is short, ignored");
                return;
            }
            sg2d::SGLogDebug("GameWorldMessages: item sound=%d", int(sound));
            if (sound != 0) {
                if (SoundController* s = SoundController::getInstance(0)) {
                    s->playEffect("item" + std::to_string(sound), false);
                }
            }
            return;
        }
        case msg::kTaskCompleted:
            if (GameMenu* menu = hud(); menu != nullptr && menu->getEffectCartoon() != nullptr) {
                menu->getEffectCartoon()->play(kFeedbackTaskDone);
            }
            return;
        default:
            break;
    }
    worldmessages::TextRule rule;
    // The rest are the server's texts, or taken without more to do.
    if (worldTextRule(type, rule)) worldmessages::showServerText(packet, rule);
}

void GameWorld::onRoleInfo(NetPackage* packet) {
    // The shortcut buttons must not read the slots while they are replaced.
    stopMainUiSchedule();
    if (g_userData == nullptr || !g_userData->readRoleInfo(packet)) {
        sg2d::SGLogWarning("GameWorld: role information not taken, the quick slots stay as they were");
        return;
    }
    mapEnteredOnce = 0;
}

void GameWorld::onEnterMap(NetPackage* packet) {
    if (MainController::isClearDataPending() != 0) {
        sg2d::SGLogDebug("GameWorldMessages: DT_RP_ENTERMAP break;");
        return;
    }
    if (g_userData == nullptr) {
        return;
    }
    const bool ready = g_userData->readMapInfo(packet);
    if (!packet->isValid()) {
        // A broken entry names no map to go to: stay where we are.
        sg2d::SGLogWarning("GameWorld: map entry broken, staying on this map");
        return;
    }
    if (ready) {
        prepareMapChange();
        MainController::getInstance()->changeScene(MainController::kSceneLoading);
        return;
    }
    notice::stopWaiting();
    std::string prompt = g_userData->getPartsPrompt();
    if (prompt.empty()) {
        prompt = text(9, 37);
    }
    PopUpNode::addPopUp(popUpNode(), "slicedDownload", "", prompt, this, 1, 0, 0, 0, false, 0xFFFFFF);
}

void GameWorld::onChangeMap(NetPackage* packet) {
    const uint8_t flag = packet->getFlag();
    if (flag != 0) {
        notice::stopWaiting();
        if (user != nullptr) user->setChangingMap(0);
        if (OnHookAI* ai = g_userData != nullptr ? g_userData->getOnHookAI() : nullptr) {
            ai->removePauseReason(OnHookAI::kPauseMapChange);
        }
        std::string reason;
        if (readText(packet, reason)) {
            notice::redServer(reason);
        }
    }
    if (user != nullptr) user->setGatewayLatch(1);
    sg2d::SGLogDebug("GameWorldMessages: change map %d", int(flag));
}

void GameWorld::onMapResourceCheck(NetPackage* packet) {
    const uint32_t part = packet->readInt();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("GameWorld: resource check is short, ignored");
        return;
    }
    checkMapResource(int(part), 1);
}

void GameWorld::onLogoutReply(NetPackage* packet) {
    // The settings window waits for this answer, whichever it is.
    notice::stopWaiting();
    if (packet->getFlag() == 0) {
        returnToLogin();
    }
}

void GameWorld::onBackToRoleSelect(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        return;
    }
    backToRoleSelect();
}

void GameWorld::returnToLogin() {
    sg2d::SGLogDebug("MainController: clearFlag true1");
    MainController::setClearDataPending(1);
    MainController::setLoginEntryMode(1);
    if (g_loginInfo != nullptr) {
        g_loginInfo->roleId = 0;
        g_loginInfo->serverNumber = 0;
        g_loginInfo->serverId = 0;
    }
    MainController::getInstance()->closeConnection();
    MainController::getInstance()->changeScene(MainController::kSceneLogin);
}

void GameWorld::goTo(int mapId, int x, int y) {
    if (mapId == 0) {
        notice::red(6, 102);
        return;
    }
    SendHandler::sendWorld9300(uint16_t(mapId), int16_t(x), int16_t(y));
    if (user != nullptr) {
        user->setGoToTarget(uint16_t(mapId), uint16_t(x), uint16_t(y));
    }
}

int GameWorld::checkMapResource(int partId, int ask) {
    if (g_userData == nullptr || g_userData->isPartReady(partId)) {
        return 0;
    }
    g_userData->setMissingParts({partId});
    if (ask == 1) {
        PopUpNode::addPopUp(popUpNode(), "slicedDownload", "", text(9, 37), this, 1, 0, 0, 0, false, 0xFFFFFF);
    }
    return 1;
}

void GameWorld::prepareMapChange() {
    if (GameMenu* menu = hud()) {
        menu->getMenuManage()->closeMenu();
    }
    if (mapEnteredOnce == 1) {
        if (g_userData != nullptr && user != nullptr) {
            g_userData->saveFromUser(user);
        }
    } else {
        SendHandler::sendItem2800();
        SendHandler::sendBagEntryQuery();
        SendHandler::sendFashionBag6800();
        SendHandler::sendSkillStateQuery();
        mapEnteredOnce = 1;
    }
    emptyUnits();
}

void GameWorld::sendLoadedParts() {
    std::vector<uint32_t> values;
    if (g_userData != nullptr) {
        for (int part : g_userData->listLoadedParts()) {
            values.push_back(uint32_t(part));
        }
    }
    SendHandler::sendMove9012(values);
}

}  // namespace quorvel
