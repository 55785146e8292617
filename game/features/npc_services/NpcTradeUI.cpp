/*
 * Runs a shop panel: goods in tabbed pages, a currency readout, the player's bag and a quick sale
 * dialog. The pages are built at once when goods are handed in, otherwise after the reply to a
 * goods request. Clicking a goods icon opens its details, while dragging one out of the goods
 * lists parks the item in selectedGoods until the keypad answers and the buy request goes out.
 * Server packets come back through one dispatcher that refreshes labels or the buy-back page. Page
 * p of the goods, the tab named p + 1, the list tagged p and pageIcons[p] must stay in step,
 * because lookups go by that index.
 */
#include "game/features/npc_services/NpcTradeUI.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/NpcTrade.h"
#include "game/net/BagReplies.h"
#include "game/net/ItemRequests.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcPackRequest.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/LayoutPictureLayer.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/NumInput.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// Holds no reference. The destructor clears it when it still points at the dying shop, so an older
// shop that goes late does not wipe out a newer one.
NpcTradeUI* s_current = nullptr;

constexpr int kTextNoOption = 127;
constexpr uint8_t kCouponCurrency = 5;
// Option 1 has its own field in the request, so the loop over the dialog's buttons runs from 2 up
// to this number.
constexpr int kQuickSaleOptions = 4;

// Replies the shop hears from the start; the goods list joins when the shop
// asks for it.
constexpr uint16_t kListened[] = {
    msg::shop::kBought,        msg::shop::kBuyBack,        msg::shop::kSold,           msg::shop::kQuickSold,
    msg::shop::kPointsReply,   msg::shop::kArenaReply,     msg::shop::kPointsChanged,  msg::shop::kArenaChanged,
    msg::shop::kCurrencyReply, msg::shop::kCurrencyChanged, msg::shop::kCurrency3Reply, msg::shop::kCurrency3Changed,
    msg::shop::kMoneyChanged};

// Pictures and amounts that are hidden together before a shop kind shows its own pair. The gold
// widgets are not in the list: they stay up for the plain kinds, and showCanvas hides them by
// name.
const char* const kCurrencyWidgets[] = {"diamondimage",  "diamondshowed",  "diamondimage1", "diamondshowed1",
                                        "diamondimage2", "diamondshowed2", "diamondimage3", "diamondshowed3",
                                        "diamondimage4", "diamondshowed4"};

std::string decimal(int64_t v) { return std::to_string(v); }

}  // namespace

// The new shop becomes the current one before init runs, so getInstance already answers during
// init. When init fails, the delete goes through the destructor, which sets the pointer back to
// null.
NpcTradeUI* NpcTradeUI::create(const UnitId& shopId, NpcPackResponse* goods, MenuManage* menuManage, int kind) {
    auto* shop = new NpcTradeUI();
    s_current = shop;
    shop->kind = kind;
    if (!shop->init(shopId, goods, menuManage, kind)) {
        delete shop;
        return nullptr;
    }
    shop->autorelease();
    return shop;
}

NpcTradeUI* NpcTradeUI::getInstance() { return s_current; }

NpcTradeUI::~NpcTradeUI() {
    // This list holds the types that were really registered, so the goods type is in it just for a
    // shop that had to ask for its goods.
    for (uint16_t type : listened) SendHandler::removeListener(type, this);
    if (ui::UEEditDecode* decoder = ui::UEEditDecode::shared()) {
        if (isQuickSaleOpen()) decoder->closeSurfaceByName(kQuickSaleLayout);
    }
    // The rewards hub is a later feature; nothing is open to close yet.
    delete bag;
    // Balances the retain made for each icon in buildPages. Entries are null where the layout had
    // no such cell or no icon could be made.
    for (auto& icons : pageIcons) {
        for (ItemShow* icon : icons) {
            if (icon != nullptr) icon->release();
        }
    }
    if (selectedGoods != nullptr) selectedGoods->release();
    if (goods != nullptr) goods->release();
    if (s_current == this) s_current = nullptr;
}

