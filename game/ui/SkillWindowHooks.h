// What the skill detail window and the soul menu lend each other without
// including one another: the skills feature fills SkillDetailHooks (the
// drawing of a skill's record, spotting and refreshing an open soul-skill
// detail window), the soul feature fills SoulMenuHooks (spotting the soul
// menu, reading its tree page's soul experience, and the tree's node the
// new-player guide points at). An unfilled hook answers "no such window"
// and draws nothing. Beside them the names the windows are opened by
// (MenuOpeners).
//
//   if (const auto draw = quorvel::skillDetailHooks().drawIcon) draw(canvas, record);
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/net/SkillListReponse.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuController;
class SkillInfoReponse;

namespace skillwindows {
// numbers: skill id, mode; reply: its SkillInfoReponse when known.
inline constexpr const char* kSkillDetail = "SkillDetail";
inline constexpr const char* kSoulSkillDetail = "SkillDetailForSoulSkill";  // numbers: soul skill id
// The soul menu's stone page (made as a page, not stacked).
inline constexpr const char* kSoulStoneMenu = "SoulStoneMenu";
// The avatar skill emblems; reply: the HeraldryData of 0x7421 (an open
// screen reads it instead of a second one opening).
inline constexpr const char* kAvatarSkillEmblem = "AvatarSkillHeraldry";
// The prerequisite lines in a tree's "background".
inline constexpr int kTreeLineTag = 10002;
// The tower-of-fate frame's constellation page (made as a page).
inline constexpr const char* kStarMainUI = "StarMainUI";
}  // namespace skillwindows

struct SkillDetailHooks {
    // A record's icon into a canvas and its name (with the level) into
    // another.
    void (*drawIcon)(sg2d::SGNode* canvas, const SkillInfoReponse* record) = nullptr;
    void (*drawTitle)(sg2d::SGNode* canvas, const SkillInfoReponse* record) = nullptr;
    // A record's description lines into a scroll view from startY down;
    // gives the y below the last line.
    float (*fillDescription)(qv::UIScrollView* view, const SkillInfoReponse* record, float startY) = nullptr;
    // Whether a window is the skill detail in soul-skill mode, and asking
    // that window for its skill again.
    bool (*isSoulSkillDetail)(MenuController* window) = nullptr;
    void (*refreshSoulSkill)(MenuController* window) = nullptr;
    // Whether the avatar skill detail window is open (filled by the avatar
    // feature, for the avatar emblem screen's close).
    bool (*avatarDetailOpen)() = nullptr;
};

// The skill tree's drawing, lent to the avatar skill tree by the skills
// feature.
struct SkillTreeHooks {
    // The prerequisite line from before's slot to skill's, in "background"
    // (tag skillwindows::kTreeLineTag); nothing unless both share a row or
    // a column.
    void (*drawConnector)(ui::UESurfaceNode* surface, const SkillListReponse::Skill& skill,
                          const SkillListReponse::Skill& before) = nullptr;
    // The covers over the rows not open yet and their notices, by the last
    // group's size.
    void (*drawLocks)(ui::UESurfaceNode* surface, size_t lastGroupSize, uint16_t secondRowValue,
                      uint16_t thirdRowValue) = nullptr;
};

struct SoulMenuHooks {
    bool (*isSoulMenu)(MenuController* window) = nullptr;
    // The soul experience the menu's skill tree shows; false while the
    // menu has no tree page.
    bool (*soulExp)(MenuController* soulMenu, uint32_t* exp) = nullptr;
    // The open soul menu's skill tree: the tap target of node n (null: no
    // menu, no tree page, or no such node).
    sg2d::SGNode* (*treeButton)(int index) = nullptr;
    // The soul stone page's button in the named canvas, when the surface
    // is that page's (null: another surface, no such canvas or button).
    sg2d::SGNode* (*stoneButton)(ui::UESurfaceNode* surface, const std::string& canvas) = nullptr;
};

// The tower-of-fate frame's side, filled by the feature that builds it: its
// page switch (false while no frame is open).
struct TowerFrameHooks {
    bool (*showPage)(int page) = nullptr;
};

SkillDetailHooks& skillDetailHooks();
SkillTreeHooks& skillTreeHooks();
SoulMenuHooks& soulMenuHooks();
TowerFrameHooks& towerFrameHooks();

}  // namespace quorvel
