// How the player acts on the world by touch and by the attack command: a
// tap on the ground walks there, a tap selects a unit, a second tap attacks,
// collects, talks to or gathers from it; the attack command finds a target
// by itself; skills are used after their checks; and the searches that pick
// targets by range, type and touch priority.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/CAnimates.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/util/MathUtils.h"
#include "game/core/Fast.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TargetUI.h"
#include "game/ui/UITextLookup.h"
#include "game/world/A_Star.h"
#include "game/world/ActPack.h"
#include "game/world/FollowTarget.h"
#include "game/world/GameMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/GatherAI.h"
#include "game/world/InteractMetiral.h"
#include "game/world/MapHeading.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/Monster.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "game/net/UnitId.h"
#include "game/world/SpriteExt1.h"
#include "game/world/User.h"
#include "game/world/WorldUnitHelpers.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

using worldunits::typeOf;

using mapheading::headingTo;

constexpr int kCollectable = 100;
constexpr int kPvpPopUp = 7;
// Serves in two ways: as the side of a box around the player in onAttack, which reaches 320 each
// way, and as a plain distance of 640 when a skill or attack needs a new target.
constexpr int kSearchBox = 640;

bool isDead(Unit* u) {
    UnitSprite* s = dynamic_cast<UnitSprite*>(u);
    return s != nullptr && s->isDeadFlag() != 0;
}

// Types other than 1 and 2 are never collectable. Such a unit may still answer as attackable, so
// callers ask this before they strike it.
bool isCollectable(Unit* u) {
    const int16_t t = typeOf(u);
    Monster* m = (t == 1 || t == 2) ? dynamic_cast<Monster*>(u) : nullptr;
    return m != nullptr && m->getInteraction() == kCollectable;
}

// The waiting notice is bound to the reply's message type and is up before the request leaves. The
// unit must have an id, since it is dereferenced.
void collect(Unit* u) {
    notice::startWaiting(nullptr, 0, msg::kUnderCityCollect);
    SendHandler::sendLegionUnderCity7920(*u->getUnitId());
}

// Without a data store the map counts as one where PK is not allowed.
bool pkMap() { return g_userData != nullptr && g_userData->sceneFlags().pkMapAllowed != 0; }

PopUpNode* popUpNode() {
    GameScene* scene = GameScene::getInstance();
    GameMenu* menu = scene != nullptr ? scene->getGameMenu() : nullptr;
    // The running scene's menu supplies its own node; the shared one serves when there is no scene
    // or no menu.
    return menu != nullptr ? menu->getPopUpNode() : PopUpNode::getInstance();
}

}  // namespace

// ---- Taps

void GameWorld::onSpriteTouched(Unit* unit) {
    if (user == nullptr || unit == nullptr || user->canAct() == 0) {
        return;
    }
    // A marker stands for a tap on the ground. The path is planned from the current position, then
    // any walk in progress is stopped, and the new path is stored last as the pending command.
    if (typeOf(unit) == kMarkerType) {
        user->setAutoRunListener(nullptr, 0);
        MapTouchUnit* marker = dynamic_cast<MapTouchUnit*>(unit);
        const sg2d::SGPoint p = marker != nullptr ? marker->getTapPoint() : unit->getPosition();
        if (marker != nullptr) marker->showTapEffect(p);
        FollowTarget* path = planPath(user->getPosition(), p);
        if (user->getFollowTarget() != nullptr) user->stopMove();
        user->setPendingCommand(path);
        return;
    }
    // The unit a guide step leads to: the step hears of the tap, and the
    // tap marker registered beside it goes with it.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance();
        guide != nullptr && unit == guide->getMapTarget() && guide->getTargetName().rfind("sprite", 0) == 0) {
        guide->touchTarget(unit, tapMarker);
    }
    Unit* current = user->getTarget();
    // Units are compared by id and not by pointer, and a current target without an id never counts
    // as the same.
    const bool same = current != nullptr && current->getUnitId() != nullptr &&
                      current->getUnitId()->equals(unit->getUnitId());
    // The first tap only selects, in the else branch. A second tap on the same unit acts on it:
    // collectable units are collected, other attackable ones get the default attack, and NPCs and
    // objects are walked up to or used.
    if (same) {
        const int16_t t = typeOf(unit);
        if (unit->isAttackable()) {
            if (isCollectable(unit)) {
                collect(unit);
            } else if (Fast* attack = user->getQuickSlot(User::kDefaultAttackSlot);
                       attack != nullptr && attack->isAnySkill()) {
                useSkillOnTarget(dynamic_cast<SkillFast*>(attack), 0, 0);
            }
        } else if (t == kPlayerType) {
            // Its menu opens through the attack command.
        } else if (t == kRobotType || t == 1 || t == 2) {
            Monster* m = dynamic_cast<Monster*>(unit);
            sg2d::SGLog("WorldTouch: %s touched", m != nullptr ? m->getName().c_str() : "");
        } else {
            interactWith(user, unit);
        }
    } else {
        user->setTarget(unit);
    }
    user->setAutoRunListener(nullptr, 0);
    // A target picked by hand is chased: retargetAfterStop then keeps it up to 384 away instead of
    // 96.
    user->setChaseFlag(1);
    if (typeOf(unit) == kObjectType) {
        startGathering();
        return;
    }
    // Picking any unit that is not an object ends the gathering that an earlier tap began.
    if (gatherAI != nullptr) stopGathering();
}

