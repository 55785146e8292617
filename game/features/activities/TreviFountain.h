// The wishing well: a row of bobbing prize cards, a vertical bar of the
// player's wish count with milestone rewards beside it, a line of text
// from the server, and the result of each wish: one prize is revealed by a
// card that flips into view after a sparkle, several open the ten-draw
// window. The well's own notice strip shows the server's broadcast lines.
//
//   quorvel::MenuOpeners::open(hud, "TreviFountain");
//
// On the HUD's stack; it has no layout until its open reply arrives, and a
// refused or missing reply closes it. While it exists no item-obtained
// popups appear. Clicks wait while a single wish is revealed. Main thread
// only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/features/activities/BubbleShow.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/WishMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"

namespace quorvel {

class TopMessage;

class TreviFountain : public MenuController,
                      public NetPackageListener,
                      public ui::UECompTouchListener,
                      public WaitingListener {
public:
    static constexpr const char* kLayout = "zhuanpan/ui_xuyuanchi.gui.xml";
    static constexpr const char* kBarPicture = "ui_edit/res/big_picture/xyc2.png";
    static constexpr const char* kPlainFrame = "ui_edit/res/big_picture/xycl.png";
    static constexpr const char* kSpecialFrame = "ui_edit/res/big_picture/xycj.png";
    static constexpr const char* kCardPicture = "ui_edit/res/big_picture/fb1.png";
    static constexpr const char* kSparkleFile = "uieffect/xyc/effect_004071/effect.xml";
    static constexpr const char* kSparkleSprite = "004071";
    static constexpr const char* kFlipFile = "uieffect/fanpai/fanpai.xml";
    static constexpr const char* kFlipSprite = "texiao";
    static constexpr const char* kDigitsBelow = "fonts/hydd.png";
    static constexpr const char* kDigitsReached = "fonts/hydu.png";
    static constexpr const char* kTenDraw = "WishTen";
    static constexpr int kDigitW = 14, kDigitH = 26;
    static constexpr int kPrizeTag = 1001;
    // The sparkle's frame on which the card starts to flip.
    static constexpr int kFlipFrame = 22;
    static constexpr float kGrowSeconds = 0.3f, kSettleSeconds = 0.01f, kShowSeconds = 3.0f;
    static constexpr int kInfoText = 501;

    static TreviFountain* create();
    ~TreviFountain() override;

    bool init() override;
    void close() override { setClosing(true); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onWaitTimeout() override;
    void update(float dt) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    sg2d::SGProgressTimer* getProgressBar() const { return progressBar; }
    TopMessage* getNoticeStrip() const { return noticeStrip; }
    sg2d::SGSprite* getCard() const { return card; }
    ui::SimpleAnimat* getWishEffect() const { return wishEffect; }
    const std::vector<WishItem>& getCards() const { return cards; }
    const std::vector<WishItem>& getMilestones() const { return milestones; }
    const std::vector<WishItem>& getResults() const { return results; }
    const std::vector<std::unique_ptr<BubbleShow>>& getBubbles() const { return bubbles; }
    const WishCounts& getCounts() const { return counts; }
    bool isRevealing() const { return wishEffect != nullptr || card != nullptr; }

private:
    TreviFountain();
    void onOpened(NetPackage* packet);
    void onWished(NetPackage* packet);
    void onBroadcast(NetPackage* packet);
    bool buildLayout();
    void makeProgressBar();
    void refresh();
    void showInfoLine();
    void buildCards(size_t from);
    void buildMilestoneIcons();
    void showMilestoneNumbers();
    void showResult(const std::shared_ptr<WishReply>& reply);
    void startFlip();
    void endFlip();
    void forgetWishEffect();

    ui::UESurfaceNode* surface = nullptr;
    sg2d::SGProgressTimer* progressBar = nullptr;
    sg2d::SGNode* barPlace = nullptr;  // "jdt", retained once off the layout
    ui::SimpleAnimat* wishEffect = nullptr;  // retained while it plays
    TopMessage* noticeStrip = nullptr;
    sg2d::SGSprite* card = nullptr;
    ui::SimpleAnimat* flipEffect = nullptr;
    WishCounts counts;
    std::vector<WishItem> cards;
    std::vector<WishItem> milestones;
    std::vector<WishItem> results;
    std::vector<std::unique_ptr<BubbleShow>> bubbles;
    ListenerTable listening;
};

}  // namespace quorvel
