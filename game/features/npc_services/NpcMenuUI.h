// The visible NPC dialog: the NPC's name and picture, what it says, and one
// row per mission, question topic and service entry. Built once by the NPC
// menu when every answer is in, added to it with tag NpcMenu::kWindowTag;
// it has no logic of its own: every click goes to the menu's touch
// callback by the clicked component's name (the entry's label, "task",
// "questiontopic" or "close").
//
//   NpcMenuUI* w = NpcMenuUI::create(npc, data, menu);   // null when no layout loads
//   menu->addChild(w, 0, NpcMenu::kWindowTag);
//
// The data is read during create only. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Npc;
class NpcMissionList;
struct NpcRankingInfo;
struct NpcTopics;

struct NpcDialogData {
    std::string talkText;
    std::vector<std::string> entryLabels;  // also the names the entry buttons get
    std::vector<uint8_t> entryIcons;
    const NpcMissionList* missions = nullptr;
    const NpcTopics* topics = nullptr;  // null: the NPC asks no topics
    const NpcRankingInfo* ranking = nullptr;
};

class NpcMenuUI : public ui::UIContainer, public ui::UECompTouchListener {
public:
    static constexpr const char* kFullLayout = "shangdian/ui_npc.gui.xml";
    static constexpr const char* kTalkLayout = "shangdian/ui_npc1.gui.xml";
    // Shown for a ranking NPC in the talk-only dialog.
    static constexpr const char* kRankingTalk = "11111";
    static constexpr int kTalkSize = 22;

    static NpcMenuUI* create(Npc* npc, const NpcDialogData& data, ui::UECompTouchListener* listener);

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // The component of that name anywhere in the row list, or null.
    qv_uiedit::UEComponent* findEntryButton(const std::string& name);

    ui::UESurfaceNode* getSurface() const { return surface; }
    bool isFullLayout() const { return full; }
    // Rows filled (the template counts as the first) and rows the list shows at once.
    int getRowCount() const { return rowCount; }
    int getVisibleRows() const { return visibleRows; }

private:
    NpcMenuUI() = default;
    bool build(Npc* npc, const NpcDialogData& data);
    void fillRanking(Npc* npc, const NpcRankingInfo* ranking);
    void fillRows(Npc* npc, const NpcDialogData& data);

    ui::UESurfaceNode* surface = nullptr;
    ui::UECompTouchListener* listener = nullptr;
    bool full = false;
    int rowCount = 0;
    int visibleRows = 0;
};

}  // namespace quorvel