void GameWorld::startGathering() {
    // An AI that is already running is kept, so further taps on objects do not restart it.
    if (gatherAI == nullptr) gatherAI = std::make_unique<GatherAI>(this);
}

void GameWorld::stopGathering() { gatherAI.reset(); }

// ---- The attack command

void GameWorld::onAttack(int mode) {
    if (user == nullptr || user->canAct() == 0) {
        return;
    }
    user->cancelAction();
    Unit* t = user->getTarget();
    if (t == nullptr) {
        // Mode 1 leaves out units of touch class -6 and ranks the rest by touch priority, within
        // 320 of the player on each axis.
        t = findUnitAt(1, user->getPosition(), sg2d::SGSize(float(kSearchBox), float(kSearchBox)));
        if (t == nullptr) {
            notice::red(6, 538);
            return;
        }
        user->setTarget(t);
        // A unit just found that cannot be struck, or is there to be collected, is only selected.
        // The next command acts on it, so the player first sees what was picked.
        if (!t->isAttackable() || isCollectable(t)) {
            return;
        }
    } else if (!t->isAttackable()) {
        const int16_t type = typeOf(t);
        if (type == kPlayerType) {
            // Mode 0 asks the server for the player's details; other modes go through
            // interactWith, which opens the player menu or walks closer.
            if (mode == 0) {
                if (Player* p = dynamic_cast<Player*>(t)) SendHandler::sendPlayerInfoQuery(uint32_t(p->getRoleId()));
                notice::startWaiting();
            } else {
                interactWith(user, t);
            }
        } else if (type == kRobotType) {
            notice::red(6, 242);
        } else {
            interactWith(user, t);
        }
        return;
    } else {
        if (mode == 1 && typeOf(t) == kPlayerType) {
            interactWith(user, t);
            return;
        }
        // A dead target is replaced by a living one in range. If there is none, the command ends
        // here.
        if (t->isCombatUnit() && isDead(t)) {
            if (selectTargetInRange(user, kSearchBox, 2) == 0) return;
        }
        // A non-zero answer means that the attack waits for the player's consent, so nothing more
        // may happen now.
        if (confirmPvpAttack() != 0) {
            return;
        }
        // Read again, because the search above may have put another unit in the dead one's place.
        t = user->getTarget();
        if (isCollectable(t)) {
            collect(t);
            return;
        }
    }
    if (Fast* attack = user->getQuickSlot(User::kDefaultAttackSlot); attack != nullptr && attack->isSkill()) {
        useSkillOnTarget(dynamic_cast<SkillFast*>(attack), 0, 0);
    }
}

// ---- Skills

