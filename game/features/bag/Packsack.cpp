/*
 * Drives a paged grid of bag cells for a host window: taps and drags become item popups or
 * requests, while replies and pack changes update the grid, labels and cooldowns. Requests give no
 * result at the call; they are sent, and onReceived later hands the answer to its handler by type.
 * Reply and pack subscriptions go through the lists kept by listen and listenPack, so the
 * destructor can undo exactly what is still held. Either shownBag or a model given at creation
 * decides which pack is on view, and the mode, set after creation, decides what a tap or a drop
 * leads to. Cooldowns run down in update, which the host must keep calling.
 */
#include "game/features/bag/Packsack.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "engine/base/SGArray.h"
#include "game/core/GameUtils.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/BagReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

// The panel created last. The destructor clears it only when it still points at the dying panel,
// so deleting an older panel leaves a newer one registered.
Packsack* s_instance = nullptr;

constexpr int kHorizontal = 1;
// First byte of a kCouponChanged packet that makes the panel redraw its coupon label; other values
// are ignored.
constexpr uint8_t kCouponKind = 5;
constexpr int kDragThreshold = 50;
constexpr float kEasing = 2.0f;
// Actions a drag performs, by mode.
constexpr int kPutOnAction = 1, kAttachAction = 12, kSellAction = 15, kStoreAction = 29;

// Reply types the panel always hears, and those of the bag screen's mode.
constexpr uint16_t kAlways[] = {msg::bag::kSortedBag1, msg::bag::kSortedBag2, msg::bag::kUnlocked,
                                msg::bag::kUnlockQuestion, msg::bag::kCouponChanged};
// Added by setMode when the panel enters the bag screen mode, so other modes do not react to these
// replies.
constexpr uint16_t kBagScreen[] = {msg::bag::kCooldownsReply, msg::bag::kRemoteShopReply,
                                   msg::bag::kBag2CooldownReply};

// Null when there is no surface, no "wk" component, or "wk" is not a scroll pane. Callers test for
// that, so a layout without pages still works and counts as standing on page 0.
qv::UIScrollView* pagesOf(ui::UESurfaceNode* s) {
    auto* pane = s != nullptr ? dynamic_cast<qv_uiedit::UEScrollPan*>(s->findComponent("wk")) : nullptr;
    return pane != nullptr ? pane->getScrollView() : nullptr;
}

// Number 2 gives the second bag; any other number, 0 included, gives the first. Null while there
// is no user data.
PacksackResponse* userBag(uint8_t bag) {
    if (g_userData == nullptr) return nullptr;
    return bag == 2 ? g_userData->getPack2() : g_userData->getPack1();
}

}  // namespace

// Without a given model the panel follows the player's own bags. The caller owns the result and
// must also call setWindowManager, because taps on items do nothing until a window stack is set.
Packsack* Packsack::create(ui::UESurfaceNode* surface, int16_t pageAxis, bool drag, uint8_t firstBag,
                           uint8_t shopFlag) {
    auto* panel = new Packsack();
    panel->init(surface, pageAxis, drag, firstBag, nullptr, shopFlag);
    return panel;
}

// The bag number passed on is 0 and shownBag stays 0 afterwards. With a model set, onPackChanged
// also skips its test for the hidden bag, so changes reach the grid whatever their kind.
Packsack* Packsack::createWithModel(ui::UESurfaceNode* surface, int16_t pageAxis, bool drag,
                                    PacksackResponse* given, uint8_t shopFlag) {
    auto* panel = new Packsack();
    panel->init(surface, pageAxis, drag, 0, given, shopFlag);
    return panel;
}

Packsack* Packsack::getInstance() { return s_instance; }

