// The controller behind every screen that shows one mission (the mission
// pop-up and the task list window): it asks the server for the mission's
// detail, decides what the screen's action button "js" does (its tag: 1
// accept, 3 hand in, 4 go to the target, 5 publish; 2 gives up) and how it
// looks, sends the mission requests, shows refusals, and hands every reply
// to the screen.
//
//   detail = new quorvel::MissionDetail(this, this);   // the screen owns it
//   detail->setMission(surface->findButton("js"), record);
//   // in onMissionData with a detail: detail->fillDetail(...); js on again
//   detail->doAction(js->getTag());
//
// It keeps its own copy of the record, so a task list the server replaces
// never leaves it holding a dead one. Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MissionDetailPanel.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MissionDetail : public MissionDetailPanel, public NetPackageListener, public ui::ActionListener {
public:
    static constexpr int kAcceptRefusedText = 31;
    static constexpr int kGiveUpRefusedText = 38;
    static constexpr int kHandInRefusedText = 41;
    static constexpr int kAcceptPicture = 30;
    static constexpr int kGoPicture = 31;
    static constexpr int kHandInPicture = 33;
    static constexpr int kPublishPicture = 101;
    static constexpr int kDescriptionTag = 15;
    static constexpr int kRewardAction = 2;

    MissionDetail(MissionDetailDataLisener* listener, sg2d::SGNode* rewardPopupParent);
    ~MissionDetail() override;

    void setMission(ui::UEPButton* actionButton, const TaskListNotifyMission* record) override;
    void doAction(int mode) override;
    const TaskListNotifyMission* getMission() const override { return mission; }
    static MissionDetail* getCurrent();

    void fillDetail(const MissionDetailCom* detail, ui::UEPLabel* nameLabel, ui::UEPLabel* conditionLabel,
                    ui::UEPCanvas* rewardSlot1, ui::UEPCanvas* rewardSlot2, qv_uiedit::UEComponent* rowATitle,
                    ui::UEPLabel* rowAValue, qv_uiedit::UEComponent* rowBTitle, ui::UEPLabel* rowBValue,
                    ui::UEPCanvas* descriptionCanvas, qv_uiedit::UEComponent* rowCTitle,
                    ui::UEPLabel* rowCValue) override;
    // The compact form of daily-type missions.
    void fillBrief(const MissionDetailCom* detail, ui::UESurfaceNode* surface);

    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    uint16_t getDetailRequestType() const { return detailRequestType; }
    uint8_t isDetailSent() const { return detailSent; }
    uint32_t getLastGivenUpId() const { return lastGivenUpId; }

    // The guide's mission hook: 1 lets the detail request go at once. The
    // new-player guide replaces it; until then it always answers 1.
    using MissionHook = int (*)(uint32_t missionId, int kind, int requestType);
    static void setMissionHook(MissionHook hook);

    MissionDetail(const MissionDetail&) = delete;
    MissionDetail& operator=(const MissionDetail&) = delete;

private:
    void sendDetailRequest();
    int guideKind() const;
    void setButtonPicture(int picture, int mode);
    void onReplyOf(NetPackage* packet);
    // A row widget's y as the layout placed it, read the first time it is
    // filled: the rows move from there, so a detail shown again does not
    // move them further.
    float laidOutY(qv_uiedit::UEComponent* node);

    TaskListNotifyMission* mission = nullptr;
    uint32_t lastGivenUpId = 0;
    uint16_t detailRequestType = 0;
    uint8_t accepted = 0;
    uint8_t detailSent = 0;
    ui::UEPButton* actionButton = nullptr;
    sg2d::SGNode* rewardPopupParent = nullptr;
    MissionDetailDataLisener* listener = nullptr;
    std::vector<std::pair<const qv_uiedit::UEComponent*, float>> rowPlaces;
};

}  // namespace quorvel
