// Finding the element a "create" names: layout components, the HUD's
// buttons, the task tracker's rows, the skill pad and units on the map.
// Windows that are not in this game yet answer "not found", so the create
// keeps trying.
#include <algorithm>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "game/ui/MenuManage.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/core/Fast.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/SkillButton.h"
#include "game/ui/hud/SoulButton.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Unit.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool onHook() { return g_userData != nullptr && g_userData->isOnHook(); }

}  // namespace

sg2d::SGNode* NewPlayerHelper::findTarget(const GuideAction& a, bool& useParent) {
    const std::string& kind = a.arg(0);
    useParent = false;
    if (endsWith(kind, "xml")) return findXmlTarget(a, useParent);
    MainUI* hud = MainUI::getInstance();
    if (kind == "tasklist") return findTaskRow(a);
    if (startsWith(kind, "packsack")) return findPacksack(a);
    if (kind == "upmenu") return hud != nullptr ? findUpMenu(a) : nullptr;
    if (startsWith(kind, "sprite")) return findSprite(a);
    if (kind == "rightpad") return hud != nullptr ? findRightPad(a) : nullptr;
    if (kind == "touchwheel") {
        sg2d::SGNode* base = hud != nullptr && hud->getWheel() != nullptr ? hud->getWheel()->getChildByTag(TouchWheel::kBaseTag) : nullptr;
        if (base != nullptr) holeOffset = sg2d::SGPoint(0, base->getContentSize().height);
        return base;
    }
    if (kind == "smallmap") {
        TouchSmallMap* map = TouchSmallMap::current();
        return map != nullptr ? map->getChildByTag(TouchSmallMap::kTouchButtonTag) : nullptr;
    }
    if (kind == "soulskill") {
        sg2d::SGNode* button = hud != nullptr ? static_cast<sg2d::SGNode*>(hud->getSoulButton()) : nullptr;
        if (button != nullptr) holeOffset = sg2d::SGPoint(0, button->getContentSize().height);
        return button;
    }
    // The equipment view, NPC menus and shops, the blood-soul, world-map,
    // challenge, pet and fashion windows: not in this game yet.
    return nullptr;
}

sg2d::SGNode* NewPlayerHelper::findXmlTarget(const GuideAction& a, bool& useParent) {
    foundInWindow = false;
    useParent = false;
    const std::string& kind = a.arg(0);
    const std::vector<ui::UESurfaceNode*> surfaces = ui::UEEditDecode::shared()->findSurfacesByName(kind);
    if (surfaces.empty()) return nullptr;
    ui::UESurfaceNode* surface = surfaces.back();
    const std::vector<std::string> parts = guide::split(a.arg(1), '|');
    if (endsWith(kind, "ui_tanchu.gui.xml")) {
        qv_uiedit::UEComponent* c = surface->findComponent(parts[0]);
        if (c == nullptr) return nullptr;
        PopUpUI* box = nullptr;
        for (sg2d::SGNode* n = c->getParent(); n != nullptr && box == nullptr; n = n->getParent()) {
            box = dynamic_cast<PopUpUI*>(n);
        }
        if (box == nullptr || box->getScaleX() < 1.0f) return nullptr;
        return c;
    }
    if (endsWith(kind, "ui_renwu_tanchu.gui.xml")) {
        const GuideTaskTracker& tracker = taskTracker();
        if (tracker.popUpHolds == nullptr || !tracker.popUpHolds(surface, uint32_t(mainId))) return nullptr;
    }
    if (endsWith(kind, "ui_zhucaidan.gui.xml")) targetKind = 1;
    if (finished != 0) return nullptr;
    // The generic lookup by component names, through embedded layouts.
    if (parts[0] == "null") return surface;
    qv_uiedit::UEComponent* c = surface->findComponent(parts[0]);
    if (parts[0] == "naijiu" && (c == nullptr || !c->isVisible())) {
        finish(1);
        return nullptr;
    }
    if (c == nullptr || !c->isVisible()) return nullptr;
    for (size_t i = 1; i < parts.size(); ++i) {
        auto* file = dynamic_cast<ui::UEPFileNode*>(c);
        if (file == nullptr) return nullptr;
        c = file->findComponent(parts[i]);
        if (c == nullptr || !c->isVisible()) return nullptr;
    }
    return c;
}

bool NewPlayerHelper::rowFits(const TaskListNotifyMission* m, const std::string& element) const {
    if (m == nullptr) return false;
    if (element == "take") return m->firstState == 0;
    if (element == "find") {
        return m->firstState == 1 && m->fourthState == 1 && (m->target.hasTarget != 0 || m->closingNumber != 0);
    }
    if (element == "finish") return m->firstState == 1 && m->fourthState == 0;
    return false;
}

