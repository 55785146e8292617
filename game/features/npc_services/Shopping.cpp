/*
 * Runs the cash shop screen: category tabs, a page of goods, two filters and a figure of the
 * player that tries goods on. Taps enter through onComponentClicked and often become server
 * requests; ShoppingItemList holds the tabs, filters, page and selection read here. Goods tried on
 * are recorded by onItemDetailAction, either as pieces in tryOnSet or as one outfit in
 * tryOnOutfit, and the buy button sends the outfit if there is one, else the pieces. Buying takes
 * two rounds: a reply raises a question in onReceived, and actionPerformed sends the order once
 * the player agrees.
 */
#include "game/features/npc_services/Shopping.h"
#include "game/ui/SetUpMaker.h"

#include <cstdlib>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/ShoppingResponse.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/RewardHubCloser.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/Player.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr uint16_t kSetBought = msg::cashshop::kSetBought;
constexpr uint16_t kSetChecked = msg::cashshop::kSetChecked;
constexpr uint16_t kBought = msg::items::kShopBought;
constexpr uint16_t kOutfitChecked = msg::items::kShopPriceQuestion;
// The message types handed to listening in the constructor. onReceived has a case for each, so a
// new type needs an entry here and a case there.
constexpr uint16_t kListened[] = {kSetBought, kSetChecked, kBought, kOutfitChecked};
constexpr float kPulseSeconds = 0.4f;
constexpr float kPulseStep = 2.0f;
constexpr float kFigureRaise = 36;

Player* ownPlayer() {
    return worldscene::ownPlayer();
}

// A null array is accepted and does nothing. Children that are not UICompoment have no touch
// switch to set and are passed over.
void enableAll(sg2d::SGArray* children, bool on) {
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* c = dynamic_cast<qv::UICompoment*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) {
            c->setTouchEnabled(on);
        }
    }
}

void enableChildren(sg2d::SGNode* node, bool on) { enableAll(node != nullptr ? node->getChildren() : nullptr, on); }

}  // namespace

Shopping* Shopping::create(int openingTab) {
    return ui::SetUpMaker::setUpOrDrop(new Shopping(openingTab), &Shopping::init);
}

Shopping::Shopping(int tab) : openingTab(tab), listening(this, kListened) {
    setupWindow(true, ui::getVisibleSize());
}

Shopping::~Shopping() {
    RewardHubCloser::closeIfOpen();
    if (PopUpNode::getInstance() != nullptr) {
        // An open question holds this screen as its listener. It is closed here so that its answer
        // cannot reach actionPerformed on a destroyed object.
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
    unschedule(schedule_selector(Shopping::update));
    // Pairs with addUserUpdateListener in init; without it a later diamond change would be
    // reported to a freed screen.
    if (g_userData != nullptr) g_userData->removeUserUpdateListener(this);
}

bool Shopping::init() {
    filterPopUp = nullptr;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "Shopping");
    // The screen also counts as set up without a layout. It then has no item list, timer or user
    // data registration, and onComponentClicked returns at once because surface is null.
    if (surface == nullptr) return true;
    ui::hideWorldBehind(surface);
    check("titlebutton1", true);
    for (const char* cell : {"goods1", "goods2"}) {
        qv_uiedit::UEComponent* c = surface->findComponent(cell);
        if (auto* icon = c != nullptr ? c->findChildByName("goodsicon1", true) : nullptr) icon->setTouchEnabled(false);
    }
    buildPreview();
    if (g_userData != nullptr) {
        // Called by hand once so that the balance is filled in on opening; the registration below
        // is for the changes that come later.
        onDiamondChanged(g_userData->getDiamond());
        g_userData->addUserUpdateListener(this);
    }
    itemList = ShoppingItemList::create();
    itemList->setShopSurface(surface);
    addChild(itemList);
    for (const char* cell : {"goods3", "goods4"}) {
        if (auto* c = surface->findComponent(cell)) c->setVisible(false);
    }
    SendHandler::sendShop4E0C();
    // From here on update moves the two turn arrows every 0.4 seconds.
    schedule(schedule_selector(Shopping::update), kPulseSeconds);
    notice::startWaiting();
    return true;
}

