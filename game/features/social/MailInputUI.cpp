/*
 * Composes a mail from a recipient name, a text and a few attachments taken from the bag panel on
 * the same page. Attaching does not touch the bag's records: the page keeps its own copies, and a
 * bag cell shows its record's count less what is attached from it. Sending leaves the letter as it
 * is, and onMailSent() later clears the text and takes the attachments back. Taps and drags on
 * attachments go through an item popup, which needs the mail window's menu stack.
 */
#include "game/features/social/MailInputUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/social/MailMenuUI.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/net/SendMailRequest.h"
#include "game/net/UnitId.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameFont.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextInputAreaUI.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kNoRecipient = 2, kNothingToSend = 3, kNoMoreRoom = 7;
// Cell i shows attachment i. build() indexes this by kMaxAttachments, so it needs at least that
// many names.
constexpr const char* kIconCells[] = {"wup1", "wup2"};
constexpr float kTextSize = 16;
constexpr int kTextInset = 10;
// The friend list in pick mode for a mail: friends, source 2, no foe page.
constexpr int64_t kFriendsKind = 0, kPickForMail = 2;

// Looked up at each use instead of being stored; it is null while there is no mail window, so
// callers must test it.
MenuManage* mailStack() {
    MailMenuUI* window = MailMenuUI::getInstance();
    return window != nullptr ? window->getMenuManage() : nullptr;
}

// A record without a unit id equals nothing, not even itself, so such items are never merged or
// subtracted from a bag cell.
bool sameItem(const PropItemDisplay* a, const PropItemDisplay* b) {
    return a != nullptr && b != nullptr && a->unitId && b->unitId && a->unitId->equals(b->unitId.get());
}

}  // namespace

MailInputUI* MailInputUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new MailInputUI(), &MailInputUI::build);
}

MailInputUI::~MailInputUI() {
    FriendNameCallBack::forget(this);
    // The page holds one reference to each attachment record, dropped here or in
    // removeAttachment().
    for (PropItemDisplay* a : attachments) a->release();
    attachments.clear();
    delete bag;
}

bool MailInputUI::build() {
    if (!sg2d::SGNode::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "MailInputUI");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    bag = Packsack::create(surface, 1, true, 1, 0);
    bag->setMode(Packsack::kModeMail);
    // The stack may still be null at this point, which is why it is handed over again before later
    // calls into the bag.
    bag->setWindowManager(mailStack());
    for (int i = 0; i < kMaxAttachments; ++i) {
        ui::UEPCanvas* cell = surface->findCanvas(kIconCells[i]);
        // A cell missing from the layout leaves icons[i] null, and refreshAttachmentIcons() skips
        // it.
        if (cell == nullptr) continue;
        const sg2d::SGSize size = cell->getContentSize();
        ItemShow* icon = ItemShow::create(-1, 0, size, true);
        if (icon == nullptr) continue;
        icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        // The index is stored twice: as the action's value for taps, read in actionPerformed(),
        // and as the tag below for drags, read in onDragStop().
        icon->setAction(i, this, kItemCommand);
        icon->setDragEnabled(true, kAttachmentDragType);
        icon->setTag(i);
        cell->addChild(icon);
        icons[i] = icon;
    }
    // Accepting the attachments' own drag type marks the letter as their home: onDragStop()
    // ignores a drop whose type matches its target.
    if (ui::UEPCanvas* letter = surface->findCanvas("innerframe1")) letter->setAcceptDrop(true, kAttachmentDragType);
    if (ui::UEPTextInput* to = surface->findTextInput("column1"); to != nullptr && to->getTextInput() != nullptr) {
        to->getTextInput()->setMaxLength(kRecipientLimit);
    }
    if (ui::UEPCanvas* annex = surface->findCanvas("annex")) {
        // The inset is taken off both sides and then used as the position, so a canvas 300 wide
        // gives a text area 280 wide starting at 10.
        textArea = TextInputAreaUI::create(annex->getWidth() - 2 * kTextInset, annex->getHeight() - 2 * kTextInset);
        if (textArea != nullptr) {
            const float white[4] = {1, 1, 1, 1};
            textArea->setTextStyle(white, ui::kGameFont, kTextSize, 0);
            textArea->setInputLimit(kTextLimit);
            textArea->setTouchEnabled(true);
            textArea->setPosition(sg2d::SGPoint(kTextInset, kTextInset));
            annex->addChild(textArea);
        }
    }
    return true;
}