// The grid must be created before a model is set, a bag is shown or the dots are updated, since
// those steps use it without a null test.
bool Packsack::init(ui::UESurfaceNode* s, int16_t axis, bool drag, uint8_t firstBag, PacksackResponse* given,
                    uint8_t flag) {
    s_instance = this;
    surface = s;
    pageAxis = axis;
    shopFlag = flag;
    model = given;
    for (uint16_t type : kAlways) listen(type);
    grid = BagController::create(surface, kCellsPerPage, this, given != nullptr, drag ? 1 : 0, "packsack");
    if (surface != nullptr) {
        // Hidden at first; setMode shows the shop button again for the bag screen only.
        if (qv_uiedit::UEComponent* shop = surface->findComponent("shangdianniu")) shop->setVisible(false);
        // The "goldshowed" label decides for all the money labels: a layout without it gets no
        // amounts and no subscription to money changes.
        if (surface->findComponent("goldshowed") != nullptr && g_userData != nullptr) {
            showGold(g_userData->getGold());
            showDiamond(g_userData->getDiamond());
            showCoupon(g_userData->getCoupons());
            g_userData->addUserUpdateListener(this);
        }
    }
    if (qv::UIScrollView* pages = pagesOf(surface)) {
        pages->setPagingEnabled(true);
        pages->setPageTurnByDistance(true, true, 0);
        pages->setScrollStopCallback(this, node_callback_selector(Packsack::onPagesStopped));
        pages->dragThreshold = kDragThreshold;
        pages->setSpringDivisor(kEasing);
    }
    if (given != nullptr) {
        grid->setModel(given, 0);
        listenPack(given->getPack());
        grid->buildCells();
    } else {
        // Both bags are listened to although one is on view, so an item added to the hidden one
        // can still update its tab badge through onPackChanged.
        for (uint8_t bag : {uint8_t(2), uint8_t(1)}) {
            if (PacksackResponse* m = userBag(bag)) listenPack(m->getPack());
        }
        // firstBag must be 1 or 2; for other values showBag returns before the cells are built.
        showBag(firstBag);
    }
    updatePageIndicator();
    return true;
}

// The surface must still be alive here, because the scroll view is looked up through it to drop
// its callback. Hosts therefore delete the panel before the surface. Message boxes are closed
// first, as they hold this panel as their listener.
Packsack::~Packsack() {
    // New marks are cleared only for the player's own bags, and in both of them, not just the one
    // on view.
    if (model == nullptr && clearNewMarksOnClose) {
        for (uint8_t bag : {uint8_t(1), uint8_t(2)}) {
            PacksackResponse* m = userBag(bag);
            if (m != nullptr && m->getPack() != nullptr) m->getPack()->clearNewMarks();
        }
    }
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    // Walks a copy, because unlisten erases from the member list and would invalidate an iteration
    // over it.
    for (uint16_t type : std::vector<uint16_t>(listened)) unlisten(type);
    leavePacks();
    if (g_userData != nullptr) g_userData->removeUserUpdateListener(this);
    if (qv::UIScrollView* pages = pagesOf(surface)) pages->setScrollStopCallback(nullptr, nullptr);
    delete grid;
    if (s_instance == this) s_instance = nullptr;
}

// A type already in the list is skipped, so repeated calls from setMode, dropItem or
// refreshUserBags register once and a single unlisten undoes them.
void Packsack::listen(uint16_t type) {
    for (uint16_t t : listened) {
        if (t == type) return;
    }
    listened.push_back(type);
    SendHandler::addListener(type, this);
}

void Packsack::unlisten(uint16_t type) {
    for (size_t i = 0; i < listened.size(); ++i) {
        if (listened[i] == type) {
            listened.erase(listened.begin() + long(i));
            SendHandler::removeListener(type, this);
            return;
        }
    }
}

// The pack is retained along with the subscription, so its pointer stays valid here even after the
// store has swapped it for another. Each retain is matched by a release in forgetReplacedPacks or
// leavePacks.
void Packsack::listenPack(Pack* pack) {
    if (pack == nullptr) return;
    for (Pack* p : packs) {
        if (p == pack) return;
    }
    pack->addListener(this);
    pack->retain();
    packs.push_back(pack);
}

