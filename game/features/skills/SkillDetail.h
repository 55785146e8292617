// The window that shows one skill in detail and offers what can be done
// with it: learn, upgrade, the confirmed operation, a quick slot, its
// emblems, and for the soul features equip, remove, learn and raise. It
// opens over the window that asked for it and talks to the server itself:
// it fetches the detail record when it was not handed one, sends the chosen
// request, and on success refreshes the detail and the skill tree.
//
//   page->getMenuManage()->addMenu(quorvel::SkillDetail::create(skillId, quorvel::SkillDetail::kNormalMode, nullptr), 0);
//
// A record handed in stays the caller's: the window holds one counted
// reference to it while it shows it. One window at a time is the global
// instance (getInstance). The layout, its drawing and the shared buttons
// are SkillDetailWindow's (game/ui/hud), which the avatar skill detail
// stands on too. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/hud/SkillDetailWindow.h"

namespace quorvel {

class SkillInfoReponse;

class SkillDetail : public SkillDetailWindow {
public:
    enum Mode : uint8_t { kNormalMode = 0, kSoulPackMode = 1, kSoulSkillMode = 2, kUndercityMode = 3 };
    static constexpr int kSpecialSlot = 21;

    // With a record the window is built at once; without, it fetches it.
    static SkillDetail* create(uint32_t skillId, uint8_t mode, SkillInfoReponse* record);
    static SkillDetail* createForSoulSkill(uint32_t soulSkillId);
    static SkillDetail* createForUndercity(uint32_t a, uint32_t b);
    static SkillDetail* getInstance();
    ~SkillDetail() override;

    bool isSameMenu(MenuController* other) override;
    void onReceived(NetPackage* packet) override;

    bool isSoulSkillMode() const { return mode == kSoulSkillMode; }
    void refreshSoulSkill();
    bool isActionHidden(int kind) const override;
    void fillInfoLabels(const SkillInfoReponse* reply);

    uint8_t getMode() const { return mode; }

private:
    SkillDetail(uint32_t requestId, uint8_t mode);
    static SkillDetail* make(uint32_t requestId, uint8_t mode);
    uint32_t shownSkillId() const override;
    void fillTexts() override { fillInfoLabels(detail); }
    bool centreSingleButton() const override { return mode == kSoulSkillMode; }
    void onOtherKind(int kind) override;
    void onOtherCommand(const std::string& command) override;
    void onDetailReply(NetPackage* packet, bool soulForm);
    void onChangeReply(NetPackage* packet);
    void listen(uint16_t type);
    // Whether the soul menu below shows less soul experience than cost.
    bool soulExpBelow(uint32_t cost);

    int32_t requestId = 0;
    uint8_t mode = kNormalMode;
};

}  // namespace quorvel
