// The card selection window: the player's cards in one scrolling column,
// ticked up to a limit. The upgrade page opens it to choose up to six
// materials (mode 1), the evolution page to choose exactly the materials
// its evolution needs (mode 5); both get the ticked cards back through
// PetCardSelectListener. The hub opens it without an opener to sell cards
// (mode 6), a valuable card asking first. A locked card shows its lock and
// is never ticked: it is neither spent nor sold.
//
//   if (auto* w = quorvel::PetCardSelect::create(this, quorvel::PetCardSelect::kUpgradeMaterials, 6))
//       getMenuManage()->addMenu(w, 0);
//
// Its layout and its cells are made once per run and reused by every
// later opening; the hub releases them when it goes. The window holds a
// reference on the hub while on the scene and is the hub's select page.
// The cards it hands over are its own reply's: the opener copies them. A
// cell knows its card by its place in the list the window holds.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PetCardSelectListener;
class PetCardUI;
struct PetCardInfo;
struct PetCardUpSourceInfo;

class PetCardSelect : public MenuController,
                      public ui::ActionListener,
                      public NetPackageListener,
                      public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan3.gui.xml";
    static constexpr uint8_t kUpgradeMaterials = 1, kEvolutionMaterials = 5, kSale = 6;
    static constexpr int kCellTagBase = 200;
    static constexpr int kCellsPerFrame = 7;
    static constexpr int kSaleLimit = 50;
    static constexpr int kTotalsTag = 200;
    // A card of this grade or more is sold only after the pop-up.
    static constexpr uint8_t kValuableGrade = 3;
    static constexpr int kSalePopUpId = 9;
    static constexpr const char* kSaleCommand = "sale";
    static constexpr const char* kCancelCommand = "cancle";
    // Table 1: nothing to feed, nothing to evolve with.
    static constexpr int kNoMaterialText = 228, kNoEvolutionMaterialText = 229;
    // Table 6: limit reached, experience enough, evolution limit, sale pop-up,
    // a locked card, fewer cards offered than the evolution takes (an id of
    // its own: 274 is the world boss map's refusal, which the HUD shows).
    static constexpr int kLimitText = 258, kEnoughText = 259, kEvolutionLimitText = 260, kSaleAskText = 261,
                         kLockedText = 262, kTooFewText = 564;

    // Autoreleased and opened (its list asked for); null for another mode
    // or without its layout. It becomes the hub's select page.
    static PetCardSelect* create(PetCardSelectListener* opener, int mode, int limit);
    // The tick box of pool cell `index` while it is in the list, else null.
    static ui::UEPToggleButton* findCellToggle(int index);
    // The card pool cell `index` shows in the open window, or null: none
    // before the cells are filled from the window's list.
    static const PetCardInfo* cellCard(size_t index);
    // The open window's upgrade source behind a card it handed over, or null.
    static const PetCardUpSourceInfo* upgradeSourceOf(const PetCardInfo* card);
    // The layout and cells kept for the run; the hub lets them go.
    static void releaseShared();
    static ui::UESurfaceNode* sharedSurface();
    static size_t poolSize();
    static ui::UEPFileNode* poolCell(size_t index);
    // Layout loads and cell copies since the start (tests count them).
    static int layoutLoads();
    static int cellCopies();

    ~PetCardSelect() override;

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void close() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    uint8_t getMode() const { return mode; }
    const std::vector<PetCardInfo*>& getCards() const { return cards; }
    const std::vector<PetCardInfo*>& getSelected() const { return selected; }
    bool isSoldAll() const { return soldAll; }
    bool isFilled() const { return filled; }

private:
    PetCardSelect() = default;
    void listen(bool on);
    void onRefused(NetPackage* packet);
    void onList(NetPackage* packet);
    void onSold(NetPackage* packet);
    // Drops the list reply's records from every pool cell and the ticks.
    void forgetCards();
    void takeList(Response* reply, std::vector<PetCardInfo*> next);
    void dropOpenersCard();
    void fill();
    void drawCell(ui::UEPFileNode* cell, PetCardInfo* card);
    void setSelectable(bool canTickMore);
    void toggle(qv_uiedit::UEComponent* component);
    void showTickState();
    void upgradeTotals();
    void evolutionNeed();
    void sell();
    void sendSale();
    void explainLimit();
    // Fewer cards offered than the evolution takes.
    void sayTooFew();
    bool isTicked(const PetCardInfo* card) const;
    PetCardInfo* cardAt(int poolIndex) const;
    // The card of the pool cell holding `control` (its icon or a tick).
    PetCardInfo* cardOf(qv_uiedit::UEComponent* control) const;
    bool hasFullPool() const;

    PetCardSelectListener* opener = nullptr;
    PetCardUI* hub = nullptr;  // one reference while on the scene
    ReplyHolder<Response> listResponse;
    std::vector<PetCardInfo*> cards;
    std::vector<PetCardInfo*> selected;
    size_t shownCards = 0;  // the first cells, filled from `cards`
    uint8_t mode = 0;
    uint32_t limit = 0;
    bool soldAll = false;
    bool replyArrived = false;
    bool closeWhenBuilt = false;
    bool filled = false;
};

}  // namespace quorvel
