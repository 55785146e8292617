/*
 * Takes the shop's category lists, filter lists and goods from network replies and draws the goods
 * into cells of a surface handed in from outside. Construction sends the first request, and its
 * reply triggers the requests for the hot goods and a page. The first goods reply that decodes
 * stays as the hot goods; each later one replaces the page. Selecting a cell records what the
 * goods can do on the figure, then opens an item pop-up that reports to the parent. The parent is
 * found by a cast at each use, so tabs, page clearing and take-off states need this object to be a
 * child of Shopping.
 */
#include "game/features/npc_services/ShoppingItemList.h"

#include <algorithm>
#include <limits>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/Shopping.h"
#include "game/net/ShoppingDetailResponse.h"
#include "game/net/ShoppingResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint16_t kCategories = ShoppingResponse::kTypeField;
constexpr uint16_t kGoods = ShoppingDetailResponse::kTypeField;
constexpr uint16_t kFilterLists = msg::cashshop::kFilterLists;
// onReceived needs a case for each type listed here; a type without one is dropped there without a
// message.
constexpr uint16_t kListened[] = {kCategories, kGoods, kFilterLists};
constexpr int kCounterText = 192;
constexpr int kShopGoodsMode = 3;
constexpr const char* kSaleDigits = "num/salesnum.png";
constexpr int kSaleDigitWidth = 12;
constexpr int kSaleDigitHeight = 14;
constexpr float kSecondColumnX = 185;
constexpr float kFirstColumnX = -1;
constexpr float kRowHeight = 120;

qv_uiedit::UEComponent* child(qv_uiedit::UEComponent* cell, const char* name) {
    return cell != nullptr ? cell->findChildByName(name, true) : nullptr;
}

// Any difference counts, so a current price above the list price is drawn as a sale too.
bool onSale(const ShoppingDetailResponse::Goods& g) { return g.currentPrice != g.listPrice; }

void setIcon(qv_uiedit::UEComponent* canvas, const ShoppingDetailResponse::Goods& g) {
    if (canvas == nullptr) return;
    // Cells are reused from page to page, so the old icon has to go before the new one is added.
    canvas->removeAllChildrenWithCleanup(true);
    ItemShow* icon = ItemShow::create(-1, 0, canvas->getContentSize(), true);
    icon->setItemData(int16_t(g.iconId), 0, int8_t(g.quality), 0);
    if (g.badgeNumber != 0) icon->setCornerBadge(g.badgeNumber, true);
    canvas->addChild(icon);
}

ui::UEPScrollPan* pane(ui::UESurfaceNode* surface, bool filtered) {
    return surface != nullptr ? surface->findScrollPan(filtered ? "goodsshowarea1" : "goodsshowarea") : nullptr;
}

}  // namespace

ShoppingItemList* ShoppingItemList::create() {
    auto* list = new ShoppingItemList();
    list->autorelease();
    return list;
}

// The listener table is built in the initializer list, before the request goes out, so the reply
// finds its receiver already in place.
ShoppingItemList::ShoppingItemList() : listening(this, kListened) {
    notice::startWaiting();
    SendHandler::sendShop4E00();
}

// The listener table is the last member declared, so it is destroyed first, while the goods and
// lists that a reply would write to still exist.
ShoppingItemList::~ShoppingItemList() = default;

// Gives 0 until filter lists have arrived or when the option lies past the end of its list. Filter
// 1 reads filters[0]; a filter of 0 wraps to the largest size_t and fails the size check, so it
// gives 0 as well.
uint8_t ShoppingItemList::chosenValue(int filter) const {
    const size_t i = size_t(filter - 1);
    const uint8_t option = filter == 1 ? chosenOption1 : chosenOption2;
    if (i >= filters.size() || option >= filters[i].values.size()) return 0;
    return filters[i].values[option];
}

void ShoppingItemList::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case kCategories: onCategories(packet); return;
        case kFilterLists: onFilters(packet); return;
        case kGoods: onGoods(packet); return;
        default: return;
    }
}

void ShoppingItemList::onCategories(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // Both lists are read into a local first, so a damaged packet leaves the categories kept so
    // far untouched.
    ShoppingLists lists;
    if (!lists.read(packet)) {
        sg2d::SGLogWarning("ShoppingItemList: damaged category lists dropped");
        return;
    }
    hotCategories = std::move(lists.first);
    tabCategories = std::move(lists.second);
    // The hot goods come first: the first goods reply is always taken as them.
    if (!hotCategories.empty()) {
        notice::startWaiting();
        SendHandler::sendShop4E02(hotCategories[0]->getGoodsId());
    }
    // An opening tab hands the choice of page to the shop. Without one, or without a Shopping
    // parent, the first tab category is requested here. Either way this comes after the hot
    // request, because onGoods tells the replies apart only by their order.
    auto* shop = dynamic_cast<Shopping*>(getParent());
    if (shop != nullptr && shop->getOpeningTab() > 0) {
        shop->selectTab(uint8_t(shop->getOpeningTab()));
    } else if (!tabCategories.empty()) {
        notice::startWaiting();
        SendHandler::sendShop4E02(tabCategories[0]->getGoodsId());
    }
}

