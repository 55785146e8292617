// One mission's detail as a piece another feature's window embeds (the
// legion's mission page): the request for the detail, the action button and
// the reward widgets. The missions feature registers its maker at start-up,
// so the window that embeds it names no feature; without a maker none is
// made and the window shows no detail.
//
//   detail = quorvel::MissionDetailPanel::make(this, this);   // null without the missions
//   if (detail != nullptr) detail->setMission(surface->findButton("js"), record);
#pragma once

#include <memory>

#include "game/ui/UiForward.h"

namespace quorvel {

class TaskListMissionDetailResponse;
class TaskListNotifyMission;
using MissionDetailCom = TaskListMissionDetailResponse;

class MissionDetailDataLisener {
public:
    virtual ~MissionDetailDataLisener() = default;
    // detail: the decoded detail of 0x2709 / 0x2710 with flag 0, else null;
    // valid during the call only.
    virtual void onMissionData(int messageType, int resultFlag, const MissionDetailCom* detail) = 0;
};

class MissionDetailPanel {
public:
    // The action button's modes (its tag).
    enum Mode { kAccept = 1, kGiveUp = 2, kHandIn = 3, kGo = 4, kPublish = 5 };

    using Maker = std::unique_ptr<MissionDetailPanel> (*)(MissionDetailDataLisener* listener,
                                                          sg2d::SGNode* rewardPopupParent);
    static void setMaker(Maker maker);
    // Null when no maker is registered.
    static std::unique_ptr<MissionDetailPanel> make(MissionDetailDataLisener* listener,
                                                    sg2d::SGNode* rewardPopupParent);

    virtual ~MissionDetailPanel() = default;
    virtual void setMission(ui::UEPButton* actionButton, const TaskListNotifyMission* record) = 0;
    virtual void doAction(int mode) = 0;
    virtual const TaskListNotifyMission* getMission() const = 0;
    // Rows: A (amount2), B (amount1), C (amount4); C's may be null.
    virtual void fillDetail(const MissionDetailCom* detail, ui::UEPLabel* nameLabel, ui::UEPLabel* conditionLabel,
                            ui::UEPCanvas* rewardSlot1, ui::UEPCanvas* rewardSlot2,
                            qv_uiedit::UEComponent* rowATitle, ui::UEPLabel* rowAValue,
                            qv_uiedit::UEComponent* rowBTitle, ui::UEPLabel* rowBValue,
                            ui::UEPCanvas* descriptionCanvas, qv_uiedit::UEComponent* rowCTitle,
                            ui::UEPLabel* rowCValue) = 0;
};

}  // namespace quorvel
