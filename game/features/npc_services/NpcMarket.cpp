/*
 * Runs the auction window: a frame with two tab pages, listings and own listings, plus a bag page
 * and a publish form that are shown and hidden rather than rebuilt. Touches arrive by component
 * name, and what a shared button does depends on which page is visible at that moment. They change
 * the filter state or send a request; replies come back through one packet switch that refills the
 * pages. The category lists come from the server's config, so the filters have nothing to offer
 * until that has been read. One window at a time is published as the open one.
 */
#include "game/features/npc_services/NpcMarket.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/features/npc_services/NpcMarketRules.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MyPublishResponse.h"
#include "game/net/OrderListResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/PublishedOrderResponse.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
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

// Not an owner. It is set as the last part of building the window, so a window whose init failed
// is never handed out.
NpcMarket* s_open = nullptr;

constexpr int kSubCaption = 199, kLevelCaption = 202;

// Replies of the purchase-order market that may reach an open auction.
constexpr uint16_t kOrderList = OrderListResponse::kTypeField, kMyPublished = MyPublishResponse::kTypeField,
                   kPublishedOrders = PublishedOrderResponse::kTypeField;
constexpr uint16_t kSupplied = msg::items::kSupplyDone;

// In the order they are registered; 0x4001 once, the registry keeps one.
constexpr uint16_t kReplies[] = {kAuctionPublished, kAuctionOwnList, kAuctionList, kAuctionConfig, kOrderList,
                                 kMyPublished, kPublishedOrders, kSupplied, kAuctionCancelled, kAuctionItemList};

void setCaption(ui::UEPToggleButton* button, const std::string& text) {
    if (button != nullptr) button->setText(text);
}

// The market opens from the NPC menu with the NPC's id, its bag pop-ups on
// the menu's own stack; opened without one (the VIP privileges), on the
// HUD's, or a tapped bag cell would have nowhere to open its pop-up.
MenuController* openFromNpcMenu(const MenuArgs& args) {
    // This id lives only for the call; the window copies it during init, so passing its address is
    // enough.
    const UnitId npc = unitIdOf(args.number(0));
    NpcMenu* menu = NpcMenu::getInstance();
    return NpcMarket::create(&npc, menu != nullptr ? menu->getOwnStack() : items::hudStack());
}

}  // namespace

void registerNpcMarket() { MenuOpeners::add(NpcMenu::kMarket, &openFromNpcMenu); }

// A failed init is deleted directly because the window is not yet in the autorelease pool. The
// destructor therefore has to cope with pages that were never loaded. A window that is returned is
// autoreleased, so the caller must add or retain it.
NpcMarket* NpcMarket::create(const UnitId* npcId, MenuManage* itemStack) {
    auto* w = new NpcMarket();
    if (!w->init(npcId, itemStack)) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

// The pointer leads into the open window and dies with it; copy the id to keep it longer. Null
// when no market is open.
const UnitId* NpcMarket::getNpcId() { return s_open != nullptr ? &s_open->npcId : nullptr; }

NpcMarket* NpcMarket::getOpen() { return s_open; }

NpcMarket::NpcMarket() : listening(this, kReplies) {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
}

NpcMarket::~NpcMarket() {
    // A newer window may already have taken the slot, and then it must stay there.
    if (s_open == this) s_open = nullptr;
    if (ui::UEPTextInput* input = listingPage != nullptr ? listingPage->findTextInput("txin") : nullptr) {
        if (input->getTextInput() != nullptr) input->getTextInput()->removeIMEListener(this);
    }
    // The cast passes the ActionListener part of this object, whose address can differ from that
    // of the window itself under multiple inheritance.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    for (ItemDetail* popup : popups) {
        // A pop-up still open closes without calling back into this window.
        popup->setDetailListener(nullptr);
        popup->close();
        // Balances the retain in keepPopup, which is what keeps these pointers usable even after a
        // pop-up has left the screen.
        popup->release();
    }
    delete bagPanel;
    if (g_userData != nullptr) g_userData->removeUserUpdateListener(this);
}

ui::UESurfaceNode* NpcMarket::loadPage(const char* layout, bool passive) {
    if (!passive) return loadMarketPage(this, this, layout, {}, "NpcMarket");
    return loadMarketPage(this, this, layout, {"root", "dakuang", "total", "wk"}, "NpcMarket");
}