// Returns false when the layout cannot be loaded. Nothing is registered or retained by then, so
// the destructor has little to undo. Everything after that point is undone by the destructor.
bool NpcTradeUI::init(const UnitId& id, NpcPackResponse* given, MenuManage* stack, int k) {
    // Copied before anything else because the bag and the requests are given the address of this
    // member, not of the caller's id.
    shopId = id;
    kind = k;
    menuManage = stack;
    // Added below, once its bag is made.
    surface = ui::UEEditDecode::loadBoundSurface(nullptr, this, kLayout, "NpcTradeUI");
    if (surface == nullptr) return false;
    setContentSize(ui::getVisibleSize());
    ui::hideWorldBehind(surface);
    bag = Packsack::create(surface, 1, true, 1, kind == kKindBagShop ? 1 : 0);
    if (bag != nullptr) {
        bag->setMode(Packsack::kModeNpcShop);
        bag->setContextUnitId(&shopId);
        bag->setWindowManager(stack);
    }
    currentPage = 0;
    addChild(surface);
    // Every tab starts hidden and buildPages shows one for each page it builds. With two pages of
    // goods, page1 and page2 appear while page3 and page4 stay hidden.
    for (int n = 1; n <= kTabCount; ++n) {
        ui::UESurfaceNode::setShown(surface, qv::formatPlaceholders("page{0%d}", n), false);
    }
    // Index n holds the label numbered n + 1: amountLabels[1] is diamondshowed2 for currency 2,
    // amountLabels[2] is diamondshowed3 for currency 3, and amountLabels[3] is diamondshowed4 for
    // coupons.
    for (int n = 0; n < 4; ++n) {
        amountLabels[n] = surface->findLabel(qv::formatPlaceholders("diamondshowed{0%d}", n + 1));
    }
    if (given != nullptr) {
        // The shop takes a reference of its own here and the destructor gives it back; the
        // caller's reference is not used up.
        given->retain();
        goods = given;
        buildPages();
    } else {
        // Registered before the request is sent, so the reply finds a listener. The waiting notice
        // started below is ended by onReceived.
        SendHandler::addListener(msg::shop::kGoods, this);
        listened.push_back(msg::shop::kGoods);
        NpcPackRequest request(&shopId);
        SendHandler::sendRequest(&request);
        notice::startWaiting();
    }
    showCurrency();
    for (uint16_t type : kListened) {
        SendHandler::addListener(type, this);
        listened.push_back(type);
    }
    scheduleUpdate();
    return true;
}

// Looks for a window stack in three steps: the one given at creation, that of the nearest
// enclosing MenuController, then the HUD's. A window that is found decides the answer even if its
// stack is null, which is why callers test the result.
MenuManage* NpcTradeUI::stack() const {
    if (menuManage != nullptr) return menuManage;
    for (sg2d::SGNode* n = const_cast<NpcTradeUI*>(this)->getParent(); n != nullptr; n = n->getParent()) {
        if (auto* window = dynamic_cast<MenuController*>(n)) return window->getMenuManage();
    }
    return items::hudStack();
}

int NpcTradeUI::pageCount() const { return goods != nullptr ? int(goods->getPages().size()) : 0; }

// Pages beyond the tabs of the layout are not built: five pages over four tabs give 4. The result
// is 0 while there are no goods or no tab bar.
int NpcTradeUI::builtLimit() const {
    qv_uiedit::UEComponent* tabs = surface != nullptr ? surface->findComponent("uimenulist") : nullptr;
    const int tabCount = tabs != nullptr ? tabs->getContentChildrenCount() : 0;
    return std::min(pageCount(), tabCount);
}

// ---- Pages

