/*
 * Finds the world and player afresh on each call and keeps just two settings, the replacement
 * listener and the hold set, so callers hold no stale world.
 */
#include "game/ui/hud/HudControls.h"

#include "game/ui/ActionListener.h"
#include "game/ui/GameMenu.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WeakRef.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"

namespace quorvel::hud {

namespace {
ui::WeakRef<ui::ActionListener> s_listener;
OnHookHold* s_hold = nullptr;
}  // namespace

GameWorld* world() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameWorld() : nullptr;
}

ui::ActionListener* worldListener() {
    // The reference is weak: once the listener is destroyed, the world takes over again.
    if (ui::ActionListener* l = s_listener.get()) return l;
    return world();
}

void setWorldListener(ui::ActionListener* listener) { s_listener.reset(listener); }

User* ownPlayer() {
    if (GameWorld* w = world(); w != nullptr && w->getUser() != nullptr) return w->getUser();
    return dynamic_cast<User*>(Player::getLocalPlayer());
}

// The fight is asked on each call, so a stored hold set stays hidden while none runs.
OnHookHold* onHookHold() { return GameMenu::isOnHook() ? s_hold : nullptr; }

void setOnHookHold(OnHookHold* hold) { s_hold = hold; }

}  // namespace quorvel::hud