// The frame and all four pages are required, since later methods use several of them without a
// null check. Missing buttons, labels and text inputs are tolerated one by one. User updates and
// the open-window slot are taken only after the last possible failure.
bool NpcMarket::init(const UnitId* id, MenuManage* stack) {
    npcId = id != nullptr ? *id : UnitId();
    itemStack = stack;
    frameSurface = loadPage(kFrameLayout, false);
    if (frameSurface == nullptr) return false;
    if (SdkChannel::isAltTitleChannel()) {
        if (ui::UEPToggleButton* t = toggle(frameSurface, "title2")) t->setVisible(false);
    }
    ui::hideWorldBehind(frameSurface);
    for (const char* name : {"root", "total"}) {
        if (qv_uiedit::UEComponent* c = frameSurface->findComponent(name)) c->setTouchEnabled(false);
    }
    listingPage = loadPage(kListingLayout, true);
    ownListingPage = loadPage(kOwnLayout, true);
    bagPage = loadPage(kBagLayout, false);
    publishForm = loadPage(kFormLayout, false);
    if (listingPage == nullptr || ownListingPage == nullptr || bagPage == nullptr || publishForm == nullptr) {
        return false;
    }
    // Only the starting value; later changes come through onGoldChanged.
    const std::string gold = std::to_string(g_userData != nullptr ? g_userData->getGold() : 0);
    ui::UESurfaceNode::setLabelText(listingPage, "m2", gold);
    if (ui::UEPTextInput* input = listingPage->findTextInput("txin"); input != nullptr && input->getTextInput()) {
        input->getTextInput()->addIMEListener(this);
    }
    for (const char* name : {"bt1", "bt2", "bt3"}) {
        if (ui::UEPToggleButton* t = toggle(listingPage, name)) t->setChecked(false);
    }
    listingScroll = takeMarketList(listingPage);
    ownListingPage->setVisible(false);
    ui::UESurfaceNode::setLabelText(ownListingPage, "m2", gold);
    ownListingScroll = takeMarketList(ownListingPage);

    bagPanel = Packsack::create(bagPage, 1, true, 1, 0);
    if (bagPanel != nullptr) {
        bagPanel->setWindowManager(itemStack);
        bagPanel->setMode(Packsack::kModeMarket);
        // The panel gets the address of the member, not of the caller's id, because it needs one
        // that lasts as long as the panel. The destructor deletes the panel while the member still
        // exists.
        bagPanel->setContextUnitId(&npcId);
        bagPanel->setContextValue3(this);
        if (BagController* grid = bagPanel->getBagController()) {
            // The filter mode is set before the cells are refreshed, so that the refresh works
            // with it.
            grid->setFilterMode(2);
            grid->refreshCells();
        }
    }
    bagPage->setVisible(false);
    publishForm->setVisible(false);
    if (g_userData != nullptr) g_userData->addUserUpdateListener(this);
    s_open = this;

    listingPageNo = 0;
    notice::startWaiting();
    requestPlain(0);
    notice::startWaiting();
    SendHandler::sendMarket400C(npcId);
    return true;
}

// Takes a reference to the pop-up so the destructor can detach it. Each call first drops those
// that are closing or have no parent: with A closed and B open, keeping C leaves B and C. A pop-up
// must therefore be on the screen before the next one is kept, or it is dropped as closed.
void NpcMarket::keepPopup(ItemDetail* popup) {
    // Closed ones are dropped: only the open ones can call back.
    for (auto it = popups.begin(); it != popups.end();) {
        if ((*it)->isClosing() || (*it)->getParent() == nullptr) {
            (*it)->release();
            // erase returns the following element, so only the other branch steps forward.
            it = popups.erase(it);
        } else {
            ++it;
        }
    }
    popup->retain();
    popups.push_back(popup);
}

// A page that was never created counts as hidden, which lets callers ask about the filter list
// before its first opening.
bool NpcMarket::shown(ui::UESurfaceNode* page) { return page != nullptr && page->isVisible(); }

ui::UEPToggleButton* NpcMarket::toggle(ui::UESurfaceNode* page, const char* name) const {
    return page != nullptr ? page->findToggleButton(name) : nullptr;
}

std::string NpcMarket::searchText() const {
    ui::UEPTextInput* input = listingPage != nullptr ? listingPage->findTextInput("txin") : nullptr;
    return input != nullptr && input->getTextInput() != nullptr ? input->getTextInput()->getText() : std::string();
}

// ---- replies

void NpcMarket::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case kAuctionList: onListings(packet, AuctionPage::Kind::kListings); break;
        case kAuctionItemList: onPriceCheck(packet); break;
        case kAuctionOwnList: onOwnListings(packet); break;
        case kAuctionPublished: onPublished(packet); break;
        case kAuctionCancelled:
            // After a successful cancel the own listings are fetched again, so the page follows
            // the server's list instead of removing a row by itself.
            if (packet->getFlag() == 0) {
                notice::startWaiting();
                requestOwn();
            }
            break;
        case kAuctionConfig: onConfig(packet); break;
        case kOrderList:
        case kMyPublished:
        case kPublishedOrders:
            // For these three only the flag matters here: the wait ends and a refusal shows the
            // server's text. Their contents are not read.
            notice::stopWaiting();
            if (packet->getFlag() != 0) notice::redServer(Response::readServerMessage(packet));
            break;
        case kSupplied:
            if (packet->getFlag() == 0) {
                notice::startWaiting();
                SendHandler::sendMarketSearch(npcId, 0, kPageSize, 0, 0, 0, 0, 0, 0, 0, "");
            }
            break;
        default: break;
    }
}

