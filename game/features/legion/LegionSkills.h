// The skills page of the legion window (tab 2): four legion counters over
// a list of the skills the legion may research (up to three requirements
// each) and those its members may study (one requirement), each with its
// icon, name, level, description and an action button by its state.
// Every successful research or study reloads the list, which keeps its
// scroll position.
//
//   page = quorvel::LegionSkills::create(window, notifyCenter);  // the window adds it, tag 100
//
// It asks for the list when made; "close" closes the whole legion window.
// Its listeners and its registration go with it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/core/LegionNotifyCenter.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionGetInfo;

class LegionSkills : public ui::UIComponent,
                     public ui::UECompTouchListener,
                     public NetPackageListener,
                     public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan12.gui.xml";
    static constexpr const char* kIcon = "ui_edit/res/big_picture/bui/juntuan_jineng/juntuan_jnx%d.png";
    static constexpr int kFirstTag = 100;
    static constexpr const char* kResearchButton = "ResearchSKillItem";
    static constexpr const char* kStudyButton = "StudySkillItem";

    static LegionSkills* create(LegionGetInfo* owner, LegionNotifyCenter* center);
    ~LegionSkills() override;

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onLegionChanged(int, int) override {}

    void requestSkills();
    void research(uint32_t skillId);
    void study(uint32_t skillId);

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getList() const { return list; }
    int getItemCount() const { return itemCount; }

private:
    LegionSkills();
    void onSkills(NetPackage* packet);
    void onDone(NetPackage* packet);
    void fill();
    qv_uiedit::UEComponent* buildItem(int tag, float y, const LegionResearchSkill* research,
                                      const LegionStudySkill* study, int index);

    int itemCount = 0;
    uint32_t counters[4] = {};
    std::vector<LegionResearchSkill> researchSkills;
    std::vector<LegionStudySkill> studySkills;
    LegionNotifyCenter* notifyCenter = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* list = nullptr;
    LegionGetInfo* owner = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
