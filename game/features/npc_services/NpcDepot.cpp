/*
 * Shows an NPC's item store next to the player's bag and turns touches, drags and pop-up answers
 * into requests to the server. Setting up builds the store grid and the bag panel, registers for
 * the replies and then asks for the contents, which fill the grid when they arrive. Sorting, item
 * changes and unlocked cells likewise reach the grid only through replies, not at the moment of
 * the touch. Whatever concerns the bag is passed on to the bag panel. The NPC's id goes with the
 * store requests, and the sort cooldown and the cell waiting to be unlocked are kept between a
 * request and its answer.
 */
#include "game/features/npc_services/NpcDepot.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "engine/base/SGDirector.h"
#include "game/net/Pack.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/BagReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

constexpr int kTextSortCooling = 80;
constexpr int kDragThreshold = 50;
constexpr float kElasticity = 2.0f;
constexpr uint8_t kStoreKind = 0;
constexpr const char* kUnlockOk = BagController::kUnlockOk;
constexpr const char* kUnlockCancel = BagController::kUnlockCancel;

// init adds these and the destructor removes them from the same list, so the two cannot drift
// apart. onReceived needs a case for each.
constexpr uint16_t kListened[] = {msg::depot::kContents, msg::depot::kChanged, msg::depot::kSorted,
                                  msg::depot::kUnlockPrice, msg::depot::kUnlocked};

// Null when the surface is missing, the name is not found or the component is not a scroll pane;
// the callers test for it.
qv::UIScrollView* paneView(ui::UESurfaceNode* surface, const char* name) {
    auto* pane = surface != nullptr ? dynamic_cast<qv_uiedit::UEScrollPan*>(surface->findComponent(name)) : nullptr;
    return pane != nullptr ? pane->getScrollView() : nullptr;
}

std::string coolingText(int seconds) {
    return qv::formatPlaceholders(UITextLookup::get(UITextLookup::kWarning, kTextSortCooling), seconds);
}

}  // namespace

// The window comes back autoreleased and not yet set up: the caller still has to run init with the
// NPC's id and the window stack.
NpcDepot* NpcDepot::create() {
    auto* window = new NpcDepot();
    window->autorelease();
    return window;
}

NpcDepot::~NpcDepot() {
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
    // The flag is set only once init has registered the listeners. Without a layout init returns
    // earlier, and there is nothing to remove.
    if (listening) {
        for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    }
    // The scroll view holds a callback into this window, so it is cut before the window goes. The
    // bag panel and the grid are plain owned pointers, freed here.
    if (depotScroll != nullptr) depotScroll->setScrollStopCallback(nullptr, nullptr);
    delete bagPanel;
    delete depotGrid;
}

bool NpcDepot::init(const UnitId& id, MenuManage* windowStack) {
    npcId = id;
    stack = windowStack;
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "NpcDepot");
    if (surface == nullptr) return true;
    ui::hideWorldBehind(surface);
    depotGrid = BagController::create(surface, kCellsPerPage, this, true, 1, "shopshow");
    checkOnly("but{0%d}", 1, kStorePages, 1);
    depotScroll = paneView(surface, "nk8");
    if (depotScroll != nullptr) {
        // Pages turn sideways only. The stop callback keeps the page toggles in step when the
        // player swipes instead of touching a toggle.
        depotScroll->scrollY = false;
        depotScroll->setPagingEnabled(true);
        depotScroll->setScrollStopCallback(this, node_callback_selector(NpcDepot::onStorePageStopped));
        depotScroll->dragThreshold = kDragThreshold;
        depotScroll->setPageTurnByDistance(true, true, 0);
        depotScroll->setSpringDivisor(kElasticity);
    }
    bagScroll = paneView(surface, "wk");
    if (bagScroll != nullptr) {
        bagScroll->scrollY = false;
        bagScroll->setPagingEnabled(true);
    }
    bagPanel = Packsack::create(surface, 1, true, 1, 0);
    if (bagPanel != nullptr) {
        bagPanel->setMode(Packsack::kModeWarehouse);
        // Takes the address of the member, not of the parameter id, which may be gone once init
        // returns. The destructor's body deletes the panel before the member is destroyed.
        bagPanel->setContextUnitId(&npcId);
        bagPanel->setWindowManager(stack);
    }
    // The listeners go in before the query, so its answer cannot arrive unheard.
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    listening = true;
    SendHandler::sendDepotQuery(npcId);
    scheduleUpdate();
    return true;
}

void NpcDepot::close() { ui::closeWithPopUps(*this); }

void NpcDepot::update(float dt) {
    // Stops at 0 instead of going negative: 0.01 left with a dt of 0.016 gives 0, and sort is open
    // again.
    sortCooldown = sortCooldown >= dt ? sortCooldown - dt : 0;
    if (bagPanel != nullptr) bagPanel->update(dt);
}

// ---- Pages

