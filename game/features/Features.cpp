#include "game/features/Features.h"

#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

// The tabbed frames: numbers group, tab; their pages come from the features.
MenuController* openTabbedFrame(const MenuArgs& args) {
    return ChildMenuUI::create(static_cast<int>(args.number(0)), static_cast<int>(args.number(1)), nullptr);
}

}  // namespace

void registerFeatures() {
    MenuOpeners::add(MenuOpeners::kTabbedFrame, &openTabbedFrame);
    registerSettingsFeature();
    registerUpdateFeature();
    registerSkillsFeature();
    registerAutoFightFeature();
    registerNpcServicesFeature();
    registerItemsFeature();
    registerWorldMapFeature();
    registerSocialFeature();
    registerMissionsFeature();
    registerChatFeature();
    registerCharacterFeature();
    registerBagFeature();
    registerNpcShopFeature();
    registerEnhancementFeature();
    registerLegionFeature();
    registerPetsFeature();
    registerDungeonsFeature();
    registerPaymentFeature();
    registerActivitiesFeature();
}

}  // namespace quorvel
