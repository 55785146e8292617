/*
 * Fills the picker page on which the player chooses a pet card to show in chat. The card list
 * comes from the chat window's kept bytes, which are decoded again as a server reply and laid out
 * as one row per card, with the summoned card repeated in a panel of its own. A click is traced
 * back from the touched icon to its card by the row's index, and a detail request goes out for
 * that card. The reply arrives through the page's listener registration and opens a detail window
 * on the menu stack of the enclosing SelectItem, so the page must sit somewhere below one by then.
 */
#include "game/features/chat/ChatSelectPetUI.h"

#include <cstring>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/items/ItemShow.h"
#include "game/features/chat/SelectItem.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/WaitedReply.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace quorvel {

namespace {

// Shared by registration, removal and the check on arrival, so the three cannot drift apart.
constexpr uint16_t kDetailReply = PetCardDetailResponse::kTypeField;

// A part the layout does not have is skipped silently.
void noTouches(sg2d::SGNode* under, const char* name) {
    if (qv_uiedit::UEComponent* c = ui::partNamed(under, name)) c->setTouchEnabled(false);
}

// The row template, an embedded layout named "1", found by its kind: the
// icon canvas inside each row carries the same name.
qv_uiedit::UEComponent* rowTemplate(sg2d::SGNode* under) {
    // Depth first, a node before its own children, and the first match wins. A null node yields no
    // children and so ends the recursion with null.
    sg2d::SGArray* children = under != nullptr ? under->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        auto* node = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        auto* file = dynamic_cast<ui::UEPFileNode*>(node);
        if (file != nullptr && file->getName() == "1") return file;
        if (qv_uiedit::UEComponent* deeper = rowTemplate(node)) return deeper;
    }
    return nullptr;
}

// Limits 3 and 7 read "3-7".
std::string range(const PetCardInfo& card) {
    return qv::formatPlaceholders("{0%d}-{1%d}", int64_t(card.rangeMin), int64_t(card.rangeMax));
}

// The picture over an icon, mirrored as the icon draws top-down.
void overlay(sg2d::SGNode* icon, const char* path, int z, bool bottomLeft) {
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path);
    if (picture == nullptr) return;
    // The flip turns about the anchor, so with the anchor on the top edge the picture covers y to
    // y + its height in the icon's space. At the bottom left, a 20 high picture on a 60 high icon
    // is put at y 38 and covers 38 to 58, leaving a margin of 2.
    picture->setAnchorPoint(sg2d::SGPoint(0, 1));
    picture->setScaleY(-1);
    const float h = icon->getContentSize().height;
    picture->setPosition(bottomLeft ? sg2d::SGPoint(2, h - picture->getContentSize().height - 2) : sg2d::SGPoint(0, 0));
    icon->addChild(picture, z);
}

// The chat window keeps the list as the server sent its body; it is read
// again here as the reply it was.
ReplyHolder<PetCardListResponse> readList(const std::string& body) {
    // The length field written below has two bytes, so a body too long for a packet is refused
    // here. The empty holder returned makes build() report the list as damaged.
    if (body.size() + NetPackage::kServerHeaderSize > NetPackage::kMaxLength) return {};
    const uint32_t total = uint32_t(NetPackage::kServerHeaderSize + body.size());
    qv::NetMemNode* view = qv::NetMemNode::create(total);
    uint8_t* at = view->reserve(total);
    // Length and type go in low byte first, and the length counts the header too: a total of 300
    // is stored as 44, 1.
    at[0] = uint8_t(total);
    at[1] = uint8_t(total >> 8);
    at[2] = uint8_t(PetCardListResponse::kTypeField);
    at[3] = uint8_t(PetCardListResponse::kTypeField >> 8);
    at[4] = 0;
    if (!body.empty()) std::memcpy(at + NetPackage::kServerHeaderSize, body.data(), body.size());
    view->setHeaderLength(NetPackage::kServerHeaderSize);
    NetPackage* packet = NetPackage::fromReceived(view);
    ReplyHolder<PetCardListResponse> out = decodeReply<PetCardListResponse>(packet, PetCardListResponse::kTypeField);
    delete packet;
    return out;
}

}  // namespace