// The index moves on only when a pack is kept, since erasing shifts the next one into the same
// place. With packs A and B and A replaced, A is erased at index 0, B moves to 0 and is tested
// next.
void Packsack::forgetReplacedPacks() {
    const Pack* given = model != nullptr ? model->getPack() : nullptr;
    const PacksackResponse* first = userBag(1);
    const PacksackResponse* second = userBag(2);
    for (size_t i = 0; i < packs.size();) {
        Pack* p = packs[i];
        const bool kept = p == given || (first != nullptr && p == first->getPack()) ||
                          (second != nullptr && p == second->getPack());
        if (kept) {
            ++i;
            continue;
        }
        // The listener leaves before the release, because the release may destroy the pack.
        p->removeListener(this);
        p->release();
        packs.erase(packs.begin() + long(i));
    }
}

void Packsack::leavePacks() {
    for (Pack* p : packs) {
        p->removeListener(this);
        p->release();
    }
    packs.clear();
}

// Stores its own copy, so the caller's id need not outlive the call; null clears the stored one.
void Packsack::setContextUnitId(const UnitId* id) {
    contextUnitId = id != nullptr ? std::make_unique<UnitId>(*id) : nullptr;
}

void Packsack::setTargetUnitId(const UnitId* id) {
    targetUnitId = id != nullptr ? std::make_unique<UnitId>(*id) : nullptr;
}

ItemShow* Packsack::getItemShow(int index) const { return grid->getItemShow(index); }

PropItemDisplay* Packsack::getItem(int index) const { return grid->getItem(index); }

// Does nothing for the bag already on view, for numbers other than 1 and 2, or when the bag has no
// model yet. The first successful call builds the cells and later ones only refresh them; shownBag
// being 0 marks that first time.
void Packsack::showBag(uint8_t bag) {
    if (bag == shownBag || (bag != 1 && bag != 2)) return;
    PacksackResponse* m = userBag(bag);
    if (m == nullptr) return;
    const bool first = shownBag == 0;
    grid->setModel(m, 0);
    if (first) {
        grid->buildCells();
    } else {
        grid->refreshCells();
    }
    // Must be set before refreshSortLabel, which picks the cooldown by this number.
    shownBag = bag;
    scrollTo(0, false);
    refreshSortLabel();
}

void Packsack::refreshUserBags(uint8_t kind) {
    if (kind == 2) {
        if (PacksackResponse* m = userBag(2)) listenPack(m->getPack());
    } else if (kind == 1) {
        if (PacksackResponse* m = userBag(1)) {
            grid->setModel(m, 0);
            grid->refreshCells();
            listenPack(m->getPack());
        }
    }
    // onShopReply drops these three types when the remote shop opens; this puts them back, and
    // listen passes over those still registered.
    for (uint16_t type : {msg::bag::kUnlocked, msg::bag::kUnlockQuestion, msg::bag::kSortedBag1}) listen(type);
}

void Packsack::setMode(int m) {
    mode = m;
    if (m == kModeBagScreen) {
        shopButtonShown = true;
        // Starts the one-second beat of update. While tick is 0 no beat occurs, and the labels are
        // redrawn only when a cooldown ends or a reply sets one.
        tick = 1;
        SendHandler::sendBag2513();
        SendHandler::sendFashionBag6810();
        for (uint16_t type : kBagScreen) listen(type);
        if (qv_uiedit::UEComponent* shop = surface != nullptr ? surface->findComponent("shangdianniu") : nullptr) {
            shop->setVisible(true);
        }
    } else if (m == kModeNpcShop) {
        tick = 1;
    }
}

// Fractions are cut off and hours are not split out: 75.9 gives "01:15", 600 gives "10:00" and
// 3725 gives "62:05". Zero and negative values give "00:00".
std::string Packsack::formatCooldown(float seconds) {
    const int s = int(seconds);
    if (s <= 0) return "00:00";
    const int minutes = s / 60;
    const int rest = s - 60 * minutes;
    const std::string mm = (s < 600 ? "0" : "") + std::to_string(minutes);
    const std::string ss = (rest < 10 ? "0" : "") + std::to_string(rest);
    return mm + ":" + ss;
}