void Shopping::close() {
    requestClose();
}

// Tells whether a menu is the item pop-up. popUpOpen uses it to decide who answers a purchase
// reply.
bool Shopping::isSameMenu(MenuController* other) { return dynamic_cast<ItemDetail*>(other) != nullptr; }

void Shopping::check(const std::string& name, bool on) {
    if (auto* t = surface != nullptr ? surface->findToggleButton(name) : nullptr) t->setChecked(on);
}

// ---- The figure

void Shopping::buildPreview() {
    qv_uiedit::UEComponent* canvas = surface->findComponent("roleshow");
    Player* own = ownPlayer();
    // The figure is created once and then kept as a child of the canvas; a further call just
    // copies the player's look onto it again.
    if (preview == nullptr && canvas != nullptr) {
        preview = Player::create();
        if (preview == nullptr) return;
        preview->setFullQuality(1);
        // Centred on the canvas, then raised by kFigureRaise: a canvas of 200 by 300 puts the
        // figure at (100, 186).
        preview->setPosition(sg2d::SGPoint(float(canvas->getWidth()) * 0.5f,
                                           float(canvas->getHeight()) * 0.5f + kFigureRaise));
        canvas->addChild(preview);
    }
    if (preview == nullptr || own == nullptr) return;
    preview->setGender(own->getGender());
    preview->setNation(own->getNation());
    preview->setProfession(own->getProfession());
    preview->setAppearanceAll(own->getAppearance());
    preview->setHorse(own->getHorseId(), own->getRideOffset());
}

// Puts the own player's mount and appearance parts 13 to 17 back on the figure. These are the
// values that trying on can change; gender, nation and the other parts stay as buildPreview set
// them. Without an own player they are set to 0.
void Shopping::resetFigure() {
    Player* own = ownPlayer();
    if (preview == nullptr) return;
    preview->setHorse(own != nullptr ? own->getHorseId() : 0, own != nullptr ? own->getRideOffset() : 0);
    for (int part = 13; part <= 17; ++part) {
        preview->setAppearancePart(part, own != nullptr ? own->getAppearance()[part] : 0, 0, 0);
    }
}

// Empties both records of tried-on goods together with the figure, so that what is shown and what
// the buy button would send stay in step.
void Shopping::clearTryOn() {
    tryOnSet.fill(0);
    tryOnOutfit = 0;
    resetFigure();
}

void Shopping::update(float) {
    // The arrows move in opposite directions, and the phase flips on each pulse. Phase 1 moves the
    // left one by +2 and the right one by -2, the next pulse takes both back, so they do not
    // drift.
    const float step = arrowPhase == 1 ? kPulseStep : -kPulseStep;
    arrowPhase = arrowPhase == 1 ? 0 : 1;
    if (surface == nullptr) return;
    if (auto* left = surface->findComponent("turnleft")) left->setPositionX(left->getPositionX() + step);
    if (auto* right = surface->findComponent("turnright")) right->setPositionX(right->getPositionX() - step);
}

// ---- Touches

void Shopping::setControlsEnabled(bool on) {
    // Switches touches for the controls around an open filter list. A call with false must be
    // followed by one with true, which closeFilterPopUp makes; otherwise the tabs and the close
    // button stay dead.
    for (const char* name : {"uititle", "showsui", "roleshowsarea"}) enableChildren(surface->findComponent(name), on);
    if (ui::UEPScrollPan* pane = surface->findScrollPan("goodsshowarea1")) {
        if (pane->getScrollView() != nullptr) enableAll(pane->getScrollView()->getContentChildren(), on);
    }
    for (const char* name : {"sxbt1", "sxbt2", "close"}) {
        if (auto* c = surface->findComponent(name)) c->setTouchEnabled(on);
    }
}

void Shopping::closeFilterPopUp() {
    // The list is hidden, not removed. It stays a child of its host, and the pointer stays set,
    // until openFilterPopUp replaces it, so callers must also test isVisible.
    if (filterPopUp != nullptr) filterPopUp->setVisible(false);
    check("sxbt2", false);
    check("sxbt1", false);
    setControlsEnabled(true);
}