void NpcTradeUI::setTabPictures(ui::UEPToggleButton* tab, uint32_t pageId) {
    // Pass 0 sets the normal picture and pass 1 the pressed one, so page id 3 uses npc_shop/3.png
    // and npc_shop/3_l.png. If a picture cannot be made, that side of the tab is left as it was.
    for (int checked = 0; checked < 2; ++checked) {
        const std::string name = qv::formatPlaceholders(checked != 0 ? "npc_shop/{0%d}_l.png" : "npc_shop/{0%d}.png",
                                                        int(pageId));
        qv::UILayerImage* layer = ui::layoutPictureLayer(name, name);
        if (layer == nullptr) continue;
        if (checked != 0) {
            tab->setImageDown(layer);
        } else {
            tab->setImageUp(layer);
        }
    }
}

// Needs surface and goods to be set, and runs once in a shop's life: from init with given goods,
// or from onGoods, which turns away later lists. A second run would append to pageIcons and break
// the match between index and page.
void NpcTradeUI::buildPages() {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* shelf = surface->findComponent("shopshow");
    const int limit = builtLimit();
    for (int p = 0; p < limit; ++p) {
        ui::UEPToggleButton* tab = surface->findToggleButton(qv::formatPlaceholders("page{0%d}", p + 1));
        // Stopping here, instead of skipping on, keeps pageIcons without gaps, so its index
        // remains the page number. The same holds for a missing list further down.
        if (tab == nullptr) break;
        tab->setVisible(true);
        tab->setKeepChecked(true);
        if (p == 0) tab->setChecked(true);
        setTabPictures(tab, goods->getPages()[size_t(p)]->getId());
        qv_uiedit::UEComponent* list = nullptr;
        // The first page uses the list that is in the layout and measures how many cells it has.
        // Further pages are copies of that list, so the same count serves them too.
        if (p == 0) {
            list = surface->findComponent("sd1");
            qv_uiedit::UEComponent* cells = list != nullptr ? list->findChildByName("uilistbaseitem", true) : nullptr;
            cellsPerPage = cells != nullptr ? cells->getContentChildrenCount() : 0;
        } else if (decoder != nullptr && shelf != nullptr) {
            list = decoder->cloneComponent(surface, "sd1", p);
            if (list != nullptr) {
                // Copies start hidden because page 0 is the one on view; selectPage switches them
                // later.
                list->setVisible(false);
                shelf->addChild(list);
            }
        }
        if (list == nullptr) break;
        // selectPage finds the copied lists again by this tag.
        list->setTag(p);
        qv_uiedit::UEComponent* cells = list->findChildByName("uilistbaseitem", true);
        // Marks the list as a goods list, which lets onDragStop tell a drop back onto the shelf
        // from a purchase.
        if (cells != nullptr) cells->setAcceptDrop(true, kGoodsDropType);
        // One entry per cell, null until an icon is made, so that the position in the vector
        // equals the goods slot even when a cell is missing. The max keeps a negative count from
        // turning into a huge size.
        std::vector<ItemShow*> icons(size_t(std::max(cellsPerPage, 0)), nullptr);
        for (int i = 0; i < cellsPerPage && cells != nullptr; ++i) {
            // Cells are named from 1 while slots count from 0: slot 0 is in the cell named "1".
            qv_uiedit::UEComponent* cell = cells->findChildByName(std::to_string(i + 1), false);
            if (cell == nullptr) continue;
            cell->setTag(p);
            ItemShow* icon = ItemShow::create(-1, 0, cell->getContentSize(), true);
            if (icon == nullptr) continue;
            icon->setAction(i, this, kGoodsCommand);
            // The new-player guide is not part of this game yet: icons always drag.
            icon->setDragEnabled(true, kGoodsDragType, false);
            icon->setUserValue(i);
            cell->addChild(icon, kIconZ, kIconTag);
            // A second reference beside the parent cell's, so the pointers in pageIcons stay valid
            // until the destructor releases them.
            icon->retain();
            icons[size_t(i)] = icon;
        }
        // Must come before showPageGoods, which ignores a page that has no entry in pageIcons yet.
        pageIcons.push_back(std::move(icons));
        showPageGoods(p);
    }
}