void Packsack::setLabel(const char* name, const std::string& text) {
    ui::UESurfaceNode::setLabelText(surface, name, text);
}

// The labels are set only when their text changes: the frame step then
// allocates nothing (the texts are short enough to stay inline).
void Packsack::refreshSortLabel() {
    // Bag 2 has its own cooldown; other values of shownBag use the first. A finished cooldown
    // gives an empty text that blanks the label, while a remainder under one second still reads
    // "00:00".
    const float left = shownBag == 2 ? sortCooldown2 : sortCooldown1;
    std::string text = left > 0 ? formatCooldown(left) : std::string();
    if (text == sortLabelText) return;
    sortLabelText = text;
    setLabel("djs1", text);
}

void Packsack::refreshShopLabel() {
    std::string text = shopCooldown > 0 ? formatCooldown(shopCooldown) : std::string();
    if (text == shopLabelText) return;
    shopLabelText = text;
    setLabel("djs2", text);
}

// The beat restarts from 1 without carrying the overshoot. With frames of 0.4 it goes 0.6, 0.2,
// -0.2, so the third frame redraws the labels and the count begins again. A cooldown that ends
// between beats redraws its label at once.
void Packsack::update(float dt) {
    bool ticked = false;
    if (tick > 0) {
        tick -= dt;
        if (tick <= 0) {
            tick = 1;
            ticked = true;
        }
    }
    bool sortChanged = false;
    // Both bags count down whichever is on view, so switching bags shows the right time left.
    for (float* c : {&sortCooldown1, &sortCooldown2}) {
        if (*c > 0) {
            *c -= dt;
            sortChanged = sortChanged || *c <= 0;
        }
    }
    if (ticked || sortChanged) refreshSortLabel();
    // Tested before the subtraction, so the frame that crosses zero still gets in and blanks the
    // label; later frames skip the block.
    if (shopCooldown > 0) {
        shopCooldown -= dt;
        if (ticked || shopCooldown <= 0) refreshShopLabel();
    }
}

void Packsack::showGold(int gold) { setLabel("goldshowed", std::to_string(gold)); }

void Packsack::showDiamond(int diamonds) { setLabel("diamondshowed", std::to_string(diamonds)); }

void Packsack::showCoupon(int coupons) { setLabel("liquanshowed", std::to_string(coupons)); }

void Packsack::onGoldChanged(int gold) { showGold(gold); }

void Packsack::onDiamondChanged(int diamonds) { showDiamond(diamonds); }

// Pages count from 0. An animated scroll has not arrived when the dots are updated here, so
// onPagesStopped updates them again once it rests.
void Packsack::scrollTo(int page, bool animated) {
    if (qv::UIScrollView* pages = pagesOf(surface)) pages->scrollToPage(kHorizontal, page, animated);
    updatePageIndicator();
}

int Packsack::getCurrentPage() const {
    qv::UIScrollView* pages = pagesOf(surface);
    return pages != nullptr ? pages->getCurrentPage(kHorizontal) : 0;
}

void Packsack::onPagesStopped(sg2d::SGNode*) { updatePageIndicator(); }

void Packsack::updatePageIndicator() {
    qv_uiedit::UEComponent* dots = surface != nullptr ? surface->findComponent("nk1") : nullptr;
    if (dots == nullptr) return;
    // Page number counted from 1 and capped at the page count. Standing on page index 2 of 5 gives
    // 3, which checks the dot with index 2; with no pages it is 0 and no dot is checked.
    const int shown = std::min(grid->getPageCount(), getCurrentPage() + 1);
    int i = 0;
    sg2d::SGArray* children = dots->getContentChildren();
    const unsigned n = children != nullptr ? children->count() : 0;
    for (unsigned k = 0; k < n; ++k) {
        // Children that are not toggle buttons are passed over without advancing i, so decorations
        // among the dots do not shift the numbering.
        if (auto* dot = dynamic_cast<ui::UEPToggleButton*>(children->objectAtIndex(k))) {
            dot->setChecked(i == shown - 1);
            ++i;
        }
    }
}