ChatSelectPetUI* ChatSelectPetUI::create() {
    auto* page = new ChatSelectPetUI();
    page->autorelease();
    ChatRoomUI* chat = ChatRoomUI::getInstance();
    const std::string* bytes = chat != nullptr ? chat->getPetList() : nullptr;
    // Without a list the caller still gets a page, but an empty one that is not registered as a
    // listener.
    if (bytes == nullptr) {
        sg2d::SGLogWarning("ChatSelectPetUI: no pet-card list to show");
        return page;
    }
    SendHandler::addListener(kDetailReply, page);
    page->listening = true;
    page->build(*bytes);
    return page;
}

ChatSelectPetUI::~ChatSelectPetUI() {
    // The flag is set only after registration, so a page that had no list removes nothing.
    if (listening) SendHandler::removeListener(kDetailReply, this);
}

qv_uiedit::UEComponent* ChatSelectPetUI::getRowTemplate() const { return rowTemplate(surface); }

const PetCardInfo* ChatSelectPetUI::cardAt(int index) const {
    // Also turns away the -1 that topCard holds while no card is summoned. The returned pointer
    // belongs to the list and lasts only until build() replaces it.
    if (!list || index < 0 || size_t(index) >= list->cards.size()) return nullptr;
    return list->cards[size_t(index)].get();
}

const PetCardInfo* ChatSelectPetUI::cardOf(sg2d::SGNode* icon) const {
    if (icon == nullptr || surface == nullptr) return nullptr;
    // Icons are told apart by node identity, not by name, since the icon of each row is called
    // "1".
    if (icon == surface->findComponent("wpp")) return cardAt(topCard);
    // A row's icon stands for the card at the row's place in the list.
    for (size_t i = 0; i < cardRows.size(); ++i) {
        if (ui::partNamed(cardRows[i], "1") == icon) return cardAt(int(i));
    }
    return nullptr;
}

bool ChatSelectPetUI::build(const std::string& listBytes) {
    // Decoded before the layout is loaded, so a damaged list costs no surface.
    list = readList(listBytes);
    if (!list) {
        sg2d::SGLogWarning("ChatSelectPetUI: the kept pet-card list is damaged");
        return false;
    }
    if (surface == nullptr) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ChatSelectPetUI");
        if (surface == nullptr) return false;
        // The picker's own buttons lie around the page.
        ui::passTouchesThrough(surface);
        noTouches(surface, "wk");
    }
    fill();
    surface->setLabelText("cys1", qv::formatPlaceholders("{0%d}/{1%d}", int(list->count), int(list->capacity)));
    return true;
}

void ChatSelectPetUI::fill() {
    // Start from the state with no summoned card; fillTopPanel() swaps nk1 and nk2 when the loop
    // meets one.
    ui::showPart(surface, "nk2", true);
    ui::showPart(surface, "nocwsm2", false);
    ui::showPart(surface, "nk1", false);
    qv_uiedit::UEComponent* first = getRowTemplate();
    qv::UIScrollView* rows = ui::scrollViewOf(surface, "hd");
    if (first == nullptr || rows == nullptr) {
        sg2d::SGLogWarning("ChatSelectPetUI: the layout lacks its card rows");
        return;
    }
    const sg2d::SGPoint origin = first->getPosition();
    const float height = first->getContentSize().height;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    cardRows.clear();
    topCard = -1;
    for (size_t i = 0; i < list->cards.size(); ++i) {
        // Card 0 uses the template itself and later cards use clones placed below it. With the
        // template at y 0 and a height of 60, card 3 lands at y 180.
        qv_uiedit::UEComponent* row = first;
        if (i > 0) {
            row = decoder->cloneComponent(surface, "1", int(i));
            // Stops instead of skipping: cardOf() relies on cardRows[i] showing cards[i], and a
            // gap would shift every later row onto the wrong card.
            if (row == nullptr) break;
            row->setVisible(true);
            row->setPosition(sg2d::SGPoint(origin.x, origin.y + float(i) * height));
            rows->addContent(row);
        }
        noTouches(row, "an");
        cardRows.push_back(row);
        const PetCardInfo& card = *list->cards[i];
        fillRow(row, card);
        // Should several cards be flagged, the last one keeps the panel, and topCard follows it so
        // that a click there asks for the card shown.
        if (card.summoned == 1) {
            fillTopPanel(card);
            topCard = int(i);
        }
    }
    rows->updateContentBounds();
}