// Fills the icons of one page from the pack of the same index, slot by slot. A page that has no
// icons or no goods is ignored, so callers may pass an index that was never built.
void NpcTradeUI::showPageGoods(int page) {
    if (page < 0 || size_t(page) >= pageIcons.size() || page >= pageCount()) return;
    Pack* pack = goods->getPages()[size_t(page)];
    for (size_t i = 0; i < pageIcons[size_t(page)].size(); ++i) {
        ItemShow* icon = pageIcons[size_t(page)][i];
        if (icon == nullptr) continue;
        PropItemDisplay* item = pack->getItem(int16_t(i));
        if (item == nullptr) {
            // A buy-back page can lose items between two fillings, so an empty slot has to wipe
            // both the item and the corner mark left from before.
            icon->clear();
            icon->setCornerIcon(0);
            continue;
        }
        icon->setItem(item);
        if (kind == kKindCoupons) icon->setCornerIcon(item->goodsIcon);
    }
}

ItemShow* NpcTradeUI::getGoodsIcon(int page, int cell) const {
    if (page < 0 || size_t(page) >= pageIcons.size()) return nullptr;
    const std::vector<ItemShow*>& icons = pageIcons[size_t(page)];
    return cell >= 0 && size_t(cell) < icons.size() ? icons[size_t(cell)] : nullptr;
}

// Finds the icon by its address; where it sits gives page and slot. With three pages, the icon at
// pageIcons[2][5] yields slot 5 of page 2 and sets buyBack to true. For an unknown icon buyBack is
// left untouched, so callers set it to false first.
PropItemDisplay* NpcTradeUI::goodsOf(const ItemShow* icon, bool* buyBack) const {
    if (icon == nullptr) return nullptr;
    for (size_t p = 0; p < pageIcons.size(); ++p) {
        const std::vector<ItemShow*>& icons = pageIcons[p];
        auto at = std::find(icons.begin(), icons.end(), icon);
        if (at == icons.end()) continue;
        if (int(p) >= pageCount()) return nullptr;
        if (buyBack != nullptr) *buyBack = int(p) == pageCount() - 1;
        return goods->getPages()[p]->getItem(int16_t(at - icons.begin()));
    }
    return nullptr;
}

// Checks one tab, unchecks the others and shows the matching list. Without goods, or with an index
// outside the built pages, nothing changes. tab may be null, and is then looked up by name.
void NpcTradeUI::selectPage(int index, ui::UEPToggleButton* tab) {
    if (goods == nullptr || pageCount() == 0 || currentPage >= pageCount()) return;
    if (index < 0 || index >= builtLimit()) return;
    if (tab == nullptr) tab = surface->findToggleButton("page" + std::to_string(index + 1));
    if (tab != nullptr) tab->setChecked(true);
    currentPage = int16_t(index);
    qv_uiedit::UEComponent* shelf = surface->findComponent("shopshow");
    for (int p = 0; p < builtLimit(); ++p) {
        qv_uiedit::UEComponent* list = nullptr;
        // Page 0 is the layout's own list and is found by name; the copies are children of the
        // shelf and are found by tag, just as buildPages placed them.
        if (p == 0) {
            list = surface->findComponent("sd1");
        } else if (shelf != nullptr) {
            list = dynamic_cast<qv_uiedit::UEComponent*>(shelf->getChildByTag(p));
        }
        if (p != index) {
            if (ui::UEPToggleButton* other = surface->findToggleButton(qv::formatPlaceholders("page{0%d}", p + 1))) {
                other->setChecked(false);
            }
        }
        if (list != nullptr) list->setVisible(p == index);
    }
}