int GameWorld::useSkillOnTarget(SkillFast* skill, int report, int faceTarget) {
    // Returns 1 when the skill was used or the approach is under way, and 0 when it was turned
    // down. With report at 1 some refusals also show a notice.
    if (user == nullptr || skill == nullptr || user->isDead() != 0) {
        return 0;
    }
    FollowTarget* follow = user->getFollowTarget();
    if (follow != nullptr && follow->hasAction() && follow->getTarget() != nullptr) {
        Unit* ft = dynamic_cast<Unit*>(follow->getTarget());
        if (ft != nullptr && ft->isCombatUnit()) {
            Player* other = typeOf(ft) == kPlayerType ? dynamic_cast<Player*>(ft) : nullptr;
            // The followed player can no longer be fought, so the walk ends before the checks
            // below.
            if (other != nullptr && other->isPkTarget() == 0) {
                notice::red(6, 65);
                user->stopMove();
            }
            // The follow target is fetched afresh, because stopMove may just have ended it.
            if (!isDead(ft) && user->getFollowTarget() != nullptr) {
                Fast* walking = user->getQuickSlot(user->getFollowTarget()->getSkillSlot());
                // Asking again for the skill that is already being walked into range counts as
                // done. Without this, repeated presses would go through the checks and cancel
                // steps again during the approach.
                if (walking != nullptr && walking->getId() == skill->getId()) return 1;
            } else {
                user->stopMove();
            }
        } else {
            user->stopMove();
        }
    }
    const GameResult answer = user->checkSkill(skill);
    if (answer.code != 0) {
        // Refusals of the default attack stay silent even with report at 1, so holding it down
        // does not fill the screen with notices.
        if (report == 1 && skill != user->getQuickSlot(User::kDefaultAttackSlot)) {
            notice::redOwn(answer.message);
        }
        return 0;
    }
    user->cancelSkill();
    user->clearCast();
    if (user->getSkillClass() == 0) {
        notice::red(6, 158);
        return 0;
    }
    if (skill->getStateFlag() != 1) {
        return 0;
    }
    const int targetMode = skill->getCastParams()[0];
    // Modes 4 and 2 are used on the spot with no target or range check. Mode 4 can turn the player
    // towards the current target first.
    if (targetMode == 4 || targetMode == 2) {
        if (targetMode == 4 && faceTarget == 1 && user->getTarget() != nullptr) user->faceTarget();
        user->useSkill(skill);
        return 1;
    }
    user->cancelAction();
    Unit* t = user->getTarget();
    // With no target, or one that cannot be attacked, a new one is looked for within 640. Finding
    // none ends the use with 0.
    if (t == nullptr || !t->isAttackable()) {
        user->stopMove();
        if (selectTargetInRange(user, kSearchBox, 2) == 0) {
            if (report == 1) {
                sg2d::SGLog("WorldTouch: skill err 3");
                notice::red(6, 142);
            }
            return 0;
        }
    } else if (t->isCombatUnit() && isDead(t)) {
        user->stopMove();
        selectTargetInRange(user, kSearchBox, 2);
    }
    // Either branch above may have changed the target, so it is read again and tested once more
    // before the walk begins.
    t = user->getTarget();
    if (t != nullptr && !isDead(t)) {
        Player* other = typeOf(t) == kPlayerType ? dynamic_cast<Player*>(t) : nullptr;
        if (other != nullptr && other->isPkTarget() == 0) {
            notice::red(6, 65);
            return 0;
        }
        // A collectable unit is never struck by a skill; onAttack and a second tap collect it.
        if (isCollectable(t)) return 0;
        if (confirmPvpAttack() != 0) return 0;
        if (user->getFollowTarget() == nullptr) {
            // The skill's width is counted in cells: a width of 3 lets the walk end 96 units from
            // the target.
            FollowTarget* walk = FollowTarget::create(t, float(int(skill->getWidth()) * 32));
            user->setFollowTarget(walk);
        }
        if (FollowTarget* walk = user->getFollowTarget()) {
            // A walk already in progress is reused and just gets the new action and slot. The slot
            // is what lets the check at the top recognise the same skill next time.
            walk->setAction(int(skill->getWidth()));
            walk->setSkillSlot(user->indexOfEntry(skill));
        }
    }
    return 1;
}

// Returns 0 when the attack may go on at once, 2 when the question is on screen, and 1 when it was
// needed but could not be shown. Callers stop on any non-zero answer, so an attack that needs
// consent never goes ahead without it.
int GameWorld::confirmPvpAttack() {
    if (user == nullptr) return 0;
    Unit* t = user->getTarget();
    if (typeOf(t) != kPlayerType || !t->isAttackable()) {
        return 0;
    }
    const uint16_t bits = user->getRelationBits();
    const bool confirmSwitch = g_userData != nullptr && g_userData->sceneFlags().pvpConfirm != 0;
    // Bit 1 is needed in every case. Together with 2 or 8 it always asks; together with 4 alone it
    // asks just when the scene's confirm switch is on. So bits 3 ask, bits 5 depend on the switch,
    // and bits 6 never ask.
    const bool ask = ((bits & 1) != 0 && ((bits & 2) != 0 || (bits & 8) != 0)) ||
                     ((bits & 1) != 0 && (bits & 4) != 0 && confirmSwitch);
    if (!ask) {
        return 0;
    }
    PopUpUI* shown = PopUpNode::addPopUp(popUpNode(), "pvp", "back", UITextLookup::get(6, 94), this, 0, kPvpPopUp, 0,
                                         0, false, 0xFFFFFF);
    return shown != nullptr ? 2 : 1;
}