void ShoppingItemList::onFilters(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    std::vector<Filter> read;
    if (!readShoppingFilters(packet, read)) {
        sg2d::SGLogWarning("ShoppingItemList: damaged filter lists dropped");
        return;
    }
    filters = std::move(read);
    // Set for an empty but readable answer as well, so hasFilters means that an answer came, not
    // that there is something to choose.
    filtersRead = true;
    for (size_t i = 0; i < filters.size() && i < 2; ++i) {
        for (size_t j = 0; j < filters[i].values.size(); ++j) {
            // The packet names the current choice by value, while the shop keeps it as a position.
            // With values 0, 10, 20 and current 10, option 1 is chosen and labels[1] goes on the
            // button, so labels must run parallel to values. If no value matches, the earlier
            // option stays.
            if (filters[i].values[j] != filters[i].current) continue;
            ui::UEPToggleButton* button =
                shopSurface != nullptr ? shopSurface->findToggleButton(i == 0 ? "sxbt1" : "sxbt2") : nullptr;
            if (button != nullptr) button->setText(filters[i].labels[j]);
            (i == 0 ? chosenOption1 : chosenOption2) = uint8_t(j);
        }
    }
}

void ShoppingItemList::onGoods(NetPackage* packet) {
    notice::stopWaiting();
    std::string refusal;
    ReplyHolder<ShoppingDetailResponse> reply = decodeReply<ShoppingDetailResponse>(packet, kGoods, &refusal);
    if (reply == nullptr) {
        // A reply that can't be decoded changes nothing on screen; the server's text is shown only
        // if the packet carries a non-zero flag.
        if (packet->getFlag() != 0) notice::redServer(refusal);
        return;
    }
    if (hotGoods == nullptr) {
        hotGoods = std::move(reply);
        showHotGoods();
        return;
    }
    // The old page is cleared before pageGoods is replaced, so the shop still sees the goods that
    // belong to the cells it clears.
    if (auto* shop = dynamic_cast<Shopping*>(getParent())) shop->clearGoodsPage();
    pageGoods = std::move(reply);
    showGoodsPage();
}

// Hot and page cells number their children differently, hence the pairs of names. Only one price
// label is written: the sale label if the prices differ, else "9". At current price 80 and list
// price 100, a page cell shows 80 in "5" and 100 in the badge. The other label keeps its old text,
// so a reused cell must be blanked by the caller.
void ShoppingItemList::fillCell(qv_uiedit::UEComponent* cell, const ShoppingDetailResponse::Goods& g, bool hot) {
    ui::UESurfaceNode::setLabelText(cell, hot ? "2" : "3", g.name);
    setIcon(child(cell, "goodsicon1"), g);
    const std::string price = qv::formatPlaceholders("{0%d}", g.currentPrice);
    ui::UESurfaceNode::setLabelText(cell, onSale(g) ? (hot ? "3" : "5") : "9", price);
    ui::UESurfaceNode::setLabelText(cell, hot ? "4" : "6",
                                    items::text(UITextLookup::kUtil, kCounterText) + qv::uintToString(g.captionNumber));
    qv_uiedit::UEComponent* badge = child(cell, hot ? "5" : "8");
    if (badge == nullptr) return;
    // Emptied even for goods that aren't on sale, or the last goods' badge would stay on the cell.
    badge->removeAllChildrenWithCleanup(true);
    if (onSale(g)) addSaleBadge(badge, g.listPrice);
}

void ShoppingItemList::showHotGoods() {
    if (shopSurface == nullptr) return;
    // The layout is addressed as "goods1" and "goods2" only; further hot goods are kept but not
    // drawn, and with fewer goods the remaining cell is left as it is.
    const size_t n = std::min<size_t>(hotGoods->goods.size(), 2);
    for (size_t j = 0; j < n; ++j) {
        fillCell(shopSurface->findComponent("goods" + std::to_string(j + 1)), hotGoods->goods[j], true);
    }
}