// Searches the page on view and no other. found can be set while the result is null, when the
// item's slot has no icon.
ItemShow* NpcTradeUI::findGoodsIcon(const std::string& name, PropItemDisplay** found) {
    if (found != nullptr) *found = nullptr;
    if (goods == nullptr || currentPage >= pageCount()) return nullptr;
    PropItemDisplay* item = goods->getPages()[size_t(currentPage)]->findItemByName(name);
    if (found != nullptr) *found = item;
    return item != nullptr ? getGoodsIcon(currentPage, item->slot) : nullptr;
}

// ---- Currency

void NpcTradeUI::showCurrency() {
    // For kinds that show one picture and one amount. Hiding the whole set first means no pair of
    // another kind stays visible.
    const auto showOnly = [this](const char* image, const char* label) {
        for (const char* w : kCurrencyWidgets) ui::UESurfaceNode::setShown(surface, w, false);
        ui::UESurfaceNode::setShown(surface, image, true);
        ui::UESurfaceNode::setShown(surface, label, true);
    };
    // For kinds with a panel of their own. The usual gold widgets go too, since these panels carry
    // a gold label that onPoints and onMoneyChanged fill.
    const auto showCanvas = [this](const char* canvas) {
        for (const char* w : kCurrencyWidgets) ui::UESurfaceNode::setShown(surface, w, false);
        ui::UESurfaceNode::setShown(surface, "goldimage", false);
        ui::UESurfaceNode::setShown(surface, "goldshowed", false);
        ui::UESurfaceNode::setShown(surface, canvas, true);
    };
    switch (kind) {
        case kKindPoints:
            showCanvas("zckuang");
            SendHandler::sendNpcShop2607();
            break;
        case kKindCurrency2:
            showOnly("diamondimage2", "diamondshowed2");
            SendHandler::sendNpcShop260E();
            break;
        case kKindCurrency3: {
            showOnly("diamondimage3", "diamondshowed3");
            NpcShopCurrency3Request query;
            SendHandler::sendRequest(&query);
            break;
        }
        // Coupons need no query: the amount is read from the user data at hand, and onMoneyChanged
        // refreshes it later.
        case kKindCoupons:
            showOnly("diamondimage4", "diamondshowed4");
            if (amountLabels[3] != nullptr && g_userData != nullptr) {
                amountLabels[3]->setText(decimal(g_userData->getCoupons()));
            }
            ui::UESurfaceNode::setShown(surface, "huoquliquan", true);
            break;
        case kKindArena:
            showCanvas("jjckuang");
            SendHandler::sendNpcShop2616();
            break;
        default: showOnly("diamondimage", "diamondshowed"); break;
    }
}

// The point labels are named by digits, as goods cells are: they are looked
// up inside their own canvas.
void NpcTradeUI::setLabel(const char* canvas, const char* name, const std::string& text) {
    ui::UESurfaceNode::setLabelText(surface != nullptr ? surface->findComponent(canvas) : nullptr, name, text);
}

bool NpcTradeUI::isCanvasShown(const char* name) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

// ---- Touches

void NpcTradeUI::onSurfaceComponentClicked(ui::UESurfaceNode* from, qv_uiedit::UEComponent* component) {
    // Both the shop's surface and the quick sale dialog are loaded with this object as their
    // listener, so their clicks meet here. from tells which of the two a "close" belongs to.
    if (component == nullptr) return;
    const std::string& name = component->getName();
    if (name == "close") {
        if (from == surface) {
            closeShop();
        } else {
            closeQuickSale();
        }
    } else if (name == "kuaisuchushou") {
        openQuickSale();
    } else if (qv::startsWith(name, "page")) {
        // "page3" gives 3 and selects index 2; numbers below 1 are ignored.
        const int n = qv::toInt(name.substr(4));
        if (n >= 1) selectPage(n - 1, dynamic_cast<ui::UEPToggleButton*>(component));
    } else if (name == "huoquliquan") {
        // The coupon reminder is a later feature: it is asked for by name.
        MenuArgs args;
        args.numbers = {0};
        items::openWindow(stack(), items::kCouponWarning, args);
    } else if (name == "button5") {
        sellQuickly(from);
    } else if (bag != nullptr) {
        // The bag is built on the same surface, so names the shop does not handle itself are
        // passed on to it.
        bag->onComponentClicked(name, component);
    }
}