void NpcMarket::onConfig(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // Read into a local first, so a refused or unreadable reply leaves the previous categories and
    // tax in use.
    AuctionConfig next;
    if (!next.read(packet)) return;
    config = std::move(next);
    ui::UESurfaceNode::setLabelText(ownListingPage, "sl3", std::to_string(config.taxPercent) + "%");
}

// Both pages are written, the hidden one too, so changing tabs needs no gold update.
void NpcMarket::onGoldChanged(int gold) {
    const std::string text = qv::formatPlaceholders("{0%d}", gold);
    ui::UESurfaceNode::setLabelText(listingPage, "m2", text);
    ui::UESurfaceNode::setLabelText(ownListingPage, "m2", text);
}

void NpcMarket::onIMEAttached(qv::UICompoment*) {
    if (qv_uiedit::UEComponent* hint = listingPage->findComponent("txxs")) hint->setVisible(false);
}

void NpcMarket::onIMEDetached(qv::UICompoment*) {
    // The hint comes back only over an empty field; otherwise it would cover the typed text.
    if (!searchText().empty()) return;
    if (qv_uiedit::UEComponent* hint = listingPage->findComponent("txxs")) hint->setVisible(true);
}

// ---- touches

void NpcMarket::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // The order of the tests matters. An open filter list takes every touch but its own rows, even
    // "close", so a first tap on "close" puts the list away and a second one acts on the pages.
    // Names that match nothing go to the bag panel.
    bool pagingRow = false;
    if (shown(filterList) && name != "pindao") {
        // Any touch outside the open list only closes it.
        filterList->setVisible(false);
        // The list opens only from the listings page, so a tap on the other tab is undone here
        // rather than followed.
        setTabs(true);
        MarketDropList::holdPageTouches(listingPage, false);
    } else if (name == "close") {
        // Closes one layer per tap: the form, then the bag page, then the window.
        if (shown(publishForm)) {
            publishForm->setVisible(false);
        } else if (shown(bagPage)) {
            bagPage->setVisible(false);
        } else {
            requestClose();
        }
    } else if (name == "title1" || name == "title2") {
        showTab(name == "title1");
    } else if (name == "pindao" && shown(filterList)) {
        // The row's tag is its position in the list; -1 stands for no component and is ignored by
        // chooseFilter.
        chooseFilter(component != nullptr ? component->getTag() : -1);
    } else if (name == "wpwk") {
        const int tag = component != nullptr ? component->getTag() : -1;
        pagingRow = tag == MarketPagingRows::kPreviousTag || tag == MarketPagingRows::kNextTag;
        onRowTapped(tag);
    } else if (name == "p1" || name == "p2") {
        pageButtons(name == "p2");
    } else if (name == "bt1" || name == "bt2" || name == "bt3") {
        // "bt1" has two meanings: a filter button while the listings are visible, the publish
        // action otherwise.
        if (shown(listingPage)) {
            filterListKind = name == "bt1" ? kFilterMain : name == "bt2" ? kFilterSub : kFilterLevel;
            openFilterList();
        } else if (name == "bt1") {
            publishHeld();
        }
    } else if (name == "bt4") {
        // The form is tested before the pages because a page can still be visible beneath it. With
        // no item chosen the test fails, and the button then acts for whichever page is visible.
        if (shown(publishForm) && chosenItem() != nullptr) {
            publishFromForm();
        } else if (shown(ownListingPage)) {
            openBagPage();
        } else if (shown(listingPage)) {
            search();
        }
    } else if (name.compare(0, 3, "sbq") == 0) {
        sortBy(name);
    } else if (name == "jsslsr" || name == "jszjsr") {
        PropItemDisplay* item = chosenItem();
        if (name == "jszjsr") {
            openKeypad(kPriceTag, 0);
        } else if (item != nullptr) {
            // The count keypad needs a chosen item and is given its stack count; the price keypad
            // opens without one.
            openKeypad(kCountTag, item->count);
        }
    } else if (bagPanel != nullptr) {
        bagPanel->onComponentClicked(name, component);
    }
    if (!pagingRow) refreshFilterToggles();
}

