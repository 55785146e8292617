/*
 * Runs the supply market window, where a player browses orders, looks after their own and
 * publishes new ones. A frame holds four pages switched by visibility, and the handlers judge by
 * the visible page what a tap means. A tap sends a request and raises the waiting notice; the
 * reply reaches onReceived, replaces the held reply and refills the rows or the grid. Order rows
 * carry their index into that held reply as tag, so list and reply have to change together. Page
 * numbers count from 0.
 */
#include "game/features/npc_services/NpcSupply.h"

#include <cstdlib>

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/features/npc_services/NpcMarketRules.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MyPublishResponse.h"
#include "game/net/OrderListResponse.h"
#include "game/net/PublishedOrderResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/net/SupplyCategories.h"
#include "game/net/WireCounts.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/NumInput.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// The replies by their names in game/net.
constexpr uint16_t kCatalogue = OrderListResponse::kTypeField, kOrders = PublishedOrderResponse::kTypeField;
constexpr uint16_t kPublished = msg::items::kOrderPublished, kOwnOrders = MyPublishResponse::kTypeField;
constexpr uint16_t kItemCounts = msg::items::kSupplyCountReply, kCategories = SupplyCategories::kTypeField;
constexpr uint16_t kItemOrders = PublishedOrderResponse::kSupplyStationType;
constexpr uint16_t kReplies[] = {kCatalogue, kOrders, kPublished, kOwnOrders, kItemCounts, kCategories, kItemOrders};

constexpr int kSubCaption = 199, kLevelCaption = 202;
constexpr int kNoItem = 162, kTooManyOrders = 193;
constexpr int kCatalogueCells = 80;

// The form's labels are themselves the store for count and price. A missing label or text without
// leading digits reads as 0.
uint32_t labelNumber(sg2d::SGLabelTTF* label) {
    return label != nullptr ? uint32_t(std::strtoul(label->getString(), nullptr, 10)) : 0;
}

// The icon takes the size of its box. A null box is accepted because callers pass search results
// unchecked.
void addIcon(qv_uiedit::UEComponent* box, const PropItemDisplay& item, uint16_t count) {
    if (box == nullptr) return;
    const sg2d::SGSize size(float(box->getWidth()), float(box->getHeight()));
    if (ItemShow* icon = ItemShow::create(-1, 0, size, true)) {
        icon->setItemData(int16_t(item.iconId), int16_t(count), int8_t(item.quality), int8_t(item.refineLevel));
        box->addChild(icon);
    }
}

// A catalogue cell's own record: the grid keeps it, the reply may go.
PropItemDisplay* copyItem(const PropItemDisplay& from, uint16_t slot) {
    auto* to = new PropItemDisplay(true);
    to->takeFields(from);
    // The slot becomes the cell in the new grid, whatever slot the reply gave.
    to->slot = slot;
    return to;
}

MenuController* openFromNpcMenu(const MenuArgs& args) {
    const UnitId npc = unitIdOf(args.number(0));
    // Passing the address of a local is fine here, because init copies the id before create
    // returns.
    return NpcSupply::create(&npc);
}

}  // namespace

namespace supply {
// Widened before multiplying: 100000 pieces at 50000 make 5000000000, which does not fit in 32
// bits.
uint64_t prepayment(uint32_t count, uint32_t price) { return uint64_t(count) * price; }
// Multiplies first and divides last, so the fraction is dropped once: 3 pieces at 50 with 5
// percent give 750 / 100 = 7.
uint64_t fee(uint32_t count, uint32_t price, uint8_t percent) { return uint64_t(count) * price * percent / 100; }
}  // namespace supply

// A null page counts as not shown, so handlers may ask about the filter list before it was ever
// opened.
bool NpcSupply::shown(ui::UESurfaceNode* page) const { return page != nullptr && page->isVisible(); }

void registerNpcSupply() { MenuOpeners::add(NpcMenu::kSupply, &openFromNpcMenu); }

// A reply type has to stand in kReplies as well as in onReceived to be handled by this window.
NpcSupply::NpcSupply() : listening(this, kReplies) {}

// A null id is allowed and leaves the window with a default UnitId. When init fails, setUpOrDrop
// gives no window back.
NpcSupply* NpcSupply::create(const UnitId* npcId) {
    auto* w = new NpcSupply();
    w->setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    using SetUp = bool (NpcSupply::*)(const UnitId*);  // not the stack's own init()
    return ui::SetUpMaker::setUpOrDrop(w, SetUp(&NpcSupply::init), npcId);
}

NpcSupply::~NpcSupply() {
    // Undoes the listener set in init, so the input cannot call a window that is gone. orderPage
    // is null here when init failed early.
    if (ui::UEPTextInput* input = orderPage != nullptr ? orderPage->findTextInput("txin") : nullptr) {
        if (input->getTextInput() != nullptr) input->getTextInput()->removeIMEListener(this);
    }
    // Comes before the rest goes, so that no pop-up keeps this window as its listener.
    closePopups(false);
    delete catalogueBag;
}

// The list owns one reference per entry. Pop-ups closed by the player in the meantime are swept
// out first, each with its release, so the list does not grow over a long visit.
void NpcSupply::keepPopup(ItemDetail* popup, bool catalogue) {
    for (auto it = popups.begin(); it != popups.end();) {
        if (it->popup->isClosing() || it->popup->getParent() == nullptr) {
            it->popup->release();
            it = popups.erase(it);
        } else {
            ++it;
        }
    }
    popup->retain();
    popups.push_back({popup, catalogue});
}

