// Finding the element a "create" names: layout components, the HUD's
// buttons, the task tracker's rows, the skill pad and units on the map.
// Windows that are not in this game yet answer "not found", so the create
// keeps trying.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "game/ui/MenuManage.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/core/Fast.h"
#include "game/net/NetPackage.h"
#include "game/net/MountMessages.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/Request.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainMenuUI.h"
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
#include "game/world/guide/GuideSwallowHook.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/Monster.h"
#include "game/world/single/SingleController.h"

namespace quorvel {

namespace {

// The length test comes first because s.size() - t.size() is unsigned and would wrap for a string
// shorter than the tail.
bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool onHook() { return g_userData != nullptr && g_userData->isOnHook(); }

// What a window's numbered hook gives for the action's number: nothing
// without the hook or for a number out of the int range.
sg2d::SGNode* byNumber(sg2d::SGNode* (*hook)(int), const std::string& number) {
    const int64_t n = guide::readNumber(number);
    return n >= 0 && n <= INT32_MAX && hook != nullptr ? hook(int(n)) : nullptr;
}

constexpr const char* kRobotChallengeLayout = "yinlingdian/ui_yinglingdian3.gui.xml";
constexpr const char* kFashionChooserLayout = "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml";

}  // namespace

// Sorts the request by its first argument and hands it to the matching finder. The suffix "xml" is
// tested first, since such a kind is a layout path and not a keyword. Null means the element
// cannot be pointed at now; a finder that sees no way to do the step calls finish itself.
// useParent is reset here, and of the finders called below findSprite alone turns it on.
sg2d::SGNode* NewPlayerHelper::findTarget(const GuideAction& a, bool& useParent) {
    const std::string& kind = a.arg(0);
    useParent = false;
    if (endsWith(kind, "xml")) return findXmlTarget(a, useParent);
    MainUI* hud = MainUI::getInstance();
    if (kind == "tasklist") return findTaskRow(a);
    if (startsWith(kind, "packsack")) return findPacksack(a);
    // findUpMenu and findRightPad use MainUI::getInstance() without a test of their own, so the
    // HUD has to be checked before they are called.
    if (kind == "upmenu") return hud != nullptr ? findUpMenu(a) : nullptr;
    if (startsWith(kind, "sprite")) return findSprite(a, useParent);
    if (kind == "rightpad") return hud != nullptr ? findRightPad(a) : nullptr;
    if (kind == "touchwheel") {
        sg2d::SGNode* base = hud != nullptr && hud->getWheel() != nullptr ? hud->getWheel()->getChildByTag(TouchWheel::kBaseTag) : nullptr;
        // The hole is shifted by the element's own height: a base 120 high gives an offset of (0,
        // 120). It is set only when the base exists, so a failed lookup leaves the earlier offset
        // in place.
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
    if (kind == "equip") return findEquip(a);
    if (kind == "npcmenu") {
        const GuideWindows& w = windows();
        return w.npcMenuEntry != nullptr ? w.npcMenuEntry(a.arg(1)) : nullptr;
    }
    if (kind == "npcshop") return findShopGoods(a);
    if (kind == "pet_select") return byNumber(windows().petCardCell, a.arg(1));
    if (kind == "petcard_select") return byNumber(windows().petCardSelectToggle, a.arg(1));
    if (kind == "new_blood_soul") return findBloodSoulCard();
    if (kind == "blood_soul_swallow") {
        const guide::SwallowCardHook hook = guide::swallowCardHook();
        return hook != nullptr ? hook() : nullptr;
    }
    if (kind == "worldmap_npc") return byNumber(windows().worldMapNpc, a.arg(1));
    if (kind == "yld_pk") {
        const GuideWindows& w = windows();
        // "2|5" asks for robot button 5 of group 2. Both numbers stay in 64 bits until they have
        // passed the int range test, so narrowing cannot change them. The layout must be open as
        // well, since the hook is handed its surface.
        const std::vector<std::string> pair = guide::split(a.arg(1), '|');
        if (pair.size() != 2 || w.robotButton == nullptr) return nullptr;
        const int64_t group = guide::readNumber(pair[0]);
        const int64_t n = guide::readNumber(pair[1]);
        if (group < 0 || group > INT32_MAX || n < 0 || n > INT32_MAX) return nullptr;
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->findSurfaceByName(kRobotChallengeLayout);
        return surface != nullptr ? w.robotButton(surface, int(group), int(n)) : nullptr;
    }
    if (kind == "fashion_select") {
        const GuideWindows& w = windows();
        const int64_t templateId = guide::readNumber(a.arg(1));
        if (templateId < 0 || templateId > UINT32_MAX || w.fashionChoice == nullptr) return nullptr;
        ui::UESurfaceNode* surface = ui::UEEditDecode::shared()->findSurfaceByName(kFashionChooserLayout);
        return surface != nullptr ? w.fashionChoice(surface, uint32_t(templateId)) : nullptr;
    }
    return nullptr;
}

// A null cell has two meanings, told apart by built: while that is false the lookup is simply
// repeated, and once it is true the step ends.
sg2d::SGNode* NewPlayerHelper::findBloodSoulCard() {
    const GuideWindows& w = windows();
    bool built = false;
    sg2d::SGNode* cell = w.bloodSoulFirstCard != nullptr ? w.bloodSoulFirstCard(&built) : nullptr;
    // No card to drag once the pack stands built: the step cannot be done.
    if (cell == nullptr && built) finish(1);
    return cell;
}

// Takes names such as "itemshow3" and answers with the icon lying in that slot, not the slot
// itself. The length is tested before the character behind the prefix is read, and the cast to
// unsigned char is needed because isdigit is undefined for negative values other than EOF.
sg2d::SGNode* NewPlayerHelper::findBloodSoulSlot(ui::UESurfaceNode* surface, const std::string& element) {
    const std::string prefix = "itemshow";
    if (element.size() <= prefix.size() || !std::isdigit(static_cast<unsigned char>(element[prefix.size()]))) {
        return nullptr;
    }
    qv_uiedit::UEComponent* slot = surface->findComponent(element);
    sg2d::SGArray* kids = slot != nullptr ? slot->getChildren() : nullptr;
    sg2d::SGNode* first = kids != nullptr && kids->count() > 0 ? dynamic_cast<sg2d::SGNode*>(kids->objectAtIndex(0))
                                                               : nullptr;
    const GuideWindows& w = windows();
    // An empty slot, a hidden child or a child that isItemIcon rejects gives null, so the hole
    // does not open over a slot with nothing to point at.
    if (first == nullptr || !first->isVisible() || w.isItemIcon == nullptr || !w.isItemIcon(first)) return nullptr;
    foundInWindow = true;
    return first;
}

// Certain layouts have lookups of their own, tried in turn; what they do not settle runs on to the
// generic search by component names at the end. foundInWindow is cleared first and set again by
// some of those branches, so it describes the latest call and not an earlier one.
sg2d::SGNode* NewPlayerHelper::findXmlTarget(const GuideAction& a, bool& useParent) {
    foundInWindow = false;
    useParent = false;
    const std::string& kind = a.arg(0);
    const std::vector<ui::UESurfaceNode*> surfaces = ui::UEEditDecode::shared()->findSurfacesByName(kind);
    if (surfaces.empty()) return nullptr;
    // Several open surfaces can share one layout name; the last in the list is taken.
    ui::UESurfaceNode* surface = surfaces.back();
    const std::vector<std::string> parts = guide::split(a.arg(1), '|');
    if (endsWith(kind, "ui_wupin.gui.xml")) {
        const int64_t n = guide::readNumber(parts[0]);
        const GuideWindows& w = windows();
        // A negative number leaves this branch, and the first part is then looked up as a
        // component name further down.
        if (n >= 0) {
            uint32_t shown = 0;
            sg2d::SGNode* button = nullptr;
            if (w.itemPopupButton == nullptr || !w.itemPopupButton(surface, int(n), &shown, &button)) return nullptr;
            const bool anyItem = parts.size() == 2 && parts[1] == "noId";
            // The popup must show the item that findPacksack or findShopGoods last stored in
            // targetItemId: with 1201 stored, a popup for 1305 is refused. "3|noId" asks for
            // button 3 whatever item is shown.
            if (!anyItem && int64_t(shown) != int64_t(targetItemId)) return nullptr;
            foundInWindow = true;
            return button;
        }
    }
    if (endsWith(kind, "ui_yinglingdian3.gui.xml") && parts.size() == 2) {
        // "group|n": the hall of heroes' robot buttons.
        const int64_t group = guide::readNumber(parts[0]);
        const int64_t n = guide::readNumber(parts[1]);
        const GuideWindows& w = windows();
        if (group < 0 || group > INT32_MAX || n < 0 || n > INT32_MAX || w.robotButton == nullptr) return nullptr;
        sg2d::SGNode* button = w.robotButton(surface, int(group), int(n));
        if (button != nullptr) foundInWindow = true;
        return button;
    }
    if (endsWith(kind, "ui_tanchu.gui.xml")) {
        qv_uiedit::UEComponent* c = surface->findComponent(parts[0]);
        if (c == nullptr) return nullptr;
        PopUpUI* box = nullptr;
        // Climbs the parents to the nearest PopUpUI around the component. A box drawn below full
        // scale, say at 0.6, is left for a later try, because the button's place on the screen
        // still changes with the scale.
        for (sg2d::SGNode* n = c->getParent(); n != nullptr && box == nullptr; n = n->getParent()) {
            box = dynamic_cast<PopUpUI*>(n);
        }
        if (box == nullptr || box->getScaleX() < 1.0f) return nullptr;
        return c;
    }
    if (endsWith(kind, "ui_renwu_tanchu.gui.xml")) {
        const GuideTaskTracker& tracker = taskTracker();
        // This test is a filter and picks nothing itself: a popup that holds the guide's mission
        // goes on to the generic search.
        if (tracker.popUpHolds == nullptr || !tracker.popUpHolds(surface, uint32_t(mainId))) return nullptr;
    }
    if (endsWith(kind, "ui_huiji_zhuhun.gui.xml") && parts.size() >= 2 && parts[0] == "itemshow") {
        const int64_t n = guide::readNumber(parts[1]);
        const auto treeButton = soulMenuHooks().treeButton;
        // "itemshow|4" asks the hook for button 4. Without a node the request drops through to the
        // generic search, where the second part must be found inside an embedded layout.
        sg2d::SGNode* node = n >= 0 && n <= INT32_MAX && treeButton != nullptr ? treeButton(int(n)) : nullptr;
        if (node != nullptr) {
            targetKind = 2;
            return finished != 0 ? nullptr : node;
        }
    }
    if (endsWith(kind, "ui_xuehun.gui.xml") && startsWith(parts[0], "itemshow")) {
        return finished != 0 ? nullptr : findBloodSoulSlot(surface, parts[0]);
    }
    if (endsWith(kind, "ui_fenghun2.gui.xml")) {
        // Only the soul stone page's own surface; no button yet: not ready.
        const auto stoneButton = soulMenuHooks().stoneButton;
        sg2d::SGNode* node = stoneButton != nullptr ? stoneButton(surface, parts[0]) : nullptr;
        if (node == nullptr) return nullptr;
        foundInWindow = true;
        return finished != 0 ? nullptr : node;
    }
    if (endsWith(kind, "ui_zhucaidan.gui.xml")) {
        if (MainMenuUI* menu = MainMenuUI::getInstance()) {
            // Set ahead of the slide test, so targetKind is already 1 during the tries that still
            // return null.
            targetKind = 1;
            // Pointing while the panel still slides in would miss the button.
            if (!menu->isSlidIn()) return nullptr;
        }
    }
    // A finished step gets no target from the generic search, even if the component is there.
    if (finished != 0) return nullptr;
    // The generic lookup by component names, through embedded layouts.
    if (parts[0] == "null") return surface;
    qv_uiedit::UEComponent* c = surface->findComponent(parts[0]);
    // For this name a missing or hidden component ends the step, where other names simply wait for
    // theirs to appear.
    if (parts[0] == "naijiu" && (c == nullptr || !c->isVisible())) {
        finish(1);
        return nullptr;
    }
    if (c == nullptr || !c->isVisible()) return nullptr;
    // Each further part goes one embedded layout deeper. With "panel|list|ok", panel and list must
    // be UEPFileNode, while ok can be whatever component the inner layout holds. One hidden level
    // makes the whole lookup fail.
    for (size_t i = 1; i < parts.size(); ++i) {
        auto* file = dynamic_cast<ui::UEPFileNode*>(c);
        if (file == nullptr) return nullptr;
        c = file->findComponent(parts[i]);
        if (c == nullptr || !c->isVisible()) return nullptr;
    }
    return c;
}

// findTaskRow and onTaskRowShown share this test, so a rebuilt row is accepted on the same terms
// as the first. firstState 0 fits "take". With firstState 1, fourthState 0 fits "finish" and
// fourthState 1 fits "find", the latter only if the mission has a target or a closing number.
// Other words fit no row.
bool NewPlayerHelper::rowFits(const TaskListNotifyMission* m, const std::string& element) const {
    if (m == nullptr) return false;
    if (element == "take") return m->firstState == 0;
    if (element == "find") {
        return m->firstState == 1 && m->fourthState == 1 && (m->target.hasTarget != 0 || m->closingNumber != 0);
    }
    if (element == "finish") return m->firstState == 1 && m->fourthState == 0;
    return false;
}

// A row is handed out only in slide states other than 0, 2 and the negative ones. In state 0 a
// forcing step asks the tracker to come in and still leaves with null; a later try picks up the
// row once the state has changed.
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
    // Without the rowInView hook a row counts as unclipped. A forcing step also scrolls for an
    // index above 2, so index 3 scrolls even in full view. The row is returned in the same call,
    // scrolled or not.
    const bool clipped = tracker.rowInView != nullptr && !tracker.rowInView(row);
    if (((forcing && index > 2) || clipped) && tracker.scrollToRow != nullptr) tracker.scrollToRow(row);
    return row;
}

// Moves the running "tasklist" create onto a freshly shown row. Rows of other missions, and rows
// whose state does not fit the replayed action, change nothing.
void NewPlayerHelper::onTaskRowShown(sg2d::SGNode* row, const TaskListNotifyMission* mission) {
    if (row == nullptr || mission == nullptr || mission->missionId != uint32_t(mainId)) return;
    if (replay.type != GuideAction::kCreate || replay.arg(0) != "tasklist" || !rowFits(mission, replay.arg(1))) return;
    // The old targets, ground target and effects go before addTarget and showEffect run, so what
    // is set up for the new row is not swept away with them.
    forgetTargets();
    groundTarget = nullptr;
    removeEffects();
    addTarget(row, !forcing);
    removePrompts();
    if (replay.args.size() > 3) showEffect(row, guide::split(replay.args[3], '|'), false);
    // The text box (with the way out on it) goes with the old rows: the new
    // row gets it again, or the player is left with a dimmed screen and no
    // word on what to do.
    showPrompt(row, guide::split(replay.arg(2), '|'));
}

// Buttons are found by tag, counted up from kFirstButtonTag. Number 3 has a substitute: when that
// button is missing or hidden while onHook() holds, the one at kFirstButtonTag + 4 is taken.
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
        // Just this button turns positionThroughParent on; the skill buttons below leave the flag
        // as it is.
        positionThroughParent = true;
        found = pad->getChildByTag(RightPad::kMainTag);
    } else {
        // A slot counts when its button is a visible SkillButton whose Fast entry is a skill. An
        // empty slot, or one holding something else, gives null.
        auto skillAt = [&](int slot) -> sg2d::SGNode* {
            auto* b = dynamic_cast<SkillButton*>(pad->getSlotButton(slot));
            if (b == nullptr || !b->isVisible()) return nullptr;
            Fast* f = b->getFast();
            return f != nullptr && f->isSkill() ? b : nullptr;
        };
        const int64_t n = guide::readNumber(a.arg(1));
        // The requested slot has the first claim, then slots 0 to 4 in order. With "5" and no
        // skill there, slot 0 is tried next; a number outside 0 to 5 goes straight to that search.
        if (n >= 0 && n < 6) found = skillAt(int(n));
        for (int slot = 0; found == nullptr && slot <= 4; ++slot) found = skillAt(slot);
    }
    // Windows are closed only once a button has been found, so a failed try leaves the player's
    // screen alone. Captured touches are cancelled along with that, so a finger held on a closing
    // window does not keep its touch.
    if (found != nullptr && forcing && autoCloseMenu) {
        if (MenuManage* windows = GameScene::currentWindows()) windows->requestCloseAll();
        sg2d::SGDirector::sharedDirector()->cancelAllCapturedTouches(1);
    }
    return found;
}

