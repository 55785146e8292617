// A standing copy of a player inside a feature window, dressed like it and
// carrying its particle effects. The copy follows the source's later changes
// because the widget makes itself the source's change listener (a player has
// one; the widget refreshed last hears).
//
//   quorvel::RoleShow* show = quorvel::RoleShow::create(world->getUser());
//   show->setContentSize(canvas->getContentSize());
//   show->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
//   show->setPosition(canvas->getContentSize().width / 2, canvas->getContentSize().height / 2);
//   show->refreshRole();
//   canvas->addChild(show);
//
// The source is held weakly: a source rebuilt on a map entry leaves the widget
// with its last copy. The widget clears the listener of its source (and of the
// local player it attached to) when it goes, as long as that still names it.
// Main thread only.
#pragma once

#include <cstdint>

#include "game/ui/UIComponent.h"
#include "game/ui/WeakRef.h"
#include "game/world/ChangeEquipListener.h"
#include "game/world/Player.h"

namespace quorvel {

class RoleShow : public ui::UIComponent, public ChangeEquipListener {
public:
    // Autoreleased; never null.
    static RoleShow* create(Player* source);
    ~RoleShow() override;

    // Replaces the copy with a new one of the source as it is now.
    void refreshRole();
    Player* getPreviewPlayer() const { return previewPlayer; }
    Player* getSourcePlayer() const { return sourcePlayer.get(); }
    void attachToLocalPlayer();
    void detachFromSource();

    void onPartChanged(int part, int id, uint8_t kind) override;
    void onParticleAdded(int id, int where) override;
    void onParticlesCleared(int id, int extra) override;

private:
    RoleShow() = default;
    Player* makeCopy(Player* source);
    void forgetListenerOf(Player* player);

    ui::WeakRef<Player> sourcePlayer;
    ui::WeakRef<Player> attachedPlayer;
    Player* previewPlayer = nullptr;
};

}  // namespace quorvel