// With true, just the pop-ups opened from the catalogue grid go; with false, all of them. Entries
// that stay keep their reference.
void NpcSupply::closePopups(bool catalogueOnly) {
    for (auto it = popups.begin(); it != popups.end();) {
        if (catalogueOnly && !it->catalogue) {
            ++it;
            continue;
        }
        // An open one closes without calling back into this window.
        it->popup->setDetailListener(nullptr);
        // A pop-up already closing or without a parent is not closed a second time. The release
        // after it gives back the reference taken in keepPopup, which also kept the pointer valid
        // up to here.
        if (!it->popup->isClosing() && it->popup->getParent() != nullptr) it->popup->close();
        it->popup->release();
        it = popups.erase(it);
    }
}

ui::UESurfaceNode* NpcSupply::loadPage(const char* layout, bool passive) {
    if (!passive) return loadMarketPage(this, this, layout, {}, "NpcSupply");
    return loadMarketPage(this, this, layout, {"root", "dakuang", "total", "wk"}, "NpcSupply");
}

// Any page that fails to load makes init return false. The window starts on the order page, with
// the own orders, the catalogue and the form hidden.
bool NpcSupply::init(const UnitId* id) {
    npcId = id != nullptr ? *id : UnitId();
    frameSurface = loadPage(kFrameLayout, false);
    if (frameSurface == nullptr) return false;
    ui::hideWorldBehind(frameSurface);
    for (const char* name : {"root", "total"}) {
        if (qv_uiedit::UEComponent* c = frameSurface->findComponent(name)) c->setTouchEnabled(false);
    }
    orderPage = loadPage(kOrderLayout, true);
    ownOrderPage = loadPage(kOwnLayout, true);
    itemPage = loadPage(kItemLayout, false);
    if (orderPage == nullptr || ownOrderPage == nullptr || itemPage == nullptr) return false;
    // The page may have the component without an inner text input, so both are tested before the
    // listener is added.
    if (ui::UEPTextInput* input = orderPage->findTextInput("txin"); input != nullptr && input->getTextInput()) {
        input->getTextInput()->addIMEListener(this);
    }
    for (const char* name : {"bt1", "bt2", "bt3"}) {
        if (ui::UEPToggleButton* t = orderPage->findToggleButton(name)) t->setChecked(false);
    }
    orderScroll = takeMarketList(orderPage);
    ownOrderPage->setVisible(false);
    ownOrderScroll = takeMarketList(ownOrderPage);
    itemPage->setVisible(false);
    notice::startWaiting();
    // The first list is page 0 without filters.
    requestPlain(0, 0);
    SendHandler::sendMarket4021(npcId);
    publishForm = loadPage(kFormLayout, false);
    if (publishForm == nullptr) return false;
    publishForm->setVisible(false);
    return true;
}

std::string NpcSupply::searchText() const {
    ui::UEPTextInput* input = orderPage != nullptr ? orderPage->findTextInput("txin") : nullptr;
    return input != nullptr && input->getTextInput() != nullptr ? input->getTextInput()->getText() : std::string();
}

// Looks the chosen template up in the catalogue page held now, so the choice is lost to view when
// a page without that item arrives. Template 0 means nothing was chosen. The pointer is valid only
// until the next catalogue reply.
const PropItemDisplay* NpcSupply::selectedItem() const {
    if (catalogueReply == nullptr || selectedTemplate == 0) return nullptr;
    for (const ReplyHolder<PropItemDisplay>& item : catalogueReply->items) {
        if (item != nullptr && item->templateId == selectedTemplate) return item.get();
    }
    return nullptr;
}

// ---- requests

void NpcSupply::requestPlain(uint32_t page, uint8_t checkbox) {
    // Sends zeros and an empty text in place of the filters; page and checkbox are the only things
    // that vary.
    SendHandler::sendMarketSearch(npcId, page, kPageSize, checkbox, 0, 0, 0, 0, 0, 0, "");
}

void NpcSupply::requestFiltered(uint32_t page) {
    // Before the category reply there is no tree to index: ids 0.
    const SupplyCategories::Main* main = mainIndex < categories.mains.size() ? &categories.mains[mainIndex] : nullptr;
    const uint8_t mainId = main != nullptr ? main->id : 0;
    // The server gets the ids from the category tree, not the positions. A sub position outside
    // the chosen main entry falls back to id 0.
    const uint8_t subId = main != nullptr && subIndex < main->subs.size() ? main->subs[subIndex].id : 0;
    // levelValue fills two arguments in a row and is 0 until a level was picked.
    SendHandler::sendMarketSearch(npcId, page, kPageSize, checkboxState, 1, mainId, subId, 0, levelValue, levelValue,
                                  searchText());
}

void NpcSupply::requestOwn(uint32_t page) { SendHandler::sendMarketListItem(npcId, kPageSize, page); }

void NpcSupply::requestCatalogue(uint32_t page) {
    SendHandler::sendMarket400A(npcId, page, kCataloguePageSize, mainIndex, subIndex, 0);
}

// Needs selectedTemplate, which onMarketItemAction sets before it asks for the first page.
void NpcSupply::requestItemOrders(uint32_t page) {
    SendHandler::sendMarket4025(npcId, selectedTemplate, page, kPageSize);
}

// ---- replies

