// What the battlefield list and the arena menu share: the queue's answer
// (the expected wait in a pop-up, or the refusal), the row copies of the NPC
// dialog frame's template "1", the title in "neirong", the frame's figures
// without an NPC, and the HUD's stack and pop-ups.
//
//   pvp::showWait(pvp::waitText(head, seconds), pvp::kBattlefieldPopUp);
//   pvp::showRefusal(flag, text, pvp::kBattlefieldPopUp);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;
class Npc;
class UnitId;
class User;

namespace pvp {

constexpr const char* kFrameLayout = "shangdian/ui_npc.gui.xml";
constexpr const char* kRowName = "1";
constexpr int kHelpTag = 51, kLeaveTag = 50, kShopTag = 1, kRankingTag = 2;
constexpr int kBattlefieldPopUp = 6, kArenaPopUp = 12;
constexpr int kSecondsUnit = 157, kMinutesUnit = 158;

// The head, "<br/><a>", text 0/155, then the wait: text 0/156 for 0, the
// seconds and their unit from -59 to 59, else the whole minutes (toward
// zero) and theirs; the link closes the line.
std::string waitText(const std::string& head, int64_t seconds);
// The wait in a "queue_join" pop-up.
void showWait(const std::string& text, int popUpId);
// A refusal's text (escaped) in a "queue_join_failed" pop-up, or without
// one the red code notice with the header flag.
void showRefusal(uint8_t flag, const std::string& text, int popUpId);
// The server's help text (escaped) in a "bf_help" pop-up.
void showHelp(const std::string& text);

// The NPC on the current map, or null once it left.
Npc* findNpc(const UnitId& id);
// The world's own user, or null outside the game.
User* ownUser();
MenuManage* hudStack();

// "npcname" and the picture of the NPC, and the title (markup of the
// server's own list) in "neirong".
void showNpcHead(ui::UESurfaceNode* surface, Npc* npc, const std::string& title);
// Without an NPC: the VIP picture or text 2/`activityText` in "npcname",
// "pvpneirong" with "p2", "p4" and "p6" (text 2/56 for a zero), and "p1" or
// "p7" shown as `showP1` says.
void showFigures(ui::UESurfaceNode* surface, int activityText, bool showP1, uint8_t p4, uint8_t p6, uint32_t p2);
// A copy of the template row at y, its button "b1" tagged with `tag` and
// showing the text in white, the map icon in "b2" (shown unless tag 1).
qv_uiedit::UEComponent* addRow(ui::UESurfaceNode* surface, qv::UIScrollView* list, float y, int tag,
                               const std::string& text, int icon);
// The template row's height (0 without one).
float rowHeight(ui::UESurfaceNode* surface);

}  // namespace pvp
}  // namespace quorvel
