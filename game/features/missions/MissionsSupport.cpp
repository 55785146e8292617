/*
 * Gives the mission screens one place to reach the HUD, the task list and the missions' state,
 * with the null checks done here, so an effect, a sound or a mission lookup can be asked for
 * before the HUD or the store exists.
 */
#include "game/features/missions/MissionsSupport.h"

#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/net/TaskListNotifify.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel::missions {

GameMenu* hud() { return GameScene::currentHud(); }

MenuManage* hudStack() {
    GameMenu* menu = hud();
    return menu != nullptr ? menu->getMenuManage() : nullptr;
}

std::string text(int table, int id) { return UITextLookup::get(table, id); }

std::string kindPrefix(uint8_t kind) {
    constexpr int kMainOrSideBase = 52, kDaily = 81, kTracked = 86, kOwnColour = 88;
    switch (kind) {
        // The kind is added to the base: kind 1 reads text 53 and kind 2 reads text 54.
        case 1: case 2: return taskText(kMainOrSideBase + kind);
        case 3: return taskText(kDaily);
        case 4: case 5: return taskText(kTracked);
        case 6: return taskText(kOwnColour);
        default: return std::string();
    }
}

void playEffect(int type) {
    GameMenu* menu = hud();
    if (menu != nullptr && menu->getEffectCartoon() != nullptr) menu->getEffectCartoon()->play(type);
}

void playButtonSound() {
    if (SoundController* s = SoundController::getInstance(1)) s->playEffectByKind(kButtonSound);
}

const TaskListNotifify* taskList() { return g_userData != nullptr ? g_userData->getTaskList() : nullptr; }

MissionsState& state() {
    static MissionsState s;
    return s;
}

// Assigns fresh values into the same object, so references already handed out by state() stay
// valid and read the defaults.
void resetState() { state() = MissionsState(); }

const TaskListNotifyMission* findMission(uint32_t id) {
    const TaskListNotifify* list = taskList();
    return list != nullptr ? list->findMission(id) : nullptr;
}

void openDailyBoard() { MenuOpeners::open(hudStack(), kDailyBoard); }

}  // namespace quorvel::missions