void NpcSupply::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    notice::stopWaiting();
    // Taken before the refusal check because onPublished shows the server's message itself, on
    // success as on failure.
    if (packet->getType() == kPublished) {
        onPublished(packet);
        return;
    }
    // A refused reply ends here, so the lists and page numbers held so far stay in place.
    if (notice::refused(packet)) return;
    switch (packet->getType()) {
        case kCategories: onCategories(packet); break;
        case kOrders: onOrders(packet, false); break;
        case kItemOrders: onOrders(packet, true); break;
        case kOwnOrders: onOwnOrders(packet); break;
        case kCatalogue: onCatalogue(packet); break;
        case kItemCounts:
            // Both numbers are read and dropped; the payment is worked out from the form's own
            // labels.
            packet->readInt();
            packet->readInt();
            updatePayment();
            break;
        default: break;
    }
}

void NpcSupply::onCategories(NetPackage* packet) {
    // Read into a local first, so a malformed reply leaves the old tree and the player's choice as
    // they were.
    SupplyCategories next;
    if (!next.read(packet)) {
        sg2d::SGLogWarning("NpcSupply: a malformed category reply");
        return;
    }
    categories = std::move(next);
    // The positions pointed into the old tree and could lie outside the new one.
    mainIndex = subIndex = levelIndex = levelValue = 0;
}

// Two packet types fill the same reply class. The answer for a single item also brings the order
// page to the front, over the catalogue and the pop-up it was asked from.
void NpcSupply::onOrders(NetPackage* packet, bool singleItem) {
    ReplyHolder<PublishedOrderResponse> reply =
        singleItem ? readSupplyItemOrders(packet)
                   : decodeReply<PublishedOrderResponse>(packet, PublishedOrderResponse::kTypeField);
    if (reply == nullptr) {
        sg2d::SGLogWarning("NpcSupply: a malformed order list");
        return;
    }
    if (singleItem) {
        itemPage->setVisible(false);
        ownOrderPage->setVisible(false);
        MenuManage* stack = items::hudStack();
        if (MenuController* top = stack != nullptr ? stack->getCurrentMenu() : nullptr) {
            // The pop-up is hidden, not closed, so that showOwnTab can bring it back. Its listener
            // is taken off, so it no longer reports to this window.
            top->setVisible(false);
            if (auto* popup = dynamic_cast<ItemDetail*>(top)) popup->setDetailListener(nullptr);
        }
        if (orderScroll != nullptr) orderScroll->scrollTo(0, 0, false);
        // From here on page rows ask for this item's orders again, until showOwnTab ends the mode.
        singleItemMode = true;
        orderPage->setVisible(true);
        if (ui::UEPToggleButton* t = frameSurface->findToggleButton("title1")) t->setChecked(true);
        if (ui::UEPToggleButton* t = frameSurface->findToggleButton("title2")) t->setChecked(false);
    }
    // The old reply goes here while its rows are still in the view; buildList replaces them before
    // the method ends.
    ordersReply = std::move(reply);
    orderPageCount = ordersReply->pageValue1;
    // With no pages the number is forced to 0, so buildList offers no row for a previous page.
    orderPageNo = orderPageCount != 0 ? ordersReply->pageValue2 : 0;
    buildList(false);
}

void NpcSupply::onOwnOrders(NetPackage* packet) {
    ReplyHolder<MyPublishResponse> reply = decodeReply<MyPublishResponse>(packet, MyPublishResponse::kTypeField);
    if (reply == nullptr) return;
    ownOrdersReply = std::move(reply);
    ownPageCount = ownOrdersReply->pageCount;
    ownPageNo = ownOrdersReply->pageNo;
    // The own list is rebuilt whether or not its page is visible at the moment.
    buildList(true);
}

void NpcSupply::onCatalogue(NetPackage* packet) {
    ReplyHolder<OrderListResponse> reply = decodeReply<OrderListResponse>(packet, OrderListResponse::kTypeField);
    if (reply == nullptr) return;
    catalogueReply = std::move(reply);
    cataloguePageCount = catalogueReply->pageValue1;
    cataloguePage = catalogueReply->pageValue2;
    // Each page refills the grid: a model of its own for the shown items.
    auto* model = new PacksackResponse();
    model->makeEmpty(0);
    model->setType(PacksackResponse::kTypeField);
    // The grid has the same number of cells for every page, however few items came.
    model->capacity = model->opened = kCatalogueCells;
    // Items beyond the cells are left out: a reply with 100 items fills 80 cells.
    const size_t n = std::min<size_t>(catalogueReply->items.size(), kCatalogueCells);
    model->itemCount = uint16_t(n);
    for (size_t i = 0; i < n; ++i) {
        // A null item leaves its cell empty, and the items after it keep their own index.
        if (catalogueReply->items[i] != nullptr && model->getPack() != nullptr) {
            model->getPack()->setItem(int16_t(i), copyItem(*catalogueReply->items[i], uint16_t(i)));
        }
    }
    // Its pop-up shows an item of the grid that goes now.
    closePopups(true);
    // The order matters: pop-ups showing grid items go first, then the old grid, and then the new
    // one is built on the same page.
    delete catalogueBag;
    catalogueBag = Packsack::createWithModel(itemPage, 1, true, model, 0);
    // When no grid was made, the model still belongs to this method and is released here. The
    // catalogue then stays without a grid until the next reply.
    if (catalogueBag == nullptr) {
        model->release();
        return;
    }
    catalogueBag->setWindowManager(items::hudStack());
    catalogueBag->setMode(Packsack::kModeSupply);
    catalogueBag->setContextValue3(this);
    // The address is that of the window's own member. The destructor deletes the grid in its body,
    // before the members go, so the pointer stays valid for the grid's whole life.
    catalogueBag->setContextUnitId(&npcId);
}

