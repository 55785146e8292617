// The avatar frame's skill page (tab "num2"): the avatar form's skills as a
// tree of three rows by six slots with their levels, the prerequisite
// lines, the covers over the tiers not open yet, two counters, the reset of
// all avatar skills and the emblem button. It draws by the skill tree's
// rules (SkillTreeHooks) on the same layout. A tap on a skill opens its
// detail on the frame's stack; the emblem button's answer (0x7421) comes
// here only, and opens the avatar emblem screen or refreshes the open one.
//
//   pages->addMenu(quorvel::MenuOpeners::make(quorvel::AvatarMenuUI::kSkillPage), 0);
//
// The frame removes the page; the layout loads with the first list.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/AvatarSkillListReponse.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/hud/SkillTreeSlots.h"

namespace quorvel {

class AvatarSkill : public MenuController,
                    public NetPackageListener,
                    public ui::ActionListener,
                    public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jineng/ui_jineng.gui.xml";
    static constexpr int kRows = skilltree::kRows;
    static constexpr int kColumns = skilltree::kColumns;
    static constexpr int kPictureTag = skilltree::kPictureTag;  // the icon button in its canvas
    static constexpr int kScenePlayOnly = 16;
    using Skill = SkillListReponse::Skill;

    static AvatarSkill* create();
    ~AvatarSkill() override;

    // The frame removes the page.
    void close() override {}
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    const Skill* findSkill(uint32_t skillId) const;
    void refreshSkillTree();
    // Slot number of a grid place (row·10 + column + 11); 0 outside it.
    static int slotNumber(int row, int column) { return skilltree::slotNumber(row, column); }

    ui::UESurfaceNode* getSurface() const { return surface; }
    const AvatarSkillListReponse* getList() const { return list; }

private:
    AvatarSkill();
    bool loadLayout();
    void keepFrameTabsClear();
    void drawSkill(const Skill& skill, size_t index);
    void confirmReset();
    void onList(NetPackage* packet);
    void onResetAll(NetPackage* packet);
    void onEmblems(NetPackage* packet);

    AvatarSkillListReponse* list = nullptr;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