void ShoppingItemList::showGoodsPage() {
    if (shopSurface == nullptr) return;
    // The page id in the reply, not the tab that was touched, decides which of the two areas is
    // shown and filled.
    const bool filtered = pageGoods->pageId == kFilteredCategory;
    if (auto* c = shopSurface->findComponent("goodsshowarea")) c->setVisible(!filtered);
    if (auto* c = shopSurface->findComponent("goodsshowarea1")) c->setVisible(filtered);
    if (auto* c = shopSurface->findComponent("szwk")) c->setVisible(filtered);
    ui::UEPScrollPan* page = pane(shopSurface, filtered);
    qv::UIScrollView* view = page != nullptr ? page->getScrollView() : nullptr;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    const int first = filtered ? 5 : 3;
    const std::string templateName = "goods" + std::to_string(first);
    // The first two goods use cells that are part of the layout, from "goods3" or, on a filtered
    // page, "goods5"; the others are clones of the first of these. Tags start at 3, one above the
    // index selectGoods takes: page position 0 has tag 3 and index 2.
    for (size_t j = 0; j < pageGoods->goods.size(); ++j) {
        qv_uiedit::UEComponent* cell = nullptr;
        if (j < 2) {
            cell = shopSurface->findComponent("goods" + std::to_string(int(j) + first));
            if (cell == nullptr) continue;
            if (auto* icon = child(cell, "goodsicon1")) icon->removeAllChildrenWithCleanup(true);
            // fillCell writes just one of the price labels "5" and "9", so both are blanked here;
            // otherwise a sale price could stay beside a normal one.
            for (const char* name : {"5", "6", "9"}) ui::UESurfaceNode::setLabelText(cell, name, "");
            cell->setVisible(true);
            if (auto* mark = dynamic_cast<ui::UEPToggleButton*>(child(cell, "1"))) mark->setChecked(false);
            cell->setTag(int(j) + 3);
        } else {
            // Without a decoder or scroll view no later clone could succeed either, so the loop
            // ends, whereas a missing layout cell above skips only its own goods.
            if (decoder == nullptr || view == nullptr) break;
            cell = decoder->cloneComponent(shopSurface, templateName, int(j) + 3);
            if (cell == nullptr) break;
            // Two columns, filled row by row: position 2 lands at x -1, y 120, and position 5 at x
            // 185, y 240.
            cell->setPosition(sg2d::SGPoint(j % 2 == 0 ? kFirstColumnX : kSecondColumnX, float(j / 2) * kRowHeight));
            cell->setName("goods" + std::to_string(int(j) + first));
            cell->setTag(int(j) + 3);
            cell->setVisible(true);
            if (auto* mark = dynamic_cast<ui::UEPToggleButton*>(child(cell, "1"))) mark->setChecked(false);
            view->addContent(cell);
        }
        fillCell(cell, pageGoods->goods[j], false);
    }
    if (view != nullptr) {
        // Scrolling starts with the seventh goods, or with the fifth on a filtered page; shorter
        // pages stay fixed.
        const bool scrolls = pageGoods->goods.size() > (filtered ? 4u : 6u);
        view->showScrollBars = false;
        view->scrollX = false;
        view->scrollY = scrolls;
        view->elastic = scrolls;
        // Has to come after the last addContent, so that the bounds cover all clones.
        view->updateContentBounds();
    }
}

// Only adds the label and never clears the canvas, so a caller that reuses a canvas must empty it
// first, as fillCell does.
void ShoppingItemList::addSaleBadge(qv_uiedit::UEComponent* canvas, uint32_t referencePrice) {
    const std::string digits = qv::formatPlaceholders("{0%d}", referencePrice);
    sg2d::SGLabelAtlas* label =
        sg2d::SGLabelAtlas::create(digits.c_str(), kSaleDigits, kSaleDigitWidth, kSaleDigitHeight, '0');
    if (label == nullptr) return;
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    label->setPosition(sg2d::SGPoint(float(canvas->getWidth() / 2), float(canvas->getHeight() / 2)));
    label->setScaleX(0.9f);
    // The negative factor mirrors the digits vertically on top of shrinking them.
    label->setScaleY(-0.9f);
    canvas->addChild(label);
}