void Shopping::openFilterPopUp(int which) {
    if (itemList == nullptr || !itemList->hasFilters()) return;
    qv_uiedit::UEComponent* host = surface->findComponent("szwk");
    qv_uiedit::UEComponent* button = surface->findComponent(which == 1 ? "sxbt1" : "sxbt2");
    if (host == nullptr || button == nullptr) return;
    // Removes the list of an earlier opening. The pointer is cleared right after, because the
    // removed node may be gone and the code below can still return without a new one.
    host->removeChildByTag(kFilterTag, true);
    filterPopUp = nullptr;
    // Filters are numbered from 1 on the buttons and from 0 in the vector. A filter the server did
    // not supply falls back to the empty label list.
    const size_t i = size_t(which - 1);
    const std::vector<std::string> none;
    const std::vector<std::string>& labels = i < itemList->getFilters().size() ? itemList->getFilters()[i].labels : none;
    filterPopUp = MarketDropList::open(host, labels, this);
    if (filterPopUp == nullptr) return;
    filterPopUp->setTag(kFilterTag);
    if (labels.empty()) return;  // nothing to choose: the controls stay enabled
    setControlsEnabled(false);
    filterPopUp->setSwallowTouches(true);
    filterPopUp->setVisible(true);
    if (auto* box = filterPopUp->findComponent("kuang")) box->setPosition(sg2d::SGPoint(0, 0));
    // Placed at the button's own x and offset by its height in y: a button at (40, 100) with
    // height 30 puts the list at (40, 130).
    filterPopUp->setPosition(sg2d::SGPoint(button->getPositionX(), button->getPositionY() + float(button->getHeight())));
}

void Shopping::highlightCell(int index) {
    const ShoppingDetailResponse* page = itemList != nullptr ? itemList->getPageGoods() : nullptr;
    if (page == nullptr) return;
    // The filtered category has its own scroll pane, so the page id decides where the cells are
    // looked up.
    const bool filtered = page->pageId == ShoppingItemList::kFilteredCategory;
    qv::UIScrollView* content = ui::scrollViewOf(surface, filtered ? "goodsshowarea1" : "goodsshowarea");
    for (int k = 1; k <= int(page->goods.size()) + 2; ++k) {
        qv_uiedit::UEComponent* cell = nullptr;
        // The first two cells belong to the layout and are found by name; the rest are found in
        // the scroll pane by their tag. A cell that is missing is skipped.
        if (k <= 2) {
            cell = surface->findComponent("goods" + std::to_string(k));
        } else if (content != nullptr) {
            cell = dynamic_cast<qv_uiedit::UEComponent*>(content->getContentByTag(k));
        }
        auto* mark = cell != nullptr ? dynamic_cast<ui::UEPToggleButton*>(cell->findChildByName("1", true)) : nullptr;
        // index counts from 0 and cells from 1, so index 4 checks cell 5 and unchecks the others.
        // Setting all of them clears the previous mark without having to remember it.
        if (mark != nullptr) mark->setChecked(k == index + 1);
    }
}

void Shopping::askFiltered() {
    // The filtered page is requested with the values chosen in both filters, so changing one keeps
    // the other. itemList must exist; the callers test it first.
    notice::startWaiting();
    SendHandler::sendShop4E0E(ShoppingItemList::kFilteredCategory, itemList->chosenValue(1), itemList->chosenValue(2));
}

// Closes the gaps before sending: slots {0, 501, 0, 0, 703, 0} become a count of 2 and ids {501,
// 703, 0, 0, 0, 0}. With buy false it asks for the check whose question leads to the call with buy
// true.
void Shopping::sendTryOnSet(bool buy) {
    std::array<uint16_t, 6> ids{};
    uint16_t n = 0;
    for (uint16_t id : tryOnSet) {
        if (id != 0) ids[n++] = id;
    }
    if (buy) {
        SendHandler::sendShop4E0A(n, ids);
    } else {
        SendHandler::sendShop4E10(n, ids);
    }
}

