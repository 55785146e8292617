// The member page of the legion window (tab 1): the own legion's members
// 50 to a page with name, profession, level, position and one switchable
// column (two server figures or how long ago the member was online), the
// online/total counter, and for the commander and his vice the buttons of
// the join approvals, the invite panel and the rank rules. A member row
// opens the player action popup with what the player's position allows.
//
//   page = quorvel::LegionMembers::create(window, notifyCenter);  // the window adds it, tag 100
//   page = quorvel::LegionMembers::create(nullptr, nullptr);      // the caravan route window's
//
// Without a legion window (the caravan route window's page) it offers the
// caravan invitation only, and "close" and a lost legion remove the page
// itself. It asks for page 1 when made; a legion change refreshes the shown
// page in place. Listeners and the registration go with it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/LegionNotifyCenter.h"
#include "game/net/LegionMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/ScrollRows.h"
#include "game/ui/UIComponent.h"

namespace sg2d {
class SGPoint;
}
namespace ui {
class UEPFileNode;
class UEPToggleButton;
class UESurfaceNode;
class UIScrollViewExt;
}  // namespace ui

namespace quorvel {

class LegionGetInfo;
class TextShow;

class LegionMembers : public ui::UIComponent,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan2.gui.xml";
    static constexpr int kPerPage = msg::legion::kPageSize;
    // Row tags are page x 100 + index: a longer page is cut.
    static constexpr int kTagStride = 100;
    static constexpr int kViews = 3;

    // The caravan route window's member list, made by this name (numbers
    // unused): a window holding a page that offers the caravan invitation.
    static constexpr const char* kCaravanWindow = "LegionMembers";

    // Whether a caravan route window is open; none is, until one registers.
    using CaravanQuery = bool (*)();
    static void setCaravanQuery(CaravanQuery query);
    static bool caravanOpen();

    static LegionMembers* create(LegionGetInfo* window, LegionNotifyCenter* center);
    ~LegionMembers() override;

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onLegionChanged(int code, int value) override;

    void requestPage(int page);
    void previousPage();
    void nextPage();
    void switchView();
    // The options the popup gets for a member, in order; empty: no popup.
    std::vector<int> actionsFor(const LegionMemberInfo& member) const;
    // What label "5" shows for a member in a view.
    static std::string columnText(const LegionMemberInfo& member, int view);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UIScrollViewExt* getList() const { return list; }
    TextShow* getCounter() const { return counter; }
    int getCurrentPage() const { return currentPage; }
    int getView() const { return view; }
    bool isSilentRefresh() const { return silentRefresh; }
    ui::UEPToggleButton* getSelectedRow() const { return selectedRow; }
    // The row of member `index` of the shown page, built now if it has not
    // scrolled into view yet; null when there is none.
    ui::UEPFileNode* rowAt(int index);
    // Which of the shown page's rows are built (they are as they come into
    // view, and the last one at once when a "next" item sits below it).
    const ui::ScrollRows& scrollRows() const { return rows; }

private:
    LegionMembers();
    void onMembers(NetPackage* packet);
    void onActionReply(NetPackage* packet, int successText);
    void showPage(int page);
    void refreshInPlace(const std::vector<LegionMemberInfo>& members);
    void buildRow(int index);
    // The row of member `index` when it is built, else null.
    ui::UEPFileNode* builtRow(int index) const;
    void fillRow(ui::UEPFileNode* row, const LegionMemberInfo& member) const;
    void updateCounter();
    void updateTitles();
    void showManagement(bool on);
    void onRowTouched(ui::UEPToggleButton* toggle, const sg2d::SGPoint& worldPoint);
    void closePage();
    float rowHeight() const;
    void onPreviousRow(ui::UIScrollViewExt*) { previousPage(); }
    void onNextRow(ui::UIScrollViewExt*) { nextPage(); }

    LegionGetInfo* window = nullptr;
    LegionNotifyCenter* notifyCenter = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    ui::UIScrollViewExt* list = nullptr;
    TextShow* counter = nullptr;
    std::map<int, std::vector<LegionMemberInfo>> pages;
    int currentPage = 0;
    int lastPage = 0;
    int totalMembers = 0;
    int onlineMembers = 0;
    int view = 0;
    ui::UEPToggleButton* selectedRow = nullptr;
    bool silentRefresh = false;
    // The shown page's rows, built as they scroll into view: a page of 50
    // built at once would be one dropped frame.
    ui::ScrollRows rows;
    ListenerTable listening;
};

}  // namespace quorvel

namespace quorvel {

// The member and skills tabs and the contribution dialog given to the
// legion window by name (game/features/legion/LegionManagePages.cpp).
void registerLegionManagePages();

}  // namespace quorvel