// ---- Walking up to units

void GameWorld::interactWith(User* player, Unit* target) {
    if (player == nullptr || target == nullptr || target->getUnitId() == nullptr) {
        return;
    }
    const int16_t t = typeOf(target);
    const float d = qv::distance(player->getPositionX(), player->getPositionY(), target->getPositionX(),
                                 target->getPositionY());
    // A player's menu opens from up to 640 away; other units must be within 96, which is three
    // cells.
    const float reach = t == kPlayerType ? 640.0f : 96.0f;
    if (d > reach) {
        // While a gathering is running, the player does not walk off to another object.
        if (t == kObjectType && player->getGatherTimer() > 0) return;
        // The walk goes to the player's selected target if there is one, and to the given unit
        // only when nothing is selected.
        Unit* goal = player->getTarget() != nullptr ? player->getTarget() : target;
        player->setFollowTarget(FollowTarget::create(goal, 96.0f));
        return;
    }
    if (t == kNpcType) {
        Npc* npc = dynamic_cast<Npc*>(target);
        sg2d::SGLog("GameWorld: menu of NPC %d asked", npc != nullptr ? int(npc->getTemplateId()) : 0);
        player->stopMove();
        if (GameScene* scene = GameScene::getInstance(); scene != nullptr && npc != nullptr) scene->openNpcMenu(npc);
    } else if (t == kObjectType) {
        // A running gather timer means that the request was already sent, so a further tap does
        // not send it twice.
        if (player->getGatherTimer() <= 0) {
            InteractMetiral* o = dynamic_cast<InteractMetiral*>(target);
            player->startGather(o);
            SendHandler::sendCombat910E(*target->getUnitId(), 3003);
        }
    } else if (t == kPlayerType) {
        openPlayerMenu();
        player->stopMove();
    }
}

void GameWorld::openPlayerMenu() {
    auto* target = user != nullptr ? dynamic_cast<Player*>(user->getTarget()) : nullptr;
    if (target == nullptr) return;
    constexpr int kFromMap = 5;
    constexpr uint8_t kDuelMapKind = 3;
    MenuArgs args;
    // The list opens with where the menu was asked from, followed by the options in the order they
    // are added. For a team mate of the own nation it ends up as 5, 0, 1, 25, 3, 14, 2, 4; for
    // another nation as 5, 0, 1, 25, 23, 4. The duel map adds 27 at the end.
    args.numbers = {kFromMap, 0, 1, 25};
    if (target->getNation() == user->getNation()) {
        // A team mate needs no team invitation.
        if (target->isTeamMate() == 0) args.numbers.push_back(5);
        for (int option : {3, 14, 2}) args.numbers.push_back(option);
    } else {
        args.numbers.push_back(23);
    }
    args.numbers.push_back(4);
    if (g_userData != nullptr && g_userData->scene().sceneKind == kDuelMapKind) args.numbers.push_back(27);
    sg2d::SGPoint at;
    MainUI* hud = MainUI::getInstance();
    // Without a target panel the point keeps its default value and the menu is opened from there.
    if (TargetUI* panel = hud != nullptr ? hud->getTargetPanel() : nullptr) {
        at = panel->convertToWorldSpace(panel->getMenuAnchor());
    }
    // The order is fixed: name, role id, then x and y cut to whole numbers.
    args.texts = {target->getName(), std::to_string(target->getRoleId()), std::to_string(int(at.x)),
                  std::to_string(int(at.y))};
    MenuOpeners::open(GameScene::currentWindows(), MenuOpeners::kFunctionMenu, args);
}