// The page's own buttons are matched first; any other name is passed to the bag panel, which
// shares this surface. A new button therefore needs its own branch here, or the bag will receive
// its clicks.
void MailInputUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "shouxin") {
        if (MailMenuUI* window = MailMenuUI::getInstance()) window->switchTab(MailMenuUI::kInboxTab);
    } else if (name == "sendout") {
        sendMail();
    } else if (name == "insert") {
        pickFriend();
    } else if (bag != nullptr) {
        // The bag panel's own controls: its page buttons "but" and the rest.
        bag->setWindowManager(mailStack());
        bag->onComponentClicked(name, component);
    }
}

void MailInputUI::pickFriend() {
    MenuManage* stack = mailStack();
    if (stack == nullptr) return;
    // Registered before the list opens so that no pick is missed, and withdrawn if it fails to
    // open, so that a pick made for someone else does not land in this letter.
    FriendNameCallBack::setReceiver(this);
    if (MenuOpeners::open(stack, MenuOpeners::kFriendList, MenuArgs({kFriendsKind, kPickForMail, 0})) == nullptr) {
        FriendNameCallBack::forget(this);
    }
}

void MailInputUI::onFriendName(const std::string& name) { setRecipient(name); }
// The role id is dropped because a mail is addressed by name.
void MailInputUI::onFriendNameWithValue(const std::string& name, int) { setRecipient(name); }

void MailInputUI::setRecipient(const std::string& name) {
    ui::UEPTextInput* to = surface != nullptr ? surface->findTextInput("column1") : nullptr;
    qv::SimpleTextInput* field = to != nullptr ? to->getTextInput() : nullptr;
    if (field != nullptr && field->getTextField() != nullptr) field->getTextField()->setString(name.c_str());
}

// Read from the field each time, so a typed name and a picked one are treated alike.
std::string MailInputUI::getRecipient() const {
    ui::UEPTextInput* to = surface != nullptr ? surface->findTextInput("column1") : nullptr;
    return to != nullptr ? to->getText() : std::string();
}

bool MailInputUI::sendMail() {
    const std::string to = getRecipient();
    if (to.empty()) {
        notice::red(UITextLookup::kWarning, kNoRecipient);
        return false;
    }
    const std::string text = textArea != nullptr ? textArea->getText() : std::string();
    // Either a text or an attachment is enough; only a letter with neither is refused.
    if (attachments.empty() && text.empty()) {
        notice::red(UITextLookup::kWarning, kNothingToSend);
        return false;
    }
    auto* request = new SendMailRequest();
    request->receiverName = to;
    request->title = kTitle;
    request->text = text;
    request->attachmentCount = uint16_t(attachments.size());
    for (size_t i = 0; i < attachments.size(); ++i) {
        const PropItemDisplay* a = attachments[i];
        // A record without an id is sent with a default UnitId, so the slots still line up with
        // attachmentCount.
        request->setAttachment(uint16_t(i), a->unitId ? *a->unitId : UnitId(), a->count);
    }
    SendHandler::sendRequest(request);
    // Gives up the reference that came with new, now that the request has been handed over.
    request->release();
    notice::startWaiting();
    // True means only that the request was handed over. The attachments stay until onMailSent(),
    // so a refused mail can be corrected and sent again.
    return true;
}

bool MailInputUI::addAttachment(PropItemDisplay* bagItem, int count) {
    if (bagItem == nullptr || count < 1) return false;
    for (PropItemDisplay* a : attachments) {
        // Merging comes before the room check, so more of an attached item can be added even when
        // the cells are full: 3 attached plus 2 more becomes 5 in the same cell.
        if (!sameItem(a, bagItem)) continue;
        a->count = uint16_t(a->count + count);
        refreshAttachmentIcons();
        return true;
    }
    if (int(attachments.size()) >= kMaxAttachments) {
        notice::red(UITextLookup::kWarning, kNoMoreRoom);
        return false;
    }
    // A separate record, because its count is the attached amount and not the bag's. The slot is
    // copied so that takeBack() knows which bag cell to redraw.
    auto* record = new PropItemDisplay(true);
    if (bagItem->unitId) record->unitId = std::make_unique<UnitId>(bagItem->unitId->getBytes());
    record->iconId = bagItem->iconId;
    record->slot = bagItem->slot;
    record->quality = bagItem->quality;
    record->count = uint16_t(count);
    record->templateId = bagItem->templateId;
    record->name = bagItem->name;
    attachments.push_back(record);
    refreshAttachmentIcons();
    return true;
}

bool MailInputUI::removeAttachment(PropItemDisplay* attachment) {
    for (size_t i = 0; i < attachments.size(); ++i) {
        // Matched by pointer, so the caller must pass the record held here and not the bag's
        // record of the same item.
        if (attachments[i] != attachment) continue;
        attachments.erase(attachments.begin() + long(i));
        attachment->release();
        // Later attachments have moved down one place, so the icons are redrawn to keep cell i
        // showing attachment i, which taps and drags rely on.
        refreshAttachmentIcons();
        return true;
    }
    return false;
}