void Packsack::scrollToItem(const PropItemDisplay* record) {
    if (record == nullptr) return;
    // Slot 45 with 20 cells a page lies on page index 2, the third page.
    scrollTo(record->slot / kCellsPerPage, false);
}

// Searches only the pack the grid holds now; an id that is not in it leaves the page unchanged.
void Packsack::scrollToItemByUnitId(const UnitId& id) {
    Pack* pack = grid->getPack();
    PropItemDisplay* r = pack != nullptr ? pack->findItemByUnitId(id) : nullptr;
    if (r != nullptr) scrollToItem(r);
}

void Packsack::updateBagTabBadges(uint8_t bag) {
    if (s_badgeRefresher != nullptr) s_badgeRefresher(bag);
}

// One function shared by all panels; null turns the badge updates off.
void Packsack::setBadgeRefresher(void (*refresher)(uint8_t bag)) { s_badgeRefresher = refresher; }

void (*Packsack::s_badgeRefresher)(uint8_t) = nullptr;

// --- taps ---

void Packsack::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const std::string& command = action->getCommand();
    if (command == BagController::kOpenCommand) {
        tapItem(action->getValue());
    } else if (command == BagController::kUnlockCommand) {
        tapLocked(action->getValue());
    } else if (command == kUnlockOk) {
        // Confirms the number tapLocked stored before the question was shown, then clears it.
        SendHandler::sendBagAddSlots(uint32_t(pendingUnlock));
        notice::startWaiting();
        pendingUnlock = 0;
    } else if (command == kTopUpOk) {
        MenuArgs args;
        args.numbers = {0, 40};
        items::openWindow(items::hudStack(), MenuOpeners::kTopUp, args);
    }
}

// Picks the popup variant by mode. Null means the tap opens nothing, as in the market mode for an
// item without the tradable flag, where a notice is shown instead.
ItemDetail* Packsack::popupFor(PropItemDisplay* r) {
    const uint8_t second = shownBag == 2 ? 1 : 0;
    switch (mode) {
        case kModeNpcShop:
            return ItemDetail::createForDepotItem(contextUnitId ? *contextUnitId : UnitId(), r, mode, shopFlag);
        case kModeMarket:
            if ((r->flags & PropItemDisplay::kFlagTradable) == 0) {
                notice::red(6, 179);
                return nullptr;
            }
            return ItemDetail::createForBagItem(contextUnitId.get(), r, mode, contextValue3);
        case kModeSupply:
            return ItemDetail::createForBagItem(contextUnitId.get(), r, mode, contextValue3);
        case kModeGemInlay:
            return ItemDetail::createForBagGemInlay(r->templateId, mode, contextByte,
                                                    contextUnitId ? *contextUnitId : UnitId(),
                                                    r->unitId ? *r->unitId : UnitId());
        default:
            return ItemDetail::createForOwnItem(r, mode, 1, second);
    }
}

void Packsack::tapItem(int index) {
    // Tested before anything changes, so a tap without a window stack leaves the item's new mark
    // alone.
    if (windowManager == nullptr) return;
    PropItemDisplay* r = grid->getItem(index);
    ItemShow* icon = grid->getItemShow(index);
    if (r == nullptr || icon == nullptr || icon->getItemData() == nullptr) return;
    const bool wasNew = r->newMark != 0;
    // Cleared in the record and on the icon before the popup is chosen, so the item counts as seen
    // even when popupFor returns null.
    r->newMark = 0;
    icon->showNewMark(false);
    if (wasNew) updateBagTabBadges(shownBag);
    ItemDetail* popup = popupFor(r);
    if (popup == nullptr) return;
    // The id is copied and the record pointer is not kept, because a sort can replace the records.
    // The choice changes only when a popup really opens.
    chosenUid = r->unitId ? std::make_unique<UnitId>(*r->unitId) : nullptr;
    chosenSlot = r->slot;
    windowManager->addMenu(popup, 0);
}

