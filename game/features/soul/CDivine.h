// The blood-soul divining window: the player's figure, the divining frame
// with its animation, the gold, the price of five divinings and the
// strength, around the card pack (CCardpack) and the worn cards
// (CLicensing) it builds into its own layout. A touch on the frame divines
// once, "but3" five times; the divined cards show as animated pictures over
// the frame and fly one every 0.1 s into the pack. It alone hears the
// blood-soul replies and keeps what the blood-soul windows share: the card
// in focus, the pending card operation and the cards still flying.
//
//   quorvel::CDivine* w = quorvel::CDivine::getInstance();  // null below the level
//   if (w != nullptr) stack->addMenu(w, 0);
//
// One at a time: getInstance makes it when there is none, peekInstance
// never does. Below the level of text 6/546 it tells 6/547 and is not made.
// Opened by the character frame's "xuehun" tab; closed by "close" or the
// frame. Main thread only.
#pragma once

#include "game/features/soul/BloodSoulViewNames.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"

namespace quorvel {

class CCardMegBox;
class MenuManage;
class CCardpack;
class CLicensing;
class CQuickenUpgradeUI;
class CSwallowUI;
class SpriteExt1;
class TextShow;

class CDivine : public MenuController,
                public NetPackageListener,
                public ui::UECompTouchListener,
                public ui::ActionListener {
public:
    static constexpr const char* kLayout = "xuehun/ui_xuehun.gui.xml";
    // The pending card operation.
    static constexpr int kPutOnPending = 100, kTakeOffPending = 101, kSalePending = 102, kDevourOpen = 103,
                         kUpgradeRunning = 104, kIdle = 105;
    // Text table 6: the level the window opens at, and the notice below it.
    static constexpr int kTextMinLevel = 546, kTextTooLow = 547;
    // Tags by slot: a divined card's flying picture, the cell node, the
    // cell's item icon, the upgrading mark.
    static constexpr int kFlyTag = 1000, kCellNodeTag = 3000, kIconTag = 5000, kUpgradeMarkTag = 6000;
    // Drag types: worn cards and their area, pack cards and theirs.
    static constexpr int kWornDragType = 90, kPackDragType = 91;
    static constexpr float kStepSeconds = 0.01f, kFlightSeconds = 0.1f, kFlyMoveSeconds = 0.5f;
    static constexpr float kPictureStepSeconds = 0.05f;
    static constexpr const char* kIdleEffect = "uieffect/ninghun/output/ninghun.xml";
    static constexpr const char* kFiveEffect = "uieffect/ninghun/more/ninghun.xml";
    static constexpr const char* kCardEffect = "uieffect/ninghun/%06u/output/scene.xml";
    static constexpr const char* kUpgradeMark = "fonts/zi/name/autoUpdate.png";
    static constexpr const char* kSound = "ninghun";
    // Text table 6: the upgrade's quote, its end, and the second question.
    static constexpr int kTextUpgradeQuote = 237, kTextUpgradeDone = 239, kTextUpgradeAgain = 248;
    // The speed-up question's pop-up id, closed with the speed-up popup.
    static constexpr int kSpeedUpPopUpId = 14;
    static constexpr float kCountdownSeconds = 1.0f, kFloatSeconds = 1.5f;
    // Text table 6: a divining the gold held cannot pay for; a card put on
    // with every open slot worn (the next slot's level), or every slot worn.
    static constexpr int kTextGoldShort = 1581, kTextNextSlotLevel = 1582, kTextEverySlotWorn = 1583;

    static CDivine* getInstance();
    static CDivine* peekInstance();
    static CDivine* create();
    ~CDivine() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // A card's animated picture, stepping itself every 0.05 s; owned by no one yet.
    static SpriteExt1* createCardEffect(uint8_t quality, uint32_t pictureId);
    // The card's cell node in its pack cell or worn slot; null when missing.
    sg2d::SGNode* findCardView(const BloodSoulCard& card) const;
    void updateUpgradeMark(const BloodSoulCard& card);
    void setCardsDraggable(bool draggable);
    void setStrength(int value);
    // Whether a pack card can be put on: an open slot is free. Otherwise
    // says at which level the next slot opens and sends nothing.
    bool mayPutOn() const;
    // The change text of a card put on (kind 1, rising green) or taken off
    // (falling red) over canvas "nj".
    void showFloatingText(int kind, const std::string& text);
    void tickUpgradeCountdown(float dt);
    void stopUpgradeCountdown();

    CCardpack* getCardPack() const { return cardPack; }
    CLicensing* getWornPanel() const { return wornPanel; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    const BloodSoulCard& getCurrentCard() const { return currentCard; }
    void setCurrentCard(const BloodSoulCard& card) { currentCard = card; }
    int getPendingOp() const { return pendingOp; }
    void setPendingOp(int op) { pendingOp = op; }
    uint16_t getFlyingCount() const { return flyingCount; }
    int16_t getCapacity() const { return capacity; }
    int getStrength() const { return strength; }
    uint32_t getFivePrice() const { return fivePrice; }
    int getAnimPhase() const { return animPhase; }
    SpriteExt1* getBurst() const { return burstAnim; }
    size_t getResultCount() const { return results.size(); }
    TextShow* getGoldText() const { return goldText; }
    TextShow* getPriceText() const { return priceText; }
    bool isBuilt() const { return surface != nullptr; }
    // The open child windows; each forgets itself here when it goes.
    CSwallowUI* getSwallowWindow() const { return swallowWindow; }
    void clearSwallowWindow(const CSwallowUI* window);
    CCardMegBox* getDetailBox() const { return detailBox; }
    void clearDetailBox(const CCardMegBox* box);
    CQuickenUpgradeUI* getQuickenPopup() const { return quickenPopup; }
    void clearQuickenPopup(const CQuickenUpgradeUI* popup);
    int getUpgradeSeconds() const { return upgradeSeconds; }
    uint32_t getUpgradeValue() const { return upgradeValue; }
    bool isCountingDown() const { return countingDown; }

private:
    CDivine() = default;
    void onInfo(NetPackage* packet);
    void onDivined(NetPackage* packet);
    void onWear(NetPackage* packet);
    void onWornPush(NetPackage* packet);
    void onPackPush(NetPackage* packet);
    void onSold(NetPackage* packet);
    void onDetail(NetPackage* packet);
    void onDevourOpen(NetPackage* packet);
    void onDevoured(NetPackage* packet);
    void onPackList(NetPackage* packet);
    void onStateChanged(NetPackage* packet);
    void onQuote(NetPackage* packet);
    void onUpgradeStarted(NetPackage* packet);
    void onStatus(NetPackage* packet);
    void onSpeedUp(NetPackage* packet);
    void showStatus(int seconds, const UpgradeStatusResponse& status);
    void endUpgradeOf(uint64_t id);
    // The stack this window stands on, where its child windows go.
    MenuManage* stack() const;
    void buildLayout();
    void fill(BloodSoulInfoResponse& info);
    void buildFigure();
    void buildAnimation();
    void divine(bool once);
    void placePicture(const BloodSoulCard& card, int z);
    void startBurst();
    void step(float dt);
    void fly(float dt);
    void arrive(sg2d::SGNode* picture);
    void showNumber(uint32_t value, TextShow** text, const char* canvas);
    void refreshGold();
    bool cardActionsAllowed() const;

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPCanvas* totalContainers = nullptr;
    CCardpack* cardPack = nullptr;
    CLicensing* wornPanel = nullptr;
    TextShow* goldText = nullptr;
    TextShow* priceText = nullptr;
    std::vector<BloodSoulCard> results;
    BloodSoulCard currentCard;
    uint16_t flyingCount = 0;
    int16_t flyIndex = 0;
    int16_t capacity = 0;
    int pendingOp = kIdle;
    SpriteExt1* idleAnim = nullptr;
    int animPhase = 0;
    SpriteExt1* burstAnim = nullptr;
    bool singleDivine = false;
    int strength = 0;
    uint32_t unitPrice = 0;
    uint32_t fivePrice = 0;
    CSwallowUI* swallowWindow = nullptr;
    CCardMegBox* detailBox = nullptr;
    CQuickenUpgradeUI* quickenPopup = nullptr;
    int upgradeSeconds = 0;
    // Sent with the upgrade's start; no reply sets it.
    uint32_t upgradeValue = 0;
    bool countingDown = false;
    bool opened = false;
};

}  // namespace quorvel
