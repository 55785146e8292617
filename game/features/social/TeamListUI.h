// The team page of the social frame (tab 27, and the dungeon invitation's
// "zudui" tab): the player's team members, the player included, then his
// robot mates, and a button to leave the team. Touching another member's
// row opens the player action popup, through which the leader removes a
// member or hands over the leadership. The page keeps itself current as the
// one team and robot-team listener from init to its end.
//
//   quorvel::MenuOpeners::open(frameStack, quorvel::MenuOpeners::kTeamList, args);   // numbers: mode
//
// The frame that holds it removes it; its own close() does nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGPoint.h"
#include "game/features/social/Team.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TeamListUI : public MenuController,
                   public ui::ActionListener,
                   public TeamUpdateListener,
                   public ui::UECompTouchListener,
                   public BotTeamUpdateListener {
public:
    static constexpr const char* kLayout = "shejiao/ui_zudui.gui.xml";
    static constexpr int kRobotTag = 999;

    // Autoreleased; null without its layout.
    static TeamListUI* create(uint8_t mode);
    ~TeamListUI() override;

    void close() override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onTeamUpdate() override;
    void onBotTeamUpdate() override;

    void rebuild();
    // The rows in list order (members, then robot mates).
    std::vector<ui::UEPFileNode*> getRows() const;
    int getSelected() const { return selected; }
    uint8_t getMode() const { return mode; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getListView() const { return listView; }

private:
    explicit TeamListUI(uint8_t mode) : mode(mode) {}
    bool init() override;
    ui::UEPFileNode* addRow(int tag, float y);
    void fillMate(ui::UEPFileNode* row, const TeamMate& m);
    void fillBot(ui::UEPFileNode* row, const BotTeamMate& b);
    void openMateMenu(const TeamMate& m, const sg2d::SGPoint& at);
    // The record at the selected position of the team in the store, or null.
    const TeamMate* selectedMate() const;

    uint8_t mode;
    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* listView = nullptr;
    qv_uiedit::UEComponent* leaveButton = nullptr;
    int selected = -1;
};

}  // namespace quorvel
