/*
 * Collects a quantity and a recipient for one cash shop goods and sends them as a gift order. Taps
 * arrive in onComponentClicked, which opens the keypad or the friend list; their answers come back
 * through onNumInput and onFriendName, which write them into the widgets of the layout. The order
 * sent by "bt4" is read from those widgets. The server's reply ends in onReceived, which closes
 * the dialog or leaves it open.
 */
#include "game/features/npc_services/SendInput.h"

#include <cstdlib>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/SendHandler.h"
#include "game/net/ShoppingResponse.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/NumInput.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

constexpr uint16_t kGiftResult = msg::cashshop::kGiftResult;
// Given to the keypad and handed back to onNumInput, which ignores an answer carrying another tag.
constexpr int kQuantityTag = 0;
constexpr int kFriendPickMode = 3;
constexpr int kQuantityFontSize = 16;

}  // namespace

SendInput* SendInput::create(const PropItemDetailInfoReponse* record, uint16_t goodsId, uint32_t unitPrice,
                             std::shared_ptr<AbstractMessage> holder) {
    auto* dialog = new SendInput();
    // goodsRecord is a raw pointer, so this shared pointer is what can keep the record from being
    // freed under the dialog. With a null holder the caller must see to the record's lifetime.
    dialog->recordHolder = std::move(holder);
    dialog->init(record, goodsId, unitPrice);
    dialog->autorelease();
    return dialog;
}

SendInput::SendInput() { SendHandler::addListener(kGiftResult, this); }

SendInput::~SendInput() {
    // The friend list must not hand a picked name to a dead dialog.
    FriendNameCallBack::forget(this);
    // Balances the addListener in the constructor; a registration left behind would point at a
    // destroyed dialog.
    SendHandler::removeListener(kGiftResult, this);
}

void SendInput::init(const PropItemDetailInfoReponse* record, uint16_t id, uint32_t price) {
    setupWindow(true, ui::getVisibleSize());
    goodsRecord = record;
    goodsId = id;
    unitPrice = price;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SendInput");
    // Without a layout the dialog still exists but has no widgets, which is why later methods test
    // surface and quantityLabel before using them.
    if (surface == nullptr) return;
    if (ui::UEPImageBox* iconBox = surface->findImageBox("d1"); iconBox != nullptr && record != nullptr) {
        iconBox->removeAllChildrenWithCleanup(true);
        ItemShow* icon = ItemShow::create(-1, 0, iconBox->getContentSize(), true);
        // A record without equipment data is shown with refine level 0.
        const int level = record->equipment != nullptr ? record->equipment->refineLevel : 0;
        icon->setItemData(int16_t(record->iconId), 0, int8_t(record->quality), int16_t(level));
        iconBox->addChild(icon);
    }
    if (ui::UEPLabel* name = surface->findLabel("wpmz"); name != nullptr && record != nullptr) name->setText(record->name);
    if (ui::UEPLabel* total = surface->findLabel("sxfsz")) total->setText(qv::uintToString(unitPrice));
    if (ui::UEPButton* button = surface->findButton("jszjsr")) {
        // Starts at "1" to agree with the field quantity and with the total above, which is the
        // price of a single piece.
        quantityLabel = sg2d::SGLabelTTF::create("1", "Arial", float(kQuantityFontSize));
        if (quantityLabel != nullptr) {
            quantityLabel->setScaleY(-1);
            quantityLabel->setPosition(sg2d::SGPoint(float(button->getWidth()) * 0.5f, float(button->getHeight()) * 0.5f));
            button->addChild(quantityLabel);
        }
    }
}

void SendInput::close() {
    requestClose();
}

std::string SendInput::getQuantityText() const {
    // The label's text comes first; the field answers when the button was missing and no label was
    // made.
    return quantityLabel != nullptr ? quantityLabel->getString() : qv::intToString(quantity);
}

std::string SendInput::recipient() const {
    auto* input = surface != nullptr ? surface->findTextInput("jsslsr") : nullptr;
    return input != nullptr && input->getTextInput() != nullptr ? input->getTextInput()->getText() : std::string();
}

void SendInput::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    MenuManage* stack = items::hudStack();
    if (name == "close") {
        close();
    } else if (name == "jszjsr") {
        if (stack != nullptr) stack->addMenu(NumInput::create(this, kQuantityTag, kMaxQuantity, 1), 0);
    } else if (name == "insert") {
        setVisible(false);
        // The receiver is registered before the list opens, and the dialog stays hidden until
        // onFriendName shows it again. If no window opens, both steps are undone, or the dialog
        // would remain invisible.
        FriendNameCallBack::setReceiver(this);
        MenuArgs args;
        args.numbers = {0, kFriendPickMode};
        if (items::openWindow(stack, MenuOpeners::kFriendList, args) == nullptr) {
            // No friend list here: the dialog stays in front.
            FriendNameCallBack::forget(this);
            setVisible(true);
        }
    } else if (name == "bt4") {
        notice::startWaiting();
        SendHandler::sendShop4E08(goodsId, uint16_t(std::atoi(getQuantityText().c_str())), recipient());
    }
}

void SendInput::onNumInput(int value, int tag) {
    if (tag != kQuantityTag) return;
    quantity = value;
    if (quantityLabel != nullptr) quantityLabel->setString(qv::intToString(value).c_str());
    if (ui::UEPLabel* total = surface != nullptr ? surface->findLabel("sxfsz") : nullptr) {
        // Widened before multiplying: a price of 5000000 times 999 is 4995000000, which no longer
        // fits in 32 bits.
        total->setText(qv::formatPlaceholders("{0%d}", int64_t(unitPrice) * value));
    }
}

void SendInput::onFriendName(const std::string& name) {
    // Shown again first, so the dialog returns even when there is no text field to take the name.
    setVisible(true);
    auto* input = surface != nullptr ? surface->findTextInput("jsslsr") : nullptr;
    if (input != nullptr && input->getTextInput() != nullptr && input->getTextInput()->getTextField() != nullptr) {
        input->getTextInput()->getTextField()->setString(name.c_str());
    }
}

void SendInput::onReceived(NetPackage* packet) {
    // Comes before the checks so that the waiting notice started by "bt4" goes away even for a
    // null packet or a closing dialog.
    notice::stopWaiting();
    if (packet == nullptr || isClosing()) return;
    const std::string text = packet->readString();
    if (packet->getFlag() != 0) {
        notice::redServer(text);
        return;
    }
    notice::centre(text);
    close();
}

}  // namespace quorvel
