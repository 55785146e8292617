/*
 * Runs the VIP gift page: it asks for the gift list, builds one row per gift and sends claims. The
 * kept reply is the shared state; each row's icon and toggle carry the gift's index as their tag,
 * and a tap uses that tag to find the gift again. A new list therefore replaces the reply and the
 * rows together. The first row belongs to the layout and is reused, while later rows are clones
 * that are removed on each rebuild. A claim is marked in the kept list at once, before the server
 * answers.
 */
#include "game/features/payment/QVVipGiftBag.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/payment/RechargeSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChild.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// Set by the constructor and owning nothing, so create can return it once initPage has succeeded.
QVVipGiftBag* s_instance = nullptr;

constexpr uint16_t kListened[] = {msg::vip::kGifts, msg::vip::kGiftTaken};
constexpr const char* kRow = "lbwk1";

// Accepts a null row and may return null, so callers test just the result.
qv_uiedit::UEComponent* inRow(qv_uiedit::UEComponent* row, const char* name) {
    return row != nullptr ? row->findChildByName(name, true) : nullptr;
}

void askForList() {
    QVVIPGiftBagRequest ask;
    SendHandler::sendRequest(&ask);
}

}  // namespace

QVVipGiftBag* QVVipGiftBag::create(int create) {
    if (s_instance == nullptr && create == 1) {
        auto* page = new QVVipGiftBag();
        // From here the page lives only if someone retains it, so the caller has to add it to a
        // parent before the frame ends.
        page->autorelease();
        if (!page->initPage()) return nullptr;
    }
    return s_instance;
}

QVVipGiftBag* QVVipGiftBag::getCurrent() { return s_instance; }

QVVipGiftBag::QVVipGiftBag() : listening(this, kListened) { s_instance = this; }

QVVipGiftBag::~QVVipGiftBag() {
    // A page whose layout failed has already given up s_instance but is destroyed later; by then a
    // newer page may be registered, and this test keeps it.
    if (s_instance == this) s_instance = nullptr;
}

bool QVVipGiftBag::initPage() {
    // The constructor has already registered the listeners, so the reply has a receiver. The
    // request goes out even if the layout then fails to load.
    askForList();
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "QVVipGiftBag");
    if (surface == nullptr) {
        // An autoreleased page nobody holds: it goes at the frame's end.
        s_instance = nullptr;
        return false;
    }
    // The layout's sample row stays hidden until a list arrives to fill it.
    if (qv_uiedit::UEComponent* row = surface->findComponent(kRow)) row->setVisible(false);
    return true;
}

// ---- Replies

void QVVipGiftBag::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::vip::kGifts: onList(packet); break;
        case msg::vip::kGiftTaken: onClaimed(packet); break;
        default: break;
    }
}

void QVVipGiftBag::onList(NetPackage* packet) {
    ReplyHolder<QVVIPGiftBagResponse> list =
        ui::answer<QVVIPGiftBagResponse>(packet, msg::vip::kGifts, "QVVipGiftBag", "a damaged gift list");
    // A list that cannot be read changes nothing: the old reply and its rows stay a matching pair.
    if (!list) return;
    giftReply = std::move(list);
    buildList();
}

// Only tells the player the outcome; neither the kept list nor the rows change here. Result 0
// shows the success text, and kGiftRefusedFlag shows the server's reason, or a stock text when
// that is empty. Other values show nothing.
void QVVipGiftBag::onClaimed(NetPackage* packet) {
    ReplyHolder<QVVIPGetGiftResponse> result(new QVVIPGetGiftResponse());
    if (!result->decode(packet)) {
        notice::unreadable();
        return;
    }
    if (result->result == 0) {
        notice::green(UITextLookup::kVip, kTextClaimed);
    } else if (result->result == msg::vip::kGiftRefusedFlag) {
        if (result->reason.empty()) {
            notice::red(UITextLookup::kVip, kTextRefused);
        } else {
            notice::redServer(result->reason);
        }
    }
}

// ---- The list

void QVVipGiftBag::dropRows() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "lbdwk");
    // Starts at 1 because rows[0] is the layout's own row, which must survive to be cloned for the
    // next list.
    for (size_t i = 1; i < rows.size(); ++i) {
        if (view != nullptr && rows[i]->getParent() != nullptr) view->removeContent(rows[i], true);
    }
    // The removed clones must not be reached through this vector again, so it is emptied before
    // any new row is added.
    rows.clear();
    qv_uiedit::UEComponent* first = surface->findComponent(kRow);
    if (first == nullptr) return;
    first->setVisible(false);
    for (const char* name : {"lbicon0", "lbsm1"}) {
        // Takes out just the icon and name that fillRow added under kAddedTag; otherwise the
        // reused row would stack a new pair on the old with each list.
        if (qv_uiedit::UEComponent* c = inRow(first, name)) c->removeChildByTag(kAddedTag, true);
    }
}