bool MailInputUI::takeBack(PropItemDisplay* attachment) {
    if (attachment == nullptr) return false;
    // Read first, since the record may be gone after the release below.
    const int cell = attachment->slot;
    // The popup that takes it back may hold the last other reference.
    attachment->retain();
    const bool removed = removeAttachment(attachment);
    attachment->release();
    // Has to follow the removal, because the cell's count is worked out from the attachments that
    // remain.
    if (removed) showCellCount(cell);
    return removed;
}

// Taking the front record back removes it from the list, so the loop below ends, and each source
// cell is redrawn from the bag's current record. The recipient is left in its field.
void MailInputUI::onMailSent() {
    if (textArea != nullptr) textArea->setText("");
    while (!attachments.empty()) takeBack(attachments.front());
    refreshAttachmentIcons();
}

int MailInputUI::getBagCellCount(int cell) const {
    PropItemDisplay* item = bag != nullptr ? bag->getItem(cell) : nullptr;
    // -1 means there is no item in the cell, while 0 means that all of it is attached.
    if (item == nullptr) return -1;
    int shown = item->count;
    for (const PropItemDisplay* a : attachments) {
        // Matched by unit id and not by cell number. With 10 in the bag and 4 attached, the result
        // is 6.
        if (sameItem(a, item)) shown -= a->count;
    }
    return shown;
}

void MailInputUI::showCellCount(int cell) {
    ItemShow* icon = bag != nullptr ? bag->getItemShow(cell) : nullptr;
    PropItemDisplay* item = bag != nullptr ? bag->getItem(cell) : nullptr;
    if (icon == nullptr) return;
    const int shown = getBagCellCount(cell);
    // A cell whose whole count is attached looks empty, although the bag still has its record.
    if (item == nullptr || shown < 1) {
        icon->clear();
        return;
    }
    icon->setItem(item);
    // Set after setItem(), which is given the bag's record with its full count, and only when part
    // of it is attached.
    if (shown != item->count) icon->setCount(int16_t(shown));
}

void MailInputUI::refreshAttachmentIcons() {
    for (int i = 0; i < kMaxAttachments; ++i) {
        if (icons[i] == nullptr) continue;
        if (size_t(i) < attachments.size()) {
            icons[i]->setItem(attachments[size_t(i)]);
        } else {
            icons[i]->clear();
        }
    }
}

void MailInputUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kItemCommand) return;
    const int v = action->getValue();
    // A tap on an empty attachment cell carries an index past the end and is ignored.
    if (v >= 0 && size_t(v) < attachments.size()) openAttachmentPopup(size_t(v));
}

void MailInputUI::openAttachmentPopup(size_t index) {
    MenuManage* stack = mailStack();
    if (stack == nullptr) return;
    // The index is used unchecked, so callers must have tested it against the attachments.
    if (ItemDetail* popup = ItemDetail::createForMailAttachment(attachments[index], 5, 1, 0)) stack->addMenu(popup, 0);
}

void MailInputUI::onDragStop(qv::UICompoment* target, qv::UICompoment* source) {
    if (target == nullptr || source == nullptr) return;
    // An attachment dropped back on the letter stays attached; dropped on a target that accepts
    // another type, it goes on to be detached below.
    if (source->getDragType() == target->getAcceptDropType()) return;
    if (source->getDragType() == kBagDragType) {
        if (bag == nullptr) return;
        // Bag items are left to the bag panel, which gets the current stack first.
        bag->setWindowManager(mailStack());
        bag->onDragStop(target, source);
        return;
    }
    if (source->getDragType() != kAttachmentDragType) return;
    const int index = source->getTag();
    if (index < 0 || size_t(index) >= attachments.size()) return;
    ItemDetail* popup = ItemDetail::createForItem(attachments[size_t(index)], 5);
    MenuManage* stack = mailStack();
    if (popup == nullptr || stack == nullptr) return;
    // Detaching by drag obeys the popup's own rule: if it does not offer the action, the
    // attachment stays.
    if (popup->getActionState(int(ItemAction::kMailDetach)) != ItemDetail::kOffered) return;
    // The popup goes on the stack before its action runs, the same state it would be in if the
    // player had opened it and chosen to detach.
    stack->addMenu(popup, 0);
    popup->doAction(int(ItemAction::kMailDetach));
}

void MailInputUI::onDragStart(qv::UICompoment* source) {
    // Only bag items need work when a drag starts; attachments are dealt with entirely at the
    // drop.
    if (source != nullptr && source->getDragType() == kBagDragType && bag != nullptr) bag->onDragStart(source);
}

}  // namespace quorvel