void Shopping::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing() || surface == nullptr) return;
    // While a filter list is visible, a tap on anything but one of its options just closes it. The
    // tap is used up, so even "close" needs a second one.
    if (filterPopUp != nullptr && filterPopUp->isVisible() && name != "pindao") {
        closeFilterPopUp();
        return;
    }
    if (name == "close") {
        close();
        return;
    }
    if (itemList == nullptr) return;
    if (name.compare(0, 11, "titlebutton") == 0) {
        // Skips the 11 letters of "titlebutton", so "titlebutton3" gives 3.
        const int n = std::atoi(name.c_str() + 11);
        const auto& tabs = itemList->getTabCategories();
        for (int i = 1; i <= kTabs; ++i) {
            check("titlebutton" + std::to_string(i), i == n);
            if (i != n) continue;
            // Runs while itemList still holds the old page, whose id and size clearGoodsPage needs
            // to find the cells to remove.
            clearGoodsPage();
            if (n >= 1 && n <= int(tabs.size())) {
                sg2d::SGLog("Shopping: size is %d", int(tabs.size()));
                const uint16_t id = tabs[size_t(n - 1)]->getGoodsId();
                // The filtered category needs the two filter values in its request, so it cannot
                // go through the plain page request below.
                if (id == ShoppingItemList::kFilteredCategory) {
                    askFiltered();
                } else {
                    notice::startWaiting();
                    SendHandler::sendShop4E02(id);
                }
            }
        }
    } else if (name == "1") {
        // The tapped mark is named "1" in every cell, so the goods number has to come from the
        // name of the enclosing cell.
        ui::UEPFileNode* cell = component != nullptr ? ui::findParentFileNode(component) : nullptr;
        if (cell == nullptr || cell->getName().compare(0, 5, "goods") != 0) return;
        const int k = std::atoi(cell->getName().c_str() + 5);
        const ShoppingDetailResponse* page = itemList->getPageGoods();
        int index = k - 1;
        // Cell numbers become goods indices. Normally goods3 is index 2; on the filtered page
        // numbers from 5 up are shifted by two more, so goods5 is index 2 and goods7 is index 4.
        if (page != nullptr && page->pageId == ShoppingItemList::kFilteredCategory && k - 1 > 3) index = k - 3;
        highlightCell(index);
        itemList->selectGoods(index);
    } else if (name == "payshowarea") {
        MenuOpeners::open(getMenuManage(), MenuOpeners::kTopUp);
    } else if (name == "resetbutton") {
        clearTryOn();
    } else if (name == "buybutton") {
        notice::startWaiting();
        // A whole outfit takes precedence over pieces. onItemDetailAction clears one kind when the
        // other is tried on, so the two do not mix.
        if (tryOnOutfit != 0) {
            SendHandler::sendShopBuyWithGold(tryOnOutfit, 1);
        } else {
            sendTryOnSet(false);
        }
    } else if (name == "sxbt1" || name == "sxbt2") {
        // Remembered because an option tap carries just its position in the list, not the filter
        // it belongs to.
        activeFilter = name == "sxbt1" ? 1 : 2;
        check(name, true);
        check(activeFilter == 1 ? "sxbt2" : "sxbt1", false);
        openFilterPopUp(activeFilter);
    } else if (name == "pindao" && component != nullptr) {
        const int option = component->getTag();
        const size_t f = size_t(activeFilter - 1);
        const auto& filters = itemList->getFilters();
        // Both the filter and the option are checked against the current lists before use. An
        // option outside them leaves the choice as it was, but the list still closes and the page
        // is still requested again.
        if (f < filters.size() && option >= 0 && size_t(option) < filters[f].labels.size()) {
            (activeFilter == 1 ? itemList->chosenOption1 : itemList->chosenOption2) = uint8_t(option);
            if (auto* b = surface->findToggleButton(activeFilter == 1 ? "sxbt1" : "sxbt2")) {
                b->setText(filters[f].labels[size_t(option)]);
            }
        }
        closeFilterPopUp();
        clearGoodsPage();
        for (const char* cell : {"goods5", "goods6"}) {
            if (auto* c = surface->findComponent(cell)) c->setVisible(false);
        }
        askFiltered();
    } else if (name == "turnleft" || name == "turnright") {
        facing += name == "turnleft" ? -1 : 1;
        // Four directions, 0 to 3, that wrap round: turning left from 0 gives 3, turning right
        // from 3 gives 0.
        if (facing < 0) facing = 3;
        if (facing > 3) facing = 0;
        if (preview != nullptr) preview->moveByAngle(facing, 0, 0);
    }
}

