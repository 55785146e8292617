// The pet-card hub: the player's cards as a scrolling list of cells, the
// panel of the card whose pet is called out, the count against the
// capacity, and the ways to the magic array, summoning and the sale list.
// One hub at a time; it also opens a detail window for every card-detail
// reply (0x6603), whoever asked, and takes changed cards from the other
// pet-card windows and from the server (0x663e).
//
//   if (quorvel::PetCardUI* hub = quorvel::PetCardUI::getInstance(false)) hud->addMenu(hub, 0);
//
// It stays hidden until the first list arrives and shows with it, in the
// frame the list is read: only the cells in view are built then, the rest
// as they scroll into view (cells once built are kept for the lists that
// follow). A refused list closes it. Going away it sends 0x662f once.
// A cell knows its card by its place in the list it was filled from; a
// list that arrives empties every cell until it is drawn again, so a cell
// never reaches a card of a list gone. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScrollRows.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PetCardSelect;

class PetCardUI : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan_kuang.gui.xml";
    static constexpr int kCellTagBase = 200;
    // No more cards than this are shown, whatever capacity the server names.
    static constexpr int kMostCells = 300;
    static constexpr int kStartCapacity = 50;
    // The magic array's level: text 559 of table 6; below it, text 560.
    static constexpr int kArrayLevelText = 559, kArrayTooLowText = 560;
    static constexpr int kNoteAText = 259, kNoteBText = 260;
    static constexpr const char* kArrayTooLowOk = "yinld_ok";

    // The hub, or null; with onlyExisting false it is made (autoreleased,
    // hidden, its list asked for) when there is none.
    static PetCardUI* getInstance(bool onlyExisting);
    // The capacity of the last list read this login (50 before any).
    static int getCardCapacity();
    // Back to 50, at the end of a login.
    static void forgetCardCapacity();
    ~PetCardUI() override;

    bool init() override;
    // Builds the rows that have come into view; the list does it as it draws.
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
    // The cells built so far (a row not yet in view has none).
    size_t getCellCount() const;
    // The cell of row `index`, or null while that row has not come into view.
    ui::UEPFileNode* getCell(size_t index) const { return index < cells.size() ? cells[index].node : nullptr; }
    const PetCardInfo* getCellCard(size_t index) const { return index < cells.size() ? cardOf(cells[index]) : nullptr; }
    const PetCardInfo* getSummonedCard() const { return cardAt(summoned); }
    const PetCardListResponse* getCardList() const { return cardList.get(); }
    // The rows the current list shows (its cards, up to the capacity).
    int getRowCount() const { return rowCount; }
    // True from the first list's arrival until its rows in view are drawn
    // (within the call that reads it).
    bool isBuilding() const { return building; }
    // The open card selection window, or null; it sets and clears itself.
    PetCardSelect* getSelectPage() const { return selectPage; }
    void setSelectPage(PetCardSelect* window) { selectPage = window; }

private:
    struct Cell {
        ui::UEPFileNode* node = nullptr;  // retained; null until its row first shows
        int card = -1;                    // its place in cardList, -1 for none
    };

    PetCardUI();
    void onList(NetPackage* packet);
    void onDetail(NetPackage* packet);
    void onCardChanged(NetPackage* packet);
    void buildLayout();
    // Row `row`'s cell made (the template cloned) if it has none, drawn
    // with its card and put in the list.
    void buildRow(int row);
    void fillCells();
    bool drawCell(const PetCardInfo& card, Cell& cell);
    // The row of the shown card `cardId`, or -1.
    int rowOf(uint64_t cardId) const;
    // Redraws row `row`'s cell where it is built and shows that card.
    void redrawRow(int row);
    void showSummonedCard(const PetCardInfo* card);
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
    std::vector<Cell> cells;  // by row
    ui::ScrollRows rows;
    int rowCount = 0;
    bool layoutPending = true;
    bool building = false;
};

}  // namespace quorvel