FollowTarget* GameWorld::planPath(const sg2d::SGPoint& from, const sg2d::SGPoint& to) {
    if (user == nullptr || user->canAct() == 0) {
        return nullptr;
    }
    FollowTarget* walk = FollowTarget::create(nullptr, 16.0f);
    if (walk == nullptr) return nullptr;
    A_Star* finder = gameMap != nullptr ? gameMap->getPathFinder() : nullptr;
    const int direction = directionBetween(from, to);
    // Every step is a new ActPack handed over to the walk, so the lambda keeps no pointer to it.
    auto push = [walk](uint32_t kind, const sg2d::SGPoint& p, int dir, int heading) {
        auto* pack = new ActPack();
        pack->kind = kind;
        pack->point = p;
        pack->direction = uint16_t(dir);
        pack->angle = heading;
        walk->pushStep(pack);
    };
    // A clear line, or a map without a path finder, needs no search: the walk is the current
    // position and the goal.
    if (finder == nullptr || finder->isLineWalkable(from.x, from.y, to.x, to.y)) {
        const int heading = int(headingTo(from, to));
        push(1, user->getPosition(), direction, heading);
        push(2, to, direction, heading);
    } else {
        // Points become cells by dividing by 32, so (100,70) is cell (3,2).
        const A_Star::Step* cells =
            finder->search(int(from.x / 32.0f), int(from.y / 32.0f), int(to.x / 32.0f), int(to.y / 32.0f), 0);
        // When the search finds nothing, n is 0 and the walk holds just the start point.
        const int n = cells != nullptr ? finder->getResultCount() : 0;
        const sg2d::SGPoint start(float(int(from.x)), float(int(from.y)));
        push(1, start, direction, int(headingTo(start, to)));
        sg2d::SGPoint anchor = from;
        sg2d::SGPoint previous = start;
        for (int i = 0; i < n; ++i) {
            // Each cell is walked through its centre: cell (3,2) gives (112,80).
            const sg2d::SGPoint c(float(cells[i].x * 32 + 16), float(cells[i].y * 32 + 16));
            const bool last = i == n - 1;
            // Cells in a straight view of the anchor are skipped, so the walk turns only where it
            // must. If the anchor sees cells 1 to 3 but not 4, cell 3 is pushed as a turn and 4
            // becomes the new anchor; if 5 is last and visible from 4, it is pushed as the end.
            // The steps are then the start, 3 and 5.
            if (finder->isLineWalkable(anchor.x, anchor.y, c.x, c.y)) {
                if (last) push(1, c, directionBetween(previous, c), int(headingTo(previous, c)));
            } else {
                push(1, previous, directionBetween(anchor, previous), int(headingTo(anchor, previous)));
                anchor = c;
                if (last) push(1, c, directionBetween(previous, c), int(headingTo(previous, c)));
            }
            previous = c;
        }
    }
    // With two or more steps one is taken back off, and popStep hands it over, so it is deleted
    // here. A lone step stays, so the walk is not left empty.
    if (walk->getSteps().size() >= 2) {
        delete walk->popStep();
    }
    return walk;
}

// ---- Searches

int GameWorld::touchPriority(int attackMode, int pkMapFlag, int ownPkTarget, Unit* unit) {
    // A lower rank wins. The row comes from PK and attack mode, the column from touch class -10 to
    // -6. In attack mode 1 without PK, class -8 falls in row 0, column 2 and gets 0, the best
    // rank.
    static const int kTable[4][5] = {{3, 1, 0, 2, 4}, {3, 2, 0, 1, 4}, {1, 2, 0, 3, 4}, {2, 3, 0, 1, 4}};
    const bool pk = pkMapFlag != 0 && ownPkTarget != 0;
    int touchClass = unit != nullptr ? unit->getTouchClass() : -6;
    // Under PK, a player who may not be fought is ranked like class -6, so in attack mode 1 the
    // rank goes from 1 to 4 and real opponents come first.
    if (pk && touchClass == -10) {
        Player* p = dynamic_cast<Player*>(unit);
        if (p != nullptr && p->isPkTarget() == 0) touchClass = -6;
    }
    // Classes outside the table rank 5, behind all its entries; the test also keeps the column
    // index within 0 to 4.
    if (touchClass < -10 || touchClass > -6) return 5;
    const int row = (pk ? 2 : 0) + (attackMode == 1 ? 0 : 1);
    return kTable[row][touchClass + 10];
}

