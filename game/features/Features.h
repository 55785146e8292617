// What the features give the layers below them, registered once at start-up:
// the window openers the HUD, the world and the menus call by name
// (MenuOpeners) and the scene factories the controller switches to
// (MainController::registerSceneFactory). A static library drops
// self-registering files no one references, so this is one explicit list,
// and the application calls it before its first scene.
//
//   quorvel::registerFeatures();
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kSystem);
//
// Main thread only; calling it again registers the same things again.
#pragma once

namespace quorvel {

void registerFeatures();

// Each feature's own part of the list, in its folder.
void registerSettingsFeature();  // game/features/settings/SettingsFeature.cpp
void registerUpdateFeature();    // game/features/update/UpdateFeature.cpp
void registerSkillsFeature();    // game/features/skills/SkillsFeature.cpp
void registerAutoFightFeature(); // game/features/autofight/AutoFightFeature.cpp
void registerNpcServicesFeature();  // game/features/npc_services/NpcServicesFeature.cpp
void registerItemsFeature();     // game/features/items/ItemsFeature.cpp
void registerWorldMapFeature();  // game/features/worldmap/WorldMapFeature.cpp
void registerSocialFeature();    // game/features/social/SocialFeature.cpp
void registerMissionsFeature();  // game/features/missions/MissionsFeature.cpp
void registerChatFeature();      // game/features/chat/ChatFeature.cpp
void registerCharacterFeature(); // game/features/character/CharacterFeature.cpp
void registerBagFeature();       // game/features/bag/BagFeature.cpp
void registerNpcShopFeature();   // game/features/npc_services/NpcShopFeature.cpp
void registerEnhancementFeature();  // game/features/enhancement/EnhancementFeature.cpp
void registerLegionFeature();    // game/features/legion/LegionFeature.cpp
void registerPetsFeature();      // game/features/pets/PetsFeature.cpp
void registerDungeonsFeature();  // game/features/dungeons/DungeonsFeature.cpp
void registerPaymentFeature();   // game/features/payment/PaymentFeature.cpp
void registerActivitiesFeature();  // game/features/activities/ActivitiesFeature.cpp
void registerPvpFeature();       // game/features/pvp/PvpFeature.cpp
void registerSoulFeature();      // game/features/soul/SoulFeature.cpp
void registerAvatarFeature();    // game/features/avatar/AvatarFeature.cpp
void registerMountsFeature();    // game/features/mounts/MountsFeature.cpp
void registerSnowBattleFeature();  // game/features/pvp/SnowBattleFeature.cpp
void registerTrialPanelsFeature();  // game/features/dungeons/TrialPanelsFeature.cpp

}  // namespace quorvel