void Packsack::tapLocked(int index) {
    // Cells are numbered from 1 in the request: tapping index 24 sends 25. Unlocking takes two
    // steps, the asking here and the confirming under kUnlockOk.
    pendingUnlock = index + 1;
    SendHandler::sendBagUnlockSlots(uint32_t(pendingUnlock));
    notice::startWaiting();
}

void Packsack::sort() {
    const uint8_t bag = shownBag == 2 ? 2 : 1;
    const float left = bag == 2 ? sortCooldown2 : sortCooldown1;
    if (left > 0) {
        // Adding 1 keeps the notice from saying 0 while time is left: 12.3 seconds reads 13 and
        // 0.4 reads 1. Nothing is sent in this case; otherwise the wait started below ends in
        // onSorted.
        notice::redOwn(qv::formatPlaceholders(items::text(6, 80), int(left) + 1));
        return;
    }
    if (bag == 2) {
        SendHandler::sendFashionBagQuery();
    } else {
        SendHandler::sendBagQuery();
    }
    notice::startWaiting();
}

void Packsack::openRemoteShop() {
    if (shopCooldown > 0) {
        const std::string text =
            qv::formatPlaceholders(items::text(6, 270), formatDuration(int32_t(shopCooldown + 1), 0));
        // The OK command comes back to actionPerformed, which opens the top-up window.
        PopUpUI* box = PopUpNode::addPopUp(items::popUpNode(), kTopUpOk, kTopUpCancel, text, this, 0, 0, 0, 0, false,
                                           ui::kWhite);
        if (box != nullptr) box->setOwnerKey(reinterpret_cast<intptr_t>(this));
        return;
    }
    SendHandler::sendNpcShop2613();
    notice::startWaiting();
}

void Packsack::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "zhenglianniu") {
        sort();
    } else if (name == "shangdianniu") {
        openRemoteShop();
    } else if (name == "but" && component != nullptr) {
        // The page buttons carry tags from 1, so tag 3 scrolls to page index 2.
        scrollTo(component->getUserTag() - 1, true);
    }
}

void Packsack::onDragStart(qv::UICompoment*) {
    // The pages hold still while an item is carried over them.
    if (qv::UIScrollView* pages = pagesOf(surface)) pages->finishScroll(true, false);
}

// An icon's tag is its cell index. The drop target is not looked at, so each forwarded drop of a
// filled cell's icon acts according to the mode.
void Packsack::onDragStop(qv::UICompoment*, qv::UICompoment* source) {
    auto* icon = dynamic_cast<ItemShow*>(source);
    if (icon == nullptr) return;
    PropItemDisplay* r = grid->getItem(icon->getTag());
    if (r != nullptr) dropItem(r);
}

// A drop does what the item popup's button would do: the popup is made, asked whether the action
// is offered, then shown and told to perform it. Gem inlay skips the popup and sends its request
// directly. Modes not listed ignore drops.
void Packsack::dropItem(PropItemDisplay* r) {
    if (mode == kModeGemInlay) {
        notice::startWaiting();
        SendHandler::sendInlay5804(location, targetUnitId ? *targetUnitId : UnitId(), r->unitId ? *r->unitId : UnitId());
        // Heard only while an inlay is pending; the reply handler drops the type again.
        listen(msg::bag::kGemInlayReply);
        return;
    }
    int action = -1;
    switch (mode) {
        case kModeBagScreen: action = kPutOnAction; break;
        case kModeMail: action = kAttachAction; break;
        case kModeNpcShop: action = kSellAction; break;
        case kModeWarehouse: action = kStoreAction; break;
        default: return;
    }
    if (windowManager == nullptr) return;
    ItemDetail* popup = ItemDetail::createForItem(r, mode);
    if (popup == nullptr) return;
    if (mode == kModeBagScreen && shownBag == 2) popup->fashion = 1;
    if (popup->getActionState(action) != ItemDetail::kOffered) {
        if (mode == kModeMail) notice::red(6, 112);
        return;
    }
    windowManager->addMenu(popup, 0);
    popup->doAction(action);
}

