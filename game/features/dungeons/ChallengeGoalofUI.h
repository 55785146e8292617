// The challenge goal window: the dungeon's goals by name on the left and,
// for the chosen one, its description, four numbers, the success stamp and
// up to four reward icons (a tap opens the item detail). The challenge
// panel's rows open it on the HUD's stack:
//
//   if (auto* w = quorvel::ChallengeGoalofUI::create()) hudStack->addMenu(w, 0);
//
// It copies the store's goal list when it opens: a later 0x4377 changes
// neither its rows nor what they show. "close" closes it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/core/ChallengeGoalRecord.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ChallengeGoalofUI : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "fuben/ui_tiaozhan.gui.xml";
    static constexpr const char* kRow = "1";
    static constexpr const char* kValueLabels[] = {"jl5", "jl6", "jl51", "jl61"};
    static constexpr const char* kRewardCanvases[] = {"jl2", "jl1", "jl11", "jl21"};
    static constexpr int kReachedText = 57;

    static ChallengeGoalofUI* create();
    ~ChallengeGoalofUI() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // Shows the goal at that position; nothing for one outside the list.
    void showGoal(int index);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPToggleButton* getSelectedToggle() const { return selected; }
    const std::vector<ChallengeGoalRecord>& getGoals() const { return goals; }
    int getRowCount() const { return rowCount; }

private:
    ChallengeGoalofUI() = default;
    void buildGoalList(int selectedIndex);
    void select(ui::UEPToggleButton* toggle);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPToggleButton* selected = nullptr;
    std::vector<ChallengeGoalRecord> goals;
    int rowCount = 0;
};

}  // namespace quorvel
