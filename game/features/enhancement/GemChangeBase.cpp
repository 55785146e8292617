/*
 * Runs the cycle both gem windows share: query, reply, target choice, order, and a new query once
 * the order is done. init only sends the first query; the layout is built when the first usable
 * reply arrives, so surface is null until then. Selection and quantity live here, and each change
 * goes through selectTarget, which redraws with showGems and then showTarget. The gemwindow
 * helpers draw the slots and keep each gem's template id in its canvas tag, where openGemPopup
 * reads it back.
 */
#include "game/features/enhancement/GemChangeBase.h"

#include <algorithm>
#include <climits>

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace gemwindow {

void showGem(ui::UESurfaceNode* surface, const std::string& canvas, uint16_t iconId, int64_t count, uint8_t quality,
             uint32_t templateId) {
    ui::UEPCanvas* slot = surface != nullptr ? surface->findCanvas(canvas) : nullptr;
    if (slot == nullptr) return;
    slot->removeAllChildrenWithCleanup(true);
    // Set before the icon is made, so the slot names its gem even if no icon could be created.
    slot->setTag(int(templateId));
    ItemShow* icon = enhance::icon(slot);
    if (icon == nullptr) return;
    // The icon takes a 16-bit count, so 40000 is passed as 32767 instead of wrapping to a negative
    // number.
    icon->setItemData(int16_t(iconId), int16_t(std::min<int64_t>(count, INT16_MAX)), int8_t(quality), 0);
    icon->setTouchEnabled(false);  // the touch is the slot's
    slot->addChild(icon);
}

void setLabel(ui::UESurfaceNode* surface, const std::string& name, const std::string& text, bool red) {
    ui::setText(surface, name, text);
    // The colour is set both ways, so a label that was red turns white again once the count
    // suffices.
    enhance::setTextColour(surface, name, red ? ui::kRed : ui::kWhite);
}

// For n = 3 this fills "baoshi3", "bsxy3" and "bssy3", and shows the two labels again after
// clearChosen hid them.
void showChosen(ui::UESurfaceNode* surface, int n, const ChosenGem& gem, int64_t count, const std::string& countText,
                bool countRed) {
    const std::string name = qv::formatPlaceholders("bsxy{0%d}", n), counted = qv::formatPlaceholders("bssy{0%d}", n);
    showGem(surface, qv::formatPlaceholders("baoshi{0%d}", n), gem.iconId, count, gem.quality, gem.templateId);
    ui::UESurfaceNode::setShown(surface, name, true);
    setLabel(surface, name, gem.name, false);
    ui::UESurfaceNode::setShown(surface, counted, true);
    setLabel(surface, counted, countText, countRed);
}

// Removes the icon and hides both labels. The canvas keeps its tag, so callers must not treat an
// emptied slot's tag as a current gem.
void clearChosen(ui::UESurfaceNode* surface, int n) {
    const std::string canvas = qv::formatPlaceholders("baoshi{0%d}", n);
    if (ui::UEPCanvas* slot = surface != nullptr ? surface->findCanvas(canvas) : nullptr) {
        slot->removeAllChildrenWithCleanup(true);
    }
    ui::UESurfaceNode::setShown(surface, qv::formatPlaceholders("bsxy{0%d}", n), false);
    ui::UESurfaceNode::setShown(surface, qv::formatPlaceholders("bssy{0%d}", n), false);
}

void openGemPopup(ui::UESurfaceNode* surface, const std::string& canvas, MenuManage* stack) {
    ui::UEPCanvas* slot = surface != nullptr ? surface->findCanvas(canvas) : nullptr;
    if (slot == nullptr || stack == nullptr) return;
    if (ItemDetail* popup = ItemDetail::createWithGoodsDetail(uint32_t(slot->getTag()))) stack->addMenu(popup, 0);
}

// Clamped while still 64 bits wide, before narrowing: 0 gives 1, and 5000000000 gives 2147483647.
int clampQuantity(int64_t m) { return int(std::clamp<int64_t>(m, 1, INT_MAX)); }

}  // namespace gemwindow

