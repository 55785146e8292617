/*
 * Turns the prologue script, an XML tree, into lists of definitions, placements, NPCs and steps,
 * and looks up entries in them later. read takes the monster definitions first, then the
 * placements that refer to them, the NPCs and last the guide's steps, which readStep fills by
 * type. Monsters and definitions are addressed by 1-based position. The monster list starts out
 * with null entries that the controller fills through setMonster. unlockSoulSkill goes back to the
 * raw script, which must still be loaded then.
 */
#include "game/world/single/SingleData.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/UserData.h"
#include "game/ui/TextTable.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/Fast.h"
#include "game/core/GameUtils.h"
#include "game/core/SkillFast.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/single/SingleUser.h"

namespace quorvel {

namespace {

// The position decides the type number, index plus one, so the order must match the kStep
// constants: "camera" is at index 10 and becomes 11. Inserting a name in the middle renumbers
// those after it.
const char* const kStepNames[] = {
    "blackscreen", "dialog", "closeblackscreen", "touchwheelteach", "moveto", "automove", "monster",
    "attackteach", "attackmonster", "skill", "camera", "restorecamera", "unlocksoulskill", "usesoulteach",
    "wait", "over", "removemonster", "removehorse", "binfo", "arrow", "removearrow", "monstermove",
};

int num(qv::XMLNode* e, const char* attr) { return e->getAttributeInt(attr); }

// A number read from the file can be any int: sums and cell centres are
// taken wide, so a huge one cannot overflow.
int32_t offsetNumber(int number, int offset) { return int32_t(int64_t(number) + offset); }
// Cells are 32 wide and the centre lies 16 in: cell 3 gives 3 * 32 + 16 = 112.
float cellCentre(int cell) { return float(cell) * 32 + 16; }

// A missing root or section yields a shared empty list, so callers can loop without a check. It is
// static because the result is returned by reference.
const std::vector<qv::XMLNode*>& childrenOf(qv::XMLNode* root, const char* section) {
    static const std::vector<qv::XMLNode*> none;
    qv::XMLNode* s = root != nullptr ? root->findChild(section) : nullptr;
    return s != nullptr ? s->children : none;
}

std::unique_ptr<TutorialDialog> readDialog(qv::XMLNode* e) {
    auto d = std::make_unique<TutorialDialog>();
    d->count = int16_t(e->getChildCount());
    for (qv::XMLNode* c : e->children) {
        TutorialDialogLine line;
        line.text = TextTable::getString(UITextLookup::kSingle, num(c, "id"));
        line.playerSide = num(c, "dir") == 0;
        line.icon = num(c, "icon");
        d->lines.push_back(std::move(line));
    }
    return d;
}


}  // namespace

// Compares exactly, case included, and returns 0 for an unknown name, which is why real types
// start at 1.
uint8_t SingleData::stepTypeOf(const std::string& name) {
    for (size_t i = 0; i < sizeof kStepNames / sizeof kStepNames[0]; ++i) {
        if (name == kStepNames[i]) return uint8_t(i + 1);
    }
    return 0;
}

// The first skill of that name wins. On failure out stays as it was; on success it is reset before
// being filled.
bool SingleData::readMonsterSkill(qv::XMLNode* root, const std::string& name, TutorialMonsterSkill& out) {
    for (qv::XMLNode* s : childrenOf(root, "mskilllist")) {
        if (s->name != name) continue;
        out = TutorialMonsterSkill();
        out.min = num(s, "min");
        out.max = num(s, "max");
        out.range = num(s, "range");
        out.ct = float(num(s, "ct"));
        out.cet = num(s, "cet");
        out.se = num(s, "se");
        out.anim = num(s, "anim");
        out.mp = num(s, "mp");
        out.sound = num(s, "sound");
        return true;
    }
    return false;
}

void SingleData::read(qv::XMLNode* root) {
    // An explicit root takes precedence over the account's script. With neither, the lists stay
    // empty and there are no steps to play.
    if (root == nullptr && g_userData != nullptr) root = g_userData->getSingleConfig();
    if (root == nullptr) {
        sg2d::SGLogWarning("SingleData: no prologue script loaded");
        return;
    }
    // Kept without ownership for unlockSoulSkill, so the tree has to outlive that use.
    script = root;
    for (qv::XMLNode* e : childrenOf(root, "md")) {
        auto d = std::make_unique<TutorialMonsterDef>();
        d->name = TextTable::getString(UITextLookup::kSingle, num(e, "name"));
        // Casts to narrower types keep only the low bits, so script values must fit: a level has
        // to lie in 0 to 255.
        d->level = uint8_t(num(e, "lv"));
        d->pic = uint16_t(num(e, "pic"));
        d->ani = uint16_t(num(e, "ani"));
        d->speed = uint16_t(num(e, "speed"));
        d->boss = num(e, "boss") == 1;
        d->rank = d->boss ? 3 : 1;
        d->hp = num(e, "hp");
        d->mp = num(e, "mp");
        d->shadow = uint16_t(num(e, "shadow"));
        d->wanderRange = uint16_t(num(e, "pr"));
        d->aggroRange = uint16_t(num(e, "ar"));
        d->attackRange = uint16_t(num(e, "atr"));
        d->attackInterval = uint16_t(num(e, "at"));
        d->soulPoints = uint16_t(num(e, "power"));
        d->attackMin = int16_t(num(e, "amin"));
        d->attackMax = int16_t(num(e, "amax"));
        monsterDefs.push_back(std::move(d));
    }
    for (qv::XMLNode* e : childrenOf(root, "mlist")) {
        TutorialMonsterPlacement p;
        p.unitNumber = offsetNumber(num(e, "id"), 1000);
        p.type = num(e, "type");
        // Only a warning: the entry is still stored so that later monsters keep their numbers, and
        // buildMonsters passes over it.
        if (getMonsterDef(p.type) == nullptr) {
            sg2d::SGLogWarning("SingleData: mlist entry %d names no definition (%d), nothing built",
                               int(placements.size()) + 1, int(p.type));
        }
        for (qv::XMLNode* s : e->children) {
            TutorialMonsterSkill skill;
            if (readMonsterSkill(root, s->getAttribute("name"), skill)) {
                p.skills.push_back(skill);
            } else {
                sg2d::SGLogWarning("SingleData: monster skill '%s' not found", s->getAttribute("name").c_str());
            }
        }
        placements.push_back(std::move(p));
        monsters.push_back(nullptr);  // the position is taken either way
    }
    for (qv::XMLNode* e : childrenOf(root, "nlist")) {
        TutorialNpcPlacement n;
        n.npcId = num(e, "id");
        n.unitNumber = offsetNumber(n.npcId, 100);
        n.position.x = cellCentre(num(e, "x"));
        n.position.y = cellCentre(num(e, "y"));
        n.pic = uint16_t(num(e, "pic"));
        n.anim = uint16_t(num(e, "anim"));
        n.shadow = uint16_t(num(e, "shadow"));
        n.name = TextTable::getString(UITextLookup::kSingle, num(e, "name"));
        npcs.push_back(std::move(n));
    }
    // Document order is playing order. A skipped name takes no place in steps, so a step index can
    // differ from the position in the file.
    for (qv::XMLNode* e : childrenOf(root, "guide")) {
        const uint8_t type = stepTypeOf(e->name);
        if (type == 0) {
            sg2d::SGLogDebug("SingleData: step '%s' is not a step type, skipped", e->name.c_str());
            continue;
        }
        readStep(e, type);
    }
}

// Fills only the part that belongs to the type; the other pointers stay null, so code using a step
// must go by its type first.
void SingleData::readStep(qv::XMLNode* e, uint8_t type) {
    auto step = std::make_unique<TutorialStep>();
    step->type = type;
    switch (type) {
    case kStepDialog:
    case kStepBinfo:
        step->dialog = readDialog(e);
        break;
    case kStepMoveTo: {
        step->moveRegions = std::make_unique<std::vector<TutorialRect>>();
        for (qv::XMLNode* c : e->children) {
            step->moveRegions->push_back(TutorialRect{float(num(c, "x")), float(num(c, "y")), float(num(c, "w")),
                                                      float(num(c, "h"))});
        }
        break;
    }
    case kStepAutoMove: {
        auto m = std::make_unique<TutorialAutoMove>();
        m->unitNumber = uint8_t(num(e, "id"));
        m->target = TutorialPoint{float(num(e, "x")), float(num(e, "y"))};
        m->facing = uint8_t(num(e, "dir"));
        // Flags are set by exactly 1; another value reads as false.
        m->removeOnArrival = num(e, "del") == 1;
        m->noWait = num(e, "end") == 1;
        step->autoMove = std::move(m);
        break;
    }
    case kStepMonster: {
        auto s = std::make_unique<TutorialMonsterSpawn>();
        s->count = int16_t(e->getChildCount());
        s->enableMove = num(e, "move") == 1;
        for (qv::XMLNode* c : e->children) {
            TutorialSpawnEntry en;
            // The 1-based mlist position, which the controller passes to getMonster when the step
            // runs.
            en.number = int16_t(num(c, "id"));
            en.x = int16_t(num(c, "x"));
            en.y = int16_t(num(c, "y"));
            en.facing = uint8_t(num(c, "dir"));
            en.reborn = num(c, "reborn") == 1;
            en.patrol = num(c, "patrol") == 1;
            en.anim = int16_t(num(c, "anim"));
            en.sound = int16_t(num(c, "sound"));
            s->entries.push_back(en);
        }
        step->monsterSpawn = std::move(s);
        break;
    }
    case kStepAttackMonster:
    case kStepRemoveMonster:
        step->id = num(e, "id");
        break;
    case kStepSkill: {
        auto s = std::make_unique<TutorialSkillShow>();
        s->kind = num(e, "type");
        s->unitNumber = int16_t(num(e, "useid"));
        s->effectName = e->getAttribute("name");
        s->effectId = e->getAttribute("id");
        s->duration = float(num(e, "time"));
        for (qv::XMLNode* c : e->children) {
            s->points.push_back(TutorialPoint{float(num(c, "x")), float(num(c, "y"))});
        }
        step->skillShow = std::move(s);
        break;
    }
    case kStepCamera: {
        auto c = std::make_unique<TutorialCamera>();
        c->target = int8_t(num(e, "id"));
        c->point = TutorialPoint{float(num(e, "x")), float(num(e, "y"))};
        c->speed = int16_t(num(e, "speed"));
        c->noWait = num(e, "end") == 1;
        step->camera = std::move(c);
        break;
    }
    case kStepWait:
        step->time = float(num(e, "time"));
        break;
    case kStepOver:
        // The value field is shared: here it holds the speed attribute, for an arrow the d
        // attribute.
        step->value = num(e, "speed");
        break;
    case kStepArrow:
        step->time = float(num(e, "time"));
        step->value = num(e, "d");
        step->id = num(e, "id");
        break;
    default:
        break;
    }
    steps.push_back(std::move(step));
}

// Null has two causes: a number out of range, which is logged, or a position still empty, which is
// not. With 3 entries, 3 reads index 2, while 0 and 4 are out of range.
Monster* SingleData::getMonster(int n) const {
    if (n < 1 || n > int(monsters.size())) {
        sg2d::SGLogWarning("SingleData: no monster number %d (of %d)", n, int(monsters.size()));
        return nullptr;
    }
    return monsters[size_t(n - 1)];
}

// Stores the bare pointer; the controller retains the monster and releases it in its destructor. A
// number out of range is ignored.
void SingleData::setMonster(int n, Monster* monster) {
    if (n >= 1 && n <= int(monsters.size())) monsters[size_t(n - 1)] = monster;
}

// Follows names through the script: the profession picks a profile under procfg, its soul entry
// names a skill, and skilllist holds that skill. A break in this chain leaves the player unchanged
// and returns false.
bool SingleData::unlockSoulSkill() {
    GameScene* scene = GameScene::getInstance();
    auto* user = dynamic_cast<SingleUser*>(scene != nullptr && scene->getGameWorld() != nullptr
                                               ? scene->getGameWorld()->getUser()
                                               : nullptr);
    qv::XMLNode* list = script != nullptr ? script->findChild("procfg") : nullptr;
    if (user == nullptr || list == nullptr) {
        sg2d::SGLogWarning("SingleData: no tutorial player or profiles for the soul skill");
        return false;
    }
    // Profiles are numbered one below the profession: profession 2 is looked up with number 1.
    qv::XMLNode* profile = list->findChild(qv::formatPlaceholders("p{0%d}", int(user->getProfession()) - 1));
    qv::XMLNode* soul = profile != nullptr ? profile->findChild("soul") : nullptr;
    qv::XMLNode* skills = script->findChild("skilllist");
    qv::XMLNode* e = soul != nullptr && skills != nullptr ? skills->findChild(soul->getAttribute("name")) : nullptr;
    if (e == nullptr) {
        sg2d::SGLogWarning("SingleData: the profile names no soul skill of the script");
        return false;
    }
    // The quick slot and the skill configuration are given the same id, so both refer to one
    // skill.
    user->setQuickSlot(createSkillFromXml(e, 1, Fast::kSpecialSkill, SingleUser::kSoulSkillId), User::kSpecialSlot);
    user->addSkillConfig(e, SingleUser::kSoulSkillId);
    user->setSoulPoints(0);
    user->setSoulMax(e->getAttributeInt("power"));
    return true;
}

// Types start at 1, so with two definitions 1 and 2 are valid and 0 or 3 give null. Nothing is
// logged here, as the callers deal with null themselves.
const TutorialMonsterDef* SingleData::getMonsterDef(int type) const {
    if (type < 1 || type > int(monsterDefs.size())) return nullptr;
    return monsterDefs[size_t(type - 1)].get();
}

}  // namespace quorvel