// How the shop goes depends on its host. An NpcTrade window closes as a whole; under a RoleBag two
// bag panels are refreshed before the shop is removed; any other parent just loses the child.
// Callers return afterwards without touching members.
void NpcTradeUI::closeShop() {
    sg2d::SGNode* parent = getParent();
    if (auto* window = dynamic_cast<NpcTrade*>(parent)) {
        window->close();
        return;
    }
    if (auto* screen = dynamic_cast<RoleBag*>(parent)) {
        screen->refreshPacksack(1);
        screen->refreshPacksack(2);
    }
    removeFromParentLater(true);
}

void NpcTradeUI::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    if (event == nullptr || event->getAction() == nullptr || event->getAction()->getCommand() != kGoodsCommand) return;
    bool buyBack = false;
    PropItemDisplay* item = goodsOf(dynamic_cast<ItemShow*>(source), &buyBack);
    if (item == nullptr) return;
    ItemDetail* detail =
        ItemDetail::createForNpcShopGoods(shopId, item, buyBack ? 1 : 0, 6, kind == kKindBagShop ? 1 : 0);
    if (detail != nullptr && stack() != nullptr) stack()->addMenu(detail, 0);
}

// Any target other than a goods list counts as a purchase, not the bag alone. A source that is not
// one of this shop's goods icons gets no further than goodsOf in beginPurchase.
void NpcTradeUI::onDragStop(qv::UICompoment* target, qv::UICompoment* source) {
    if (target == nullptr || target->getAcceptDropType() == kGoodsDropType) return;
    beginPurchase(dynamic_cast<ItemShow*>(source));
}

void NpcTradeUI::onDragStart(qv::UICompoment* component) {
    if (component != nullptr && component->getDragType() == BagController::kBagDragType && bag != nullptr) {
        bag->onDragStart(component);
    }
}

// Remembers the item and asks for a count. The item is retained because a new buy-back page may
// replace the pack it came from while the keypad is open.
void NpcTradeUI::beginPurchase(ItemShow* icon) {
    bool buyBack = false;
    PropItemDisplay* item = goodsOf(icon, &buyBack);
    if (item == nullptr) return;
    if (selectedGoods != nullptr) selectedGoods->release();
    item->retain();
    selectedGoods = item;
    // A bought-back item is limited to what was sold, so a stack of 20 allows 20. Other goods are
    // limited by the 16-bit count alone. The 1 or 0 given to the keypad is what onNumInput tests
    // as enterTag.
    const int most = buyBack ? std::min<int>(item->count, kMaxCount) : kMaxCount;
    NumInput* pad = NumInput::create(this, buyBack ? 1 : 0, most, 1);
    if (pad != nullptr && stack() != nullptr) stack()->addMenu(pad, 0);
}

// Takes over the reference held in selectedGoods and clears the field, so a second answer from the
// keypad finds nothing and sends nothing.
void NpcTradeUI::onNumInput(int value, int enterTag) {
    PropItemDisplay* item = selectedGoods;
    selectedGoods = nullptr;
    if (item == nullptr) return;
    notice::startWaiting();
    const UnitId made(item->templateId);
    // A buy-back names the very item by its unit id, if it has one; other goods are named by an id
    // made from their template. The request gets a pointer, so made and item both have to live
    // until it is sent.
    const UnitId* goodsId = enterTag == 1 && item->unitId ? item->unitId.get() : &made;
    const int most = enterTag == 1 ? std::min<int>(item->count, kMaxCount) : kMaxCount;
    // The clamp has to come before the narrowing: 70000 becomes 65535, where a bare cast would
    // leave 4464.
    const uint16_t count = uint16_t(std::clamp(value, 0, most));
    NpcBuyRequest request(&shopId, goodsId, count);
    SendHandler::sendRequest(&request);
    item->release();
}