void NpcSupply::onPublished(NetPackage* packet) {
    notice::redServer(Response::readServerMessage(packet));
    // After a refusal the form stays open with its numbers, and the player can change them and try
    // again.
    if (packet->getFlag() != 0) return;
    publishForm->setVisible(false);
    ui::UESurfaceNode::setLabelText(publishForm, "yzfysz", "0");
    ui::UESurfaceNode::setLabelText(publishForm, "sxfsz", "0");
    notice::startWaiting();
    // Asks for the own list afresh, so the new order shows up from the server's data and not from
    // a local guess.
    requestOwn(0);
}

// ---- the lists

void NpcSupply::buildList(bool own) {
    ui::UESurfaceNode* page = own ? ownOrderPage : orderPage;
    qv::UIScrollView* view = own ? ownOrderScroll : orderScroll;
    if (view == nullptr) return;
    // Takes out the old rows, the paging rows among them, before new ones are added.
    MarketPagingRows::clear(view, page->findComponent("li"));
    if (own) view->scrollTo(0, 0, false);
    const uint32_t pageNo = own ? ownPageNo : orderPageNo;
    const uint32_t pageCount = own ? ownPageCount : orderPageCount;
    const std::vector<SupplyOrder>* orders = own ? (ownOrdersReply != nullptr ? &ownOrdersReply->orders : nullptr)
                                                 : (ordersReply != nullptr ? &ordersReply->orders : nullptr);
    float y = 0;
    // With 3 pages, page 0 gets just a next row, page 1 gets both, and page 2 gets just a previous
    // row. The previous row pushes the orders down by its height; without it they start at y 0.
    if (pageNo != 0) y += float(MarketPagingRows::add(page, view, "li", MarketPagingRows::kPreviousTag, y));
    for (size_t i = 0; orders != nullptr && i < orders->size(); ++i) {
        const SupplyOrder& o = (*orders)[i];
        // The tag is the order's index in the reply; onRow uses it to find the order again.
        qv_uiedit::UEComponent* row = MarketPagingRows::addRow(page, view, "li", int(i), y);
        if (row == nullptr) break;
        // An order without item data still gets its row and its numbers, with icon and name left
        // as the layout has them.
        if (o.item != nullptr) {
            addIcon(row->findChildByName("d1", true), *o.item, 0);
            ui::setLabel(dynamic_cast<ui::UEPLabel*>(row->findChildByName("e1", true)), o.item->name,
                         marketQualityRgb(o.item->quality));
        }
        // f1 has two meanings: the time left in the own list, the order's shownByte in the general
        // one.
        if (own) {
            sg2d::SGLogDebug("NpcSupply: time is %d", int(o.timeLeft));
            ui::UESurfaceNode::setLabelText(
                row, "f1", market::timeLeftText(o.timeLeft, items::text(UITextLookup::kUtil, market::kMinutesWord)));
        } else {
            ui::UESurfaceNode::setLabelText(row, "f1", qv::formatPlaceholders("{0%d}", int(o.shownByte)));
        }
        ui::UESurfaceNode::setLabelText(row, "g1", qv::formatPlaceholders("{0%d}", int(o.wantedCount)));
        ui::UESurfaceNode::setLabelText(row, "j1", qv::formatPlaceholders("{0%d}", int(o.unitPrice)));
        y += float(row->getHeight());
    }
    // Written as pageNo + 1, since pageCount - 1 would wrap to a huge number when there are no
    // pages.
    if (pageNo + 1 < pageCount) MarketPagingRows::add(page, view, "li", MarketPagingRows::kNextTag, y);
    view->updateContentBounds();
    if (own) {
        const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
        ui::UESurfaceNode::setLabelText(ownOrderPage, "m2", qv::formatPlaceholders("{0%d}", gold));
        // Orders in the held reply over the limit from the category reply, such as 3/10.
        ui::UESurfaceNode::setLabelText(ownOrderPage, "sl5", qv::formatPlaceholders("{0%d}/{1%d}", int(orders != nullptr ? orders->size() : 0),
                                                             int(categories.maxOwnOrders)));
        ui::UESurfaceNode::setLabelText(ownOrderPage, "sl3", qv::formatPlaceholders("{0%d}%", int(categories.feePercent)));
    }
}

// ---- touches

// The controls the window handles by name, each with its handler; a handler
// returns false when the filter toggles need no refresh after it.
const NpcSupply::Tap NpcSupply::kTaps[] = {
    {"close", &NpcSupply::tapClose},        {"bt1", &NpcSupply::tapFilterButton},
    {"bt2", &NpcSupply::tapFilterButton},   {"bt3", &NpcSupply::tapFilterButton},
    {"bt4", &NpcSupply::tapSearch},         {"title1", &NpcSupply::tapOrderTab},
    {"title2", &NpcSupply::tapOwnTab},      {"jsslsr", &NpcSupply::tapNumberField},
    {"jszjsr", &NpcSupply::tapNumberField}, {"p1", &NpcSupply::tapPage},
    {"p2", &NpcSupply::tapPage},            {"wpwk", &NpcSupply::tapRow},
    {"checkbox", &NpcSupply::tapCheckbox},  {"pindao", &NpcSupply::tapFilterEntry},
};

