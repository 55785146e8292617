#include "game/core/MountCount.h"
#include "game/features/Features.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountNotice.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

// Numbers: 1 to give only an open stable (then nothing is made); then 1 when
// the pet-card hub opens it above itself.
MenuController* openMounts(const MenuArgs& args) {
    CMountsUI* stable = CMountsUI::getInstance(args.number(0) != 0);
    if (stable != nullptr && args.number(1) != 0) stable->setAboveHub(true);
    return stable;
}

// The mount notice: an open stable stays as it is; otherwise the HUD's
// windows close first.
MenuController* openMountsFromNotice(const MenuArgs&) {
    if (CMountsUI::getInstance(true) != nullptr) return nullptr;
    if (MenuManage* stack = items::hudStack()) stack->closeMenu();
    return CMountsUI::getInstance(false);
}

// The guide asks the open stable only: asking makes no window.
int openStableCount() {
    CMountsUI* stable = CMountsUI::getInstance(true);
    return stable != nullptr ? stable->getMountCount() : -1;
}

}  // namespace

void registerMountsFeature() {
    MenuOpeners::add(MenuOpeners::kMounts, &openMounts);
    MenuOpeners::add(MenuOpeners::kMountsFromNotice, &openMountsFromNotice);
    MountCount::setSource(&openStableCount);
    mountnotice::registerMessages();
}

}  // namespace quorvel