void NpcTradeUI::onEnter() {
    ui::UIComponent::onEnter();
    // Without a stack of its own the shop opens on its host's, known once
    // it has one: the bag panel's pop-ups too.
    if (bag != nullptr && menuManage == nullptr) bag->setWindowManager(stack());
}

// The bag gets its frame time through this call, which init turned on with scheduleUpdate.
void NpcTradeUI::update(float dt) {
    if (bag != nullptr) bag->update(dt);
}

// ---- Quick sale

bool NpcTradeUI::isQuickSaleOpen() const {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    return decoder != nullptr && decoder->findSurfaceByName(kQuickSaleLayout) != nullptr;
}

void NpcTradeUI::openQuickSale() {
    if (isQuickSaleOpen()) return;
    ui::UESurfaceNode* dialog = ui::UEEditDecode::loadBoundSurface(nullptr, this, kQuickSaleLayout, "NpcTradeUI");
    // Order 1 places the dialog over the shop's surface, which was added without an order.
    if (dialog != nullptr) addChild(dialog, 1);
}

void NpcTradeUI::sellQuickly(ui::UESurfaceNode* dialog) {
    // The options are read from the dialog, so a click with the same name coming from the shop's
    // own surface is ignored.
    if (dialog == nullptr || dialog == surface) return;
    const auto checked = [dialog](int n) {
        ui::UEPToggleButton* t = dialog->findToggleButton(qv::formatPlaceholders("button{0%d}", n));
        return t != nullptr && t->isChecked();
    };
    NpcQuickSaleRequest sale(&shopId);
    sale.firstOption = checked(1) ? 1 : 0;
    for (int n = 2; n <= kQuickSaleOptions; ++n) {
        if (checked(n)) sale.chooseOption(n);
    }
    // Sends when option 1 is checked or the request counts exactly one group; otherwise the player
    // gets a notice and the dialog stays open. After sending, the dialog waits for the kQuickSold
    // reply to close it.
    if (sale.groupCount == 1 || sale.firstOption == 1) {
        SendHandler::sendRequest(&sale);
        notice::startWaiting();
    } else {
        notice::red(UITextLookup::kWarning, kTextNoOption);
    }
}

void NpcTradeUI::closeQuickSale() {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (decoder != nullptr && isQuickSaleOpen()) decoder->closeSurfaceByName(kQuickSaleLayout);
}

// ---- Replies

void NpcTradeUI::onReceived(NetPackage* packet) {
    // Makes the shop's layout the current surface and ends the waiting notice before the type is
    // looked at, so both happen for pushed changes as well as for answers. A nonzero flag means
    // the server refused.
    if (packet == nullptr) return;
    if (ui::UEEditDecode* decoder = ui::UEEditDecode::shared()) decoder->setCurrentSurfaceByName(kLayout);
    notice::stopWaiting();
    const bool failed = packet->getFlag() != 0;
    switch (packet->getType()) {
        case msg::shop::kGoods: onGoods(packet); return;
        case msg::shop::kBought:
        // A buy or sale that worked needs nothing from the shop; a refusal shows the server's
        // message.
        case msg::shop::kSold:
            if (failed) notice::redServer(Response::readServerMessage(packet));
            return;
        case msg::shop::kBuyBack: onBuyBackPage(packet); return;
        case msg::shop::kPointsReply:
        case msg::shop::kPointsChanged: onPoints(packet, false); return;
        case msg::shop::kArenaReply:
        case msg::shop::kArenaChanged: onPoints(packet, true); return;
        case msg::shop::kCurrencyReply:
        case msg::shop::kCurrencyChanged: onAmount(packet, amountLabels[1]); return;
        case msg::shop::kCurrency3Reply:
        case msg::shop::kCurrency3Changed: onAmount(packet, amountLabels[2]); return;
        case msg::shop::kMoneyChanged: onMoneyChanged(packet); return;
        case msg::shop::kQuickSold:
            // The server says why a sale failed; the dialog closes either way.
            if (failed) notice::redServer(Response::readServerMessage(packet));
            closeQuickSale();
            return;
        default: return;
    }
}

