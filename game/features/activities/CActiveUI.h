// The activity points page, the rewards hub's "hyd" tab: the day's
// activities with their progress, points, reward item and "go" button, a
// bar of the player's activity points against the maximum, and up to four
// reward boxes with their thresholds, pictures and claimed marks. Two timed
// activities count down. The page asks once when it is built.
//
//   quorvel::MenuOpeners::open(hubPages, "CActiveUI");
//
// The hub's stack owns it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/RewardHubMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CActiveUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "lingjiang/ui_huoyuedu.gui.xml";
    static constexpr int kBoxes = 4;
    static constexpr uint32_t kPointsCap = 110;
    static constexpr int kLevelText = 536;

    static CActiveUI* create();
    ~CActiveUI() override;
    bool init() override;
    void close() override { requestClose(); }
    void update(float dt) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    static std::string formatCountdown(int64_t seconds);
    // The bar's length: empty at 0 points or without a maximum, full from it on.
    static float progressLength(int full, uint32_t points, uint32_t most);
    // The maximum of the bar for these activities' points.
    static uint32_t pointsMaxOf(const std::vector<ActivityPointsEntry>& activities);
    void goToActivity(uint32_t type, uint32_t requiredLevel);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<ActivityPointsBox>& getBoxes() const { return boxes; }
    const std::vector<ActivityPointsEntry>& getActivities() const { return activities; }
    uint32_t getPointsMax() const { return pointsMax; }
    int getBarFullHeight() const { return barFullHeight; }
    float getCountdown1() const { return countdown1; }
    float getCountdown2() const { return countdown2; }
    ui::UEPLabel* getCountdownLabel1() const { return countdownLabel1; }
    ui::UEPLabel* getCountdownLabel2() const { return countdownLabel2; }

private:
    CActiveUI();
    void onActivityInfo(NetPackage* packet);
    void onGoToPlace(NetPackage* packet);
    void buildActivityList();
    void fillActivityRow(qv_uiedit::UEComponent* row, int k, const ActivityPointsEntry& a);
    void buildRewardBoxes(uint32_t points);
    void updatePointsBar(uint32_t points);
    void refreshCountdowns();

    ui::UESurfaceNode* surface = nullptr;
    std::vector<ActivityPointsBox> boxes;
    std::vector<ActivityPointsEntry> activities;
    int barFullHeight = 0;
    float barY = 0;
    uint32_t pointsMax = 0;
    float countdown1 = 0;
    ui::UEPLabel* countdownLabel1 = nullptr;
    float countdown2 = 0;
    ui::UEPLabel* countdownLabel2 = nullptr;
    int rowCount = 0;
    bool ticking = false;
};

}  // namespace quorvel
