// One avatar skill in full: icon, name and level, cooldown, cast time,
// range, requirements, description, effect lines and the emblem set on it,
// with the actions the server allows: learn, upgrade, reset (after a
// question), a quick slot, and the skill's emblems. The avatar skill tree
// opens it on the frame's stack; it draws by the skill detail's rules
// (SkillDetailHooks) on the same layout.
//
//   stack->addMenu(quorvel::AvatarSkillDetail::create(skillId), 0);
//
// Hidden until the record arrives; a refused record or no answer within the
// wait closes it. Every accepted record replaces the shown one, also one of
// another skill (the emblem screen asks for its skill when it closes). The
// quick-slot window calls back through FastShow::Assigner. The window made
// last is getInstance. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/WaitingListener.h"
#include "game/ui/hud/FastShow.h"

namespace ui {
class UESurfaceNode;
}

namespace quorvel {

class AvatarSkillInfoReponse;

class AvatarSkillDetail : public MenuController,
                          public ui::ActionListener,
                          public NetPackageListener,
                          public ui::UECompTouchListener,
                          public WaitingListener,
                          public FastShow::Assigner {
public:
    static constexpr const char* kLayout = "jineng/ui_jinengxiangqing.gui.xml";
    static constexpr int kMenuType = 5;
    enum ActionKind { kUpgrade = 0, kReset = 1, kLearn = 2, kShortcut = 3, kActions = 8 };
    static constexpr int kButtonTag = 1000;  // the n-th copy of "but1": 1000 + n
    static constexpr float kEmblemDescriptionY = 70;

    static AvatarSkillDetail* create(uint32_t skillId);
    static AvatarSkillDetail* getInstance();
    ~AvatarSkillDetail() override;

    bool init() override;
    void close() override { requestClose(); }
    bool isSameMenu(MenuController*) override { return false; }
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onWaitTimeout() override { close(); }
    uint8_t shortcutSource() const override { return FastShow::kFromAvatarSkill; }
    // The quick-slot window's slot, 0-based.
    void requestShortcut(int slot) override { assignShortcut(uint8_t(slot)); }
    void assignShortcut(uint8_t position);

    bool isActionHidden(int action) const;
    const AvatarSkillInfoReponse* getRecord() const { return record; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    int getButtonCount() const { return buttonCount; }
    bool isPending() const { return pending; }
    uint32_t shownSkillId() const;

private:
    explicit AvatarSkillDetail(uint32_t skillId);
    void buildScreen();
    void fillSkillTexts();
    void onRecord(NetPackage* packet);
    void onLearn(NetPackage* packet);
    void onChange(NetPackage* packet);
    void onShortcut(NetPackage* packet);
    void onQuickSlotMoved(NetPackage* packet);
    void refreshAll();
    void confirmReset();

    bool ownsRecord = false;
    uint32_t skillId = 0;
    AvatarSkillInfoReponse* record = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    int buttonCount = 0;
    bool pending = false;
};

}  // namespace quorvel
