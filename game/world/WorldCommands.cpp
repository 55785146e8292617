// The commands the world answers: the HUD's action buttons and the answers
// of the pop-ups it raised (each button carries a command and a value), and
// what a pop-up's lapse means when nobody answers.
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/core/Fast.h"
#include "game/core/MainController.h"
#include "game/core/SkillFast.h"
#include "game/core/SkillShow.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kMayNotActText = 121;
constexpr int kItemCoolingText = 125;

void warning(int id) {
    if (TopMessage* top = TopMessage::getInstance()) top->addMessage(UITextLookup::get(6, id), kRed, 0);
}

}  // namespace

void GameWorld::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    runCommand(action->getCommand(), action->getValue());
}

void GameWorld::runCommand(const std::string& command, int value) {
    using Run = void (*)(GameWorld&, int);
    struct Command {
        const char* name;
        Run run;
    };
    static const Command kCommands[] = {
        {"fast", [](GameWorld& w, int slot) { w.useQuickSlot(slot); }},
        {"ok", [](GameWorld& w, int) { w.onAttack(0); }},
        {"slicedDownload", [](GameWorld&, int) { MainController::getInstance()->goSlicedDownload(); }},
    };
    for (const Command& c : kCommands) {
        if (command == c.name) {
            c.run(*this, value);
            return;
        }
    }
}

// The value is the slot's index on the bar: the entry is looked up here, so
// a button never hands the world a pointer that may have been replaced.
void GameWorld::useQuickSlot(int slot) {
    if (user == nullptr) {
        return;
    }
    if (user->canAct() == 0) {
        warning(kMayNotActText);
        return;
    }
    Fast* entry = user->getQuickSlot(slot);
    if (entry == nullptr) {
        sg2d::SGLogWarning("GameWorld: quick slot %d is not on the bar", slot);
        return;
    }
    if (entry->isAnySkill()) {
        SkillFast* skill = dynamic_cast<SkillFast*>(entry);
        const std::string name =
            skill != nullptr && skill->getSkillShow() != nullptr ? skill->getSkillShow()->name : std::string();
        sg2d::SGLogDebug("do skill fast %s", name.c_str());
        useSkillOnTarget(skill, 0, 0);
    } else if (entry->isItem()) {
        sg2d::SGLogDebug("do item fast");
        if (entry->getCooldownRemaining() <= 0) {
            user->useItemSlot(entry);
        } else {
            warning(kItemCoolingText);
        }
    }
}

}  // namespace quorvel