// Looks the name up in kTaps and passes unknown names to the catalogue grid. Afterwards the filter
// toggles are set to match the open list, unless the handler returned false.
void NpcSupply::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (shown(filterList) && name != "pindao") {
        // Any touch outside the open list only closes it.
        closeFilterList();
        // The tap may have hit one of the two title toggles, so both are set back to the order
        // tab, the page the list lies over.
        if (ui::UEPToggleButton* t = frameSurface->findToggleButton("title1")) t->setChecked(true);
        if (ui::UEPToggleButton* t = frameSurface->findToggleButton("title2")) t->setChecked(false);
        refreshFilterToggles();
        return;
    }
    bool refresh = true;
    const Tap* tap = nullptr;
    for (const Tap& t : kTaps) {
        if (name == t.name) tap = &t;
    }
    if (tap != nullptr) {
        refresh = (this->*tap->run)(name, component);
    } else if (catalogueBag != nullptr) {
        MenuManage* hud = items::hudStack();
        // The grid does not tell whether it opened a pop-up. A change of the top menu across the
        // call shows it, and the new pop-up is marked as the catalogue's, so the next catalogue
        // reply closes it.
        MenuController* before = hud != nullptr ? hud->getCurrentMenu() : nullptr;
        catalogueBag->onComponentClicked(name, component);
        MenuController* after = hud != nullptr ? hud->getCurrentMenu() : nullptr;
        if (auto* popup = dynamic_cast<ItemDetail*>(after); popup != nullptr && after != before) keepPopup(popup, true);
    }
    if (refresh) refreshFilterToggles();
}

// Closes one layer per tap: the form first, then the catalogue, and the window itself only when
// neither is open.
bool NpcSupply::tapClose(const std::string&, qv_uiedit::UEComponent*) {
    if (shown(publishForm)) {
        closeForm();
    } else if (shown(itemPage)) {
        itemPage->setVisible(false);
    } else {
        requestClose();
    }
    return true;
}

// On the order page the three buttons open their filter lists. Elsewhere bt1 opens the publishing
// form with the first catalogue page, and bt2 and bt3 do nothing.
bool NpcSupply::tapFilterButton(const std::string& name, qv_uiedit::UEComponent*) {
    if (shown(orderPage)) {
        filterListKind = name == "bt1" ? kFilterMain : name == "bt2" ? kFilterSub : kFilterLevel;
        openFilterList();
    } else if (name == "bt1" && !shown(publishForm)) {
        orderPage->setVisible(false);
        ownOrderPage->setVisible(false);
        publishForm->setVisible(true);
        notice::startWaiting();
        requestCatalogue(0);
    }
    return true;
}

// One button name with three meanings, by visible page: it searches on the order page, publishes
// on the form, and opens the catalogue for a new order on the own page.
bool NpcSupply::tapSearch(const std::string&, qv_uiedit::UEComponent*) {
    if (shown(orderPage)) {
        if (orderScroll != nullptr) orderScroll->scrollTo(0, 0, false);
        // Makes later page rows repeat the filtered request in place of the plain one.
        searchMode = true;
        orderPageNo = 0;
        notice::startWaiting();
        requestFiltered(0);
    } else if (shown(publishForm)) {
        publish();
    } else if (shown(ownOrderPage)) {
        const size_t ownCount = ownOrdersReply != nullptr ? ownOrdersReply->orders.size() : 0;
        // Counts the orders in the last own reply against the limit from the categories, so no
        // catalogue is fetched for an order that would be one too many.
        if (ownCount < categories.maxOwnOrders) {
            itemPage->setVisible(true);
            notice::startWaiting();
            requestCatalogue(0);
        } else {
            notice::red(UITextLookup::kWarning, kTooManyOrders);
        }
    }
    return true;
}

bool NpcSupply::tapOrderTab(const std::string&, qv_uiedit::UEComponent*) {
    showOrderTab();
    return true;
}

bool NpcSupply::tapOwnTab(const std::string&, qv_uiedit::UEComponent*) {
    showOwnTab();
    return true;
}

// The pad hands its tag back to onNumInput, which tells count from price by it. The upper bound of
// the count belongs to the chosen item, while the price has a fixed one.
bool NpcSupply::tapNumberField(const std::string& name, qv_uiedit::UEComponent*) {
    const bool count = name == "jsslsr";
    NumInput* pad = NumInput::create(this, count ? kCountTag : kPriceTag, count ? supplyCountLimit : kPriceMost, 1);
    MenuManage* stack = getMenuManage();
    if (pad != nullptr && stack != nullptr) stack->addMenu(pad, 0);
    return true;
}

bool NpcSupply::tapPage(const std::string& name, qv_uiedit::UEComponent*) {
    const bool next = name == "p2";
    if (shown(publishForm)) {
        // Refuses a step past either end: on page 2 of 3 next fails as 2 + 1 >= 3, and on page 0
        // previous fails, since an unsigned 0 - 1 would become a huge page number.
        if (next ? cataloguePage + 1 >= cataloguePageCount : cataloguePage == 0) return false;
        cataloguePage = next ? cataloguePage + 1 : cataloguePage - 1;
        notice::startWaiting();
        requestCatalogue(cataloguePage);
    } else if (shown(orderPage)) {
        if (next ? orderPageNo + 1 >= orderPageCount : orderPageNo == 0) return false;
        orderPageNo = next ? orderPageNo + 1 : orderPageNo - 1;
        notice::startWaiting();
        requestPlain(orderPageNo, 0);
    }
    return true;
}

