#include "game/features/enhancement/GemExchange.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/GemMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

ItemExchange* g_window = nullptr;
const uint16_t kListened[] = {msg::gems::kExchangeInfo, msg::gems::kExchanged};

}  // namespace

ItemExchange* ItemExchange::create(const PropItemDisplay* sourceItem) {
    auto* w = new ItemExchange(sourceItem != nullptr ? sourceItem->templateId : 0);
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

ItemExchange* ItemExchange::getInstance() { return g_window; }

ItemExchange::ItemExchange(uint32_t templateId) : sourceTemplateId(templateId) {
    g_window = this;
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
}

ItemExchange::~ItemExchange() {
    closePicker();
    if (info != nullptr) info->release();
    if (g_window == this) g_window = nullptr;
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
}

bool ItemExchange::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    query(sourceTemplateId);
    return true;
}

void ItemExchange::query(uint32_t templateId) {
    enhance::startWaiting();
    SendHandler::sendCompose5F2C(templateId);
}

void ItemExchange::closePicker() {
    if (ItemExchangeGemSelect* picker = ItemExchangeGemSelect::getInstance()) picker->close();
}

void ItemExchange::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    enhance::stopWaiting();
    if (packet->getType() == msg::gems::kExchangeInfo) {
        onInfo(packet);
    } else if (packet->getType() == msg::gems::kExchanged) {
        onChanged(packet);
    }
}

void ItemExchange::onInfo(NetPackage* packet) {
    if (packet->getFlag() == msg::gems::kChangeUsedUp) {
        if (info == nullptr) return;
        info->sourceGem.count = 0;
        selected = -1;
        quantity = 1;
        showGems();
        return;
    }
    std::string reason;
    ReplyHolder<GemExchangeInfoResponse> next =
        decodeReply<GemExchangeInfoResponse>(packet, GemExchangeInfoResponse::kTypeField, &reason);
    if (!next) {
        if (!reason.empty()) enhance::redServer(reason);
        close();
        return;
    }
    closePicker();  // it lists the reply about to go
    if (info != nullptr) info->release();
    info = next.release();
    quantity = 1;
    selected = -1;
    if (surface == nullptr && !buildScreen()) return;
    showGems();
}

void ItemExchange::onChanged(NetPackage* packet) {
    if (Response::isErrorReply(packet)) {
        const std::string reason = Response::readServerMessage(packet);
        if (!reason.empty()) enhance::redServer(reason);
        return;
    }
    items::playFeedback(kFeedbackEffect);
    items::playSound("dakong");
    query(info != nullptr ? info->sourceGem.templateId : sourceTemplateId);
}

bool ItemExchange::buildScreen() {
    surface = enhance::loadLayout(this, this, kLayout, "ItemExchange");
    return surface != nullptr;
}

void ItemExchange::showGems() {
    if (info == nullptr || surface == nullptr) return;
    const GemExchangeEntry& source = info->sourceGem;
    gemwindow::showGem(surface, "baoshi1", source.iconId, source.count, source.quality, source.templateId);
    gemwindow::setLabel(surface, "bsxy1", source.name, false);
    gemwindow::setLabel(surface, "bssy1", qv::formatPlaceholders("{0%d}/{1%d}", source.count, quantity),
                        source.count == 0);
    enhance::setText(surface, "shuru", qv::formatPlaceholders("{0%d}", quantity));
    enhance::setText(surface, "feiyong1", qv::formatPlaceholders("{0%d}", int64_t(quantity) * info->goldPerUnit));
    if (selected != -1) return;
    if (ui::UEPCanvas* target = surface->findCanvas("baoshi2")) target->removeAllChildrenWithCleanup(true);
    enhance::setShown(surface, "wenhao", true);
    enhance::setShown(surface, "bsxy2", false);
    enhance::setShown(surface, "bssy2", false);
}

void ItemExchange::showTarget() {
    if (selected < 0) return;
    closePicker();
    const GemExchangeEntry& t = info->targets[size_t(selected)];
    gemwindow::showGem(surface, "baoshi2", t.iconId, quantity, t.quality, t.templateId);
    enhance::setShown(surface, "wenhao", false);
    enhance::setShown(surface, "bsxy2", true);
    gemwindow::setLabel(surface, "bsxy2", t.name, false);
    enhance::setShown(surface, "bssy2", true);
    gemwindow::setLabel(surface, "bssy2", qv::formatPlaceholders("X {0%d}", quantity), false);
}

void ItemExchange::selectTarget(int index, int resetQuantity) {
    // The index comes from a popup that may outlive the list it was picked from.
    if (info == nullptr || surface == nullptr || index < 0 || size_t(index) >= info->targets.size()) return;
    selected = index;
    if (resetQuantity == 1) quantity = 1;
    showGems();
    showTarget();
}

int ItemExchange::maxQuantity() const { return gemwindow::clampQuantity(info != nullptr ? info->sourceGem.count : 0); }

void ItemExchange::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    if (info == nullptr) return;
    MenuManage* own = getMenuManage();
    if (name == "baoshi2") {
        if (info->sourceGem.count == 0) {
            enhance::red(kTextTable, kNoSource);
        } else if (!info->targets.empty()) {
            MenuManage* hud = items::hudStack();
            ItemExchangeGemSelect* picker = ItemExchangeGemSelect::create(info);
            if (hud != nullptr && picker != nullptr) hud->addMenu(picker, 0);
        } else {
            enhance::red(kTextTable, kNoTargets);
        }
    } else if (name == "zuidazhi" || name == "hc" || name == "shuru") {
        if (selected < 0) {
            enhance::red(kTextTable, kNoTarget);
        } else if (name == "zuidazhi") {
            quantity = maxQuantity();
            selectTarget(selected, 0);
        } else if (name == "hc") {
            const uint32_t target = info->targets[size_t(selected)].templateId;
            if (info->sourceGem.templateId != 0 && target != 0) {
                enhance::startWaiting();
                SendHandler::sendCompose5F2E(info->sourceGem.templateId, target, uint32_t(quantity));
            }
        } else {
            NumInput* pad = NumInput::create(this, 0, maxQuantity(), 1);
            if (pad != nullptr && own != nullptr) own->addMenu(pad, 0);
        }
    } else if (name == "baoshi1") {
        gemwindow::openGemPopup(surface, name, own);
    }
}

void ItemExchange::onNumInput(int value, int) {
    if (value <= 0) return;
    quantity = value;
    selectTarget(selected, 0);
}

}  // namespace quorvel
