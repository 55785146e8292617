// The legion list at the legion NPC: every legion of the server, 50 to a
// page as the server sends them, one row each with its name, second text,
// level, members against the most it takes (red when full), the level and
// value a joiner needs (red where the player falls short) and the player's
// join state. A header row asks for the page before, a footer row for the
// page after. Touching a foreign legion's row opens its preview
// (LegionJoin), the own legion's row the legion window embedded.
//
//   quorvel::LegionTable* w = quorvel::LegionTable::create(&npcId, center);
//   if (w != nullptr) stack->addMenu(w, 0);
//
// Rows are tagged page x 100 + index; a page longer than 100 rows is cut
// (logged). A page's rows are built as they scroll into view (the last one
// at once, so the footer row sits below it); findRow builds the row it is
// asked for. Every page received stays stored until the window goes; a page
// received again replaces the stored one. Change code 3 closes the window.
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/LegionNotifyCenter.h"
#include "game/net/LegionMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScrollRows.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionTable : public MenuController,
                    public ui::UECompTouchListener,
                    public NetPackageListener,
                    public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan1.gui.xml";
    static constexpr int kPageTagStep = 100;
    // The tags the list's paging rows are removed by.
    static constexpr int kNextTag = 2, kPreviousTag = 1;
    static constexpr int kCloseCode = 3;
    // Row colours (0xAARRGGBB).
    static constexpr uint32_t kWhite = 0xFFFFFFFF, kGreen = 0xFF00FF00, kRed = 0xFFFF0000, kYellow = 0xFFFFFF00, kWaiting = 0xFF00CCCC;

    // Autoreleased; null without its layout. Asks for page 1.
    static LegionTable* create(const UnitId* npcId, LegionNotifyCenter* center);
    ~LegionTable() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onLegionChanged(int code, int value) override;

    void requestPage(int page);
    void previousPage();
    void nextPage();
    void showPage(int page);
    // A preview's join request of that legion was accepted.
    void onJoined(const LegionRecord& joined);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UIScrollViewExt* getList() const { return list; }
    int getCurrentPage() const { return currentPage; }
    int getTotalPages() const { return totalPages; }
    // The row of that tag on the shown page, or null.
    qv_uiedit::UEComponent* findRow(int tag) const;
    const LegionRecord* findRecord(int tag) const;

private:
    LegionTable();
    void onPage(NetPackage* packet);
    void removeShownRows();
    void addRow(int tag, const LegionRecord& record, float y);
    // Row `index` of the shown page, placed at its place.
    void buildRow(int index);
    void openLegion(ui::UEPToggleButton* toggle);
    // Scroll-view callbacks.
    void onHeader(ui::UIScrollViewExt*) { previousPage(); }
    void onFooter(ui::UIScrollViewExt*) { nextPage(); }

    UnitId npcId;
    bool hasNpc = false;
    LegionNotifyCenter* notifyCenter = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    ui::UIScrollViewExt* list = nullptr;
    ui::UEPToggleButton* selectedItem = nullptr;
    int totalPages = 0;
    uint32_t playerValue = 0;
    std::map<int, std::vector<LegionRecord>> pages;
    int currentPage = 0;
    int shownRows = 0;
    // The shown page's rows' places, and its rows built as they come into
    // view (a row asked for by findRow is built then).
    std::vector<float> rowPlaces;
    mutable ui::ScrollRows rows;
};

}  // namespace quorvel
