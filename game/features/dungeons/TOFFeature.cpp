// The tower of fate's frame, its tip and the main window's two rewards by
// name; the frame's page switch lent to the pages of other features.
#include "game/features/dungeons/TOFContentTip.h"
#include "game/features/dungeons/TOFCountReward.h"
#include "game/features/dungeons/TOFMenuUI.h"
#include "game/features/dungeons/TOFReward.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TowerWindows.h"
#include "game/ui/SkillWindowHooks.h"

namespace quorvel {

namespace {

// Every outside opener starts on the tower's own page.
MenuController* openFrame(const MenuArgs&) { return TOFMenuUI::create(TOFMenuUI::kTowerPage); }
MenuController* openTip(const MenuArgs&) { return TOFContentTip::create(); }
MenuController* openProgress(const MenuArgs&) { return TOFReward::create(); }
MenuController* openRecall(const MenuArgs&) { return TOFCountReward::create(); }

bool showFramePage(int page) {
    TOFMenuUI* frame = TOFMenuUI::getInstance();
    if (frame == nullptr) return false;
    frame->showPage(page);
    return true;
}

}  // namespace

void registerTowerOfFate() {
    MenuOpeners::add(MenuOpeners::kTowerOfFate, &openFrame);
    MenuOpeners::add(towerwindows::kTip, &openTip);
    MenuOpeners::add(towerwindows::kProgressReward, &openProgress);
    MenuOpeners::add(towerwindows::kRecallReward, &openRecall);
    towerFrameHooks().showPage = &showFramePage;
}

}  // namespace quorvel