// Clearing comes first, so an empty list ends with the sample row hidden and no rows. The loop
// keeps rows[i] matched to bags[i], which the tap handlers rely on.
void QVVipGiftBag::buildList() {
    dropRows();
    qv_uiedit::UEComponent* first = surface->findComponent(kRow);
    qv::UIScrollView* view = ui::scrollViewOf(surface, "lbdwk");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (first == nullptr || !giftReply) return;
    if (ui::UEPScrollPan* pane = surface->findScrollPan("lbdwk")) pane->setElasticity(false);
    const float h = first->getContentSize().height;
    for (size_t i = 0; i < giftReply->bags.size(); ++i) {
        qv_uiedit::UEComponent* row = first;
        if (i == 0) {
            first->setVisible(true);
            first->setTag(0);
            if (qv_uiedit::UEComponent* picture = inRow(first, "lbicon1")) picture->setVisible(false);
        } else {
            // Stopping early leaves fewer rows than gifts, which is why onClaimTap checks its
            // index against both sizes.
            if (view == nullptr || decoder == nullptr) break;
            row = decoder->cloneComponent(surface, kRow, int(i));
            if (row == nullptr) break;
            row->setVisible(true);
            // Clones are spaced by row height plus gap: with a height of 80, row 1 sits at 92 and
            // row 2 at 184. Row 0 keeps its place from the layout.
            row->setPosition(sg2d::SGPoint(kRowX, float(i) * (h + kRowGap)));
            view->addContent(row);
        }
        rows.push_back(row);
        fillRow(row, i);
    }
    // Done once after the loop, when the view holds all the rows whose extent it has to cover.
    if (view != nullptr) view->updateContentBounds();
}

void QVVipGiftBag::fillRow(qv_uiedit::UEComponent* row, size_t index) {
    const QVVIPGiftBagResponse::GiftBagDetaild& gift = giftReply->bags[index];
    if (qv_uiedit::UEComponent* slot = inRow(row, "lbicon0")) {
        // The tag is how onIconTap learns which gift was tapped; the claim toggle below gets the
        // same index.
        slot->setTag(int(index));
        if (ItemShow* icon = ItemShow::create(-1, 0, slot->getContentSize(), true)) {
            icon->setIconDirectory(kIconDirectory);
            icon->setItemData(int16_t(gift.icon), 1, 0, 0);
            slot->addChild(icon, 0, kAddedTag);
        }
    }
    if (qv_uiedit::UEComponent* holder = inRow(row, "lbsm1")) {
        if (sg2d::SGLabelTTF* name = sg2d::SGLabelTTF::create(gift.name.c_str(), "Arial", kNameSize)) {
            name->setAnchorPoint(sg2d::SGPoint(0, 1));
            name->setScaleY(-1);
            name->setColor(sg2d::sgColor3B{255, 255, 0});
            name->setPosition(sg2d::SGPoint(0, kNameY));
            holder->addChild(name, 0, kAddedTag);
        }
    }
    if (auto* claim = dynamic_cast<ui::UEPToggleButton*>(inRow(row, "b1"))) {
        claim->setKeepChecked(true);
        // State 0 means nothing to claim and shows as checked; any other state leaves the toggle
        // unchecked.
        claim->setChecked(gift.state == 0);
        claim->setTag(int(index));
    }
}

// ---- Taps

void QVVipGiftBag::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        CloseChild::closeLater(this, 0, nullptr, true);
        askForList();
    } else if (name == "b1") {
        onClaimTap(component);
    } else if (name == "lbicon0") {
        onIconTap(component);
    }
}

void QVVipGiftBag::onClaimTap(qv_uiedit::UEComponent* toggle) {
    if (toggle == nullptr || !giftReply) return;
    const size_t index = size_t(toggle->getTag());
    // A negative tag would turn into a huge size_t, so the sign is tested on the tag itself before
    // the index is compared.
    if (toggle->getTag() < 0 || index >= rows.size() || index >= giftReply->bags.size()) return;
    // For a gift with state 1, the first tap sets it to 0 and sends one claim; a second tap finds
    // 0 and sends nothing.
    if (giftReply->bags[index].state != 0) {
        // Sent once: the list says it is gone until the server's next list.
        giftReply->bags[index].state = 0;
        claimGift(index);
    }
    // Runs for gifts already claimed too, so the toggle ends up checked after each accepted tap.
    if (auto* own = dynamic_cast<ui::UEPToggleButton*>(inRow(rows[index], "b1"))) own->setChecked(true);
}

void QVVipGiftBag::claimGift(size_t index) {
    // Being public, this checks the index itself, but it does not look at the state: guarding
    // against a repeated claim is left to onClaimTap.
    if (!giftReply || index >= giftReply->bags.size()) return;
    QVVIPGetGiftRequest take(giftReply->bags[index].giftId);
    SendHandler::sendRequest(&take);
}

void QVVipGiftBag::onIconTap(qv_uiedit::UEComponent* icon) {
    if (icon == nullptr || !giftReply) return;
    const size_t index = size_t(icon->getTag());
    if (icon->getTag() < 0 || index >= giftReply->bags.size()) return;
    MenuManage* stack = items::hudStack();
    // The detail is looked up by giftId, whereas the picture in the row comes from the gift's icon
    // number.
    ItemDetail* detail = ItemDetail::createWithGoodsDetail(giftReply->bags[index].giftId);
    if (stack != nullptr && detail != nullptr) stack->addMenu(detail, 0);
}

}  // namespace quorvel
