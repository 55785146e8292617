// The online-time gift bag: every gift of the series (item, name and
// count, online time needed), the current one with its time left or its
// claim button, the claim, and a gift's item detail on a tap. The HUD
// strip opens it from its gift icons and keeps it told of the countdown
// (OnlineGiftListener).
//
//   quorvel::MenuOpeners::open(hud, quorvel::MenuOpeners::kOnlineGift, {{phase, seconds}});
//
// On the HUD's stack; one at a time (getInstance). Its "close" button
// closes it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RewardHubMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/hud/OnlineGiftListener.h"

namespace quorvel {

class OnLineBigReward : public MenuController,
                        public NetPackageListener,
                        public ui::UECompTouchListener,
                        public OnlineGiftListener {
public:
    static constexpr const char* kLayout = "beibao/ui_zaixianlibao.gui.xml";
    static constexpr uint8_t kCounting = 0, kClaimable = 1;

    static OnLineBigReward* getInstance();
    static OnLineBigReward* create(uint8_t claimState, int32_t remainingSeconds);

    ~OnLineBigReward() override;
    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void setRemainingSeconds(int32_t seconds) override { remainingSeconds = seconds; }
    void showCountdownText(const std::string& text) override;
    void showClaimable() override;

    // The item's name, with "X" and the count from two on.
    static std::string nameText(const OnLineGiftInfo& gift);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPFileNode* getCurrentBlock() const { return currentBlock; }
    const std::vector<OnLineGiftInfo>& getGifts() const { return gifts; }
    uint8_t getClaimState() const { return claimState; }
    int32_t getRemainingSeconds() const { return remainingSeconds; }

private:
    OnLineBigReward(uint8_t claimState, int32_t remainingSeconds);
    void onGiftList(NetPackage* packet);
    void onClaimResult(NetPackage* packet);
    void buildGiftList();
    void fillBlock(ui::UEPFileNode* block, int index, const OnLineGiftInfo& gift);
    static void placeItem(ui::UEPCanvas* canvas, const OnLineGiftInfo& gift);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPFileNode* currentBlock = nullptr;
    uint8_t claimState = 0;
    int32_t remainingSeconds = 0;
    std::vector<OnLineGiftInfo> gifts;
    ListenerTable listening;
};

}  // namespace quorvel
