/*
 * Lets the player engrave a text on one piece of equipment and carries the exchange with the
 * server. The send button stores the input's text and sends it unaccepted; the reply then leads to
 * an error, a question box or success. Accepting the question comes back through actionPerformed,
 * which sends the stored text again, marked accepted. Each send starts the waiting notice and
 * onReceived ends it. Success refreshes the item popup underneath, if there is one, and closes the
 * window.
 */
#include "game/features/items/ItemLettering.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UETextInput.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

constexpr int kNoText = 1106;
constexpr int kEngravedText = 1107;
constexpr int kIconTag = 77;
constexpr int kNameTag = 78;

}  // namespace

// Needs a non-null item, which create checks. An item without a unit id leaves uid at its default
// value, and the slot is then what findItem can fall back on.
ItemLettering::ItemLettering(const PropItemDisplay* item, const std::string& markup, int where)
    : nameMarkup(markup), location(where) {
    if (item->unitId) uid = *item->unitId;
    iconId = item->iconId;
    quality = item->quality;
    slot = item->slot;
    SendHandler::addListener(msg::itemservices::kEngraved, this);
}

// Both registrations hold a pointer to this object, so they must end with it. The cast picks the
// ActionListener base: with several bases its address can differ from that of the window itself.
ItemLettering::~ItemLettering() {
    SendHandler::removeListener(msg::itemservices::kEngraved, this);
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

ItemLettering* ItemLettering::create(const PropItemDisplay* item, const std::string& nameMarkup, int location) {
    if (item == nullptr) {
        sg2d::SGLogWarning("ItemLettering: no item to engrave");
        return nullptr;
    }
    return ui::inited(new ItemLettering(item, nameMarkup, location));
}

bool ItemLettering::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ItemLettering");
    // Without the layout the window can't work and init fails; a missing input field is tolerated.
    // getInput searches the surface, so the input is set up after this check.
    if (surface == nullptr) return false;
    if (qv::SimpleTextInput* input = getInput()) {
        input->setMaxLength(kTextLimit);
        input->addIMEListener(this);
        if (input->getTextField() != nullptr) input->getTextField()->setFontSize(kFontSize);
    }
    showItem();
    return true;
}

// Looked up afresh at each call. Null when the surface isn't loaded, when "sr" is missing or when
// it isn't a text input.
qv::SimpleTextInput* ItemLettering::getInput() {
    auto* field = surface != nullptr ? dynamic_cast<qv_uiedit::UETextInput*>(surface->findComponent("sr")) : nullptr;
    return field != nullptr ? field->getTextInput() : nullptr;
}

void ItemLettering::showItem() {
    if (qv_uiedit::UEComponent* canvas = surface->findComponent("equipname")) {
        if (ItemShow* icon = ItemShow::create(-1, 0, canvas->getContentSize(), true)) {
            icon->setItemData(int16_t(iconId), 0, int8_t(quality), 0);
            canvas->addChild(icon, 0, kIconTag);
        }
    }
    if (ui::UEPLabel* label = surface->findLabel("zbname")) {
        const float black[4] = {0, 0, 0, 1};
        if (TextShow* name = TextShow::create(int(label->getContentSize().width), 0, black)) {
            const int left = 0;
            // The popup built this markup from the item's name, escaped.
            name->appendXml(nameMarkup.c_str(), &left);
            label->addChild(name, 0, kNameTag);
        }
    }
}

// Any location other than kInBag searches the worn items. The slot fallback returns whatever
// record lies in that slot now, so callers must handle a null and shouldn't keep the pointer.
PropItemDisplay* ItemLettering::findItem() const {
    Pack* list = nullptr;
    if (g_userData != nullptr) list = location == kInBag ? g_userData->getPack1Items() : g_userData->getEquipItems();
    if (list == nullptr) return nullptr;
    if (PropItemDisplay* same = list->findItemByUnitId(uid)) return same;
    return list->getItem(int16_t(slot));
}

// engravingText must already be set. accepted is 0 for the first request and 1 once the player has
// agreed to the server's question.
void ItemLettering::send(uint8_t accepted) {
    notice::startWaiting();
    SendHandler::sendItemLettering(uid, engravingText, accepted);
}

void ItemLettering::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "button1") {
        qv::SimpleTextInput* input = getInput();
        // Kept in a member because the second send, after the question, needs the same text even
        // if the input has changed since. An empty text ends here with a notice, before any
        // request goes out.
        engravingText = input != nullptr ? input->getText() : std::string();
        if (engravingText.empty()) {
            notice::red(UITextLookup::kMenu, kNoText);
            return;
        }
        send(0);
    } else if (name == "equipname") {
        PropItemDisplay* item = findItem();
        MenuManage* stack = items::hudStack();
        if (item == nullptr || stack == nullptr) return;
        notice::startWaiting();
        if (ItemDetail* popup = ItemDetail::createForEnhanceItem(item, location == kInBag ? 1 : 0)) {
            stack->addMenu(popup, 0);
        }
    }
}

// Only the accept command sends. Declining does nothing here, so the window stays open with its
// text.
void ItemLettering::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action != nullptr && action->getCommand() == kAccept) send(1);
}

void ItemLettering::onReceived(NetPackage* packet) {
    // The wait ends before any check, so a null packet or an unreadable reply can't leave the
    // waiting notice up.
    notice::stopWaiting();
    if (packet == nullptr || packet->getType() != msg::itemservices::kEngraved) return;
    LetteringReply reply;
    if (!reply.read(packet)) return;
    // A nonzero flag means refusal and wins over needConfirm; success is what remains when both
    // are 0.
    if (reply.flag != 0) {
        notice::redServer(reply.message);
    } else if (reply.needConfirm != 0) {
        // The question is escaped so that characters in the server's text aren't read as markup.
        // Passing this as listener brings the answer to actionPerformed.
        PopUpNode::addPopUp(items::popUpNode(), kAccept, kDecline, qv::escapeMarkup(reply.question), this, 0,
                            kQuestionId, 0, 0, false, ui::kWhite);
    } else {
        onEngraved();
    }
}

// The popup below is found through this window's place among the menus, so closing comes last. If
// another kind of menu lies below, or the item is gone, just the refresh is skipped.
void ItemLettering::onEngraved() {
    if (auto* below = dynamic_cast<ItemDetail*>(getPreviousMenu())) {
        if (PropItemDisplay* item = findItem()) below->refreshItem(item);
    }
    notice::yellow(UITextLookup::kMenu, kEngravedText);
    close();
}

// The hint gives way as soon as the window's own input gains focus; events from other inputs are
// ignored.
void ItemLettering::onIMEAttached(qv::UICompoment* input) {
    if (input == nullptr || input != getInput()) return;
    if (qv_uiedit::UEComponent* hint = surface->findComponent("xgts")) hint->setVisible(false);
}

void ItemLettering::onIMEDetached(qv::UICompoment* input) {
    qv::SimpleTextInput* field = getInput();
    // The hint returns only over an empty field; otherwise it would cover the typed text.
    if (input == nullptr || input != field || !field->getText().empty()) return;
    if (qv_uiedit::UEComponent* hint = surface->findComponent("xgts")) hint->setVisible(true);
}

}  // namespace quorvel
