// The listing page: requests, the reply, rows, paging, search, sorting and
// the listing pop-up.
#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/Pack.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/NpcMarketRules.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

// Text number in the kUtil table, the suffix word that fillListingRow hands to nameMarkup.
constexpr int kSuffixText = 16;

// One page on or back when there is a page that way; false, page kept,
// at either end.
bool stepPage(uint32_t& page, uint32_t count, bool next) {
    // Pages count from 0, so with count 3 the last page is 2, and 2 + 1 >= 3 refuses the step on.
    // Adding to page, not subtracting from count, keeps an empty list (count 0) from wrapping the
    // unsigned value.
    if (next ? page + 1 >= count : page == 0) return false;
    // The caller's own page field moves here, before the request goes out; the page number in the
    // reply later replaces it.
    page = next ? page + 1 : page - 1;
    return true;
}
constexpr int kSortKeys = 4;
constexpr float kBlack[3] = {0, 0, 0};

}  // namespace

// ---- requests

void NpcMarket::requestPlain(uint32_t page) {
    // Carries only the page and the sort code: the chosen category, level range and search text
    // are left out, even when they are set in the window.
    SendHandler::sendMarket4004(npcId, page, kPageSize, 0, 0, 0, 0, 0, 0, sortCode, "");
}

// Every filtered request names the chosen category by its id, so a page,
// a sort or a refresh asks for the same listings the search showed.
void NpcMarket::requestFiltered(uint32_t page) {
    SendHandler::sendMarket4004(npcId, page, kPageSize, mainCategoryId(), subIndex, spareFilter2, spareFilter1, levelLow,
                                levelHigh, sortCode, searchText());
}

void NpcMarket::requestPriceCheck(uint32_t page) {
    // Looked up anew for each page, since the item may have left the bag since the check began;
    // the request then names template id 0.
    PropItemDisplay* item = chosenItem();
    SendHandler::sendMarket4023(npcId, item != nullptr ? item->templateId : 0, page, kPageSize, sortCode);
}

void NpcMarket::requestOwn() { SendHandler::sendMarket4008(npcId, kPageSize, ownPageNo); }

uint8_t NpcMarket::mainCategoryId() const {
    // With mainIndex 0 and nothing chosen this gives 0; once the player picks that first entry it
    // gives the id of categories[0]. The size test also covers a config that has no categories
    // yet.
    return mainChosen && mainIndex < config.categories.size() ? config.categories[mainIndex].id : 0;
}

// ---- the reply

void NpcMarket::onListings(NetPackage* packet, AuctionPage::Kind kind) {
    notice::stopWaiting();
    // Handled ahead of the refusal check because this reply must also empty the list. The rows are
    // rebuilt from no records before the server's text is shown.
    if (packet->getFlag() == kFlagEmptied) {
        listingPageCount = listingPageNo = 0;
        listings.clear();
        buildListingList();
        notice::redServer(Response::readServerMessage(packet));
        return;
    }
    if (notice::refused(packet)) return;
    AuctionPage page;
    // Reads into a local page, so a reply that fails to parse leaves the shown records and page
    // numbers as they were.
    if (!page.read(packet, kind)) return;
    listingPageCount = page.pageCount;
    listingPageNo = page.pageNo;
    listings = std::move(page.listings);
    buildListingList();
    sg2d::SGLogDebug("NpcMarket: load success");
}

void NpcMarket::buildListingList() {
    if (listingScroll == nullptr) return;
    // The two flags tell whether a page exists before and after this one: page 0 of 1 has neither,
    // page 1 of 3 has both. The callback runs later, as rows scroll into view, so it reads the
    // listings member at that time and not a copy.
    listingRows.show(listingPage, listingScroll, "li", int(listings.size()), listingPageNo != 0,
                     listingPageNo + 1 < listingPageCount, [this](qv_uiedit::UEComponent* row, int i) {
                         // A row may be asked for after the list has become shorter, so the index
                         // is checked on each call.
                         if (size_t(i) >= listings.size()) return;
                         fillListingRow(row, *listings[size_t(i)]);
                         // Column f1 is filled here and not in fillListingRow because the
                         // own-listing page shows the time left in it.
                         ui::UESurfaceNode::setLabelText(
                             row, "f1", qv::formatPlaceholders("{0%d}", int(listings[size_t(i)]->shownByte)));
                     });
}

