/*
 * Lays out the materials of a composition as icon cells and carries the chosen one through to the
 * send. Until setCandidates has kept a detail with a compose block, the handlers do nothing except
 * close on the outer tap. A tap stores selectedIndex and opens that item's popup; the popup's
 * select result reaches onChildClosed, which asks about gems, asks for a confirmation or composes
 * at once. Box answers arrive in actionPerformed, and compose passes the choice to the popup below
 * and closes.
 */
#include "game/features/enhancement/ComposeEquip.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

// The location value that means the bag list; any other value is looked up among the worn items.
constexpr uint8_t kInBag = 1;

// Folds "no detail yet" and "detail without a compose block" into one null, so each handler needs
// a single check.
const PropItemDetailInfoReponse::ComposeBlock* blockOf(const PropItemDetailInfoReponse* detail) {
    return detail != nullptr ? detail->composeBlock.get() : nullptr;
}

}  // namespace

ComposeEquip* ComposeEquip::create() {
    return ui::inited(new ComposeEquip());
}

bool ComposeEquip::init() {
    setupWindow(true, ui::getVisibleSize());
    // enhance::loadLayout would also switch off touches on "totalcontainers", whose tap closes
    // this window, so the surface is loaded directly.
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ComposeEquip");
    return surface != nullptr;
}

ComposeEquip::~ComposeEquip() {
    // The cast picks the same base pointer that the boxes were given as their listener; with
    // several base classes, the address of the object itself may differ from it.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    if (detail != nullptr) detail->release();
}

void ComposeEquip::close() { requestClose(); }

void ComposeEquip::takePopup(ItemDetail* popup) {
    if (popup != nullptr) setCandidates(popup->getDetail());
}

void ComposeEquip::setCandidates(PropItemDetailInfoReponse* next) {
    // Only the first usable detail is taken. A later call returns here, so cells are not appended
    // twice and the retained detail is not replaced.
    if (detail != nullptr || next == nullptr || !next->composeBlock) return;
    next->retain();
    detail = next;
    qv_uiedit::UEComponent* first = surface->findComponent(kCell);
    ui::UEPScrollPan* pane = surface->findScrollPan("xia");
    if (first == nullptr) return;
    const float y0 = float(int(first->getPositionY()));
    float x = float(int(first->getPositionX()));
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    const auto& candidates = detail->composeBlock->candidates;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // The layout's own cell serves candidate 0 and the others are clones put to its right.
        // With the first cell at x 10 and widths of 60, the cells stand at 10, 70 and 130. If a
        // clone or the pan is missing, the strip ends with the cells built so far.
        qv_uiedit::UEComponent* cell = first;
        if (i > 0) {
            cell = decoder != nullptr ? decoder->cloneComponent(surface, kCell, int(i)) : nullptr;
            if (cell == nullptr || pane == nullptr || pane->getScrollView() == nullptr) break;
            const float w = float(int(cell->getContentSize().width));
            cell->setPosition(sg2d::SGPoint(x + w, y0));
            pane->getScrollView()->addContent(cell);
            x += w;
        }
        // The tag is the candidate's index, which onComponentClicked reads back to tell the cells
        // apart, as it compares them all with the one name kCell.
        cell->setTag(int(i));
        cells.push_back(cell);
        const auto& c = candidates[i];
        if (ItemShow* icon = enhance::icon(cell)) {
            icon->setItemData(int16_t(c.iconId), 0, int8_t(c.quality), int16_t(c.level));
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            const sg2d::SGSize& size = cell->getContentSize();
            icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            icon->setTouchEnabled(false);  // the touch is the cell's
            cell->addChild(icon, 0, kIconTag);
        }
    }
}

qv_uiedit::UEComponent* ComposeEquip::getCell(int i) const {
    return i >= 0 && size_t(i) < cells.size() ? cells[size_t(i)] : nullptr;
}

void ComposeEquip::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "totalcontainers") {
        close();
        return;
    }
    const auto* block = blockOf(detail);
    if (name != kCell || block == nullptr || component == nullptr) return;
    const int index = component->getTag();
    if (index < 0 || size_t(index) >= block->candidates.size()) return;
    // Stored before the item lookup and kept while the popup is open, because onChildClosed gets
    // only a menu type and a result, not which material was chosen.
    selectedIndex = index;
    const auto& c = block->candidates[size_t(index)];
    Pack* list = g_userData == nullptr ? nullptr : c.location == kInBag ? g_userData->getPack1Items()
                                                                         : g_userData->getEquipItems();
    PropItemDisplay* item = list != nullptr && c.uid ? list->findItemByUnitId(*c.uid) : nullptr;
    if (item == nullptr) return;  // sold, used or moved since the detail came
    MenuManage* stack = getMenuManage();
    // The popup takes "in the bag" as its flag, not the location byte: a
    // worn material asks for its detail as worn.
    ItemDetail* popup = ItemDetail::createForComposeEquip(item, c.location == kInBag ? 1 : 0);
    if (stack != nullptr && popup != nullptr) stack->addMenu(popup, 0);
}

void ComposeEquip::onChildClosed(int childType, int resultCode) {
    const auto* block = blockOf(detail);
    if (childType != kPopupType || resultCode != kSelected || block == nullptr) return;
    if (size_t(selectedIndex) >= block->candidates.size()) return;
    const auto& c = block->candidates[size_t(selectedIndex)];
    // The gem cost is tested before the confirmation, so a candidate with both asks about its gems
    // first. Once the cost in the block is 0, choosing it again goes on to the confirmation or to
    // compose.
    if (int32_t(c.gemFreeCost) >= 1) {
        const std::string cost = qv::formatPlaceholders("<f color=\"ffffffff\">{0%d}</f>", int32_t(c.gemFreeCost));
        enhance::box("gemfree", "back",
                     qv::formatPlaceholders(enhance::text(6, kGemFreeText), "<f img=\"txtimg/jb.png\">.</f>", cost),
                     this);
    } else if (c.confirmNeeded) {
        enhance::box("ok", "back", enhance::text(6, kConfirmText), this);
    } else {
        compose();
    }
}

void ComposeEquip::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    const auto* block = blockOf(detail);
    // The boxes answer later, so the block and the index are checked again. The "back" command
    // matches no branch below and leaves the window open.
    if (action == nullptr || block == nullptr || size_t(selectedIndex) >= block->candidates.size()) return;
    const std::string command = action->getCommand();
    const auto& c = block->candidates[size_t(selectedIndex)];
    if (command == "ok") {
        compose();
    } else if (command == "gemfree" && c.uid) {
        // The popup below hears the answer and clears the cost in the block.
        if (auto* popup = dynamic_cast<ItemDetail*>(getPreviousMenu())) {
            popup->sendGemFree(*c.uid, c.location);
        } else {
            // Without an item popup below to send the request, it goes out from here with the
            // waiting indicator.
            SendHandler::sendGemUnmount(*c.uid, c.location);
            notice::startWaiting();
        }
    }
}

void ComposeEquip::compose() {
    const auto* block = blockOf(detail);
    auto* popup = dynamic_cast<ItemDetail*>(getPreviousMenu());
    if (popup == nullptr || block == nullptr || size_t(selectedIndex) >= block->candidates.size()) return;
    const auto& c = block->candidates[size_t(selectedIndex)];
    // Sent before close() while the popup below is still linked; c points into the block, which
    // stays alive until the destructor releases the detail.
    popup->sendComposeWith(c.uid.get(), c.location);
    close();
}

}  // namespace quorvel