// The chain from GameScene to User can be broken at each link, and then the lookup gives null.
// "lock" takes the player's current target, "singleMonster" takes monster 1 of the
// SingleController's data, and a number takes the nearest unit of that template.
sg2d::SGNode* NewPlayerHelper::findSprite(const GuideAction& a, bool& useParent) {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    User* user = world != nullptr ? world->getUser() : nullptr;
    if (user == nullptr) return nullptr;
    Unit* unit = nullptr;
    std::vector<std::string> single;
    if (a.arg(1) == "lock") {
        unit = user->getTarget();
    } else if (startsWith(a.arg(1), "singleMonster")) {
        // The prologue's first scripted monster.
        SingleController* prologue = SingleController::getInstance();
        SingleData* data = prologue != nullptr ? prologue->getData() : nullptr;
        unit = data != nullptr ? data->getMonster(1) : nullptr;
        // A filled list marks this mode for the hole settings further down; the other two modes
        // leave it empty.
        single = guide::split(a.arg(1), '|');
    } else if (const int64_t templateId = guide::readNumber(a.arg(1)); templateId >= 0 && templateId <= INT32_MAX) {
        // A template id: the nearest unit of it, which the player targets.
        unit = world->findNearestByTemplate(int(templateId));
        // A lookup by template changes the player as well: the unit becomes the target with chase
        // flag 1, again on each successful try.
        if (unit != nullptr) {
            user->setTarget(unit);
            user->setChaseFlag(1);
        }
    }
    if (unit == nullptr) return nullptr;
    // Its drawn rectangle in its own frame: the hole follows the unit's
    // screen point, lifted over the picture.
    const sg2d::SGRect b = unit->getBounds();
    unit->setContentSize(b.size);
    // Bounds that start at (-30, -100) give an offset of (-30, 100): x is kept and y changes its
    // sign.
    holeOffset = sg2d::SGPoint(b.origin.x, -b.origin.y);
    if (!single.empty()) {
        useParent = true;
        // "singleMonster|w|h": a hole of w by h.
        if (single.size() == 3) {
            // The margin is the difference from the drawn size, so picture and margin add up to
            // the request: "singleMonster|200|180" over a picture of 120 by 150 gives (80, 30). A
            // hole smaller than the picture comes out as a negative margin.
            holeMargin = sg2d::SGSize(float(guide::readNumber(single[1])) - b.size.width,
                                      float(guide::readNumber(single[2])) - b.size.height);
        }
    }
    mapTarget = unit;
    return unit;
}