// What a goods tries on: false when one of its parts lies outside 12-18, so
// that no pop-up opens for it.
bool ShoppingItemList::recordTryOn(const ShoppingDetailResponse::Goods& g) {
    auto* shop = dynamic_cast<Shopping*>(getParent());
    const auto& parts = g.secondList;
    auto inRange = [](int part) { return part >= 12 && part <= 18; };
    switch (g.carried14) {
        case 1: {
            if (parts.empty() || !inRange(parts[0].a)) return false;
            selectedGoodsId = g.goodsId;
            tryOnParts = {{parts[0].a, parts[0].b}};
            // Parts 13 to 17 sit in try-on slots 1 to 5, so part 15 is compared with slot 3. Parts
            // 12 and 18 pass the range check but have no slot here, so they never offer taking
            // off.
            const int part = parts[0].a;
            const bool worn = part >= 13 && part <= 17 && shop != nullptr && shop->getTryOnSlot(part - 12) == g.goodsId;
            offeredState = worn ? kTakeOff : (parts[0].c == 1 ? 1 : 0);
            offeredKind = 1;
            return true;
        }
        case 2: {
            // Mounts skip the part range check and are compared with slot 0; tryOnParts keeps what
            // an earlier selection left there.
            if (parts.empty()) return false;
            tryOnHorseId = parts[0].b;
            tryOnRideOffset = int16_t(g.carried18);
            selectedGoodsId = g.goodsId;
            offeredState = shop != nullptr && shop->getTryOnSlot(0) == g.goodsId ? kTakeOff : 2;
            offeredKind = 2;
            return true;
        }
        case 3: {
            if (parts.empty()) return false;
            // Collected in a local, so a bad part further down returns without having touched the
            // recorded selection.
            std::vector<TryOnPart> stored;
            bool any = false;
            for (const auto& p : parts) {
                if (!inRange(p.a)) return false;
                if (p.c == 0) {
                    // A blank entry keeps the positions aligned with the goods' part list. With c
                    // values 1, 0, 1 three entries are stored, the middle one blank, and state 3
                    // is offered; with only zeros the state is 0.
                    stored.push_back({0, 0});
                } else {
                    stored.push_back({p.a, p.b});
                    any = true;
                }
            }
            selectedGoodsId = g.goodsId;
            tryOnParts = std::move(stored);
            offeredState = shop != nullptr && shop->getTryOnOutfit() == g.goodsId ? kTakeOff : (any ? 3 : 0);
            offeredKind = 3;
            return true;
        }
        default:
            // Goods of another kind still open a pop-up, but without a try-on mode, and the fields
            // of the previous selection stay.
            offeredState = 0;
            offeredKind = 0;
            return true;
    }
}

// Index 4 means page position 2. An index past the goods at hand returns before anything is
// recorded, which also covers touches that come before the first reply.
void ShoppingItemList::selectGoods(int index) {
    const ShoppingDetailResponse::Goods* goods = nullptr;
    if (index == 0 || index == 1) {
        if (hotGoods == nullptr || size_t(index) >= hotGoods->goods.size()) return;
        goods = &hotGoods->goods[size_t(index)];
    } else if (index >= 2) {
        if (pageGoods == nullptr || size_t(index - 2) >= pageGoods->goods.size()) return;
        goods = &pageGoods->goods[size_t(index - 2)];
    } else {
        return;
    }
    // A goods without a content entry names no item to show.
    if (goods->firstList.empty()) return;
    offeredState = -1;
    if (!recordTryOn(*goods)) {
        offeredState = -1;
        return;
    }
    ItemDetail* popup = ItemDetail::createForShopGoods(goods->firstList[0].number, goods->goodsId, kShopGoodsMode);
    if (popup == nullptr) return;
    // The shop receives the pop-up's commands through onItemDetailAction; without a Shopping
    // parent the pop-up opens with no listener set.
    if (auto* shop = dynamic_cast<Shopping*>(getParent())) popup->setDetailListener(shop);
    // The popup offers what the goods can do on the figure: try on, ride,
    // the outfit, or take off what it wears now.
    if (offeredState > 0) popup->setMode(uint8_t(offeredState));
    popup->setAskCount(goods->carried16);
    // The gift dialog prices its quantity from the goods' price now.
    popup->setExtraValue(uint16_t(std::min<uint32_t>(goods->currentPrice, std::numeric_limits<uint16_t>::max())));
    if (MenuManage* stack = items::hudStack()) stack->addMenu(popup, 0);
}

// Handles the tag as a position in the hot goods only. Unlike selectGoods it sets neither listener
// nor mode on the pop-up and leaves the try-on fields alone.
void ShoppingItemList::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != "itemSelected" || source == nullptr) return;
    sg2d::SGLog("ShoppingItemList: itemSelected");
    const int index = source->getTag();
    if (hotGoods == nullptr || index < 0 || size_t(index) >= hotGoods->goods.size()) return;
    const ShoppingDetailResponse::Goods& g = hotGoods->goods[size_t(index)];
    if (g.firstList.empty()) return;
    ItemDetail* popup = ItemDetail::createForShopGoods(g.firstList[0].number, g.goodsId, kShopGoodsMode);
    if (popup == nullptr) return;
    if (MenuManage* stack = items::hudStack()) stack->addMenu(popup, 0);
}

}  // namespace quorvel
