// The notification strip of the HUD: a layout of small icons telling the
// player something waits. Its first row shows unread mail (hopping), the
// wear of the worn equipment, the skill arrow, the manor harvest, the
// equipment suggestion, the mystery shop and the trading run, packed to the
// right with no gap for hidden icons. Its second row shows the timed
// entries (online gift, login reward, update gift, avatar form, first
// top-up offer) and the undercity panel. Each icon opens its window through
// the window stack's openers when touched.
//
//   if (quorvel::MailRepair* strip = quorvel::MailRepair::getInstance()) strip->setMailVisible(true);
//
// At most one strip exists; the main HUD builds it and the HUD root layer
// calls update every frame. The online gift's state is kept class-wide, so
// a strip built after a map change shows what the server last said. Every
// component is looked up by name and skipped when the layout lacks it.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AvatarTimeListener;

class MailRepair : public ui::UIComponent, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "kuang/ui_zhujiemian_naijiu.gui.xml";
    static constexpr int kFirstRowCount = 7;
    static constexpr int kWearSlots = 7;
    static constexpr int kWearPictureTag = 99;
    static constexpr int kManorEffectTag = 99;
    // The glow over the gear, mystery shop and trading run icons.
    static constexpr int kCanvasEffectTag = 101;
    static constexpr int kArrowEffectTag = 100;
    static constexpr int kGiftHighlightTag = 600;
    static constexpr int kUpdateGiftHighlightTag = 998;
    static constexpr int kLoginRewardHighlightTag = 51;
    static constexpr int kFirstRechargeHighlightTag = 103;
    static constexpr float kHopSeconds = 0.3f;
    static constexpr int kHopHeight = 5;
    // Online gift phases.
    static constexpr uint8_t kGiftCounting = 0;
    static constexpr uint8_t kGiftReady = 1;
    static constexpr uint8_t kGiftNone = 255;

    // The live strip, or a new one (null when its layout is missing).
    static MailRepair* create();
    static MailRepair* getInstance();
    ~MailRepair() override;

    // First row.
    void setMailVisible(bool visible);
    void setSkillArrowVisible(bool visible);
    void setManorRipeVisible(bool visible);
    void setEquipTipVisible(bool visible);
    void refreshDurability();
    void setMysteryShopVisible(int visible);
    void setRunBusinessVisible(int visible);
    void setSecondRowFrameVisible(bool visible);
    // The hall-of-heroes entry (needs no strip).
    static void showPkRobotPrompt();

    // The mail icon's hop.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // Second row: the online gift.
    static bool isTimedEventActive();
    static void setTimedEventActive(bool active);
    static uint8_t getOnlineGiftPhase();
    static int32_t getOnlineGiftSeconds();
    void setOnlineGiftState(uint8_t phase, int32_t seconds, int32_t unused);
    void showOnlineGift(bool visible);
    void onOnlineGiftTick(float dt);
    void onOnlineGiftReady();
    void clearTimedEvent();
    // The login reward, the update gift and the avatar form.
    void showLoginReward();
    void hideLoginReward();
    void setGxylVisible(bool visible);
    virtual bool isGxylEnabled() const { return gxylEnabled; }
    virtual void setGxylEnabled(bool enabled) { gxylEnabled = enabled; }
    void setAvatarEntryVisible(bool visible);
    void setAvatarButtonVisible(bool visible);
    void setAvatarCountdown(int32_t seconds);
    void onAvatarTick(float dt);
    // The one page that follows the countdown; cleared only by its owner.
    static void setAvatarTimeListener(AvatarTimeListener* listener);
    static void clearAvatarTimeListener(AvatarTimeListener* listener);
    // The first top-up offer.
    void setFirstRechargeVisible(bool show, bool highlight);
    void onFirstRechargeTick(float dt);
    void clearFirstRecharge();
    // The undercity panel.
    void showUndercityCount(int32_t left, int32_t total);
    void onUndercityTick(float dt);
    void layoutSecondRow();

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv_uiedit::UEComponent* find(const std::string& name) const;
    // The icons of both rows that show now, which a player may tap.
    std::vector<qv_uiedit::UEComponent*> shownIcons() const;
    sg2d::SGPoint getSavedPosition(int index) const { return savedPositions[index]; }

    MailRepair(const MailRepair&) = delete;
    MailRepair& operator=(const MailRepair&) = delete;

private:
    MailRepair() = default;
    bool build();
    void layoutFirstRow();
    void showCanvasEffect(bool visible, const char* canvas, const char* file, const char* sprite);
    void setShown(const char* name, bool visible);
    void open(const char* window, int a = 0, int b = 0, bool withNumbers = false);
    void initAvatarEntry();
    void initFirstRechargeEntry();
    void restoreTimedEntries();
    bool avatarEntryEnabled() const;

    ui::UESurfaceNode* surface = nullptr;
    sg2d::SGPoint savedPositions[kFirstRowCount];
    int32_t mailHopOffset = kHopHeight;
    float mailHopElapsed = 0;
    bool avatarCountdownActive = false;
    ui::UEPButton* avatarButton = nullptr;
    ui::UEPLabel* avatarLabel = nullptr;
    float avatarSeconds = 0;
    ui::UEPButton* firstRechargeButton = nullptr;
    ui::UEPLabel* firstRechargeLabel = nullptr;
    bool gxylShown = false;
    bool gxylEnabled = false;
};

}  // namespace quorvel
