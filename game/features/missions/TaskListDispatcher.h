// The HUD's mission tracker: the player's current missions as rows (title
// and one line of progress) in a vertical list 223 points high, made by the
// task and team panel. A tap on a row starts the auto-run: the player walks
// (across maps when needed) to the mission's target, and on arrival targets
// it, talks to it or starts gathering. Missions without a map target open
// the feature window they name, or the mission pop-up.
//
//   quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::create();
//   panel->addChild(tracker, 2);
//   list->setUpdateListener(tracker);          // the world, on 0x271b / 0x271c
//
// The run's mission is held by id and looked up in the store's task list,
// which the server may replace at any time. Main thread only.
#pragma once

#include <cstdint>

#include "game/ui/UiForward.h"
#include "game/world/TaskListUpdateListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UIComponent.h"
#include "game/world/AutoRunListener.h"

namespace quorvel {

class TaskListNotifyMission;

// One tracker row; its tag is the mission id, minus the id for daily-type
// missions.
class ShowMissionNode : public ui::UIComponent {
public:
    static constexpr const char* kFont = "song";
    static constexpr int kFontSize = 16;

    ShowMissionNode(const sg2d::SGSize& rowSize, const TaskListNotifyMission* record, int rowIndex);

    // Redraws the row for the record (the engine's per-frame update stays).
    using ui::UIComponent::update;
    void update(const TaskListNotifyMission* record);
    uint32_t getMissionId() const { return missionId; }
    int getRowIndex() const { return rowIndex; }
    bool isPressed() const { return pressed; }
    static int tagOf(const TaskListNotifyMission* record);

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;
    void on_ccTouchForceCancel() override;

private:
    void setPressed(bool on);

    bool pressed = false;
    sg2d::SGNode* highlight = nullptr;
    uint32_t missionId = 0;
    int rowIndex = 0;
};

class TaskListDispatcher : public ui::UIComponent,
                           public ui::ActionListener,
                           public TaskListUpdateListener,
                           public AutoRunListener {
public:
    static constexpr const char* kRowImage = "ui_edit/res/big_picture/a54.png";
    static constexpr int kListHeight = 223;
    static constexpr int kScrollSpan = 233;
    static constexpr int kArrivalCells = 4;
    static constexpr int kGuideFrames = 2;
    static constexpr int kRunAction = 99;
    static constexpr uint8_t kNoTalkFollowUp = 2;

    static TaskListDispatcher* create();
    static TaskListDispatcher* getInstance();
    ~TaskListDispatcher() override;

    void onTaskListUpdate(const TaskListNotifyMission* record) override;
    int onAutoRunArrived(int value) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void visit() override;
    void onEnter() override;
    void onExit() override;

    void startAutoRun(const TaskListNotifyMission* record);
    // The mission being run to, looked up by id (null when none or gone).
    const TaskListNotifyMission* getAutoRunTask() const;
    uint32_t getAutoRunTaskId() const { return autoRunTaskId; }
    void setAutoRunTask(const TaskListNotifyMission* record);
    ShowMissionNode* findRow(int tag);
    void scrollToRow(ShowMissionNode* row);
    ui::UIScrollViewExt* getList() const { return list; }
    int getRowCount() const;
    int16_t getGuideCountdown() const { return guideCountdown; }

    // Told when the run has arrived three frames ago (the new-player guide
    // listens); null forgets.
    using ArrivalHook = void (*)(uint32_t missionId);
    static void setArrivalHook(ArrivalHook hook);

    TaskListDispatcher(const TaskListDispatcher&) = delete;
    TaskListDispatcher& operator=(const TaskListDispatcher&) = delete;

private:
    TaskListDispatcher();
    bool initTracker();
    void openFunctionWindow(const TaskListNotifyMission* record);

    int16_t guideCountdown = -1;
    sg2d::SGSize rowSize;
    ui::UIScrollViewExt* list = nullptr;
    uint32_t autoRunTaskId = 0;
};

}  // namespace quorvel
