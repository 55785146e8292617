// The legion battle herald's dialog over the NPC menu: the herald's name
// and picture, the talk dots, and up to three entries: the battle
// information (0xd090; the world opens the answer), the rankings window
// and a help pop-up. An entry with an empty text is left out and the
// following move up; each keeps its tag (10, 11, 12). The NPC menu opens
// it on its own stack with the NPC's unit id and hides its dialog; closing
// tells the menu, which shows its dialog again.
//
//   MenuOpeners::open(ownStack, "LegionBattleNpc", {{int64_t(npcId.toU64())}});
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Npc;

class LegionBattleNpc : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "shangdian/ui_npc.gui.xml";
    // The entries: texts 35-37 of table 2, tagged 10-12.
    static constexpr int kFirstEntryText = 35, kEntries = 3;
    static constexpr int kQueryTag = 10, kRankingsTag = 11, kHelpTag = 12;
    // Table 1: the help pop-up's text.
    static constexpr int kHelpText = 240;
    static constexpr int kTextSize = 20;

    // Autoreleased; null without its layout. The NPC may be null (no name,
    // no picture).
    static LegionBattleNpc* create(Npc* npc);
    ~LegionBattleNpc() override;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}

    ui::UESurfaceNode* getSurface() const { return surface; }
    // The entry row of that tag, or null.
    qv_uiedit::UEComponent* findEntry(int tag) const;

private:
    LegionBattleNpc() = default;
    bool build(Npc* npc);
    void buildContent();
    void openRankings();

    bool hasNpc = false;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
