// The legion NPC's panel inside the NPC dialog: the NPC's name and picture
// and up to four entries chosen by the player's legion position (the
// legion list, founding, the declaration, quitting), stacked without gaps,
// each as tall as its text. Founding and the declaration hide the panel
// while their request and window are under way; whoever ends them shows it
// again through getCurrent. The entries follow the legion registry's
// changes.
//
//   sg2d::SGNode* panel = quorvel::LegionNpcMenu::create(dialog, npc, center);  // the dialog's child
//
// One panel at a time (getCurrent, cleared when it dies). "close" hands it
// back to the dialog, which removes it on the next frame. Main thread only.
#pragma once

#include <string>

#include "game/core/LegionNotifyCenter.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CloseChildListner;
class Npc;

class LegionNpcMenu : public ui::UIContainer, public ui::UECompTouchListener, public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "shangdian/ui_npc.gui.xml";
    // The entry rows' tags: the entry kind (LegionManager::NpcEntry) + 10.
    static constexpr int kFirstTag = 10, kEntries = 4;
    static constexpr int kTextSize = 20;

    // Autoreleased; null without its layout. Tells the legion manager the NPC.
    static LegionNpcMenu* create(CloseChildListner* owner, Npc* npc, LegionNotifyCenter* center);
    static LegionNpcMenu* getCurrent();
    // Shows the current panel again, when there is one.
    static void showCurrent();
    ~LegionNpcMenu() override;

    void buildEntries();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onLegionChanged(int code, int value) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    // The entry row of that tag in the list, or null.
    qv_uiedit::UEComponent* findRow(int tag) const;

private:
    LegionNpcMenu() = default;
    bool build(Npc* npc);

    CloseChildListner* owner = nullptr;
    LegionNotifyCenter* notifyCenter = nullptr;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