void Shopping::clearGoodsPage() {
    if (surface == nullptr) return;
    // Cells goods3 to goods6 are part of the layout, so they are emptied and hidden rather than
    // removed. The cells in the scroll pane are taken out by tag further down.
    for (int k = 3; k <= 6; ++k) {
        qv_uiedit::UEComponent* cell = surface->findComponent("goods" + std::to_string(k));
        if (cell == nullptr) continue;
        cell->setVisible(false);
        for (const char* name : {"3", "6", "5"}) {
            if (auto* l = dynamic_cast<ui::UEPLabel*>(cell->findChildByName(name, true))) l->setText("");
        }
        if (auto* icon = cell->findChildByName("goodsicon1", true)) icon->removeAllChildrenWithCleanup(true);
    }
    const ShoppingDetailResponse* page = itemList != nullptr ? itemList->getPageGoods() : nullptr;
    const bool filtered = page != nullptr && page->pageId == ShoppingItemList::kFilteredCategory;
    qv::UIScrollView* view = ui::scrollViewOf(surface, filtered ? "goodsshowarea1" : "goodsshowarea");
    if (view == nullptr) return;
    view->scrollTo(0, 0, false);
    // The upper tag is two above the number of goods, the same limit highlightCell uses: 10 goods
    // remove tags 5 to 12. Without a page the loop does not run.
    const int last = page != nullptr ? int(page->goods.size()) + 2 : 0;
    for (int tag = 5; tag <= last; ++tag) view->removeContentByTag(tag, true);
}

void Shopping::selectTab(uint8_t tab) {
    if (itemList == nullptr) return;
    const auto& tabs = itemList->getTabCategories();
    // tab counts from 1 and must have both a category and a button; anything else, including 0, is
    // ignored and sends nothing.
    if (tab < 1 || tab > tabs.size() || tab > kTabs) return;
    notice::startWaiting();
    SendHandler::sendShop4E02(tabs[tab - 1]->getGoodsId());
    for (int i = 1; i <= kTabs; ++i) {
        check("titlebutton" + std::to_string(i), i == tab);
        if (i == tab) clearGoodsPage();
    }
}

// ---- Replies

bool Shopping::popUpOpen() {
    // Looks at the current menu of the HUD stack and no deeper. An item pop-up beneath another
    // menu does not count as open, and neither does an empty or missing stack.
    MenuManage* stack = items::hudStack();
    for (MenuController* m = stack != nullptr ? stack->getCurrentMenu() : nullptr; m != nullptr;) {
        return isSameMenu(m);
    }
    return false;
}

void Shopping::onReceived(NetPackage* packet) {
    if (packet == nullptr || isClosing()) return;
    const uint16_t type = packet->getType();
    // The item pop-up answers its own purchases.
    if ((type == kBought || type == kOutfitChecked) && popUpOpen()) return;
    // Comes after the pop-up test, so a reply left to the item pop-up does not end the waiting
    // notice from here.
    notice::stopWaiting();
    const std::string text = packet->readString();
    // The text is read before the flag is looked at because both outcomes show it: a non-zero flag
    // means refusal, and the text is then the reason.
    if (packet->getFlag() != 0) {
        notice::redServer(text);
        return;
    }
    switch (type) {
        case kBought:
            items::playSound("shopbuyitem");
            notice::centre(text);
            return;
        case kOutfitChecked:
            // The commands of the two questions differ, "buyconfirm" here and "ok" for the set,
            // because both answers arrive in the same actionPerformed and are told apart by that
            // name.
            PopUpNode::addPopUp(items::popUpNode(), "buyconfirm", "cancel", qv::escapeMarkup(text), this, 1, 0, 0, 0,
                                false, ui::kWhite);
            return;
        case kSetChecked:
            PopUpNode::addPopUp(items::popUpNode(), "ok", "cancel", qv::escapeMarkup(text), this, 1, 0, 0, 0, false,
                                ui::kWhite);
            return;
        case kSetBought:
            notice::centre(text);
            return;
        default: return;
    }
}

