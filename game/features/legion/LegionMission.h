// The mission page of the legion window (tab 4): the legion's missions as a
// column of radio rows and the chosen mission's detail (description, up to
// two reward items, two amounts, the action button "js" and the give-up
// button "fq" with its confirmation). The mission logic (detail requests,
// actions, the reward widgets) is the missions' detail panel, made by name
// (MissionDetailPanel), which the page owns once a row is chosen.
//
//   page = quorvel::LegionMission::create(window, 0);  // the window adds it, tag 100
//   if (auto* p = quorvel::LegionMission::getInstance()) p->onLegionLevelChanged(level);
//
// It asks for the list when made; "close" closes the whole legion window.
// At most one page lives at a time; its registrations and its give-up
// confirmation go with it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/LegionAffairsMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MissionDetailPanel.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionGetInfo;
class TaskListNotifyMission;

class LegionMission : public ui::UIComponent,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public ui::ActionListener,
                      public MissionDetailDataLisener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan14.gui.xml";
    static constexpr int kOfferedText = 51, kUnderWayText = 52, kDoneText = 85, kTooLowText = 87;
    static constexpr int kWarPrefix = 83, kBuildPrefix = 84;
    static constexpr int kGiveUpQuestion = 61, kGiveUpOk = 59, kGiveUpCancel = 60;
    static constexpr int kAcceptedText = 89;
    // Missions of these kinds have a row text; others an empty one.
    static constexpr uint8_t kLevelledKind = 4, kPlainKind = 5;
    // The detail frame moves left by the reward column when there is none.
    static constexpr float kNoRewardShift = 111;
    // From this many missions on, a new list keeps its scroll position.
    static constexpr int kKeepScrollFrom = 5;

    static LegionMission* create(LegionGetInfo* owner, int unused);
    static LegionMission* getInstance();
    ~LegionMission() override;

    bool init() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onMissionData(int messageType, int flag, const MissionDetailCom* detail) override;
    void onReceived(NetPackage* packet) override;

    // The legion's new level; the page shows nothing of it.
    void onLegionLevelChanged(uint8_t level) { lastLevel = level; }
    uint8_t getLastLevel() const { return lastLevel; }

    void requestList();

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPToggleButton* getSelected() const { return selected; }
    int getRowCount() const { return rowCount; }
    float getInnerFrameX() const { return innerFrameX; }
    MissionDetailPanel* getDetail() const { return detail.get(); }
    // Row n: 0 the layout's template, else the clone tagged n (or null).
    qv_uiedit::UEComponent* row(int n) const;
    qv::UIScrollView* listView() const;

private:
    LegionMission() = default;
    void onList(NetPackage* packet);
    void fillRows();
    void selectRow(ui::UEPToggleButton* toggle);
    void showEmpty();
    void removeRowsFrom(int n);
    void setShown(const char* name, bool shown);
    std::string rowText(const TaskListNotifyMission& m, bool& tooLow) const;

    LegionGetInfo* owner = nullptr;
    ReplyHolder<LMissionListResponse> listReply;
    std::unique_ptr<MissionDetailPanel> detail;
    ui::UESurfaceNode* surface = nullptr;
    ui::UEPToggleButton* selected = nullptr;
    int rowCount = 0;
    float innerFrameX = 0;
    uint8_t lastLevel = 0;
};

// The demesne and mission tabs, the legion dungeon windows and the level
// hook (LegionPagesFeature.cpp).
void registerLegionPages();

}  // namespace quorvel