void NpcTradeUI::onGoods(NetPackage* packet) {
    if (TopMessage* top = TopMessage::getInstance()) top->stopWaiting();
    ReplyHolder<NpcPackResponse> list =
        ui::answer<NpcPackResponse>(packet, msg::shop::kGoods, "NpcTradeUI", "damaged goods close the shop");
    if (!list) {
        closeShop();
        return;
    }
    // The goods come once: later lists are not this shop's to rebuild.
    if (goods != nullptr) return;
    // The holder gives up its reference to the shop, so no retain is needed here, unlike for goods
    // passed to init.
    goods = list.release();
    buildPages();
}

// Replaces the last page and redraws it. A refused, damaged or empty reply leaves the old page in
// place, because the old pack is released after all of these checks.
void NpcTradeUI::onBuyBackPage(NetPackage* packet) {
    if (notice::refused(packet)) return;
    if (goods == nullptr || goods->pages.empty()) return;
    NpcBuyBackPage reply;
    if (!reply.decode(packet)) {
        sg2d::SGLogWarning("NpcTradeUI: damaged buy-back page dropped");
        return;
    }
    Pack* page = reply.takePage();
    if (page == nullptr) return;
    goods->pages.back()->release();
    goods->pages.back() = page;
    showPageGoods(pageCount() - 1);
}

// Serves two panels of like build. The first number goes to label "4" or "8" and the second to
// "zcjf" or "jjcjf", while the gold comes from the user data. A reply with fewer than two numbers
// changes nothing.
void NpcTradeUI::onPoints(NetPackage* packet, bool arena) {
    if (packet->getFlag() != 0) return;
    BagNumbersReply reply(packet->getType(), 2);
    if (!reply.decode(packet) || reply.numbers.size() < 2) return;
    const int32_t first = int32_t(reply.numbers[0]);
    const int32_t points = int32_t(reply.numbers[1]);
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    const char* canvas = arena ? "jjckuang" : "zckuang";
    setLabel(canvas, arena ? "6" : "2", qv::formatPlaceholders("{0%d}", gold));
    setLabel(canvas, arena ? "8" : "4", decimal(first));
    setLabel(canvas, arena ? "jjcjf" : "zcjf", decimal(points));
}

// The dispatcher picks the label by packet type, and that label may be null if the layout lacks
// it.
void NpcTradeUI::onAmount(NetPackage* packet, ui::UEPLabel* label) {
    if (packet->getFlag() != 0) return;
    BagNumbersReply reply(packet->getType(), 1);
    if (!reply.decode(packet) || reply.numbers.empty()) return;
    if (label != nullptr) label->setText(decimal(int64_t(reply.numbers[0])));
}

// Takes just the currency byte from the packet and uses it as a signal. The amounts come from the
// user data, so the labels show whatever it holds at this moment. The gold labels are refreshed
// for any currency, but just on a panel that is visible.
void NpcTradeUI::onMoneyChanged(NetPackage* packet) {
    const uint8_t currency = packet->readByte();
    if (!packet->isValid()) return;
    if (currency == kCouponCurrency && amountLabels[3] != nullptr && g_userData != nullptr) {
        amountLabels[3]->setText(decimal(g_userData->getCoupons()));
    }
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    if (isCanvasShown("zckuang")) setLabel("zckuang", "2", qv::formatPlaceholders("{0%d}", gold));
    if (isCanvasShown("jjckuang")) setLabel("jjckuang", "6", qv::formatPlaceholders("{0%d}", gold));
}

}  // namespace quorvel
