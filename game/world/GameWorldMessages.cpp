// The world's message dispatcher and its own handlers: map entry, map change,
// the resource check, logout and the link flags, the quick-slot reload and
// the plain notices; plus map travel and the loaded-parts report.
//
// Every id of the world's table is taken; the rows whose behaviour belongs to
// features not built yet are taken without effect. A handler reads its body
// with the packet's bounded readers and checks the packet at its end: a body
// that came short is logged and applies nothing, the packet still counting as
// taken.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/core/LoginInfo.h"
#include "game/core/MainController.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// Every id the world takes, sorted.
constexpr std::array<uint16_t, 259> kWorldIds = {
    0x1105, 0x1114, 0x2009, 0x200d, 0x2028, 0x2101, 0x2201, 0x2203, 0x2207, 0x2211, 0x2215, 0x2430, 0x2434,
    0x2435, 0x2436, 0x2501, 0x2504, 0x250f, 0x2512, 0x2516, 0x271b, 0x271c, 0x272a, 0x272e, 0x2730, 0x2801,
    0x2806, 0x2807, 0x280e, 0x2815, 0x2818, 0x2822, 0x2824, 0x2910, 0x2a01, 0x2a03, 0x2a04, 0x3316, 0x332c,
    0x3355, 0x3356, 0x3358, 0x335f, 0x3400, 0x3401, 0x3403, 0x3404, 0x3407, 0x3411, 0x3502, 0x3505, 0x350c,
    0x3514, 0x3515, 0x3516, 0x3519, 0x351a, 0x351b, 0x351c, 0x351d, 0x3520, 0x3700, 0x3702, 0x381e, 0x3871,
    0x38f5, 0x3c05, 0x3c08, 0x3c0e, 0x3c10, 0x4303, 0x4305, 0x430a, 0x430e, 0x430f, 0x4311, 0x4314, 0x4316,
    0x4317, 0x4325, 0x4338, 0x4339, 0x433a, 0x4344, 0x4345, 0x4348, 0x434e, 0x435d, 0x435e, 0x4375, 0x4377,
    0x4378, 0x4379, 0x4380, 0x4381, 0x4382, 0x4408, 0x4a04, 0x4a06, 0x4a08, 0x4a09, 0x4a0a, 0x4a0c, 0x4c16,
    0x4c18, 0x4c1e, 0x5308, 0x5309, 0x530a, 0x5316, 0x5317, 0x531d, 0x531e, 0x540b, 0x5601, 0x5608, 0x5609,
    0x5909, 0x590b, 0x590f, 0x5911, 0x5c02, 0x5c04, 0x5c05, 0x5c16, 0x5c23, 0x5c25, 0x5c26, 0x5c2c, 0x5c2d,
    0x5c31, 0x5c33, 0x5c34, 0x5c35, 0x5f09, 0x6000, 0x6012, 0x611d, 0x611e, 0x6203, 0x6204, 0x6404, 0x6405,
    0x6501, 0x6503, 0x6505, 0x662e, 0x6717, 0x6801, 0x6804, 0x6809, 0x6815, 0x6901, 0x6903, 0x6905, 0x6a05,
    0x6a0b, 0x6b02, 0x6c51, 0x6c54, 0x6c60, 0x6d06, 0x6f01, 0x6f02, 0x6f04, 0x6f0c, 0x7002, 0x7015, 0x7017,
    0x7018, 0x7203, 0x7206, 0x7208, 0x7212, 0x7228, 0x7229, 0x7230, 0x7303, 0x7305, 0x7307, 0x7310, 0x7329,
    0x7337, 0x7338, 0x7416, 0x742c, 0x7601, 0x7602, 0x7904, 0x790c, 0x790f, 0x7921, 0x7922, 0x7a09, 0x7b08,
    0x9001, 0x9002, 0x9003, 0x9005, 0x9006, 0x9007, 0x9008, 0x9009, 0x900c, 0x900e, 0x900f, 0x9010, 0x9011,
    0x9013, 0x9101, 0x9103, 0x9104, 0x9105, 0x9106, 0x9107, 0x9108, 0x9109, 0x910b, 0x910c, 0x910f, 0x9110,
    0x9111, 0x9114, 0x9115, 0x9301, 0x9400, 0x9903, 0x9904, 0xab03, 0xac00, 0xad01, 0xad02, 0xad06, 0xd008,
    0xd00d, 0xd013, 0xd015, 0xd017, 0xd019, 0xd01b, 0xd021, 0xd023, 0xd026, 0xd027, 0xd028, 0xd029, 0xd02a,
    0xd02b, 0xd02c, 0xd02e, 0xd04e, 0xd069, 0xd06a, 0xd06b, 0xd06c, 0xd070, 0xd087, 0xd091, 0xd0a2,
};