bool NpcSupply::tapRow(const std::string&, qv_uiedit::UEComponent* component) {
    const int tag = component != nullptr ? component->getTag() : -1;
    onRow(tag);
    // A tap on a paging row needs no refresh of the filter toggles, a tap on an order does.
    return tag != MarketPagingRows::kPreviousTag && tag != MarketPagingRows::kNextTag;
}

bool NpcSupply::tapCheckbox(const std::string&, qv_uiedit::UEComponent*) {
    ui::UEPToggleButton* box = orderPage->findToggleButton("checkbox");
    // Kept as a member because searches, the order tab and the refresh after a pop-up send it
    // again. A missing box counts as not ticked.
    checkboxState = box != nullptr && box->isChecked() ? 1 : 0;
    if (orderScroll != nullptr) orderScroll->scrollTo(0, 0, false);
    orderPageNo = 0;
    notice::startWaiting();
    requestPlain(0, checkboxState);
    return true;
}

bool NpcSupply::tapFilterEntry(const std::string&, qv_uiedit::UEComponent* component) {
    // The tag of a list entry is its position in the list that openFilterList built.
    chooseFilter(component != nullptr ? component->getTag() : -1);
    return true;
}

// The names must stand in the order of the kFilter values, as the loop index is compared with
// filterListKind. With the list closed all three toggles go off.
void NpcSupply::refreshFilterToggles() {
    const char* names[] = {"bt1", "bt2", "bt3"};
    for (int i = 0; i < 3; ++i) {
        if (ui::UEPToggleButton* t = orderPage->findToggleButton(names[i])) {
            t->setChecked(shown(filterList) && filterListKind == i);
        }
    }
}

void NpcSupply::showOrderTab() {
    ownOrderPage->setVisible(false);
    orderPage->setVisible(true);
    if (ui::UEPToggleButton* t = frameSurface->findToggleButton("title1")) t->setChecked(true);
    if (ui::UEPToggleButton* t = frameSurface->findToggleButton("title2")) t->setChecked(false);
    orderPageNo = 0;
    notice::startWaiting();
    // Starts at page 0 again but keeps the checkbox as the player left it.
    requestPlain(0, checkboxState);
    closeFilterList();
}

void NpcSupply::showOwnTab() {
    orderPage->setVisible(false);
    ownOrderPage->setVisible(true);
    // Undoes what onOrders hid for a single item, and returns paging to the general lists.
    if (singleItemMode) {
        // Back to the catalogue and the item's pop-up the order list covered.
        itemPage->setVisible(true);
        MenuManage* stack = items::hudStack();
        if (MenuController* top = stack != nullptr ? stack->getCurrentMenu() : nullptr) top->setVisible(true);
        singleItemMode = false;
    }
    if (ui::UEPToggleButton* t = frameSurface->findToggleButton("title1")) t->setChecked(false);
    if (ui::UEPToggleButton* t = frameSurface->findToggleButton("title2")) t->setChecked(true);
    ownPageNo = 0;
    notice::startWaiting();
    requestOwn(0);
    closeFilterList();
}

// Serves the rows of both lists. Paging tags are handled first, because the rest of the method
// reads the tag as an order index.
void NpcSupply::onRow(int tag) {
    if (tag == MarketPagingRows::kPreviousTag || tag == MarketPagingRows::kNextTag) {
        const bool next = tag == MarketPagingRows::kNextTag;
        // A single item's orders are paged as the order list, whatever page is visible.
        const bool ownList = !singleItemMode && !shown(orderPage) && shown(ownOrderPage);
        // A reference, so that the step below changes the page number of the right list.
        uint32_t& pageNo = ownList ? ownPageNo : orderPageNo;
        const uint32_t pageCount = ownList ? ownPageCount : orderPageCount;
        if (next ? pageNo + 1 >= pageCount : pageNo == 0) return;
        pageNo = next ? pageNo + 1 : pageNo - 1;
        if (!ownList && orderScroll != nullptr) orderScroll->scrollTo(0, 0, false);
        notice::startWaiting();
        // The request has to match the one that filled the list: own orders, then a single item,
        // then a search, then the plain list. Another order of tests would page through the wrong
        // data.
        if (ownList) {
            requestOwn(pageNo);
        } else if (singleItemMode) {
            requestItemOrders(pageNo);
        } else if (searchMode) {
            requestFiltered(pageNo);
        } else {
            requestPlain(pageNo, 0);
        }
        return;
    }
    if (tag < 0) return;
    const bool orders = shown(orderPage);
    const std::vector<SupplyOrder>* list = orders ? (ordersReply != nullptr ? &ordersReply->orders : nullptr)
                                                  : (ownOrdersReply != nullptr ? &ownOrdersReply->orders : nullptr);
    // The tag is checked against the reply held now, and a tap is dropped when neither order page
    // is visible.
    if (list == nullptr || size_t(tag) >= list->size() || (!orders && !shown(ownOrderPage))) return;
    const SupplyOrder& o = (*list)[size_t(tag)];
    const uint32_t templateId = o.item != nullptr ? o.item->templateId : 0;
    ItemDetail* popup = nullptr;
    if (orders) {
        // The pop-up gets the order's values in a record with an id of its own, not a pointer to
        // the order, because the next list reply replaces the order.
        ItemSupplyOrder copy;
        copy.uid = std::make_shared<UnitId>(o.orderId);
        copy.ownerName = o.text;
        copy.orderCount = o.wantedCount;
        copy.orderPrice = o.unitPrice;
        popup = ItemDetail::createForSupplyOrderItem(npcId, o.orderId, templateId, copy, o.item.get(), kSupplyPopup);
        if (popup != nullptr) {
            popup->setResultCode(100);
            popup->setDetailListener(this);
        }
    } else {
        popup = ItemDetail::createForSupplyOrder(npcId, o.orderId, templateId, kCancelPopup);
        // A cancel pop-up's mode is the page size of the own list it asks
        // again after the cancel, which brings the list back without the order.
        if (popup != nullptr) popup->setMode(kPageSize);
    }
    if (popup == nullptr) return;
    if (MenuManage* hud = items::hudStack()) {
        hud->addMenu(popup, 0);
        // Marked as not from the catalogue, so a new catalogue page leaves it open; the destructor
        // still closes it.
        keepPopup(popup, false);
    }
    qv::UIScrollView* view = orders ? orderScroll : ownOrderScroll;
    // Marks the tapped row and clears the others. Paging rows have tags of their own and are not
    // touched, and an index without a row is skipped.
    for (size_t i = 0; view != nullptr && i < list->size(); ++i) {
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(int(i)));
        qv_uiedit::UEComponent* mark = row != nullptr ? row->findChildByName("b1", true) : nullptr;
        if (mark != nullptr) mark->setVisible(int(i) == tag);
    }
}