void NpcMarket::refreshFilterToggles() {
    const char* names[] = {"bt1", "bt2", "bt3"};
    for (int i = 0; i < 3; ++i) {
        if (ui::UEPToggleButton* t = toggle(listingPage, names[i])) {
            // Compares the kind with the button's position, so the three filter constants must
            // stay 0, 1 and 2 in button order.
            t->setChecked(shown(filterList) && filterListKind == i);
        }
    }
}

void NpcMarket::setTabs(bool listingsTab) {
    if (ui::UEPToggleButton* t = toggle(frameSurface, "title1")) t->setChecked(listingsTab);
    if (ui::UEPToggleButton* t = toggle(frameSurface, "title2")) t->setChecked(!listingsTab);
}

// Makes the page visible, then asks the server for its content again. closeFilterList runs for
// both tabs, so no list or touch block is carried over from the page being left.
void NpcMarket::showTab(bool listingsTab) {
    if (listingsTab) {
        ownListingPage->setVisible(false);
        listingPage->setVisible(true);
        setTabs(true);
        notice::startWaiting();
        // Asks for the page number last held, so a player who left at page 3 returns to page 3.
        requestFiltered(listingPageNo);
    } else {
        listingPage->setVisible(false);
        ownListingPage->setVisible(true);
        if (priceCheckMode) leavePriceCheck();
        setTabs(false);
        notice::startWaiting();
        requestOwn();
    }
    closeFilterList();
}

// ---- the drop-down filter list

static_assert(NpcMarket::kFilterMain == MarketDropList::kFilterMain && NpcMarket::kFilterSub == MarketDropList::kFilterSub &&
              NpcMarket::kFilterLevel == MarketDropList::kFilterLevel);

void NpcMarket::openFilterList() {
    std::vector<std::string> entries;
    // The index is checked on each use because the config may still be empty, or may have been
    // replaced by one with fewer categories.
    const AuctionCategory* main = mainIndex < config.categories.size() ? &config.categories[mainIndex] : nullptr;
    if (filterListKind == kFilterMain) {
        // Entries keep the config's order, which lets chooseFilter use a row's position directly
        // as the index.
        for (const AuctionCategory& c : config.categories) entries.push_back(c.name);
    } else if (filterListKind == kFilterSub) {
        if (main != nullptr) {
            for (const AuctionNamed& s : main->subs) entries.push_back(s.name);
        }
    } else if (filterListKind == kFilterLevel) {
        if (main != nullptr) entries = main->levels;
    } else {
        return;
    }
    if (entries.empty()) {
        MarketDropList::refuseEmpty(filterListKind, mainIndex);
        return;
    }
    MarketDropList::openOver(listingPage, entries, this, filterList);
}

// Also works when no list was ever opened; it then just unchecks the buttons and gives the page
// its touches back.
void NpcMarket::closeFilterList() {
    if (filterList != nullptr) filterList->setVisible(false);
    if (ui::UEPRoot* root = listingPage->getRoot()) root->setChildrenTouchEnabled(true);
    for (const char* name : {"bt1", "bt2", "bt3"}) {
        if (ui::UEPToggleButton* t = toggle(listingPage, name)) t->setChecked(false);
    }
    MarketDropList::holdPageTouches(listingPage, false);
}

// Stores the chosen row for the current filter kind. A negative position leaves the list open,
// while one beyond the end changes no filter but still closes it.
void NpcMarket::chooseFilter(int position) {
    const AuctionCategory* main = mainIndex < config.categories.size() ? &config.categories[mainIndex] : nullptr;
    if (position < 0) return;
    const size_t at = size_t(position);
    if (filterListKind == kFilterMain && at < config.categories.size()) {
        mainIndex = uint8_t(at);
        mainChosen = true;
        // Sub and level positions belong to the old category. Going from main 2 with sub 3 to main
        // 1 gives main 1, sub 0 and level 0, and both captions return to their general texts.
        subIndex = levelIndex = levelLow = levelHigh = 0;
        setCaption(toggle(listingPage, "bt1"), config.categories[at].name);
        setCaption(toggle(listingPage, "bt2"), items::text(UITextLookup::kMenu, kSubCaption));
        setCaption(toggle(listingPage, "bt3"), items::text(UITextLookup::kMenu, kLevelCaption));
    } else if (filterListKind == kFilterSub && main != nullptr && at < main->subs.size()) {
        subIndex = uint8_t(at);
        setCaption(toggle(listingPage, "bt2"), main->subs[at].name);
    } else if (filterListKind == kFilterLevel && main != nullptr && at < main->levels.size()) {
        levelIndex = uint8_t(at);
        // Both bounds take the one number found in the entry's text, so a chosen level is a single
        // value, not a span.
        levelLow = levelHigh = market::leadingNumber(main->levels[at]);
        setCaption(toggle(listingPage, "bt3"), main->levels[at]);
    }
    closeFilterList();
}

}  // namespace quorvel
