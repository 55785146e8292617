// The player's skill tree: the page of the character frame's skill tab. It
// shows the skills of the server's list as icons on a grid of three rows by
// six columns (slot n = column + 10 x row + 11), their levels, the points
// value, the prerequisite lines, markers on skills that can be raised now,
// and covers with notices over the rows not open yet. A tap on an icon
// opens the skill detail window over the page; the page also offers the
// reset of all skills and the emblem window. The frame opens it by name:
//
//   quorvel::MenuOpeners::open(frame->getInnerManage(), quorvel::MenuOpeners::kSkillMenu);
//
// Everything shown comes from the last skill-list reply (0x3301), which
// the page keeps until the next one or its end. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/SkillListReponse.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/hud/SkillTreeSlots.h"

namespace quorvel {

class SkillMenu : public MenuController,
                  public NetPackageListener,
                  public ui::ActionListener,
                  public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jineng/ui_jineng.gui.xml";
    static constexpr uint16_t kListReply = SkillListReponse::kTypeField;
    static constexpr uint16_t kResetReply = msg::skills::kResetReply;
    static constexpr uint16_t kEmblemReply = msg::skills::kEmblemReply;
    static constexpr int kRows = skilltree::kRows;
    static constexpr int kColumns = skilltree::kColumns;
    // Children of an icon canvas.
    static constexpr int kMarkerTag = 10000;
    static constexpr int kPictureTag = skilltree::kPictureTag;
    // Children of "background" and of the covered rows.
    static constexpr int kLineTag = skillwindows::kTreeLineTag;
    static constexpr int kCoverTag = 100;

    using Skill = SkillListReponse::Skill;

    // Autoreleased; sends the skill-list query.
    static SkillMenu* create();
    ~SkillMenu() override;

    // The frame removes the page: nothing to do here.
    void close() override {}
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // The first record with that id, groups in order; null when none.
    const Skill* findSkill(uint32_t skillId) const;
    void openSkillDetail(uint32_t skillId);
    void refresh();

    // Slot number of a grid place; 0 outside the grid.
    static int slotNumber(int row, int column) { return skilltree::slotNumber(row, column); }
    // The tree's rules, shared with the avatar skill tree (SkillTreeHooks).
    static void drawPrerequisiteLine(ui::UESurfaceNode* surface, const Skill& skill, const Skill& before);
    static void drawCovers(ui::UESurfaceNode* surface, size_t lastGroupSize, uint16_t secondRowValue,
                           uint16_t thirdRowValue);
    ui::UESurfaceNode* getSurface() const { return surface; }
    const SkillListReponse* getSkillList() const { return skillList; }

private:
    SkillMenu();
    // The raise marker of a slot, made once and hidden at each rebuild.
    static void keepMarker(ui::UEPCanvas* icon);
    void drawSkill(const Skill& skill, size_t index, uint16_t points);
    static void coverRow(ui::UESurfaceNode* surface, const char* panel);
    static void fillNotice(ui::UESurfaceNode* surface, const char* name, uint16_t value);
    void confirmReset();
    void onEmblemReply(NetPackage* packet);

    SkillListReponse* skillList = nullptr;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