// Picks a bag item by one of several forms of the second argument, stores its id for the item
// popup's check and returns its cell. A missing bag or cell hook, or the wrong tab for gems, gives
// null and so another try; an item that is not in the bag ends the step.
sg2d::SGNode* NewPlayerHelper::findPacksack(const GuideAction& a) {
    const GuideWindows& w = windows();
    Pack* items = w.bagItems != nullptr ? w.bagItems() : nullptr;
    if (items == nullptr || w.bagCell == nullptr) return nullptr;
    const std::vector<std::string> kind = guide::split(a.arg(0), '|');
    // The gems must be looked for on the bag's gem tab.
    if (kind.size() > 1 && kind[1] == "gem" && (w.bagMode == nullptr || w.bagMode() != 20)) return nullptr;
    const std::vector<std::string> parts = guide::split(a.arg(1), '|');
    const PropItemDisplay* item = nullptr;
    if (parts[0] == "auto") {
        item = autoItemId > 0 ? items->findItemByTemplateId(uint32_t(autoItemId)) : nullptr;
    } else if (parts[0] == "null") {
        item = items->getLastItem();
    } else if (parts.size() >= 3) {
        // The form is a number n, then n professions, then n template ids. In "2|1|3|501|503" a
        // player of profession 3 matches at i = 1, and parts[1 + 2 + 1] gives item 503. The first
        // match wins; without one the template id stays 0, no item is found and the step ends.
        const int64_t n = guide::readNumber(parts[0]);
        uint8_t profession = 0;
        GameScene* scene = GameScene::getInstance();
        GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
        if (User* user = world != nullptr ? world->getUser() : nullptr) profession = user->getProfession();
        int64_t templateId = 0;
        for (int64_t i = 0; n > 0 && size_t(1 + n + i) < parts.size() && i < n; ++i) {
            if (guide::readNumber(parts[size_t(1 + i)]) == profession) {
                templateId = guide::readNumber(parts[size_t(1 + n + i)]);
                break;
            }
        }
        if (templateId > 0) item = items->findItemByTemplateId(uint32_t(templateId));
    } else {
        const int64_t t = guide::readNumber(parts[0]);
        // "1201|5" looks for item 1201 with a count of 5; a single part, or a count below 1, goes
        // by the id alone.
        const int64_t q = parts.size() == 2 ? guide::readNumber(parts[1]) : 0;
        if (t >= 0) {
            item = q >= 1 ? items->findItemByTemplateIdAndCount(uint32_t(t), uint16_t(q))
                          : items->findItemByTemplateId(uint32_t(t));
        }
    }
    if (item == nullptr) {
        finish(1);
        return nullptr;
    }
    targetItemId = int32_t(item->templateId);
    // A page holds 20 slots and pages count from 0, so slot 45 is on page 2. The cell is later
    // fetched by the full slot number, not by its place on the page. Items on page 0 skip the page
    // test.
    const int page = item->slot / 20;
    if (page > 0 && (w.bagPage == nullptr || w.bagPage() != page)) {
        // The cell is on a later page: the bag turns to it first.
        if (w.bagShowItem != nullptr) w.bagShowItem(item);
        return nullptr;
    }
    return w.bagCell(item->slot);
}

