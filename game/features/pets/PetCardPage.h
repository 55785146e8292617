// What a card's own pages (upgrade, evolution) share: the page's copy of
// its card, its layout, the replies it hears, a reference on the hub for
// its whole life, the card-selection guard (one selection window at a
// time), the detail asked for again when the page goes, and its
// confirmation pop-ups closed with it.
//
//   class PetCardUpgrade : public quorvel::PetCardPage { ... };
//   if (!loadPage(kLayout, "PetCardUpgrade", kReplies)) return false;
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/features/pets/PetCardSelectListener.h"
#include "game/net/NetPackageListener.h"
#include "game/net/PetCardRecords.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

class MenuManage;
class PetCardUI;
class Request;

class PetCardPage : public MenuController,
                    public ui::ActionListener,
                    public NetPackageListener,
                    public ui::UECompTouchListener,
                    public PetCardSelectListener {
public:
    // Detail modes: the card itself, the next evolution stage.
    static constexpr uint8_t kDetailOfCard = 1, kDetailOfNextStage = 2, kDetailAgain = 0;
    static constexpr int kLevelUpTag = 300;
    static constexpr float kLevelUpFrame = 0.035f;
    static constexpr float kLevelUpLift = 30;
    ~PetCardPage() override;

    void close() override;
    // No pop-up command by default.
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    PetCardInfo* getSelectedCard() override { return card.get(); }
    bool isPageHidden() override { return !isVisible(); }
    void closePage() override { close(); }
    // Closes without asking its card's detail again: the card it shows is
    // gone (evolved into another).
    void closeAsStale();
    // The pages of card `cardId` on `stack` but `except`, closed as stale.
    static void closeStalePages(MenuManage* stack, uint64_t cardId, const PetCardPage* except);

    ui::UESurfaceNode* getSurface() const { return surface; }
    bool isOpenedWithCard() const { return openedWithCard; }

protected:
    PetCardPage();
    // A page made, set up and autoreleased, on a copy of `card` when given.
    template <class Page>
    static Page* createOn(const PetCardInfo* card) {
        Page* page = ui::inited(new Page());
        if (page == nullptr) return nullptr;
        if (card != nullptr) {
            PetCardPage* base = page;
            base->openedWithCard = true;
            PetCardInfo copy = *card;
            page->onCardSelected(&copy);
        }
        return page;
    }
    // The index of `name` among the `count` slot names, -1 for none.
    static int slotIndex(const std::string& name, const char* const* names, size_t count);
    // The chosen materials as the selection window takes them.
    template <class Material>
    static std::vector<PetCardInfo*> cardsOf(const std::vector<std::unique_ptr<Material>>& materials) {
        std::vector<PetCardInfo*> out;
        for (const auto& m : materials) out.push_back(m.get());
        return out;
    }
    // Each of the `count` slots named `names` shows its chosen card's icon,
    // or the plus where none is chosen; the chosen cards in slot order.
    std::vector<const PetCardInfo*> drawSlots(const std::vector<PetCardInfo*>& chosen, const char* const* names,
                                              size_t count);
    // The ids of the materials chosen (getSelectedCards), in order.
    std::vector<uint64_t> chosenIds();
    // The layout bound to this page and the replies heard until it goes.
    bool loadPage(const char* layout, const char* who, std::vector<uint16_t> heard);
    // The card's detail (0x6602) in `mode`, the wait shown; nothing without a card.
    void askDetail(uint8_t mode);
    // DETAIL: a page opened from the card's detail goes back to it (its
    // closing asks that detail again) rather than stacking another.
    void showCardDetail();
    // A card selection window is open: the slots do nothing then.
    bool selectionOpen() const;
    // The touches every page answers alike: CLOSE, and the card's picture
    // (empty, filled or its `cardIcon`) for its detail. True when `name` was
    // one of them or the page is closing, so the page reads no further.
    bool pageTouch(const std::string& name, const char* cardIcon);
    // The selection window for `limit` materials in `mode`, one at a time;
    // a red notice instead without a card (`noCardText`) or when
    // `refusedText` is not 0.
    void openSelection(int mode, int limit, int noCardText, int refusedText);
    // The chosen materials and the card, sent as `Ask`, the wait shown.
    template <class Ask>
    void sendChosen() {
        if (card == nullptr) return;
        ui::sendWaited(Ask(chosenIds(), card->cardId));
    }
    // A level-up animation over `parent`, gone when it ends.
    static void playLevelUp(sg2d::SGNode* parent, const char* path, const char* sprite, sg2d::SGPoint at);

    std::unique_ptr<PetCardInfo> card;
    ui::UESurfaceNode* surface = nullptr;
    bool openedWithCard = false;

private:
    PetCardUI* hub = nullptr;  // one reference
    std::vector<uint16_t> replies;
};

}  // namespace quorvel