// --- containers ---

ItemDetail* Packsack::topItemPopup() {
    // Walks down from the top window, since other windows may lie over the item popup; the first
    // one found is the uppermost.
    for (MenuController* w = windowManager != nullptr ? windowManager->getCurrentMenu() : nullptr; w != nullptr;
         w = w->getPreviousMenu()) {
        if (auto* popup = dynamic_cast<ItemDetail*>(w)) return popup;
    }
    return nullptr;
}

void Packsack::onPackChanged(uint8_t op, PropItemDisplay* record, uint8_t kind) {
    if (record == nullptr) return;
    const uint8_t bag = kind == 2 ? 2 : 1;
    // A change in the hidden bag must not reach the grid, whose cells show the other one. Only a
    // newly marked addition matters there, for the badge.
    if (model == nullptr && shownBag != 0 && bag != shownBag) {
        if (op == Pack::kOpAdd && record->newMark != 0) updateBagTabBadges(bag);
        return;
    }
    if (op == Pack::kOpAdd) {
        updateBagTabBadges(shownBag);
    } else if (ItemDetail* popup = topItemPopup()) {
        if (op == Pack::kOpReplace && model == nullptr) {
            PacksackResponse* m = userBag(bag);
            // The slot is read again from the store, so the popup is compared with what lies there
            // after the replacement; null when the bag has no model or pack.
            PropItemDisplay* now = m != nullptr && m->getPack() != nullptr ? m->getPack()->getItem(record->slot) : nullptr;
            if (popup->shouldCloseOnChange()) {
                popup->closeIfShowing(now);
            } else if (popup->isShowingItem(now)) {
                popup->refreshItem(now);
            }
        } else if (op == Pack::kOpRemove && bag == 1) {
            popup->closeIfShowing(record);
        }
    }
    grid->onPackChanged(op, record, kind);
}

// --- replies ---

void Packsack::onReceived(NetPackage* packet) {
    switch (packet->getType()) {
        case msg::bag::kSortedBag1: onSorted(packet, 1); break;
        case msg::bag::kSortedBag2: onSorted(packet, 2); break;
        case msg::bag::kUnlockQuestion: onUnlockQuestion(packet); break;
        case msg::bag::kUnlocked: onUnlocked(packet); break;
        case msg::bag::kCooldownsReply:
        case msg::bag::kBag2CooldownReply: onCooldowns(packet); break;
        case msg::bag::kRemoteShopReply: onShopReply(packet); break;
        case msg::bag::kCouponChanged:
            if (packet->readByte() == kCouponKind && packet->isValid() && g_userData != nullptr) {
                // The amount comes from the user data; the packet serves only as the signal.
                showCoupon(g_userData->getCoupons());
            }
            break;
        case msg::bag::kGemInlayReply:
            notice::stopWaiting();
            unlisten(msg::bag::kGemInlayReply);
            // A zero flag leads to a fresh query for the inlay materials under a new wait; other
            // flags just end the wait.
            if (packet->getFlag() == 0) {
                SendHandler::sendInlayMaterialQuery(location, targetUnitId ? *targetUnitId : UnitId());
                notice::startWaiting();
            }
            break;
        default: break;
    }
}