// The list is requested on the first call, and until onReceived fills equipDetails the lookup
// gives null. The listener is registered before the request goes out, so it is in place when the
// reply comes.
sg2d::SGNode* NewPlayerHelper::findEquip(const GuideAction& a) {
    if (!equipRequested) {
        equipRequested = true;
        Request request(kEquipListRequest);
        SendHandler::addListener(kEquipListReply, this);
        SendHandler::sendRequest(&request);
    }
    if (equipDetails.empty()) return nullptr;
    // Ordering by type makes the search below prefer the lowest type that fits; entries without
    // equipment count as 256. Types 7, none, 2 come out as 2, 7, none, and equal types keep their
    // order. Sorting moves the owning pointers and not the details, so a raw pointer to a detail
    // stays good.
    std::stable_sort(equipDetails.begin(), equipDetails.end(), [](const auto& x, const auto& y) {
        const int px = x->equipment != nullptr ? x->equipment->type : 256;
        const int py = y->equipment != nullptr ? y->equipment->type : 256;
        return px < py;
    });
    chosenEquip = nullptr;
    if (a.arg(1) == "autoCheckPunchingAndInset") {
        // Punching comes first; once its tag is held, inlaying.
        const bool punched = g_userData != nullptr && (g_userData->getGuideTags() & 0x04) != 0;
        for (const auto& d : equipDetails) {
            const auto* e = d->equipment.get();
            if (e == nullptr || e->socketHeader == 0) continue;
            // Before punching, a piece that has no sockets yet is wanted; afterwards, one that has
            // some. Pieces with a socketHeader of 0 were passed over in both cases.
            if (punched ? !e->sockets.empty() : e->sockets.empty()) {
                chosenEquip = d.get();
                break;
            }
        }
    }
    // No fitting piece, or a second argument other than the one handled above, leaves nothing
    // chosen and ends the step.
    if (chosenEquip == nullptr) {
        finish(1);
        return nullptr;
    }
    const GuideWindows& w = windows();
    // The equipment can be read without a test here, because the search passed over details that
    // had none.
    return w.equipCell != nullptr ? w.equipCell(chosenEquip->equipment->type) : nullptr;
}

