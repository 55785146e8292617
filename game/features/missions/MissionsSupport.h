// What the mission screens share: the HUD's stack and layers, the red
// notice, the server-wait indicator, the feedback effects, the texts of
// the task table, and the openers of the daily task board and the mission
// pop-up (the world and the tracker ask for them by name).
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UITextLookup.h"

namespace quorvel {

class GameMenu;
class MenuManage;
class TaskListNotifify;
class TaskListNotifyMission;

namespace missions {

constexpr int kAcceptedEffect = 2;
constexpr int kCompletedEffect = 3;
constexpr int kButtonSound = 11;
constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kDailyBoard = "DailyTaskUI";

GameMenu* hud();
MenuManage* hudStack();
std::string text(int table, int id);
inline std::string taskText(int id) { return text(UITextLookup::kTaskList, id); }
// The word a mission's kind (its second state) puts before its name, as
// "[Main] " or "[Daily] "; empty for a kind without one.
std::string kindPrefix(uint8_t kind);
void playEffect(int type);
void playButtonSound();
// The task list kept by the store, never made here.
const TaskListNotifify* taskList();

// The missions' own state for one login, reset with the store: which
// mission pop-up the next list or change batch opens (a pick is pending
// after the player acted in a pop-up; a handed-in mission names the one
// to show first), and whether the task panel was left shown.
struct MissionsState {
    bool pickPending = false;
    uint32_t rememberedMissionId = 0;
    bool taskPanelShown = true;
};
MissionsState& state();
void resetState();
const TaskListNotifyMission* findMission(uint32_t id);
void openDailyBoard();

}  // namespace missions
}  // namespace quorvel