namespace {

// Whether a part of the unit's figure, as its picture draws it now (frame,
// mirror and scale), lies under a point of the units' layer.
bool figureUnder(Unit* u, const sg2d::SGPoint& at) {
    SpriteExt1* picture = u->getPicture();
    qv::CCellSprite* sprite = picture != nullptr && picture->isVisible() ? picture->getCellSprite() : nullptr;
    qv::CSpriteMeta* meta = sprite != nullptr ? sprite->getSpriteMeta() : nullptr;
    // Without a visible picture, part data, parent or positive scale the figure cannot be tested,
    // and the answer is no. The scale test also guards the divisions below.
    if (meta == nullptr || meta->parts == nullptr || u->getParent() == nullptr || sprite->scale <= 0) return false;
    const size_t a = size_t(sprite->getCurrentAnimate()), step = size_t(sprite->getCurrentFrame());
    // The animation and frame numbers are checked against the picture's own tables, so a picture
    // that has just changed cannot lead outside them.
    if (a >= meta->animateFrames.size() || step >= meta->animateFrames[a].size()) return false;
    const int f = meta->animateFrames[a][step];
    if (f < 0 || f >= meta->parts->getFrameCount()) return false;
    // The point goes from the units' layer to the world, then into the sprite, and is divided by
    // the scale to match the parts. At scale 2, a sprite point of (50,30) is compared as (25,15).
    sg2d::SGPoint p = sprite->convertToNodeSpace(u->getParent()->convertToWorldSpace(at));
    p.x /= sprite->scale;
    p.y /= sprite->scale;
    for (int i = 0; i < meta->parts->getFrameSize(f); ++i) {
        const float x = meta->parts->getPartX(f, i), y = meta->parts->getPartY(f, i);
        if (p.x >= x && p.x < x + meta->parts->getPartWidth(f, i) && p.y >= y &&
            p.y < y + meta->parts->getPartHeight(f, i)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Unit* GameWorld::findUnitAt(int mode, const sg2d::SGPoint& at, const sg2d::SGSize& size) {
    // The first entry is the player's own unit and is never picked, so with fewer than two there
    // is nothing to find.
    if (units == nullptr || units->count() < 2) {
        return nullptr;
    }
    const int ownPk = user != nullptr ? user->isPkTarget() : 0;
    const int pk = pkMap() ? 1 : 0;
    Unit* best = nullptr;
    bool bestUnder = false;
    int bestRank = 0;
    float bestTie = 0;
    for (size_t i = 1; i < units->count(); ++i) {
        Unit* u = units->objectAtIndex(i);
        if (u == nullptr || u->isTouchable() == 0) continue;
        if (mode == 1 && u->getTouchClass() == -6) continue;
        // A tap picks the figure under the finger: touch boxes are wider than
        // the figures, so a figure standing in front of another would cover
        // it with its box. Of several figures the touch priority, then the
        // front one; where the finger is on none, the nearest feet.
        bool under = false;
        float tie;
        // A zero size means a tap, tested by touch box and figure. Any other size is a box centred
        // on the point, tested by the units' positions.
        if (size.width == 0 && size.height == 0) {
            if (!u->hitTest(at)) continue;
            under = figureUnder(u, at);
            const sg2d::SGPoint p = u->getPosition();
            // A larger tie value wins, so distances are negated: -20 beats -50. Under the finger
            // the draw order decides instead. The two kinds are never compared, since a unit under
            // the finger already beats one that is not.
            tie = under ? float(u->getZOrder()) : -qv::distance(p.x, p.y, at.x, at.y);
        } else {
            const sg2d::SGPoint p = u->getPosition();
            if (std::fabs(p.x - at.x) > size.width / 2 || std::fabs(p.y - at.y) > size.height / 2) continue;
            // Distances are cut to whole units, so 50.2 and 50.9 count as equal and the later unit
            // in the list is taken.
            tie = -float(std::abs(int(qv::distance(p.x, p.y, at.x, at.y))));
        }
        const int rank = touchPriority(mode, pk, ownPk, u);
        // Three tests in order: a figure under the finger, then the lower rank, then the tie
        // value. With >= the later of two equal units wins.
        const bool better = best == nullptr || (under && !bestUnder) ||
                            (under == bestUnder && (rank < bestRank || (rank == bestRank && tie >= bestTie)));
        if (better) {
            best = u;
            bestUnder = under;
            bestRank = rank;
            bestTie = tie;
        }
    }
    return best;
}

namespace {

using mapheading::headingTo;

// Mode 0 takes types 1 and 2, mode 1 players, mode 2 both, with robots added on request. An
// unknown mode matches nothing.
bool ofMode(int16_t t, int mode, bool withRobots) {
    switch (mode) {
        case 0: return t == 1 || t == 2;
        case 1: return t == GameWorld::kPlayerType;
        case 2: return t == 1 || t == 2 || t == GameWorld::kPlayerType || (withRobots && t == GameWorld::kRobotType);
        default: return false;
    }
}

bool isCandidate(Unit* u, int mode, bool withRobots) {
    if (u == nullptr || !u->isAttackable() || isDead(u) || !ofMode(typeOf(u), mode, withRobots)) return false;
    // Whatever casts to Player, robots included, must also be open to PK; types 1 and 2 are
    // accepted without that.
    if (Player* p = dynamic_cast<Player*>(u)) return p->isPkTarget() != 0;
    return true;
}

// The nearest unit past the player's own (the first) that `takes`, within
// `range` of `from`; the first of equals wins.
template <class Takes>
Unit* nearestWithin(sg2d::SGMutableArray<Unit>* units, Unit* from, int range, Takes takes) {
    Unit* best = nullptr;
    int bestDistance = 0;
    for (size_t i = 1; i < units->count(); ++i) {
        Unit* u = units->objectAtIndex(i);
        if (!takes(u)) continue;
        const int d = GameWorld::distanceBetween(u, from);
        // The null test lets the first match in without a made-up starting distance; the strict
        // comparison then keeps the earlier of two equally near units.
        if (d <= range && (best == nullptr || d < bestDistance)) {
            best = u;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

Unit* GameWorld::findTargetInRange(Unit* from, int range, int mode) {
    if (units == nullptr) return nullptr;
    for (size_t i = 1; i < units->count(); ++i) {
        Unit* u = units->objectAtIndex(i);
        // Takes the first match in list order, not the nearest, and stops there. Robots are
        // included here.
        if (isCandidate(u, mode, true) && distanceBetween(u, from) <= range) return u;
    }
    return nullptr;
}

Unit* GameWorld::findRandomTargetInRange(Unit* from, int range, int mode) {
    if (units == nullptr) return nullptr;
    std::vector<Unit*> found;
    for (size_t i = 1; i < units->count(); ++i) {
        Unit* u = units->objectAtIndex(i);
        // All matches are gathered first so that the draw is among them; robots are left out,
        // unlike in findTargetInRange.
        if (isCandidate(u, mode, false) && distanceBetween(u, from) <= range) found.push_back(u);
    }
    if (found.empty()) return nullptr;
    return found[size_t(qv::randomInt(0, int(found.size())))];
}

Unit* GameWorld::findNearestNpcOrObject(int range) {
    if (units == nullptr || user == nullptr) return nullptr;
    return nearestWithin(units, user, range, [](Unit* u) {
        const int16_t t = typeOf(u);
        // One that cannot be touched (the prologue's NPCs) is not picked either.
        return (t == kNpcType || t == kObjectType) && u->isVisible() && u->isTouchable() != 0;
    });
}

Unit* GameWorld::findNearestObject(int range) {
    if (units == nullptr || user == nullptr) return nullptr;
    // Differs from the search above in taking objects alone and in not asking whether they can be
    // touched.
    return nearestWithin(units, user, range, [](Unit* u) { return typeOf(u) == kObjectType && u->isVisible(); });
}

// The distance is measured from the given unit, but the target is set on the user. When nothing is
// found it returns 0 and the present target stays, so callers can try another search.
int GameWorld::selectTargetInRange(Unit* from, int range, int mode) {
    Unit* t = findTargetInRange(from, range, mode);
    if (t == nullptr || user == nullptr) return 0;
    user->setTarget(t);
    return 1;
}

int GameWorld::selectNearestNpcOrObject(int range) {
    Unit* t = findNearestNpcOrObject(range);
    if (t == nullptr || user == nullptr) return 0;
    user->setTarget(t);
    return 1;
}

int GameWorld::selectNearestObject(int range) {
    // Follows the same rule as the two selections above: 1 with the target set, 0 with it
    // unchanged.
    Unit* t = findNearestObject(range);
    if (t == nullptr || user == nullptr) return 0;
    user->setTarget(t);
    return 1;
}

}  // namespace quorvel
