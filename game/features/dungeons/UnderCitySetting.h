// The dungeon settings window, opened by the dungeon window before a
// dungeon of its tab 1 is entered: the normal mode with its one goal, or
// the challenge mode with up to three goals, each with its picture, text,
// success stamp and reward icons. The mode chosen is remembered per dungeon
// until the next login (DungeonModes); the start buttons hand the choice
// back to the dungeon window:
//
//   auto* s = quorvel::UnderCitySetting::create(dungeonId, confirmStart);
//   s->setOwner(dungeonWindow);
//   stack->addMenu(s, 0);
//
// It stays hidden until the server's settings (0x4371) arrive; a refusal
// closes it unseen. "b1" asks for confirmation and closes, "b2" enters and
// only hides it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/DungeonGoalReplies.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class UndercityUI;

class UnderCitySetting : public MenuController,
                         public ui::UECompTouchListener,
                         public NetPackageListener,
                         public ui::ActionListener {
public:
    static constexpr const char* kLayout = "fuben/ui_fubensheding.gui.xml";
    static constexpr const char* kPictureUp = "ui_edit/res/big_picture/event/{%d}a.png";
    static constexpr const char* kPictureDown = "ui_edit/res/big_picture/event/{%d}b.png";
    static constexpr int kNormalMode = 0;
    static constexpr int kChallengeMode = 1;
    static constexpr int kChallengeGoals = 3;
    static constexpr int kNameTag = 1;
    static constexpr int kClosedText = 347;

    static UnderCitySetting* create(uint32_t dungeonId, bool confirmStart);
    ~UnderCitySetting() override;

    // The dungeon window the choice goes back to (kept counted).
    void setOwner(UndercityUI* dungeonWindow);
    static void clearRememberedModes();

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;

    void setMode(int mode);
    void selectGoal(int index);

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getMode() const { return currentMode; }
    uint32_t getChallengeValue() const { return challengeValue; }
    const std::vector<SettingGoalRecord>& getNormalGoals() const { return normalGoals; }
    const std::vector<SettingGoalRecord>& getChallengeGoals() const { return challengeGoals; }
    UndercityUI* getOwner() const { return owner; }

private:
    UnderCitySetting(uint32_t dungeonId, bool confirmStart);
    void onSettings(NetPackage* packet);
    void showName(const std::string& name);
    void applyModeLayout(int mode);
    void fillGoals(int mode);
    void fillNormalGoal(const SettingGoalRecord& goal);
    void setGoalPictures(ui::UEPToggleButton* toggle, const SettingGoalRecord& goal);
    void setDescription(const std::string& text);
    void clickChallengeMode();
    void start(bool confirm);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPToggleButton* normalTab = nullptr;
    ui::UEPToggleButton* challengeTab = nullptr;
    UndercityUI* owner = nullptr;
    ui::UEPToggleButton* goalToggles[kChallengeGoals] = {};
    std::vector<SettingGoalRecord> normalGoals;
    std::vector<SettingGoalRecord> challengeGoals;
    uint32_t challengeValue = 0;
    uint32_t dungeonId;
    bool confirmStart;
    int currentMode = kNormalMode;
};

}  // namespace quorvel