// Checks toggle `chosen` of the `count` toggles numbered from `first`.
void NpcDepot::checkOnly(const char* format, int first, int count, int chosen) {
    // Toggles outside the given range are not touched, which lets the store and the bag each keep
    // one page checked. A chosen number outside the range would uncheck the whole group.
    if (surface == nullptr) return;
    for (int n = first; n < first + count; ++n) {
        if (ui::UEPToggleButton* t = surface->findToggleButton(qv::formatPlaceholders(format, n))) {
            t->setChecked(n == chosen);
        }
    }
}

// Pages are numbered from 1 here and from 0 in the scroll view, so page 3 checks "but3" and
// scrolls to 2.
void NpcDepot::selectStorePage(int n) {
    checkOnly("but{0%d}", 1, kStorePages, n);
    if (depotScroll != nullptr) depotScroll->scrollToPage(1, n - 1, true);
}

void NpcDepot::selectBagPage(int n) {
    // The bag's toggles are numbered on from the store's: bag page 2 checks toggle kStorePages + 2
    // and scrolls its own view to 1.
    checkOnly("but{0%d}", kStorePages + 1, kBagPages, kStorePages + n);
    if (bagScroll != nullptr) bagScroll->scrollToPage(1, n - 1, true);
}

void NpcDepot::onStorePageStopped(sg2d::SGNode*) {
    if (depotScroll == nullptr) return;
    const int page = depotScroll->getCurrentPage(1);
    // The view's page 0 belongs to "but1". A page out of range is ignored, as it would leave no
    // toggle checked.
    if (page >= 0 && page < kStorePages) checkOnly("but{0%d}", 1, kStorePages, page + 1);
}

// ---- Touches

void NpcDepot::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    // Accepts "but" and a single digit from 1 to 9. The length test keeps longer names such as
    // "but12" out; they go on to the bag panel below.
    if (qv::startsWith(name, "but") && name.size() == 4 && name[3] >= '1' && name[3] <= '9') {
        const int n = name[3] - '0';
        if (n <= kStorePages) {
            selectStorePage(n);
        } else {
            selectBagPage(n - kStorePages);
        }
        return;
    }
    if (name == "zhenglianniu") {
        sort();
        return;
    }
    if (bagPanel != nullptr) bagPanel->onComponentClicked(name, component);
}

void NpcDepot::sort() {
    if (sortCooldown > 0) {
        // Adding 1 before cutting off the fraction keeps the message from reading 0 while sorting
        // is still blocked: 0.4 seconds left shows 1, and 4.3 shows 5.
        notice::redOwn(coolingText(int(sortCooldown + 1)));
        return;
    }
    // The cooldown is not started here; it comes with the reply in onSorted, which also ends the
    // waiting notice.
    SendHandler::sendDepotSort(npcId);
    SendHandler::sendBagQuery();
    notice::startWaiting();
}

void NpcDepot::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || isClosing()) return;
    const std::string& command = action->getCommand();
    if (command == BagController::kOpenCommand) {
        // The action's value is the cell's index in the store grid. An empty cell has no item and
        // opens nothing.
        PropItemDisplay* item = depotGrid != nullptr ? depotGrid->getItem(action->getValue()) : nullptr;
        if (item == nullptr || stack == nullptr) return;
        if (ItemDetail* popup = ItemDetail::createForDepotItem(npcId, item, kStoreOpening, 0)) stack->addMenu(popup, 0);
    } else if (command == BagController::kUnlockCommand) {
        // The value counts cells from 0 and the request from 1, so cell 29 asks for 30. The number
        // is kept because the player's later OK is answered from it, not from that action's own
        // value.
        pendingUnlockCell = action->getValue() + 1;
        SendHandler::sendDepotUnlockSlots(npcId, uint32_t(pendingUnlockCell));
        notice::startWaiting();
    } else if (command == kUnlockOk) {
        // -1 stands for no pending cell. Clearing it after the OK means a second OK sends nothing.
        if (pendingUnlockCell >= 1) {
            SendHandler::sendDepotAddSlots(npcId, uint32_t(pendingUnlockCell));
            notice::startWaiting();
        }
        pendingUnlockCell = -1;
    } else if (command == kUnlockCancel) {
        pendingUnlockCell = -1;
    }
}

// The dragged component's type decides the direction: a store item is taken out, a bag item is
// left to the bag panel. A drop on a target that accepts the very type being dragged is ignored.
void NpcDepot::onDragStop(qv::UICompoment* target, qv::UICompoment* source) {
    if (target == nullptr || source == nullptr) return;
    const int dragged = source->getDragType();
    if (dragged == target->getAcceptDropType() || dragged == 1) return;
    if (dragged == BagController::kStoreDragType) {
        takeOut(source);
    } else if (dragged == BagController::kBagDragType && bagPanel != nullptr) {
        bagPanel->onDragStop(target, source);
    }
}