// Listens from construction on, so both reply types are registered before init sends the first
// query. The destructor must remove the same two types.
GemWindow::GemWindow(uint32_t templateId, const Setup& s) : sourceTemplateId(templateId), setup(s) {
    SendHandler::addListener(setup.infoType, this);
    SendHandler::addListener(setup.doneType, this);
}

GemWindow::~GemWindow() {
    SendHandler::removeListener(setup.infoType, this);
    SendHandler::removeListener(setup.doneType, this);
}

bool GemWindow::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    query(sourceTemplateId);
    return true;
}

void GemWindow::query(uint32_t templateId) {
    notice::startWaiting();
    sendQuery(templateId);
}

void GemWindow::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    // Stops the wait before handling the reply, because a done reply starts a new query with a
    // wait of its own, which a later stop would end too early.
    notice::stopWaiting();
    if (packet->getType() == setup.infoType) {
        onInfo(packet);
    } else if (packet->getType() == setup.doneType) {
        onDone(packet);
    }
}

void GemWindow::onDone(NetPackage* packet) {
    // A refused order leaves the screen, choice and quantity as they are, with no effect and no
    // new query.
    if (notice::refused(packet)) return;
    items::playFeedback(setup.feedbackEffect);
    items::playSound("dakong");
    query(currentSource());
}

// takeReply calls this while there is no surface, so a layout that failed to load is tried again
// with the next usable reply.
bool GemWindow::buildScreen() {
    surface = enhance::loadLayout(this, this, setup.layout, setup.name);
    return surface != nullptr;
}

void GemWindow::selectTarget(int index, int resetQuantity) {
    // The index comes from a popup that may outlive the list it was picked from.
    if (!hasInfo() || surface == nullptr || index < 0 || size_t(index) >= targetCount()) return;
    // Set before drawing: showGems clears the target slots only while selected is -1, and
    // showTarget reads the new index.
    selected = index;
    // Only the value 1 restarts the quantity. The maximum button and the number pad pass 0 to
    // redraw the same target with the quantity they just set.
    if (resetQuantity == 1) quantity = 1;
    showGems();
    showTarget();
}

void GemWindow::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    // Everything but "close" needs a reply, since the hooks called below read it without checking.
    if (!hasInfo()) return;
    MenuManage* own = getMenuManage();
    if (name == setup.pickerSlot) {
        // An exhausted source is reported before an empty target list, so only one notice appears
        // when both hold.
        if (sourceCount() == 0) {
            notice::red(setup.textTable, setup.noSource);
        } else if (targetCount() != 0) {
            // The picker goes on the HUD's stack, while the number pad and gem popup go on this
            // window's own.
            MenuManage* hud = items::hudStack();
            MenuController* picker = createPicker();
            if (hud != nullptr && picker != nullptr) hud->addMenu(picker, 0);
        } else {
            notice::red(setup.textTable, setup.noTargets);
        }
    } else if (name == "zuidazhi" || name == "hc" || name == "shuru") {
        if (selected < 0) {
            notice::red(setup.textTable, setup.noTarget);
        } else if (name == "zuidazhi") {
            quantity = maxQuantity();
            selectTarget(selected, 0);
        } else if (name == "hc") {
            submit();
        } else {
            NumInput* pad = NumInput::create(this, 0, maxQuantity(), 1);
            if (pad != nullptr && own != nullptr) own->addMenu(pad, 0);
        }
    } else if (opensPopup(name)) {
        gemwindow::openGemPopup(surface, name, own);
    }
}

void GemWindow::onNumInput(int value, int) {
    // Zero or less is ignored and the previous quantity stays.
    if (value <= 0) return;
    quantity = value;
    selectTarget(selected, 0);
}

}  // namespace quorvel
