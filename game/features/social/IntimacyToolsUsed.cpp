/*
 * Shows one intimacy item, collects a friend and a quantity, and sends them to the server in a
 * single request. Clicks arrive by component name and open the keypad or the friend list, whose
 * results come back through callbacks: the keypad's number is written to the quantity label and
 * the friend's role id to targetId. The label's text is the only place the quantity is kept, so
 * sending parses it back out. The reply is matched by message type, and a decoded one closes the
 * window.
 */
#include "game/features/social/IntimacyToolsUsed.h"
#include "game/ui/SetUpMaker.h"

#include <cstdlib>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/social/FriendListUI.h"
#include "game/net/NetPackage.h"
#include "game/net/QuizMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/SocialMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/NumInput.h"
#include "game/ui/TextTable.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

// Registration, removal, the packet filter and the decoder all use this one type, so they cannot
// drift apart.
constexpr uint16_t kGiven = IntimacyUsedResponse::kTypeField;
constexpr uint8_t kKeypadClosesItself = 1;

}  // namespace

IntimacyToolsUsed* IntimacyToolsUsed::create(const IntimacyResponse& item) {
    return ui::SetUpMaker::setUpOrDrop(new IntimacyToolsUsed(item), &IntimacyToolsUsed::init);
}

IntimacyToolsUsed::IntimacyToolsUsed(const IntimacyResponse& r) {
    // Filled by position, so this list must follow the member order of Item: value2 is the icon,
    // value3 the quality, value4 the count held and value5 the gain for one piece.
    item = {r.value1, r.text, r.value2, r.value3, r.value4, r.value5};
    SendHandler::addListener(kGiven, this);
}

IntimacyToolsUsed::~IntimacyToolsUsed() {
    SendHandler::removeListener(kGiven, this);
    // Repeated here although close() does it too, because the window may be destroyed without
    // having been closed.
    FriendNameCallBack::forget(this);
}

std::string IntimacyToolsUsed::gainText(int64_t gain) {
    return TextTable::getString(UITextLookup::kWarning, kGainPrefix) + "+" + std::to_string(gain);
}

bool IntimacyToolsUsed::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "IntimacyToolsUsed");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    if (qv_uiedit::UEComponent* icon = surface->findComponent("d1")) {
        // The cell is emptied first so that the layout's own contents do not show behind the
        // item's icon.
        icon->removeAllChildrenWithCleanup(true);
        ItemShow::createCentredIn(icon, icon->getContentSize(), int16_t(item.icon), int16_t(item.count),
                                  int8_t(item.quality));
    }
    surface->setLabelText("wpmz", item.name);
    // The gain for a single piece, which matches the "1" the quantity label starts with.
    surface->setLabelText("syxg", gainText(int64_t(item.intimacyPerItem)));
    if (ui::UEPButton* quantity = surface->findButton("jszjsr")) {
        quantityLabel = sg2d::SGLabelTTF::create("1", kQuantityFont, kQuantityFontSize);
        if (quantityLabel != nullptr) {
            const sg2d::SGSize size = quantity->getContentSize();
            quantityLabel->setScaleY(-1);
            quantityLabel->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            quantity->addChild(quantityLabel);
        }
    }
    return true;
}

void IntimacyToolsUsed::close() {
    // A second call while the window is already closing stops here.
    if (!beginClose()) return;
    FriendNameCallBack::forget(this);
}

// The friend list above closed, picked or not: the window shows again.
void IntimacyToolsUsed::onResume(int resultCode) {
    MenuController::onResume(resultCode);
    setVisible(true);
}

std::string IntimacyToolsUsed::getQuantityText() const {
    // Without a label the quantity counts as "1", the same as the label's first text.
    return quantityLabel != nullptr ? quantityLabel->getString() : "1";
}

void IntimacyToolsUsed::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    MenuManage* stack = getMenuManage();
    if (name == "close") {
        close();
    } else if (name == "jszjsr") {
        NumInput* keypad = NumInput::create(this, 0, int(item.count), kKeypadClosesItself);
        if (keypad != nullptr && stack != nullptr) stack->addMenu(keypad, 0);
    } else if (name == "insert") {
        FriendListUI* list = FriendListUI::create(msg::social::kFriends, FriendListUI::kPickWithId, false);
        // Tested before anything is hidden: the window reappears through the pick or onResume, and
        // neither would come if no list had been put on the stack.
        if (list == nullptr || stack == nullptr) return;
        setVisible(false);
        FriendNameCallBack::setReceiver(this);
        stack->addMenu(list, 0);
    } else if (name == "bt4") {
        notice::startWaiting();
        // Text that does not begin with a number parses as 0. The narrowing to 16 bits below fits
        // the keypad's cap, since item.count is itself 16 bits wide.
        const unsigned long quantity = std::strtoul(getQuantityText().c_str(), nullptr, 10);
        IntimacyUsedRequest give(item.itemId, uint16_t(quantity), targetId);
        SendHandler::sendRequest(&give);
    }
}

void IntimacyToolsUsed::onFriendNameWithValue(const std::string& name, int roleId) {
    setVisible(true);
    ui::UEPTextInput* field = surface != nullptr ? surface->findTextInput("jsslsr") : nullptr;
    qv::SimpleTextInput* input = field != nullptr ? field->getTextInput() : nullptr;
    if (input != nullptr && input->getTextField() != nullptr) input->getTextField()->setString(name.c_str());
    // The name put in the field is only for display; the request carries this id.
    targetId = uint32_t(roleId);
}

void IntimacyToolsUsed::onNumInput(int value, int) {
    if (quantityLabel != nullptr) quantityLabel->setString(std::to_string(value).c_str());
    // Widened to 64 bits before multiplying, so a large gain times a large quantity does not wrap.
    // With 50 per piece and a quantity of 3 the line ends in "+150".
    surface->setLabelText("syxg", gainText(int64_t(item.intimacyPerItem) * value));
}

void IntimacyToolsUsed::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kGiven || isClosing()) return;
    // Ends the wait begun by "bt4". It comes before decoding so that an answer that cannot be used
    // still lifts the waiting notice.
    notice::stopWaiting();
    ReplyHolder<IntimacyUsedResponse> given =
        ui::answer<IntimacyUsedResponse>(packet, kGiven, "IntimacyToolsUsed", "a damaged answer");
    // With no decoded answer the window stays up, keeping the chosen friend and quantity for
    // another try.
    if (!given) return;
    if (!given->text.empty()) notice::redServer(given->text);
    items::playFeedback(kGivenEffect);
    close();
}

}  // namespace quorvel