// Taking out by drag goes through the same detail pop-up as taking out by touch. The icon's tag is
// its cell index in the grid.
void NpcDepot::takeOut(qv::UICompoment* source) {
    auto* icon = dynamic_cast<ItemShow*>(source);
    PropItemDisplay* item = icon != nullptr && depotGrid != nullptr ? depotGrid->getItem(icon->getTag()) : nullptr;
    if (item == nullptr || stack == nullptr) return;
    ItemDetail* popup = ItemDetail::createForItem(item, kStoreOpening);
    // If the pop-up does not offer taking out for this item, the drag ends without showing
    // anything.
    if (popup == nullptr || popup->getActionState(kTakeOutAction) != ItemDetail::kOffered) return;
    stack->addMenu(popup, 0);
    popup->doAction(kTakeOutAction);
}

void NpcDepot::onDragStart(qv::UICompoment* component) {
    if (component == nullptr) return;
    if (component->getDragType() == BagController::kBagDragType) {
        if (bagPanel != nullptr) bagPanel->onDragStart(component);
    } else if (component->getDragType() == BagController::kStoreDragType && depotScroll != nullptr) {
        // Carrying a store item must not also turn the store's page.
        depotScroll->finishScroll(true, false);
    }
}

// ---- Replies

void NpcDepot::onReceived(NetPackage* packet) {
    // Replies that arrive while the window is closing are dropped before any handler can touch the
    // grid.
    if (packet == nullptr || isClosing()) return;
    switch (packet->getType()) {
        case msg::depot::kContents: onContents(packet); return;
        case msg::depot::kSorted: onSorted(packet); return;
        case msg::depot::kChanged: onChanged(packet); return;
        case msg::depot::kUnlockPrice: onUnlockPrice(packet); return;
        case msg::depot::kUnlocked: onUnlocked(packet); return;
        default: return;
    }
}

void NpcDepot::onContents(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0 || depotGrid == nullptr) return;
    // The model belongs to this method until the grid gets it: a damaged body releases it here, a
    // good one is handed over and not released. Until then the grid keeps its previous contents.
    auto* model = new PacksackResponse();
    model->ok = true;
    if (!model->decodePack(packet, kStoreKind)) {
        sg2d::SGLogWarning("NpcDepot: damaged store contents dropped");
        model->release();
        return;
    }
    // The model goes in first, since the cells are built from it.
    depotGrid->setModel(model, 1);
    depotGrid->buildCells();
}

void NpcDepot::onSorted(NetPackage* packet) {
    notice::stopWaiting();
    BagSortReply reply(packet->getType(), kStoreKind);
    if (!reply.decode(packet)) {
        sg2d::SGLogWarning("NpcDepot: damaged sort reply dropped");
        return;
    }
    // Set before the flag is looked at, because a refused sort carries a cooldown too. That
    // message needs no added 1, as nothing has been counted down yet.
    sortCooldown = float(reply.cooldown);
    if (packet->getFlag() != 0) {
        notice::redOwn(coolingText(int(sortCooldown)));
        return;
    }
    // takeModel passes ownership on, so without a grid to receive it the model has to be released
    // here.
    PacksackResponse* model = reply.takeModel();
    if (depotGrid == nullptr || model == nullptr) {
        if (model != nullptr) model->release();
        return;
    }
    depotGrid->setModel(model, 1);
    depotGrid->refreshCells();
}

// Applies single item changes to the pack the grid already shows, without a new model. It leaves
// the waiting notice alone.
void NpcDepot::onChanged(NetPackage* packet) {
    DepotChangeReply reply;
    if (!reply.decode(packet)) {
        sg2d::SGLogWarning("NpcDepot: damaged store change dropped");
        return;
    }
    Pack* pack = depotGrid != nullptr ? depotGrid->getPack() : nullptr;
    if (pack == nullptr) return;
    // Checked once before the loop, so an unknown operation changes no record at all.
    if (reply.operation > Pack::kOpReplace) {
        sg2d::SGLogWarning("NpcDepot: store change %d unknown", int(reply.operation));
        return;
    }
    for (PropItemDisplay* record : reply.records) {
        // The pack keeps (or frees) the record it is given.
        record->retain();
        pack->update(reply.operation, record);
    }
}

// The question is asked with this window as listener, so the answer arrives in actionPerformed as
// kUnlockOk or kUnlockCancel.
void NpcDepot::onUnlockPrice(NetPackage* packet) { BagController::askUnlock(packet, this, "NpcDepot"); }

void NpcDepot::onUnlocked(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0 || depotGrid == nullptr) return;
    DepotUnlockedReply reply;
    if (!reply.decode(packet)) {
        sg2d::SGLogWarning("NpcDepot: damaged unlock reply dropped");
        return;
    }
    // The cells open only on the server's word: a refused or damaged reply leaves them locked.
    depotGrid->unlockCells(reply.cells);
}

}  // namespace quorvel
