#include "game/features/Features.h"

#include "game/features/activities/CHuoDong.h"
#include "game/features/pvp/BattlefieldFeature.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

// The tabbed frames: numbers group, tab; their pages come from the features.
MenuController* openTabbedFrame(const MenuArgs& args) {
    return ChildMenuUI::create(static_cast<int>(args.number(0)), static_cast<int>(args.number(1)), nullptr);
}

// The leaderboard starts on the page the open activity list chose.
int activityBoardPage() {
    const CHuoDong* list = CHuoDong::getCurrent();
    return list != nullptr ? int(list->getOpenPage()) : int(LeaderBoardContainer::kCapable);
}

}  // namespace

// The hall of heroes (game/features/pvp/HeroesFeature.cpp), declared here
// so that adding it rebuilt no file that includes the list's header.
void registerHeroesFeature();
// The manor (game/features/manor/ManorFeature.cpp).
void registerManorFeature();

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
    registerPvpFeature();
    registerSoulFeature();
    registerAvatarFeature();
    registerMountsFeature();
    registerSnowBattleFeature();
    registerTrialPanelsFeature();
    registerBattlefieldFeature();
    registerHeroesFeature();
    registerManorFeature();
    LeaderBoardContainer::setStartPageSource(&activityBoardPage);
}

}  // namespace quorvel
