// The card-flip reward after a dungeon: twelve face-down cards for a limited
// time. A tap flips a card for free, for gold or for diamonds, by the price
// list the server sent; the server answers every flip of the party with the
// card's item (0x430c), and the card turns over (another player's with a
// face of its own). In the first phase a player has at most three flips;
// the free-flip phase after it lifts that; when both are over the window
// closes itself. Its closing inside a dungeon map leaves the question that
// offers to leave the dungeon (pop-up 11, answered by the world).
//
// The world opens it by name on 0x430a, in place of the score sheet and
// every window above it, and starts it:
//
//   UnderCityReward* w = UnderCityReward::create(offer.release());
//   stack->addMenuReplacing(w, stack->findMenu(w));
//   w->start();
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/UserUpdateListener.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CDCartoon;
class UnderCityCard;

class UnderCityReward : public MenuController,
                        public ui::ActionListener,
                        public ui::UECompTouchListener,
                        public NetPackageListener,
                        public UserUpdateListener {
public:
    static constexpr const char* kLayout = "fuben/ui_fb_fanpai.gui.xml";
    static constexpr int kCards = 12;
    // First-phase flips at most.
    static constexpr int kFirstPhaseSlots = 3;
    static constexpr float kDigitsSeconds = 60.0f;
    static constexpr int kExitPopUp = 11;
    // Pop-up and card commands.
    static constexpr const char* kCard = "card";
    static constexpr const char* kConfirmDiamonds = "docard";
    static constexpr const char* kTakeDiamondSlot = "offset";
    static constexpr const char* kLeave = "exit";
    static constexpr const char* kBack = "back";

    // Takes the offer's reference; null when the layout is missing.
    static UnderCityReward* create(UnderCityRewardResponse* reward);
    ~UnderCityReward() override;

    // Starts the timers and shows the first price; once, after it is added.
    void start();

    void update(float dt) override;
    void close() override;
    bool isSameMenu(MenuController* other) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onGoldChanged(int gold) override;
    void onDiamondChanged(int diamonds) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const UnderCityRewardResponse* getReward() const { return reward.get(); }
    UnderCityCard* getCard(int index) const;
    int getMyFlips() const { return myFlips; }
    int getNextSlot() const { return nextSlot; }
    int getPendingSlot() const { return pendingSlot; }
    bool isFreeFlipPhase() const { return freeFlipPhase; }
    float getElapsed() const { return elapsed; }
    float getTotalSeconds() const { return totalSeconds; }
    CDCartoon* getDigits() const { return digits; }

private:
    UnderCityReward() = default;
    bool build(UnderCityRewardResponse* given);
    void buildCards();
    void showNextPrice();
    void checkPhase();
    void flipCard(int cardNumber, bool skipGoldCheck);
    bool isFlipLimitReached();
    bool allFlipped() const;
    bool hasSlot(int slot) const;
    void onCardTapped(int cardNumber);
    void confirm(const char* okCommand, const std::string& text, int okValue);
    void leaveExitQuestion();
    bool checkboxChecked() const;

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<UnderCityRewardResponse> reward;
    int myFlips = 0;
    float totalSeconds = kDigitsSeconds;
    float elapsed = 0;
    bool freeFlipPhase = false;
    bool started = false;
    int nextSlot = 0;
    int pendingSlot = -1;  // the diamond slot taken in place of an unpaid gold one
    std::vector<UnderCityCard*> cards;
    CDCartoon* digits = nullptr;
};

}  // namespace quorvel