sg2d::SGNode* ChatSelectPetUI::putIcon(qv_uiedit::UEComponent* canvas, const PetCardInfo& card, bool mark) {
    if (canvas == nullptr) return nullptr;
    // Only the contents are replaced. The canvas itself stays, as it is the node cardOf() compares
    // against.
    canvas->removeAllChildrenWithCleanup(true);
    ItemShow* icon = ItemShow::createCentredIn(canvas, canvas->getContentSize(), int16_t(card.iconId), 0,
                                               int8_t(card.qualityClass()), kIconDirectory);
    if (icon == nullptr) return nullptr;
    if (card.locked != 0) overlay(icon, kLockPicture, kLockZ, true);
    // The top panel passes false and so leaves the badge out, while the lock is drawn in both
    // places.
    if (mark && card.badge != 0) overlay(icon, kMarkPicture, kMarkZ, false);
    return icon;
}

void ChatSelectPetUI::fillRow(qv_uiedit::UEComponent* row, const PetCardInfo& card) {
    const uint32_t colour = petCardColour(card.qualityClass());
    ui::setLabel(row, "tx0", std::to_string(card.level));
    ui::setLabel(row, "tx1", card.name, colour);
    ui::setLabel(row, "tx2", std::to_string(card.score));
    ui::setLabel(row, "tx3", range(card));
    ui::setLabel(row, "tx4", card.infoText);
    putIcon(ui::partNamed(row, "1"), card, true);
    ui::showPart(row, "dqzh", card.summoned == 1);
    ui::showPart(row, "bkzh", card.notSummonable == 1);
}

void ChatSelectPetUI::fillTopPanel(const PetCardInfo& card) {
    ui::showPart(surface, "nk1", true);
    ui::showPart(surface, "nk2", false);
    putIcon(surface->findComponent("wpp"), card, false);
    surface->setLabelText("ms2", std::to_string(card.level));
    ui::setLabel(surface, "ms0", card.name, petCardColour(card.qualityClass()));
    surface->setLabelText("ms", range(card));
    surface->setLabelText("ms1", card.infoText);
}

void ChatSelectPetUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (component == nullptr) return;
    sg2d::SGNode* icon = nullptr;
    // A click on the "nk" frame counts as one on the icon inside it; the other two names are the
    // icon canvases themselves.
    if (name == "nk") icon = ui::partNamed(component, "1");
    else if (name == "1" || name == "wpp") icon = component;
    else return;
    const PetCardInfo* card = cardOf(icon);
    if (card == nullptr) return;
    PetCardDetailRequest ask(card->cardId, 0);
    SendHandler::sendRequest(&ask);
    notice::startWaiting();
}

void ChatSelectPetUI::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kDetailReply) return;
    // The wait begun by the click ends before decoding, so a damaged reply does not leave the
    // player waiting.
    notice::stopWaiting();
    openDetail(packet);
}

void ChatSelectPetUI::openDetail(NetPackage* packet) {
    ReplyHolder<PetCardDetailResponse> detail =
        ui::answer<PetCardDetailResponse>(packet, kDetailReply, "ChatSelectPetUI", "a damaged card detail");
    if (!detail) return;
    SelectItem* picker = nullptr;
    // Climbs to the nearest SelectItem, because the detail window goes on that picker's stack.
    for (sg2d::SGNode* n = getParent(); n != nullptr && picker == nullptr; n = n->getParent()) {
        picker = dynamic_cast<SelectItem*>(n);
    }
    MenuManage* stack = picker != nullptr ? picker->getMenuManage() : nullptr;
    if (stack == nullptr) {
        sg2d::SGLogWarning("ChatSelectPetUI: no picker to open the card on");
        return;
    }
    MenuArgs args;
    args.numbers = {kChatMode};
    // Ownership of the decoded reply passes to the arguments here, so detail must not be used
    // afterwards.
    args.reply = MenuArgs::holdReply(detail.release());
    if (MenuController* window = MenuOpeners::make(MenuOpeners::kPetCardDetail, args)) stack->addMenu(window, 0);
}

}  // namespace quorvel
