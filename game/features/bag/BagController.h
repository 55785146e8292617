// The paged grid of item icons over a bag model, inside a layout the host
// loaded: pages "uilistbaseitem<n>" (from 0) holding cells "1".."20", one
// icon per usable cell, locked cells beyond the opened count. Opened cells
// fire "bagcontroller" with the cell index, locked ones "unlock".
//
//   quorvel::BagController* grid = quorvel::BagController::create(surface, 20, this, false, 1, "packsack");
//   grid->setModel(model, 0);
//   grid->buildCells();       // once per layout
//   grid->refreshCells();     // after the model changed
//
// A plain object owned by its host; it keeps the model only when told to
// own it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/PackListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
class NetPackage;
class Pack;
class PacksackResponse;
class PopUpUI;

class BagController : public PackListener {
public:
    static constexpr const char* kOpenCommand = "bagcontroller";
    static constexpr const char* kUnlockCommand = "unlock";
    // The answers of the question that unlocks a cell.
    static constexpr const char* kUnlockOk = "addok";
    static constexpr const char* kUnlockCancel = "back";
    static constexpr int kBagDragType = 2;
    static constexpr int kStoreDragType = 4;
    static constexpr float kLongPressSeconds = 0.7f;
    static constexpr int kIconZ = 10;
    // Filter modes: which items stay bright.
    static constexpr uint8_t kFilterNone = 0, kFilterGems = 1, kFilterTradable = 2;

    // The server's price for unlocking a cell, asked of `listener` with
    // kUnlockOk and kUnlockCancel; ends the wait. A damaged question is
    // logged for `who` and asks nothing, a refusal shows its text in red.
    // Returns the question, or null.
    static PopUpUI* askUnlock(NetPackage* packet, ui::ActionListener* listener, const char* who);

    static BagController* create(ui::UESurfaceNode* surface, int cellsPerPage, ui::ActionListener* listener,
                                 bool ownsModel, int dragMode, const std::string& name);
    virtual ~BagController();

    void setModel(PacksackResponse* model, int listen);
    PacksackResponse* getModel() const { return model; }
    Pack* getPack() const;
    void buildCells();
    void refreshCells();
    void unlockCells(int n);
    ItemShow* getItemShow(int index) const;
    class PropItemDisplay* getItem(int index) const;
    void onPackChanged(uint8_t op, PropItemDisplay* record, uint8_t kind) override;
    virtual uint8_t getFilterMode() const { return filterMode; }
    virtual void setFilterMode(uint8_t mode) { filterMode = mode; }
    int getPageCount() const { return pageCount; }
    int getCellsPerPage() const { return cellsPerPage; }

private:
    BagController() = default;
    std::string pageName(int page) const;
    void showRecord(ItemShow* icon, PropItemDisplay* record, bool badge);

    ui::UESurfaceNode* surface = nullptr;
    int dragMode = 0;
    PacksackResponse* model = nullptr;
    int cellsPerPage = 0;
    int pageCount = 0;
    ui::ActionListener* listener = nullptr;
    bool ownsModel = false;
    std::string name;
    uint8_t filterMode = kFilterNone;
    Pack* listened = nullptr;
    // The built icons by cell index (retained; null for cells without one),
    // so redraws do not search the layout by name.
    std::vector<ItemShow*> icons;
};

}  // namespace quorvel
