// The pet-card hub: the player's cards as a scrolling list of cells, the
// panel of the card whose pet is called out, the count against the
// capacity, and the ways to the magic array, summoning and the sale list.
// One hub at a time; it also opens a detail window for every card-detail
// reply (0x6603), whoever asked, and takes changed cards from the other
// pet-card windows and from the server (0x663e).
//
//   if (quorvel::PetCardUI* hub = quorvel::PetCardUI::getInstance(false)) hud->addMenu(hub, 0);
//
// It stays hidden until the first list arrives; the cells are built over
// the following frames, at most seven a frame, and filled once all are
// there. A refused list closes it. Going away it sends 0x662f once.
// A cell knows its card by its place in the list it was filled from; a
// list that arrives empties every cell until the pool is filled again, so
// a tap in between reaches no card. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"

namespace ui {
class UEPFileNode;
class UESurfaceNode;
}

namespace quorvel {

class PetCardSelect;

class PetCardUI : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan_kuang.gui.xml";
    static constexpr int kCellTagBase = 200;
    static constexpr int kCellsPerFrame = 7;
    // The pool never grows past this, whatever capacity the server names.
    static constexpr int kMostCells = 300;
    static constexpr int kStartCapacity = 50;
    // The magic array's level: text 559 of table 6; below it, text 560.
    static constexpr int kArrayLevelText = 559, kArrayTooLowText = 560;
    static constexpr int kNoteAText = 259, kNoteBText = 260;
    static constexpr const char* kArrayTooLowOk = "yinld_ok";

    // The hub, or null; with onlyExisting false it is made (autoreleased,
    // hidden, its list asked for) when there is none.
    static PetCardUI* getInstance(bool onlyExisting);
    // The capacity of the last list read (50 before any).
    static int getCardCapacity();
    ~PetCardUI() override;

    bool init() override;
    void update(float dt) override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // A changed card from another window: copied over its cell's record
    // and redrawn; the called-out card follows it.
    void updateCard(const PetCardInfo& card);
    // A changed card over the cell showing it, redrawn; nothing else.
    void applyPushedCard(const PetCardInfo& card);
    // The icon canvas of cell `index` while it shows a card, else null.
    qv_uiedit::UEComponent* getCellIcon(int index);

    ui::UESurfaceNode* getSurface() const { return surface; }
    size_t getCellCount() const { return cells.size(); }
    ui::UEPFileNode* getCell(size_t index) const { return index < cells.size() ? cells[index].node : nullptr; }
    const PetCardInfo* getCellCard(size_t index) const { return index < cells.size() ? cardOf(cells[index]) : nullptr; }
    const PetCardInfo* getSummonedCard() const { return cardAt(summoned); }
    const PetCardListResponse* getCardList() const { return cardList.get(); }
    bool isBuilding() const { return building; }
    // The open card selection window, or null; it sets and clears itself.
    PetCardSelect* getSelectPage() const { return selectPage; }
    void setSelectPage(PetCardSelect* window) { selectPage = window; }

private:
    struct Cell {
        ui::UEPFileNode* node = nullptr;  // retained
        int card = -1;                    // its place in cardList, -1 for none
    };

    PetCardUI();
    void onList(NetPackage* packet);
    void onDetail(NetPackage* packet);
    void onCardChanged(NetPackage* packet);
    void buildLayout();
    bool addCell();
    void fillCells();
    bool drawCell(const PetCardInfo& card, Cell& cell);
    void showSummonedCard(const PetCardInfo* card);
    Cell* cellOf(uint64_t cardId);
    // The cell whose icon canvas `icon` is, or null.
    Cell* cellOfIcon(const qv_uiedit::UEComponent* icon);
    PetCardInfo* cardAt(int index) const;
    PetCardInfo* cardOf(const Cell& cell) const { return cardAt(cell.card); }
    void openPage(int page);
    void openMagicArray();
    void openMounts();

    int summoned = -1;  // the called-out card's place in cardList
    // The card the called-out panel shows, by id; none while a new list
    // waits for its cells.
    std::optional<uint64_t> panelCard;
    PetCardSelect* selectPage = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<PetCardListResponse> cardList;
    std::vector<Cell> cells;
    bool layoutPending = true;
    bool building = false;
    bool closed = false;
};

}  // namespace quorvel
