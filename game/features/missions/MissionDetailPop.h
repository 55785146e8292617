// The small mission window over the game: one mission's name, first
// condition, up to two reward items, reward amounts and description, a
// close button and the action button "js". It opens on a tracker row of a
// mission without a target or a window, and when the world asks after a
// mission changed; it closes after any reply to its action. Not while the
// task list window is open; while it is open the automatic fight waits.
//
//   quorvel::MissionDetailPop::create(record);   // placed by itself, tag 8
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/features/missions/MissionDetail.h"
#include "game/ui/BackClosable.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MissionDetailPop : public ui::UIComponent,
                         public ui::UECompTouchListener,
                         public MissionDetailDataLisener,
                         public BackClosable {
public:
    static constexpr const char* kLayout = "renwu/ui_renwu_tanchu.gui.xml";
    static constexpr const char* kDailyLayout = "renwu/ui_renwu_tanchu1.gui.xml";
    static constexpr int kTag = 8;
    static constexpr int kSurfaceTag = 16;
    static constexpr float kNoRewardRise = 65;

    // Null while the task list window is open or the layout is missing.
    static MissionDetailPop* create(const TaskListNotifyMission* record);
    ~MissionDetailPop() override;

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onMissionData(int messageType, int resultFlag, const MissionDetailCom* detail) override;
    // The back key closes it as its close button does.
    bool closeOnBack() override;

    MissionDetail* getMissionDetail() const { return missionDetail.get(); }
    uint32_t getMissionId() const { return missionId; }
    bool isClosing() const { return closing; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    MissionDetailPop() = default;
    bool initPop(const TaskListNotifyMission* record);
    void closeSoon();
    void fill(const MissionDetailCom* detail);
    static void replaceSameMission(sg2d::SGNode* parent, uint32_t id);

    uint32_t missionId = 0;
    uint8_t category = 0;
    std::unique_ptr<MissionDetail> missionDetail;
    float frameY = 0;
    bool closing = false;
    bool pausedFight = false;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