constexpr bool sortedIds() {
    for (size_t i = 1; i < kWorldIds.size(); ++i) {
        if (kWorldIds[i - 1] >= kWorldIds[i]) return false;
    }
    return true;
}
static_assert(sortedIds(), "the world's ids are kept sorted and unique");

constexpr int kRed = 0xFF0000;
constexpr int kYellow = 0xFFFF00;
constexpr int kFeedbackTaskDone = 3;

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// Server text as a top notice: it is markup there, so it is escaped.
void notice(const std::string& serverText, int colour) {
    if (TopMessage* top = TopMessage::getInstance()) {
        top->addMessage(qv::escapeMarkup(serverText), colour, 0);
    }
}

// Our own table text as a red notice.
void warning(int table, int id) {
    if (TopMessage* top = TopMessage::getInstance()) {
        top->addMessage(text(table, id), kRed, 0);
    }
}

void stopWaiting() { GameMenu::stopWaiting(); }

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
        sg2d::SGLog("GameWorld: message 0x%x is short, ignored", unsigned(packet->getType()));
        return false;
    }
    return true;
}

// The rows that only show the body's text.
enum class NoticeRule {
    None,
    OnError,        // red when the flag is set
    Always,         // red whatever the flag
    OnSuccess,      // red when the flag is 0
    NotEmpty,       // red when not empty
    WaitThenAlways  // stop waiting, then red
};

NoticeRule noticeRuleOf(uint16_t type) {
    switch (type) {
        case 0x2201: case 0x2203: case 0x381e: case 0xd013: case 0xd017: case 0xd019: case 0xd01b:
        case 0xd021: case 0xd023: case 0x2730: case 0x5c34:
            return NoticeRule::OnError;
        case 0x3358: case 0x4316: case 0x4325: case 0x434e: case 0x4380: case 0x5c33: case 0x5c35:
        case 0x7017: case 0x7208: case 0xd015:
            return NoticeRule::Always;
        case 0x7203:
            return NoticeRule::OnSuccess;
        case 0x7922:
            return NoticeRule::NotEmpty;
        case 0x7310:
            return NoticeRule::WaitThenAlways;
        default:
            return NoticeRule::None;
    }
}

}  // namespace

bool GameWorld::isWorldMessage(uint16_t type) {
    return std::binary_search(kWorldIds.begin(), kWorldIds.end(), type);
}