// ---- the drop-down filter list

static_assert(NpcSupply::kFilterMain == MarketDropList::kFilterMain && NpcSupply::kFilterSub == MarketDropList::kFilterSub &&
              NpcSupply::kFilterLevel == MarketDropList::kFilterLevel);

// Fills the drop-down from the category tree for the kind chosen in filterListKind. Before the
// category reply there is nothing to list and the tap has no effect.
void NpcSupply::openFilterList() {
    if (categories.mains.empty()) return;
    std::vector<std::string> entries;
    const SupplyCategories::Main* main = mainIndex < categories.mains.size() ? &categories.mains[mainIndex] : nullptr;
    if (filterListKind == kFilterMain) {
        for (const SupplyCategories::Main& m : categories.mains) entries.push_back(m.name);
    } else if (filterListKind == kFilterSub && main != nullptr) {
        for (const SupplyCategories::Sub& sub : main->subs) entries.push_back(sub.name);
    } else if (filterListKind == kFilterLevel && main != nullptr) {
        entries = main->levels;
    }
    // Also reached when no main entry fits mainIndex; the player then gets a notice and no empty
    // list opens.
    if (entries.empty()) {
        MarketDropList::refuseEmpty(filterListKind, mainIndex);
        return;
    }
    MarketDropList::openOver(orderPage, entries, this, filterList);
}

void NpcSupply::closeFilterList() {
    if (filterList != nullptr) filterList->setVisible(false);
    // Gives the page its touches back, also when no list was ever opened.
    MarketDropList::holdPageTouches(orderPage, false);
}

// Stores the chosen position and writes its text on the button. A position outside its list
// changes nothing, but the list closes all the same. The search itself waits for the search
// button.
void NpcSupply::chooseFilter(int position) {
    if (position < 0) return;
    const size_t at = size_t(position);
    const SupplyCategories::Main* main = mainIndex < categories.mains.size() ? &categories.mains[mainIndex] : nullptr;
    const auto caption = [&](const char* name, const std::string& text) {
        if (ui::UEPToggleButton* t = orderPage->findToggleButton(name)) t->setText(text);
    };
    if (filterListKind == kFilterMain && at < categories.mains.size()) {
        mainIndex = uint8_t(at);
        // Sub and level positions belong to the former main entry: position 4 would mean nothing
        // under an entry with 2 subs. The two captions go back to their general texts for the same
        // reason.
        subIndex = levelIndex = levelValue = 0;
        caption("bt1", categories.mains[at].name);
        caption("bt2", items::text(UITextLookup::kMenu, kSubCaption));
        caption("bt3", items::text(UITextLookup::kMenu, kLevelCaption));
    } else if (filterListKind == kFilterSub && main != nullptr && at < main->subs.size()) {
        subIndex = uint8_t(at);
        caption("bt2", main->subs[at].name);
    } else if (filterListKind == kFilterLevel && main != nullptr && at < main->levels.size()) {
        levelIndex = uint8_t(at);
        // The search is sent the number read from the entry's text, not the entry's position.
        levelValue = market::leadingNumber(main->levels[at]);
        caption("bt3", main->levels[at]);
    }
    closeFilterList();
}

// ---- publishing

void NpcSupply::onMarketItemAction(int choice) {
    // The catalogue's pop-up is the one that asks: its item is the chosen one.
    MenuManage* stack = items::hudStack();
    auto* popup = stack != nullptr ? dynamic_cast<ItemDetail*>(stack->getCurrentMenu()) : nullptr;
    if (popup != nullptr && popup->getItem() != nullptr) {
        // Stored as a template id and not as a pointer, so the choice outlives the pop-up and its
        // item.
        selectedTemplate = popup->getItem()->templateId;
        // The most an order may want, not what the bag holds: one orders
        // what one lacks. Each item's own, also where it is no limit.
        if (popup->getOrderCountLimit() >= 0) supplyCountLimit = popup->getOrderCountLimit();
    }
    // Choice 1 lists the orders for the item and choice 0 opens the form; with another value the
    // item is still remembered as the chosen one.
    if (choice == 1) {
        notice::startWaiting();
        requestItemOrders(0);
    } else if (choice == 0) {
        openForm();
    }
}