// Icon, name, count and price: what both lists show alike.
void NpcMarket::fillListingRow(qv_uiedit::UEComponent* row, const AuctionItemInfoReponse& r) {
    const PropItemDisplay* item = r.getItem();
    // A record without an item leaves the whole row as the layout has it, price and count
    // included.
    if (item == nullptr) return;
    if (qv_uiedit::UEComponent* box = row->findChildByName("d1", true)) {
        const sg2d::SGSize size(float(box->getWidth()), float(box->getHeight()));
        if (ItemShow* icon = ItemShow::create(-1, 0, size, true)) {
            icon->setItemData(int16_t(item->iconId), 0, int8_t(item->quality), 0);
            box->addChild(icon);
        }
    }
    if (qv_uiedit::UEComponent* label = row->findChildByName("e1", true)) {
        if (TextShow* name = TextShow::create(0, 0, kBlack)) {
            // The left-middle anchor at half the label's height centres the name vertically: in a
            // label 30 high it sits at y 15.
            name->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
            name->setPosition(sg2d::SGPoint(0, float(label->getHeight()) / 2));
            // The refine level and suffix flag come from the listing record, the name, kind and
            // quality from its item.
            name->appendXml(market::nameMarkup(item->name, item->kind, item->quality, r.refineLevel, r.suffixFlag,
                                               items::text(UITextLookup::kUtil, kSuffixText))
                                .c_str(),
                            nullptr);
            label->addChild(name);
        }
    }
    ui::UESurfaceNode::setLabelText(row, "g1", qv::formatPlaceholders("{0%d}", int(item->count)));
    ui::UESurfaceNode::setLabelText(row, "j1", qv::formatPlaceholders("{0%d}", int(r.price)));
}

// ---- rows, paging, search and sorting

void NpcMarket::onRowTapped(int tag) {
    // Tested first because these two tags stand for the paging rows and are not record indexes.
    if (tag == MarketPagingRows::kPreviousTag || tag == MarketPagingRows::kNextTag) {
        pageRows(tag);
        return;
    }
    if (tag < 0) return;
    // A tag is only a row index, so the page now shown decides which of the two lists it points
    // into. The size test drops a tap on a row whose record is gone.
    if (shown(listingPage) && size_t(tag) < listings.size()) {
        openListingPopup(*listings[size_t(tag)], kListingPopup, listingScroll, listings.size());
    } else if (!shown(listingPage) && shown(ownListingPage) && size_t(tag) < ownListings.size()) {
        openListingPopup(*ownListings[size_t(tag)], kOwnPopup, ownListingScroll, ownListings.size());
    }
}

void NpcMarket::openListingPopup(const AuctionItemInfoReponse& r, int source, qv::UIScrollView* view, size_t rows) {
    ItemMarketOrder order;
    order.sellerName = r.text;
    order.orderCurrency = r.markFlag;
    order.orderPrice = r.price;
    ItemDetail* popup = ItemDetail::createForMarketOrder(npcId, r.listingId, order, r.getItem(), source);
    if (popup == nullptr) return;
    // The pop-up reports back through onItemDetailAction, which asks for the shown page again.
    popup->setDetailListener(this);
    int chosen = -1;
    // The row is found by comparing addresses, so r must refer to a record held in the matching
    // list; a copy would match nothing and leave chosen at -1.
    for (size_t i = 0; view != nullptr && i < rows; ++i) {
        if (&r == (source == kListingPopup ? listings[i].get() : ownListings[i].get())) chosen = int(i);
    }
    if (view != nullptr) (source == kListingPopup ? listingRows : ownListingRows).mark(chosen);
    // The pop-up is recorded only once it is on the stack. It holds this window as its listener
    // and may outlive it, so the destructor has to reach it.
    if (MenuManage* hud = items::hudStack()) {
        hud->addMenu(popup, 0);
        keepPopup(popup);
    }
}

