/*
 * Fills a paged grid of layout cells with item icons and keeps them in step with a bag model.
 * After create, setModel gives the grid its data and buildCells makes the icons; refreshCells,
 * unlockCells and the pack's change calls then update those icons in place. Slots below the
 * model's opened count hold items, and the rest up to its capacity are locked. The slot index ties
 * everything together: it is the place in icons, the number passed with the icon's action and the
 * key into the pack.
 */
#include "game/features/bag/BagController.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr uint8_t kGemKind = 3;

}  // namespace

// Ends the wait first, so damaged and refused replies end it too. The text is read before the flag
// is looked at because both outcomes carry it: a refusal shows it as a notice, a question puts it
// into the popup. Null means that no popup was opened.
PopUpUI* BagController::askUnlock(NetPackage* packet, ui::ActionListener* listener, const char* who) {
    notice::stopWaiting();
    const std::string text = packet->readString();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("%s: a damaged unlock question dropped", who);
        return nullptr;
    }
    if (packet->getFlag() != 0) {
        notice::redServer(text);
        return nullptr;
    }
    // The popup's text is escaped so that characters in the server's words are not taken for
    // markup.
    return PopUpNode::addPopUp(items::popUpNode(), kUnlockOk, kUnlockCancel, qv::escapeMarkup(text), listener, 0, 0,
                               0, 0, false, ui::kWhite);
}

// Only stores the settings; no cell is touched until a model is set and buildCells runs.
BagController* BagController::create(ui::UESurfaceNode* surface, int cellsPerPage, ui::ActionListener* listener,
                                     bool ownsModel, int dragMode, const std::string& name) {
    auto* grid = new BagController();
    grid->surface = surface;
    grid->cellsPerPage = cellsPerPage;
    grid->listener = listener;
    grid->ownsModel = ownsModel;
    grid->dragMode = dragMode;
    grid->name = name;
    return grid;
}

BagController::~BagController() {
    // Gives back the references taken in buildCells; places without an icon are null.
    for (ItemShow* icon : icons) {
        if (icon != nullptr) icon->release();
    }
    // Comes before the model's release, because the pack listened to belongs to that model and may
    // go with it.
    if (listened != nullptr) listened->removeListener(this);
    if (ownsModel && model != nullptr) model->release();
}

// With ownsModel the grid takes over the caller's reference: it releases the model later but does
// not retain it here. Only a listen value of 1 subscribes to the pack.
void BagController::setModel(PacksackResponse* next, int listen) {
    if (listened != nullptr) {
        listened->removeListener(this);
        listened = nullptr;
    }
    // Setting the same model again must not release it, as it stays in use.
    if (ownsModel && model != nullptr && model != next) model->release();
    model = next;
    if (listen == 1 && model != nullptr && model->getPack() != nullptr) {
        listened = model->getPack();
        listened->addListener(this);
    }
}

Pack* BagController::getPack() const { return model != nullptr ? model->getPack() : nullptr; }

// Pages count from 0, but the "shopshow" layout names them from 1: page 0 is "bg1" there and
// "uilistbaseitem0" elsewhere.
std::string BagController::pageName(int page) const {
    if (name == "shopshow") return qv::formatPlaceholders("bg{0%d}", page + 1);
    return qv::formatPlaceholders("uilistbaseitem{0%d}", page);
}

// With badge false the new mark is left as it was; with true it is shown or hidden by the record.
void BagController::showRecord(ItemShow* icon, PropItemDisplay* record, bool badge) {
    icon->setItem(record);
    if (badge) icon->showNewMark(record->newMark != 0);
}

