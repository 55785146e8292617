// The mission list window: the page of the character frame's task tab. On
// the left the player's missions as toggle rows "[number]name status"
// (daily-type and tracker-only ones left out); on the right the selected
// mission's detail with its action button "js" and, for a taken mission
// that may be dropped, the give-up button "fq" behind a confirmation.
//
//   quorvel::MenuOpeners::open(frame->getInnerManage(), quorvel::MenuOpeners::kTaskList);
//
// Rows are kept when the list shrinks (hidden) and shown again when it
// grows. While it is open the mission pop-up does not open. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "game/features/missions/MissionDetail.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TaskListLayer : public MenuController,
                      public MissionDetailDataLisener,
                      public ui::ActionListener,
                      public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "renwu/ui_renwu.gui.xml";
    static constexpr const char* kRowFormat = "{0%s}{1%s}{2%s}";
    static constexpr float kNoRewardShift = 111;
    static constexpr int kGiveUpQuestion = 61;
    static constexpr int kOkText = 59;
    static constexpr int kCancelText = 60;

    static TaskListLayer* create();
    static TaskListLayer* getInstance();
    ~TaskListLayer() override;

    // The frame removes its pages.
    void close() override {}
    void refreshList();
    void selectMission(ui::UEPToggleButton* toggle);
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onMissionData(int messageType, int resultFlag, const MissionDetailCom* detail) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getShownCount() const { return shownCount; }
    ui::UEPToggleButton* getSelected() const { return selected; }
    MissionDetail* getMissionDetail() const { return missionDetail.get(); }
    // Row n (0 the template), or null.
    qv_uiedit::UEComponent* row(int n);

    TaskListLayer(const TaskListLayer&) = delete;
    TaskListLayer& operator=(const TaskListLayer&) = delete;

private:
    TaskListLayer() = default;
    bool initWindow();
    void setShown(const char* name, bool shown);

    std::unique_ptr<MissionDetail> missionDetail;
    ui::UEPToggleButton* selected = nullptr;
    int shownCount = 0;
    float innerFrameX = 0;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
