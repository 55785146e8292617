// What the market screens share for their lists (the auction market, and
// later the purchase-order market, the coin exchange and the cash shop):
//
// - MarketDropList: the drop-down filter list built from the chat's list
//   layout, one row per entry under the tapped filter; a row's "pindao"
//   carries the entry's position as its tag.
//
//     ui::UESurfaceNode* list = quorvel::MarketDropList::open(host, {"Arms", "Armour"}, this);
//
// - MarketPagingRows: the previous-page (tag 100) and next-page (tag 200)
//   rows, copies of a list's row template with a green underlined caption
//   (legion texts 204 and 205).
//
//     y += quorvel::MarketPagingRows::add(surface, view, "li", MarketPagingRows::kNextTag, y);
//
// - MarketRowList: a page of a list between those rows, its rows built as
//   they scroll into view (a page of 50 built at once is a dropped frame).
//
//     rows.show(page, view, "li", int(entries.size()), pageNo != 0, pageNo + 1 < pages,
//               [this](qv_uiedit::UEComponent* row, int i) { fillRow(row, entries[i]); });
//
// - the quality colours of item names in lists and forms, and a label
//   centred in a row or a form's box.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/ui/ScrollRows.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MarketDropList {
public:
    static constexpr const char* kLayout = "liaotian/ui_liaotian_tanchu.gui.xml";
    static constexpr float kX = -112, kY = 21;
    static constexpr int kBoxHeight = 300;
    static constexpr int kTallBoxHeight = 360;
    static constexpr int kRowFontSize = 20;

    // Loads the list into host at (kX, kY) with listener bound; null (and
    // a log line) without its layout. The rows are laid out as described
    // above; an empty entry list still builds an empty box.
    static ui::UESurfaceNode* open(qv_uiedit::UEComponent* host, const std::vector<std::string>& entries,
                                   ui::UECompTouchListener* listener);
    // While a list is open the page's "dakuang" takes every touch outside
    // it (and its children none), so such a touch only closes the list;
    // false gives the page its touches back.
    static void holdPageTouches(ui::UESurfaceNode* page, bool held);
    // A page's filter list: opened in its "total" box with the page's
    // touches held, in place of `shown` (hidden), which then holds it;
    // false, nothing changed, when it cannot be opened.
    static bool openOver(ui::UESurfaceNode* page, const std::vector<std::string>& entries,
                         ui::UECompTouchListener* listener, ui::UESurfaceNode*& shown);

    // The filter lists of a market page: the main categories, the chosen
    // one's sub-categories, its levels.
    static constexpr int kFilterMain = 0, kFilterSub = 1, kFilterLevel = 2;
    // Why the asked-for list is empty, in red: no main category chosen yet
    // (the sub and level lists), or a category without levels.
    static void refuseEmpty(int filterKind, size_t mainIndex);
};

class MarketPagingRows {
public:
    static constexpr int kPreviousTag = 100;
    static constexpr int kNextTag = 200;
    static constexpr int kPreviousText = 204;
    static constexpr int kNextText = 205;
    static constexpr uint32_t kCaptionRgb = 0x00FF00;
    static constexpr int kCaptionSize = 30;

    // Adds a paging row (kPreviousTag or kNextTag) at y; its icon boxes
    // "d1" and "i1" hidden. Gives the row's height (0 when no row).
    static int add(ui::UESurfaceNode* surface, qv::UIScrollView* view, const std::string& templateName, int tag,
                   float y);
    // Removes every row of view but the (hidden) template, which stays in
    // the list: its surface names it.
    static void clear(qv::UIScrollView* view, sg2d::SGNode* templateRow);
    // A copy of the template with tag, shown at (0, y) and added to view;
    // its "wpwk" carries the tag too. Null without the template.
    static qv_uiedit::UEComponent* addRow(ui::UESurfaceNode* surface, qv::UIScrollView* view,
                                          const std::string& templateName, int tag, float y);
};

// One page of a market list: the previous-page row, the entries' rows
// (copies of the template at its pitch, tagged by index, each filled by the
// owner's callback once it comes into view) and the next-page row below
// the last entry. Kept beside the view it fills.
class MarketRowList {
public:
    using Fill = std::function<void(qv_uiedit::UEComponent* row, int index)>;

    MarketRowList();
    MarketRowList(const MarketRowList&) = delete;
    MarketRowList& operator=(const MarketRowList&) = delete;

    // Empties view (the hidden template stays) and lays the page out as
    // above; the rows in view are built now.
    void show(ui::UESurfaceNode* page, qv::UIScrollView* view, const std::string& templateName, int count,
              bool previous, bool next, Fill fill);
    // Shows row index's selection mark "b1" and hides the others', on rows
    // built later too; -1 marks none.
    void mark(int index);
    // Nothing more is built (the entries the rows read are going).
    void stop() { scroll.stop(); }
    const ui::ScrollRows& rows() const { return scroll; }

private:
    void build(int index);

    ui::ScrollRows scroll;
    ui::UESurfaceNode* page = nullptr;
    qv::UIScrollView* view = nullptr;
    std::string templ;
    Fill fill;
    float top = 0, pitch = 0;
    int marked = -1;
};

// The market windows' pages: a layout loaded into owner and bound to
// listener, its named backgrounds made to pass touches on; null (logged
// under who) without the layout.
ui::UESurfaceNode* loadMarketPage(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* layout,
                                  std::initializer_list<const char*> passive, const char* who);
// The list of a page: its row template "li" hidden under a tag no row has
// (it stays in the list), and the vertical scroll view of "nrk"; null
// without it.
qv::UIScrollView* takeMarketList(ui::UESurfaceNode* page);

// Item names in market lists and forms: "FFRRGGBB" and 0xRRGGBB of quality
// 0-5 (others white).
std::string marketQualityColour(int quality);
uint32_t marketQualityRgb(int quality);

// A label centred in a list row or a form's box; the toolkit's components
// grow downwards, so it is flipped to read upright. Null when the label
// cannot be made.
sg2d::SGLabelTTF* marketCentredLabel(qv_uiedit::UEComponent* in, const std::string& text, const char* font,
                                     float size);

}  // namespace quorvel