void BagController::buildCells() {
    if (model == nullptr || surface == nullptr || cellsPerPage < 1) return;
    // Rounded up, so a capacity of 50 with 20 cells a page gives 3 pages.
    pageCount = model->capacity / cellsPerPage + (model->capacity % cellsPerPage != 0 ? 1 : 0);
    const bool store = name == "shopshow";
    if (dragMode != 0) {
        if (qv_uiedit::UEComponent* panel = surface->findComponent(name)) {
            panel->setAcceptDrop(true, store ? kStoreDragType : kBagDragType);
        }
    }
    Pack* pack = getPack();
    icons.assign(size_t(pageCount * cellsPerPage), nullptr);
    for (int p = 1; p <= cellsPerPage; ++p) {
        for (int page = 0; page < pageCount; ++page) {
            // Cells are named from 1 and slots count from 0: cell 3 on page 1, with 20 a page, is
            // slot 22.
            const int index = (p - 1) + page * cellsPerPage;
            // The index grows with the page, so later pages have no slot for this cell either.
            if (index >= model->capacity) break;
            qv_uiedit::UEComponent* pageNode = surface->findComponent(pageName(page));
            qv_uiedit::UEComponent* cell =
                pageNode != nullptr ? pageNode->findChildByName(std::to_string(p), true) : nullptr;
            // A cell missing from the layout leaves null in icons; users of getItemShow have to
            // expect that.
            if (cell == nullptr) continue;
            ItemShow* icon = ItemShow::create(-1, 0, cell->getContentSize(), true);
            if (icon == nullptr) continue;
            icon->setLongPressTime(kLongPressSeconds);
            if (dragMode != 0) icon->setDragEnabled(true, store ? kStoreDragType : kBagDragType, true);
            // Open and locked slots send the same index to the listener under different commands,
            // which is how it tells a tap on an item from a request to unlock.
            if (index < model->opened) {
                if (PropItemDisplay* r = pack != nullptr ? pack->getItem(int16_t(index)) : nullptr) {
                    showRecord(icon, r, r->newMark != 0);
                }
                icon->setAction(index, listener, kOpenCommand);
            } else {
                icon->setLock(true, true, "");
                icon->setAction(index, listener, kUnlockCommand);
            }
            cell->addChild(icon, kIconZ, index);
            icon->retain();
            icons[size_t(index)] = icon;
        }
    }
}

// Works on the icons already made. Each gets its action set again, since a slot may have gone from
// locked to open since the last pass.
void BagController::refreshCells() {
    if (cellsPerPage < 1 || model == nullptr) return;
    Pack* pack = getPack();
    for (int index = 0; index < pageCount * cellsPerPage; ++index) {
        ItemShow* icon = getItemShow(index);
        if (icon == nullptr) continue;
        if (index < model->opened) {
            if (icon->isLocked()) icon->setLock(false, true, "");
            icon->setAction(index, listener, kOpenCommand);
            PropItemDisplay* r = pack != nullptr ? pack->getItem(int16_t(index)) : nullptr;
            // An open slot without a record is cleared, so that an item no longer there does not
            // stay visible.
            if (r == nullptr) {
                icon->clear();
                continue;
            }
            // Greying is only added here; the host rebuilds to lift it.
            if (filterMode == kFilterGems && r->kind != kGemKind) icon->setGreyMask(true);
            if (filterMode == kFilterTradable && (r->flags & PropItemDisplay::kFlagTradable) == 0) {
                icon->setGreyMask(true);
            }
            // Passes true so that a mark left from an earlier record goes away when newMark is 0.
            showRecord(icon, r, true);
        } else {
            if (!icon->isLocked()) icon->setLock(true, true, "");
            icon->setAction(index, listener, kUnlockCommand);
        }
    }
}

// Opens the next n slots without a rebuild: with 20 open and n of 5, slots 20 to 24 lose their
// lock and take the open command. The pack's size is raised along with the model's count.
void BagController::unlockCells(int n) {
    if (model == nullptr || n <= 0) return;
    const int from = model->opened;
    model->opened = uint16_t(model->opened + n);
    if (Pack* pack = getPack()) pack->setSize(model->opened);
    for (int index = from; index < model->opened; ++index) {
        ItemShow* icon = getItemShow(index);
        if (icon == nullptr) break;
        icon->setLock(false, true, "");
        icon->setAction(index, listener, kOpenCommand);
    }
}

// Returns null for a negative index or one past the end, so callers may pass a slot number
// unchecked.
ItemShow* BagController::getItemShow(int index) const {
    return index >= 0 && size_t(index) < icons.size() ? icons[size_t(index)] : nullptr;
}

PropItemDisplay* BagController::getItem(int index) const {
    Pack* pack = getPack();
    return pack != nullptr ? pack->getItem(int16_t(index)) : nullptr;
}

// Redraws only the changed slot. A record whose slot has no icon here is ignored.
void BagController::onPackChanged(uint8_t op, PropItemDisplay* record, uint8_t) {
    if (record == nullptr) return;
    ItemShow* icon = getItemShow(record->slot);
    if (icon == nullptr) return;
    if (op == Pack::kOpRemove) {
        icon->clear();
        return;
    }
    icon->setItem(record);
    // Only an added item can gain the new mark here; other changes leave the mark alone.
    if (op == Pack::kOpAdd && record->newMark != 0) icon->showNewMark(true);
}

}  // namespace quorvel