void Packsack::onSorted(NetPackage* packet, uint8_t bag) {
    notice::stopWaiting();
    BagSortReply reply(packet->getType(), bag);
    const bool ok = packet->getFlag() == 0 && reply.decode(packet) && reply.model != nullptr;
    // A reference, so the paths below write to the cooldown of the bag that was sorted, whichever
    // is on view.
    float& cooldown = bag == 2 ? sortCooldown2 : sortCooldown1;
    if (!ok) {
        // A refused or damaged sort keeps the bag as it was.
        if (packet->isValid()) cooldown = float(reply.cooldown);
        notice::redOwn(qv::formatPlaceholders(items::text(6, 80), int(reply.cooldown)));
        return;
    }
    cooldown = float(reply.cooldown);
    // The store took the sorted bag (and its kept details) before this
    // reply reached the window: the pack listened to before is gone from it.
    forgetReplacedPacks();
    // The grid is pointed at the new model only when the sorted bag is on view. For the hidden one
    // it is enough to listen to its new pack, as showBag sets the model later.
    if (g_userData != nullptr && shownBag == bag) {
        PacksackResponse* now = userBag(bag);
        listenPack(now != nullptr ? now->getPack() : nullptr);
        grid->setModel(now, 0);
        grid->refreshCells();
    } else if (g_userData != nullptr) {
        PacksackResponse* now = userBag(bag);
        listenPack(now != nullptr ? now->getPack() : nullptr);
    }
    updateBagTabBadges(bag);
}

void Packsack::onUnlockQuestion(NetPackage* packet) {
    PopUpUI* box = BagController::askUnlock(packet, this, "Packsack");
    if (box != nullptr) box->setOwnerKey(reinterpret_cast<intptr_t>(this));
}

void Packsack::onUnlocked(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    BagUnlockReply reply;
    if (!reply.decode(packet)) {
        notice::unreadable();
        return;
    }
    // Unlocking concerns the first bag. If it is on view the grid adds the cells; otherwise the
    // model is changed directly and the pack is resized to match: 40 opened plus 5 gives 45 in
    // both.
    if (shownBag == 1) {
        grid->unlockCells(reply.cells);
    } else if (PacksackResponse* m = userBag(1)) {
        m->opened = uint16_t(m->opened + reply.cells);
        if (m->getPack() != nullptr) m->getPack()->setSize(m->opened);
    }
    notice::red(6, 84);
}

// Serves two reply types. kCooldownsReply carries two numbers, the first bag's sort and the shop;
// the other type carries one, the second bag's sort. A refused or unreadable reply leaves the
// running cooldowns as they are.
void Packsack::onCooldowns(NetPackage* packet) {
    const bool both = packet->getType() == msg::bag::kCooldownsReply;
    BagNumbersReply reply(packet->getType(), both ? 2 : 1);
    if (packet->getFlag() != 0 || !reply.decode(packet)) return;
    if (both) {
        sortCooldown1 = float(reply.numbers[0]);
        shopCooldown = float(reply.numbers[1]);
        refreshShopLabel();
    } else {
        sortCooldown2 = float(reply.numbers[0]);
    }
    refreshSortLabel();
}

void Packsack::onShopReply(NetPackage* packet) {
    notice::stopWaiting();
    BagNumbersReply reply(packet->getType(), 1, true);
    // Decoded before the flag is looked at, because a refusal also brings a cooldown and the text
    // to show.
    if (!reply.decode(packet)) {
        notice::unreadable();
        return;
    }
    shopCooldown = float(reply.numbers[0]);
    refreshShopLabel();
    if (packet->getFlag() != 0) {
        // The server's text is escaped so that characters in it are shown as written and not taken
        // as markup.
        PopUpNode::addPopUp(items::popUpNode(), "shangdian", "", qv::escapeMarkup(reply.text), nullptr, 0, 0, 0, 0,
                            false, ui::kWhite);
        return;
    }
    // The travelling shop is the NPC shop of kind 5, the shops' feature's.
    MenuArgs args;
    args.numbers = {5};
    items::openWindow(items::hudStack(), "NpcTradeUI", args);
    // From here the panel ignores unlock replies and sorts of the first bag until refreshUserBags
    // listens to them again.
    for (uint16_t type : {msg::bag::kUnlocked, msg::bag::kUnlockQuestion, msg::bag::kSortedBag1}) unlisten(type);
}

}  // namespace quorvel
