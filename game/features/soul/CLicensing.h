// The worn blood-soul cards: the six worn slots ("itemshow1" to
// "itemshow6") of the divining window's layout with a card's icon each, the
// level locks over the slots not yet open ("itemshow7" to "itemshow12",
// opening at 25, 33, ... 65) and the drop area "uiitemshow" for pack cards.
// A touched card asks for its detail (or its upgrade's status); a worn card
// dragged onto the pack is taken off.
//
//   quorvel::CLicensing* worn = quorvel::CLicensing::create(surface);
//   root->addChild(worn);
//   worn->addCard(card);
//
// The locks follow the player's level when it is made. The divining window
// owns it and routes drops and replies to it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/BloodSoulMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CLicensing : public ui::UIContainer, public ui::ActionListener, public NetPackageListener {
public:
    static constexpr int kSlots = 6;
    static constexpr int kFirstLockLevel = 25, kLevelsPerLock = 8;
    static constexpr int kLockTextZ = 5;
    static constexpr const char* kCommand = "item";

    static CLicensing* create(ui::UESurfaceNode* surface);
    ~CLicensing() override;
    bool init() override;

    void addCard(BloodSoulCard& card);
    void removeCard(uint64_t id);
    void updateCard(const BloodSoulCard& card);
    void clearCards();
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage*) override {}
    void onCardDroppedOnPack(qv::UICompoment* target, qv::UICompoment* source);

    // How many of the six locks a level has opened.
    static int openSlots(int level);
    // The level at which slot `slot` (from 0) opens.
    static constexpr int opensAtLevel(int slot) { return kFirstLockLevel + kLevelsPerLock * slot; }
    const std::vector<BloodSoulCard>& getCards() const { return cards; }
    // A worn slot's canvas ("itemshow1" for slot 0); null outside 0-5.
    ui::UEPCanvas* slotOf(int slot) const;

private:
    explicit CLicensing(ui::UESurfaceNode* surface);
    void buildSlot(const BloodSoulCard& card);

    ui::UESurfaceNode* surface = nullptr;
    std::vector<BloodSoulCard> cards;
};

}  // namespace quorvel