bool GameWorld::dispatchMessage(NetPackage* packet) {
    if (packet == nullptr || (g_userData != nullptr && g_userData->isSingleMode())) {
        return false;
    }
    const uint16_t type = packet->getType();
    if (!isWorldMessage(type)) {
        return false;
    }
    switch (type) {
        case 0x1105:
            MainController::getInstance()->changeScene(MainController::kSceneLogin);
            break;
        case 0x1114:
            linkNotice = 1;
            break;
        case 0x2028:
            serverNotice = 1;
            break;
        case 0x2009:
            onLogoutReply(packet);
            break;
        case 0x200d:
            onBackToRoleSelect(packet);
            break;
        case 0x2101:
            onRoleInfo(packet);
            break;
        case 0x9001:
            onEnterMap(packet);
            break;
        case 0x9005:
            onChangeMap(packet);
            break;
        case 0x9013:
            onMapResourceCheck(packet);
            break;
        case 0x4339:
            restricted = 1;
            break;
        default:
            if (!onUnitMessage(packet)) {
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
        case 0x2211:
            if (!readText(packet, body)) return;
            if (flag != 0) {
                stopWaiting();
                notice(body, kRed);
            } else {
                notice(body, kYellow);
            }
            return;
        case 0x2910:
            stopWaiting();
            if (flag != 0) {
                if (readText(packet, body)) notice(body, kRed);
            } else {
                warning(6, 84);
            }
            return;
        case 0x430e:
            if (flag != 0) {
                if (readText(packet, body)) notice(body, kRed);
            } else {
                warning(6, 100);
            }
            return;
        case 0x2a01: {
            stopWaiting();
            packet->readInt();
            packet->readShort();
            if (!readText(packet, body)) return;
            if (flag == 0 || flag == 1) notice(body, kRed);
            return;
        }
        case 0x2a04: {
            const uint32_t sound = packet->readInt();
            if (!packet->isValid()) {
                sg2d::SGLog("GameWorld: item sound message is short, ignored");
                return;
            }
            sg2d::SGLog("item sound=%d", int(sound));
            if (sound != 0) {
                if (SoundController* s = SoundController::getInstance(0)) {
                    s->playEffect("item" + std::to_string(sound), false);
                }
            }
            return;
        }
        case 0x272a:
            if (GameMenu* menu = hud(); menu != nullptr && menu->getEffectCartoon() != nullptr) {
                menu->getEffectCartoon()->play(kFeedbackTaskDone);
            }
            return;
        case 0x3c0e:
            stopWaiting();
            if (flag == 0 && readText(packet, body)) {
                notice(body, kRed);
                sg2d::SGLog("DT_RP_WEIBO_CONFIRM = %s", body.c_str());
            }
            return;
        // Replies whose window is not built yet: the wait ends and a refusal
        // still tells the player why.
        case 0x2207: case 0x2215: case 0x6a05: case 0xd091:
            stopWaiting();
            if (flag != 0 && readText(packet, body)) notice(body, kRed);
            return;
        case 0x4348: case 0x6c60:
            stopWaiting();
            return;
        default:
            break;
    }
    switch (noticeRuleOf(type)) {
        case NoticeRule::OnError:
            if (flag != 0 && readText(packet, body)) notice(body, kRed);
            break;
        case NoticeRule::Always:
            if (readText(packet, body)) notice(body, kRed);
            break;
        case NoticeRule::OnSuccess:
            if (flag == 0 && readText(packet, body)) notice(body, kRed);
            break;
        case NoticeRule::NotEmpty:
            if (readText(packet, body) && !body.empty()) notice(body, kRed);
            break;
        case NoticeRule::WaitThenAlways:
            if (readText(packet, body)) notice(body, kRed);
            stopWaiting();
            break;
        case NoticeRule::None:
            // Taken; the feature that acts on it is not built yet.
            break;
    }
}

void GameWorld::onRoleInfo(NetPackage* packet) {
    if (g_userData == nullptr || !g_userData->readRoleInfo(packet)) {
        sg2d::SGLog("GameWorld: role information not taken, the quick slots stay as they were");
        return;
    }
    mapEnteredOnce = 0;
}

void GameWorld::onEnterMap(NetPackage* packet) {
    if (MainController::isClearDataPending() != 0) {
        sg2d::SGLog("DT_RP_ENTERMAP-----------------------------------break;");
        return;
    }
    if (g_userData == nullptr) {
        return;
    }
    const bool ready = g_userData->readMapInfo(packet);
    if (!packet->isValid()) {
        // A broken entry names no map to go to: stay where we are.
        sg2d::SGLog("GameWorld: map entry broken, staying on this map");
        return;
    }
    if (ready) {
        prepareMapChange();
        MainController::getInstance()->changeScene(MainController::kSceneLoading);
        return;
    }
    stopWaiting();
    std::string prompt = g_userData->getPartsPrompt();
    if (prompt.empty()) {
        prompt = text(9, 37);
    }
    PopUpNode::addPopUp(popUpNode(), "slicedDownload", "", prompt, this, 1, 0, 0, 0, false, 0xFFFFFF);
}

void GameWorld::onChangeMap(NetPackage* packet) {
    const uint8_t flag = packet->getFlag();
    if (flag != 0) {
        stopWaiting();
        if (user != nullptr) user->setChangingMap(0);
        std::string reason;
        if (readText(packet, reason)) {
            notice(reason, kRed);
        }
    }
    if (user != nullptr) user->setGatewayLatch(1);
    sg2d::SGLog("change map %d", int(flag));
}

void GameWorld::onMapResourceCheck(NetPackage* packet) {
    const uint32_t part = packet->readInt();
    if (!packet->isValid()) {
        sg2d::SGLog("GameWorld: resource check is short, ignored");
        return;
    }
    checkMapResource(int(part), 1);
}

void GameWorld::onLogoutReply(NetPackage* packet) {
    if (packet->getFlag() == 0) {
        returnToLogin();
    }
}

void GameWorld::onBackToRoleSelect(NetPackage* packet) {
    if (packet->getFlag() != 0) {
        return;
    }
    sg2d::SGLog("MainController::clearFlag-----------------------------------true2");
    MainController::setClearDataPending(1);
    MainController::setLoginEntryMode(3);
    MainController::getInstance()->changeScene(MainController::kSceneLogin);
}

void GameWorld::returnToLogin() {
    sg2d::SGLog("MainController::clearFlag-----------------------------------true1");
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

void GameWorld::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    if (action->getCommand() == "slicedDownload") {
        MainController::getInstance()->goSlicedDownload();
    }
}

void GameWorld::goTo(int mapId, int x, int y) {
    if (mapId == 0) {
        warning(6, 102);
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
        SendHandler::sendEmptyMessage(0x2800);
        SendHandler::sendEmptyMessage(0x2500);
        SendHandler::sendEmptyMessage(0x6800);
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