void NpcMarket::pageRows(int tag) {
    const bool next = tag == MarketPagingRows::kNextTag;
    const bool listingShown = shown(listingPage);
    // A price check always pages the listings; otherwise the page on screen decides.
    if (!priceCheckMode && !listingShown) {
        // The own-listing page pages.
        if (stepPage(ownPageNo, ownPageCount, next)) {
            // requestOwn sends ownPageNo, so the step has to come before it.
            notice::startWaiting();
            requestOwn();
        }
        return;
    }
    if (!stepPage(listingPageNo, listingPageCount, next)) return;
    // Brings the new page into view from its first row.
    if (listingScroll != nullptr) listingScroll->scrollTo(0, 0, false);
    notice::startWaiting();
    // searchMode may still be set from an earlier search while a price check runs, so the price
    // check is tested first.
    if (priceCheckMode) {
        requestPriceCheck(listingPageNo);
    } else if (searchMode) {
        requestFiltered(listingPageNo);
    } else {
        requestPlain(listingPageNo);
    }
}

void NpcMarket::pageButtons(bool next) {
    if (!shown(listingPage)) {
        if (stepPage(ownPageNo, ownPageCount, next)) {
            notice::startWaiting();
            requestOwn();
        }
        return;
    }
    if (!stepPage(listingPageNo, listingPageCount, next)) return;
    notice::startWaiting();
    requestFiltered(listingPageNo);
}

void NpcMarket::search() {
    if (listingScroll != nullptr) listingScroll->scrollTo(0, 0, false);
    // From here on, paging by the rows and the refresh after a purchase keep the filters, until
    // the mode is cleared.
    searchMode = true;
    listingPageNo = 0;
    notice::startWaiting();
    requestFiltered(0);
}

void NpcMarket::sortBy(const std::string& name) {
    char arrow[16];
    // Hides the arrows of all sort keys, so that only the tapped key's arrow shows below. Their
    // checked state is not touched: it remembers each key's last direction.
    for (int k = 1; k <= kSortKeys; ++k) {
        std::snprintf(arrow, sizeof arrow, "ssbq%d", k);
        if (ui::UEPToggleButton* t = toggle(listingPage, arrow)) t->setVisible(false);
    }
    int key = 0;
    // The key number starts after a three-character prefix. The limit on key stops the loop at
    // four digits, so neither the int nor the arrow buffer can overflow.
    for (size_t i = 3; i < name.size() && name[i] >= '0' && name[i] <= '9' && key < 1000; ++i) {
        key = key * 10 + (name[i] - '0');
    }
    std::snprintf(arrow, sizeof arrow, "ssbq%d", key);
    ui::UEPToggleButton* shownArrow = toggle(listingPage, arrow);
    // Read before the flip below, since the code depends on the old state. For key 2 the first tap
    // on an unchecked arrow gives 4 and checks it; the next gives 3 and unchecks it.
    const bool wasChecked = shownArrow != nullptr && shownArrow->isChecked();
    sortCode = market::nextSortCode(key, wasChecked);
    if (shownArrow != nullptr) {
        shownArrow->setVisible(true);
        shownArrow->setChecked(!wasChecked);
    }
    // A new order moves records between pages, so the list starts again at page 0.
    listingPageNo = 0;
    notice::startWaiting();
    if (priceCheckMode) {
        requestPriceCheck(0);
    } else {
        requestFiltered(0);
    }
}

// ---- after a purchase

void NpcMarket::onItemDetailAction(const std::string&, int value) {
    // Only value 1 leads to a refresh; the command text is not looked at.
    if (value != 1) return;
    notice::startWaiting();
    // Once the item has left the bag there is no template id to ask for, so the refresh falls
    // through to the search or the plain list.
    if (priceCheckMode && chosenItem() != nullptr) {
        requestPriceCheck(listingPageNo);
    } else if (searchMode) {
        requestFiltered(listingPageNo);
    } else {
        requestPlain(listingPageNo);
    }
}

}  // namespace quorvel
