// The summon window: the server's summon counters (the two costs, the
// draws left, the stock and the summon experience bar with its floating
// "+N"), the player's gold and diamonds, and four draw buttons: one card or
// ten, each at one of two cost types. A single draw turns its card over in
// the window and then opens it in the card detail; a ten-card draw opens
// (or refreshes) the ten-result window above it.
//
//   if (auto* w = quorvel::PetCardObtain::create()) stack->addMenu(w, 0);
//
// The hub opens it from its summon button. It stays empty until the first
// counters arrive, which build the layout. One draw at a time: while a draw
// runs (from its request to the result, or to the single card's detail
// closing) every button does nothing; a refusal frees them again. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/UserUpdateListener.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PetCardDetailResponse;
class PetCardObtainInfoResponse;
class PetCardObtainOneResponse;

class PetCardObtain : public MenuController,
                      public ui::ActionListener,
                      public NetPackageListener,
                      public ui::UECompTouchListener,
                      public UserUpdateListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan8.gui.xml";
    static constexpr const char* kCardBack = "ui_edit/res/big_picture/fb2.png";
    static constexpr const char* kCardFace = "ui_edit/res/big_picture/xhs2.png";
    static constexpr const char* kFlipEffect = "uieffect/fanpai/fanpai.xml";
    static constexpr const char* kFlipSprite = "texiao";
    static constexpr int kDrawSound = 3;  // effect kind: "undercard"
    // Table 6: no draws left; fewer than ten left, draw anyway?
    static constexpr int kNoDrawsText = 335, kFewDrawsText = 319;
    static constexpr const char* kFewDrawsOk = "NotTenOk";
    static constexpr const char* kFewDrawsCancel = "cancel";
    static constexpr const char* kTopUp = "p_ok";
    static constexpr uint8_t kCostOne = 1, kCostTwo = 2;
    static constexpr int kGainTag = 100;
    static constexpr float kQuarterTurnSeconds = 0.5f;
    static constexpr float kGainRiseSeconds = 1.5f;

    // Autoreleased; it asks for the counters at once.
    static PetCardObtain* create();
    ~PetCardObtain() override;

    bool init() override;
    void close() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onGoldChanged(int gold) override;
    void onDiamondChanged(int diamonds) override;

    // The gain of the last counters over the ones before, across a wrap of
    // the bar (unsigned arithmetic, as the counters are).
    static uint32_t expGain(uint32_t now, uint32_t before, uint32_t beforeNeed);
    // The bar's width for `now` of `need` over `fullWidth`; 0 when nothing is needed.
    static uint16_t barWidth(uint32_t now, uint32_t need, uint32_t fullWidth);

    ui::UESurfaceNode* getSurface() const { return surface; }
    PetCardObtainInfoResponse* getInfo() const { return info; }
    PetCardObtainOneResponse* getDrawnCard() const { return drawnCard; }
    sg2d::SGSprite* getCardBack() const { return cardBack; }
    sg2d::SGSprite* getCardFace() const { return cardFace; }
    bool isBusy() const { return busy; }
    int getTenDrawMode() const { return tenDrawMode; }
    uint32_t getBarFullWidth() const { return barFullWidth; }

private:
    PetCardObtain() = default;
    void refresh();
    void buildLayout();
    void showExpGain(int gain);
    void onGainLabelDone(sg2d::SGNode* label);
    void drawOne(uint8_t costType);
    void drawTen(uint8_t costType);
    void askTen();
    void onInfo(NetPackage* packet);
    void onOne(NetPackage* packet);
    void onTen(NetPackage* packet);
    void startReveal();
    void buildCardFace();
    void onRevealHalf();
    void onRevealDone();
    void onDetailClosed(sg2d::SGObject* reply);
    void removeCards();
    sg2d::SGNode* stage();

    sg2d::SGSprite* cardBack = nullptr;
    sg2d::SGSprite* cardFace = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    PetCardObtainInfoResponse* info = nullptr;  // one reference
    uint32_t lastExpNow = 0;
    uint32_t lastExpNeed = 0;
    bool expGainPending = false;
    PetCardObtainOneResponse* drawnCard = nullptr;  // one reference
    bool busy = false;
    int tenDrawMode = 0;
    uint32_t barFullWidth = 0;  // the bar's width at the first refresh
    bool listening = false;
};

}  // namespace quorvel