void Shopping::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || isClosing()) return;
    const std::string& command = action->getCommand();
    if (command == "ok") {
        notice::startWaiting();
        // Reads tryOnSet again at the moment of agreement, so the order holds the pieces recorded
        // now.
        sendTryOnSet(true);
    } else if (command == "buyconfirm" && tryOnOutfit != 0) {
        // tryOnOutfit is tested again because it may have been cleared while the question was
        // open; an id of 0 must not be ordered.
        notice::startWaiting();
        SendHandler::sendShopBuy(tryOnOutfit, 1);
    }
}

void Shopping::onDiamondChanged(int diamonds) {
    if (auto* l = surface != nullptr ? surface->findLabel("balanceshow") : nullptr) {
        l->setText(qv::formatPlaceholders("{0%d}", diamonds));
    }
}

// Records what the item pop-up asks to try on or take off. Code 1 is one appearance part, 2 a
// mount, 3 a whole outfit; for kTakeOff the command carries the same number as text. The goods id
// and its looks come from the current selection in itemList.
void Shopping::onItemDetailAction(const std::string& command, int code) {
    if (itemList == nullptr) return;
    const auto& parts = itemList->tryOnParts;
    const uint16_t goods = itemList->selectedGoodsId;
    Player* own = ownPlayer();
    switch (code) {
        case 1: {
            if (tryOnOutfit != 0) clearTryOn();
            if (parts.empty()) return;
            const int part = parts[0].part;
            if (part < 13 || part > 17) return;
            // Slot 0 of tryOnSet is the mount and slots 1 to 5 are parts 13 to 17, so part 15 goes
            // to slot 3. The range check above keeps the index inside these slots. A second piece
            // for the same part replaces the first.
            tryOnSet[size_t(part - 12)] = goods;
            if (preview != nullptr) preview->setAppearancePart(part, parts[0].appearanceId, 0, 0);
            return;
        }
        case 2:
            // A mount can be combined with single pieces but not with an outfit, so just an outfit
            // is cleared here.
            if (tryOnOutfit != 0) clearTryOn();
            tryOnSet[0] = goods;
            if (preview != nullptr) preview->setHorse(itemList->tryOnHorseId, itemList->tryOnRideOffset);
            return;
        case 3:
            // Must come before the assignment, since clearTryOn sets tryOnOutfit to 0. It also
            // drops the single pieces.
            clearTryOn();
            tryOnOutfit = goods;
            for (const auto& p : parts) {
                if (p.part >= 13 && p.part <= 17 && preview != nullptr) {
                    preview->setAppearancePart(p.part, p.appearanceId, 0, 0);
                }
            }
            return;
        case ShoppingItemList::kTakeOff:
            if (command == "3") {
                clearTryOn();
            } else if (command == "2") {
                if (preview != nullptr) {
                    // Gives the figure the player's own mount back, or none without an own player,
                    // and leaves the tried-on parts as they are.
                    preview->setHorse(own != nullptr ? own->getHorseId() : 0, own != nullptr ? own->getRideOffset() : 0);
                }
                tryOnSet[0] = 0;
            } else if (command == "1" && !parts.empty() && parts[0].part >= 13 && parts[0].part <= 17) {
                const int part = parts[0].part;
                // Frees the slot that code 1 filled for this part, then shows the player's own
                // appearance there again.
                tryOnSet[size_t(part - 12)] = 0;
                if (preview != nullptr) preview->setAppearancePart(part, own != nullptr ? own->getAppearance()[part] : 0, 0, 0);
            }
            return;
        default: return;
    }
}

}  // namespace quorvel