// "2|name" turns the shop to page 2 before asking for the cell; a single part is the goods name
// itself. The template id reaches targetItemId only together with a cell, and findXmlTarget later
// compares it with what the item popup shows.
sg2d::SGNode* NewPlayerHelper::findShopGoods(const GuideAction& a) {
    const GuideWindows& w = windows();
    if (w.shopGoodsCell == nullptr) return nullptr;
    const std::vector<std::string> parts = guide::split(a.arg(1), '|');
    std::string name = parts[0];
    if (parts.size() >= 2) {
        const int64_t page = guide::readNumber(parts[0]);
        if (page >= 0 && w.shopShowPage != nullptr) w.shopShowPage(int(page));
        name = parts[1];
    }
    uint32_t templateId = 0;
    sg2d::SGNode* cell = w.shopGoodsCell(name, &templateId);
    if (cell != nullptr) targetItemId = int32_t(templateId);
    return cell;
}

}  // namespace quorvel

namespace quorvel {

// Takes the two replies this class asks for: the mount list for evaluateCondition and the
// equipment list for findEquip. Each listener is removed as its reply arrives, so one registration
// serves one answer.
void NewPlayerHelper::onReceived(NetPackage* packet) {
    if (packet != nullptr && packet->getType() == MountListResponse::kTypeField) {
        SendHandler::removeListener(MountListResponse::kTypeField, this);
        MountListResponse list;
        // A refused or damaged list counts no mount.
        askedMountCount = !Response::isErrorReply(packet) && list.decode(packet) ? int(list.count) : 0;
        return;
    }
    if (packet == nullptr || packet->getType() != kEquipListReply) return;
    SendHandler::removeListener(kEquipListReply, this);
    // A refused or empty equipment list leaves nothing to point at.
    if (packet->getFlag() != 0) {
        finish(1);
        return;
    }
    const uint8_t count = packet->readByte();
    if (count == 0) {
        finish(1);
        return;
    }
    // Entries follow one another in the packet, so nothing after a damaged one can be located and
    // reading stops there: with a count of 5 and a broken third entry, two are kept. The validity
    // test stands between read and push_back to keep a half-read detail out of the list.
    for (uint8_t i = 0; i < count; ++i) {
        auto detail = std::make_unique<PropItemDetailInfoReponse>();
        detail->read(packet);
        if (!packet->isValid()) break;
        equipDetails.push_back(std::move(detail));
    }
    // The list is not requested a second time, so with no entry read findEquip would go on
    // returning null; the step ends instead.
    if (equipDetails.empty()) finish(1);
}

}  // namespace quorvel

namespace quorvel::guide {

// Returns a reference, so a hook is installed by assigning to the result, and findTarget reads the
// same variable. It is null until then, which findTarget tests for. As a function-local static it
// can be used during start-up, whatever order other globals are initialised in.
SwallowCardHook& swallowCardHook() {
    static SwallowCardHook hook = nullptr;
    return hook;
}

}  // namespace quorvel::guide
