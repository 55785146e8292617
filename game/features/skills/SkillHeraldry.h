// The skill emblem screens: one skill at a time with its icon, name,
// captioned number and text, up to five tabs of the skills the server
// lists, and one row per emblem slot (up to three). The player learns and
// upgrades emblems, puts one into use or out of it, opens the emblem tip
// from the skill icon and finishes the upgrade cooldown early. One body
// serves the normal skills (SkillHeraldry, 0x332x) and the avatar's
// (AvatarSkillHeraldry, 0x742x) through a table of their types.
//
// The window that asked for the data (the skill window, the avatar skill
// tree) opens the screen by name with the decoded reply; while a screen of
// that class is open the opener hands it the new data instead:
//
//   quorvel::MenuOpeners::open(hud, quorvel::MenuOpeners::kSkillEmblem, args);  // args.reply: HeraldryData
//
// At most one screen of each class (getInstance). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/HeraldryData.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

// What tells the two classes apart: their message types, builders and the
// detail window that a close refreshes.
struct HeraldryKind {
    const char* who;
    bool avatar;
    uint16_t infoReply, equipReply, removeReply, upgradeReply, finishReply;
    bool (*sendQuery)(uint32_t skillId);
    bool (*sendInfo)(uint32_t skillId);
    bool (*sendEquip)(uint32_t skillId, uint32_t emblemId);
    bool (*sendRemove)(uint32_t skillId, uint32_t emblemId);
    bool (*sendUpgrade)(uint32_t skillId, uint32_t emblemId);
    bool (*sendFinish)();
    bool (*sendDetail)(uint32_t skillId);
    bool (*detailOpen)();
};

class HeraldryScreen : public MenuController,
                       public NetPackageListener,
                       public ui::ActionListener,
                       public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jineng/ui_wenzhang.gui.xml";
    static constexpr int kTabs = 5;
    static constexpr int kRows = 3;
    static constexpr int kSkillTextTag = 11102;
    static constexpr int kRowTextTag = 11101;
    static constexpr float kTickSeconds = 1.0f;
    static constexpr const char* kNoticeCommand = "heraldryok";

    ~HeraldryScreen() override;

    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // The notice's OK only closes it.
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}

    // Takes new data and redraws the tabs and rows (not the countdown).
    void readHeraldryData(const HeraldryData& data);
    // n 0: no row; 1 to 3: the emblem of that row.
    void selectEmblemRow(int n);
    void tickCooldown(float dt);
    void showCooldown(int seconds);
    // "H:MM:SS" with two digits at least each.
    static std::string formatCooldown(int seconds);

    const HeraldryKind& getKind() const { return kind; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<HeraldryTab>& getTabs() const { return tabs; }
    const std::vector<HeraldryEntry>& getEmblems() const { return emblems; }
    uint32_t getCurrentSkillId() const { return currentSkillId; }
    uint32_t getSelectedEmblemId() const { return selectedEmblemId; }
    float getCooldownRemaining() const { return cooldownRemaining; }
    uint16_t getSkillIcon() const { return skillIcon; }
    uint16_t getSkillValue() const { return skillValue; }

protected:
    explicit HeraldryScreen(const HeraldryKind& kind);
    using MenuController::init;
    bool init(const HeraldryData& data);

private:
    using Handler = void (HeraldryScreen::*)(NetPackage* packet);
    void refreshSkillTabs(uint32_t current, size_t count);
    void fillSkillPanel();
    void refreshEmblemRows();
    void drawRow(int n, const HeraldryEntry& e);
    void switchTab(qv_uiedit::UEComponent* toggle);
    void sendWithSelection(bool (*send)(uint32_t, uint32_t));
    void startTick();
    void stopTick();
    // Row (1-based) of the first emblem with the id; 0 when none.
    int rowOf(uint32_t id) const;
    void onInfo(NetPackage* packet);
    void onEquip(NetPackage* packet);
    void onRemove(NetPackage* packet);
    void onUpgrade(NetPackage* packet);
    void onFinish(NetPackage* packet);
    void playLevelUp();

    const HeraldryKind& kind;
    std::vector<HeraldryTab> tabs;
    std::vector<HeraldryEntry> emblems;
    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* cooldownLabel = nullptr;
    ui::UEPButton* finishCooldownButton = nullptr;
    ui::UEPCanvas* cooldownFrame = nullptr;
    ui::UEPLabel* upgradeReadyLabel = nullptr;
    uint32_t currentSkillId = 0;
    std::string skillName;
    uint16_t skillIcon = 0;
    std::string skillCaption;
    uint16_t skillValue = 0;
    std::string skillText;
    float cooldownRemaining = 0;
    uint32_t selectedEmblemId = 0;
};

// The normal skills' emblems.
class SkillHeraldry : public HeraldryScreen, public ui::NewestWindow<SkillHeraldry> {
    friend class ui::InstanceSlot<SkillHeraldry>;

public:
    static const HeraldryKind kKind;
    using ui::NewestWindow<SkillHeraldry>::create;

private:
    SkillHeraldry() : HeraldryScreen(kKind) {}
};

// The avatar skills' emblems.
class AvatarSkillHeraldry : public HeraldryScreen, public ui::NewestWindow<AvatarSkillHeraldry> {
    friend class ui::InstanceSlot<AvatarSkillHeraldry>;

public:
    static const HeraldryKind kKind;
    using ui::NewestWindow<AvatarSkillHeraldry>::create;

private:
    AvatarSkillHeraldry() : HeraldryScreen(kKind) {}
};

}  // namespace quorvel