sg2d::SGNode* NewPlayerHelper::findTaskRow(const GuideAction& a) {
    const GuideTaskTracker& tracker = taskTracker();
    if (tracker.slideState == nullptr || tracker.findRow == nullptr) return nullptr;
    const int state = tracker.slideState();
    if (state < 0) return nullptr;
    if (state == 0) {
        if (forcing && tracker.bringIn != nullptr) tracker.bringIn();
        return nullptr;
    }
    if (state == 2) return nullptr;
    int index = 0;
    sg2d::SGNode* row = tracker.findRow(uint32_t(mainId), &index);
    if (row == nullptr || !rowFits(guideMission(), a.arg(1))) return nullptr;
    if (forcing && index > 2 && tracker.scrollToRow != nullptr) tracker.scrollToRow(row);
    return row;
}

void NewPlayerHelper::onTaskRowShown(sg2d::SGNode* row, const TaskListNotifyMission* mission) {
    if (row == nullptr || mission == nullptr || mission->missionId != uint32_t(mainId)) return;
    if (replay.type != GuideAction::kCreate || replay.arg(0) != "tasklist" || !rowFits(mission, replay.arg(1))) return;
    targets.clear();
    removeEffects();
    addTarget(row, !forcing);
    removePrompts();
    if (replay.args.size() > 3) showEffect(row, guide::split(replay.args[3], '|'), false);
}

sg2d::SGNode* NewPlayerHelper::findUpMenu(const GuideAction& a) {
    MainUI* hud = MainUI::getInstance();
    const int64_t n = guide::readNumber(a.arg(1));
    if (n < 0) return nullptr;
    sg2d::SGNode* button = hud->getChildByTag(MainUI::kFirstButtonTag + int(n));
    if (n == 3 && (button == nullptr || !button->isVisible()) && onHook()) {
        button = hud->getChildByTag(MainUI::kFirstButtonTag + 4);
    }
    return button;
}

sg2d::SGNode* NewPlayerHelper::findRightPad(const GuideAction& a) {
    MainUI* hud = MainUI::getInstance();
    RightPad* pad = hud->getRightPad();
    if (pad == nullptr) return nullptr;
    sg2d::SGNode* found = nullptr;
    if (a.arg(1) == "ok") {
        positionThroughParent = true;
        found = pad->getChildByTag(RightPad::kMainTag);
    } else {
        auto skillAt = [&](int slot) -> sg2d::SGNode* {
            auto* b = dynamic_cast<SkillButton*>(pad->getSlotButton(slot));
            if (b == nullptr || !b->isVisible()) return nullptr;
            Fast* f = b->getFast();
            return f != nullptr && f->isSkill() ? b : nullptr;
        };
        const int64_t n = guide::readNumber(a.arg(1));
        if (n >= 0 && n < 6) found = skillAt(int(n));
        for (int slot = 0; found == nullptr && slot <= 4; ++slot) found = skillAt(slot);
    }
    if (found != nullptr && forcing && autoCloseMenu) {
        if (MenuManage* windows = GameScene::currentWindows()) windows->requestCloseAll();
        sg2d::SGDirector::sharedDirector()->cancelAllCapturedTouches(1);
    }
    return found;
}

sg2d::SGNode* NewPlayerHelper::findSprite(const GuideAction& a) {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    User* user = world != nullptr ? world->getUser() : nullptr;
    if (user == nullptr) return nullptr;
    Unit* unit = nullptr;
    if (a.arg(1) == "lock") unit = user->getTarget();
    // The prologue's monsters and the nearest unit of a template are the
    // world's to name; only the own player's target is reached here.
    if (unit == nullptr) return nullptr;
    const sg2d::SGRect b = unit->boundingBox();
    unit->setContentSize(b.size);
    holeOffset = sg2d::SGPoint(b.origin.x, -b.origin.y);
    mapTarget = unit;
    return unit;
}

sg2d::SGNode* NewPlayerHelper::findPacksack(const GuideAction&) {
    // The bag panel answers through the bag feature once it points there.
    return nullptr;
}

}  // namespace quorvel

namespace quorvel {

void NewPlayerHelper::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kEquipListReply) return;
    SendHandler::removeListener(kEquipListReply, this);
    // A refused or empty equipment list leaves nothing to point at.
    if (packet->getFlag() != 0 || packet->readByte() == 0) finish(1);
}

}  // namespace quorvel