// Opens even when the item is no longer found: the icon box is then empty, and publish refuses
// later.
void NpcSupply::openForm() {
    const PropItemDisplay* item = selectedItem();
    publishForm->setVisible(true);
    if (qv_uiedit::UEComponent* box = publishForm->findComponent("d1")) {
        box->removeAllChildrenWithCleanup(true);
        if (item != nullptr) addIcon(box, *item, 0);
    }
    // Clearing the button destroys the label of the last visit, so the result must be stored in
    // the member at once. Without the button it is null, which updatePayment and publish both test
    // for.
    const auto newLabel = [&](const char* name) -> sg2d::SGLabelTTF* {
        qv_uiedit::UEComponent* button = publishForm->findComponent(name);
        if (button == nullptr) return nullptr;
        button->removeAllChildrenWithCleanup(true);
        return marketCentredLabel(button, "0", "Arial", 16);
    };
    countLabel = newLabel("jsslsr");
    priceLabel = newLabel("jszjsr");
    // Kept in step with the fresh labels, which start at 0 as well.
    selectedCount = 0;
    if (item != nullptr) {
        ui::setLabel(publishForm->findLabel("wpmz"), item->name, marketQualityRgb(item->quality));
    }
}

// Leaves the form without publishing: both sums go back to 0 and the own orders are shown and
// fetched again.
void NpcSupply::closeForm() {
    publishForm->setVisible(false);
    ui::UESurfaceNode::setLabelText(publishForm, "yzfysz", "0");
    ui::UESurfaceNode::setLabelText(publishForm, "sxfsz", "0");
    ownOrderPage->setVisible(true);
    notice::startWaiting();
    requestOwn(0);
}

void NpcSupply::onNumInput(int value, int enterTag) {
    // A negative value leaves the labels and sums as they are.
    if (value < 0) return;
    const std::string text = qv::formatPlaceholders("{0%d}", value);
    if (enterTag == kCountTag) {
        if (countLabel != nullptr) countLabel->setString(text.c_str());
        // This 16-bit copy is for the icon; the payment and the published order read the label.
        selectedCount = uint16_t(value);
    } else if (enterTag == kPriceTag) {
        if (priceLabel != nullptr) priceLabel->setString(text.c_str());
    } else {
        return;
    }
    updatePayment();
}

// Reads the labels afresh, so the pad and the count reply can both call it. Count 10 at price 25
// with a fee of 4 percent shows 250 and 10. Before the form was first opened there are no labels
// and nothing happens.
void NpcSupply::updatePayment() {
    if (countLabel == nullptr || priceLabel == nullptr) return;
    const uint32_t count = labelNumber(countLabel), price = labelNumber(priceLabel);
    ui::UESurfaceNode::setLabelText(publishForm, "yzfysz", std::to_string(supply::prepayment(count, price)));
    ui::UESurfaceNode::setLabelText(publishForm, "sxfsz", std::to_string(supply::fee(count, price, categories.feePercent)));
}

void NpcSupply::publish() {
    const PropItemDisplay* item = selectedItem();
    // The item has to be on the catalogue page held now, and the labels exist only after openForm.
    if (item == nullptr || countLabel == nullptr || priceLabel == nullptr) {
        notice::red(UITextLookup::kWarning, kNoItem);
        return;
    }
    notice::startWaiting();
    SendHandler::sendMarket4012(npcId, item->templateId, labelNumber(countLabel), labelNumber(priceLabel), 0);
}

void NpcSupply::showChosenIcon(const char* boxName, uint16_t count) {
    const PropItemDisplay* item = selectedItem();
    qv_uiedit::UEComponent* box = publishForm->findComponent(boxName);
    if (item == nullptr || box == nullptr) return;
    // Without this, icons would pile up in the box with each call.
    box->removeAllChildrenWithCleanup(true);
    addIcon(box, *item, count);
}

// Repeats the request behind the visible list on its present page, so the player does not lose
// their place. Outside those two cases the chosen item's icon is redrawn with the entered count
// and a request for that item goes out.
void NpcSupply::onItemDetailAction(const std::string& command, int) {
    if (singleItemMode) {
        notice::startWaiting();
        requestItemOrders(orderPageNo);
    } else if (command == "refreshSupply") {
        notice::startWaiting();
        requestPlain(orderPageNo, checkboxState);
    } else if (selectedItem() != nullptr) {
        showChosenIcon("icon", selectedCount);
        notice::startWaiting();
        SendHandler::sendMarket401F(npcId, selectedTemplate);
    }
}

void NpcSupply::onIMEAttached(qv::UICompoment*) {
    if (qv_uiedit::UEComponent* hint = orderPage->findComponent("txxs")) hint->setVisible(false);
}

void NpcSupply::onIMEDetached(qv::UICompoment*) {
    // The hint lies under the typed text, so it returns only when the field was left empty.
    if (!searchText().empty()) return;
    if (qv_uiedit::UEComponent* hint = orderPage->findComponent("txxs")) hint->setVisible(true);
}

void NpcSupply::onDragStop(qv::UICompoment*, qv::UICompoment*) { sg2d::SGLogDebug("NpcSupply: released"); }

}  // namespace quorvel
