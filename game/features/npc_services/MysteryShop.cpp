/*
 * Runs a shop window whose offers, countdown and renewal price come from the server. Opening it
 * only sends a request. The layout is loaded when the first list arrives, and later lists refill
 * the same nodes. Touches on the buy and renewal buttons lead to a confirmation pop-up, and its
 * answer comes back as a command that sends the request. The index of the chosen offer is kept
 * from the touch until the server's reply, because the reply handler uses it to find the node to
 * mark as sold. While a countdown runs, the frame update redraws the header and swaps the free and
 * paid buttons when it ends.
 */
#include "game/features/npc_services/MysteryShop.h"
#include "game/ui/ClockText.h"
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include "game/features/npc_services/MarketLists.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/MySteryShopResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

constexpr uint16_t kList = MySteryShopResponse::kTypeField;
constexpr uint16_t kBought = msg::mystery::kBought;
constexpr uint16_t kRenewed = msg::mystery::kRenewed;
// The constructor registers for these three types, and onReceived has a case for each, so a new
// type needs both.
constexpr uint16_t kListened[] = {kList, kBought, kRenewed};
// Rows of the kWarning text table: 511 to 513 are the three states of the header, 514 to 516 the
// questions put by the confirmation pop-ups.
constexpr int kTextFree = 511;
constexpr int kTextWaiting = 512;
constexpr int kTextNoFree = 513;
constexpr int kTextBuy = 514;
constexpr int kTextAskFree = 515;
constexpr int kTextAskPaid = 516;

using ui::show;

// The offer nodes are named by number, as are the components inside them:
// the node is found by its own kind, not by the first component of its name.
ui::UEPFileNode* offerNode(sg2d::SGNode* under, const std::string& name) {
    return ui::childOfKind<ui::UEPFileNode>(under, name);
}

// Components of an offer node by name (the node is one of the layout's own).
using ui::inRow;

// Gives the picture attribute that goes into the purchase question. The split into 0, 1 and
// anything else is the same one buildGoods uses for the boxes "3", "4" and "5", so a new currency
// has to be added in both places.
const char* currencyPicture(uint8_t currency) {
    if (currency == 0) return "img=\"txtimg/zsb.png\"";
    if (currency == 1) return "img=\"txtimg/jb.png\"";
    return "img=\"txtimg/jq.png\"";
}

}  // namespace

MysteryShop* MysteryShop::create() {
    return ui::SetUpMaker::setUpOrDrop(new MysteryShop(), &MysteryShop::init);
}

// Registering here, before init sends its request, means the first reply already finds a listener.
MysteryShop::MysteryShop() : listening(this, kListened) {}

// The pop-up layer may already be gone at shutdown, hence the check. The class has several bases,
// so the cast picks the ActionListener part, whose address can differ from that of the window.
MysteryShop::~MysteryShop() {
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
    unscheduleUpdate();
}

bool MysteryShop::init() {
    notice::startWaiting();
    SendHandler::sendMysteryShop7B00();
    return true;
}

void MysteryShop::close() {
    // Pop-ups that outlive the window would call it back.
    ui::closeWithPopUps(*this);
}

std::string MysteryShop::formatCountdown(float seconds) { return ui::hoursMinutesSeconds(int(seconds)); }

// Counts down to exactly 0 and stops there: with 0.01 left and a dt of 0.016 the result is 0, not
// -0.006. That last step still refreshes the header, which is what brings up the free button;
// after it the early return leaves the header alone.
void MysteryShop::update(float dt) {
    if (countdown <= 0) return;
    countdown = countdown - dt > 0 ? countdown - dt : 0;
    refreshHeader();
}

// ---- Replies

void MysteryShop::onReceived(NetPackage* packet) {
    // Comes before the checks so that the waiting notice goes away even when the reply is empty or
    // the window is closing.
    notice::stopWaiting();
    if (packet == nullptr || isClosing()) return;
    const bool ok = packet->getFlag() == 0;
    // A refused reply carries a message instead of its usual body, so it must not reach the
    // handlers below. Only a refused list closes the window; a refused purchase or renewal leaves
    // the offers as they are.
    if (!ok) {
        const std::string text = packet->readString();
        notice::redServer(text);
        if (packet->getType() == kList) close();
        return;
    }
    switch (packet->getType()) {
        case kList: onList(packet); return;
        case kBought: {
            // Offers count from 0 and their nodes from 1, so offer 2 is the node named "3". Only
            // the two components are switched; the stored list keeps its old value until the next
            // one arrives.
            ui::UEPFileNode* node =
                offerNode(surface, qv::formatPlaceholders("{0%d}", selectedOffer + 1));
            ui::UEPButton* buy = inRow<ui::UEPButton>(node, "7");
            qv_uiedit::UEComponent* sold = inRow(node, "8");
            if (buy != nullptr && sold != nullptr) {
                buy->setVisible(false);
                sold->setVisible(true);
            }
            return;
        }
        case kRenewed:
            // The renewed offers are asked for: the world need not push them.
            notice::startWaiting();
            SendHandler::sendMysteryShop7B00();
            return;
        default: return;
    }
}

// Reads into a separate holder first, so a damaged reply leaves the list on screen untouched. The
// window closes only if there was no earlier list to fall back on.
void MysteryShop::onList(NetPackage* packet) {
    ReplyHolder<MySteryShopResponse> next(new MySteryShopResponse());
    next->read(packet);
    if (!packet->isValid()) {
        sg2d::SGLogWarning("MysteryShop: damaged list dropped");
        if (list == nullptr) close();
        return;
    }
    list = std::move(next);
    // buildGoods schedules the update again only for a countdown above 0, so the one left from the
    // previous list has to be stopped first.
    unscheduleUpdate();
    updating = false;
    buildGoods();
}

void MysteryShop::buildGoods() {
    if (surface == nullptr) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "MysteryShop");
        if (surface == nullptr) return;
        headerLabel = surface->findLabel("l1");
        freeButton = surface->findButton("b1");
        paidButton = surface->findButton("b2");
    }
    for (size_t i = 0; i < list->goods.size(); ++i) {
        ui::UEPFileNode* node = offerNode(surface, qv::formatPlaceholders("{0%d}", int(i) + 1));
        // Offers for which the layout has no node are skipped.
        if (node == nullptr) continue;
        const MySteryShopResponse::Goods& offer = list->goods[i];
        const PropItemDisplay* item = offer.item.get();
        if (qv_uiedit::UEComponent* icon = inRow(node, "2")) {
            // The same node is filled again after a renewal; without this the new icon would be
            // drawn over the old one.
            icon->removeAllChildrenWithCleanup(true);
            // The tag carries the template id, which a touch on "2" reads back to open the item's
            // details.
            icon->setTag(int(item->templateId));
            ItemShow::createCentredIn(icon, icon->getContentSize(), int16_t(item->iconId), int16_t(item->count),
                                      int8_t(item->quality));
        }
        if (ui::UEPLabel* line = inRow<ui::UEPLabel>(node, "1")) {
            line->setText(qv::formatPlaceholders("{0%s} X {1%d}", item->name, int(item->count)));
        }
        // Exactly one of the three currency boxes is shown.
        show(inRow(node, "3"), offer.value1 == 0);
        show(inRow(node, "4"), offer.value1 == 1);
        show(inRow(node, "5"), offer.value1 != 0 && offer.value1 != 1);
        if (ui::UEPLabel* price = inRow<ui::UEPLabel>(node, "6")) price->setText(qv::uintToString(offer.value2));
        ui::UEPButton* buy = inRow<ui::UEPButton>(node, "7");
        if (buy != nullptr) {
            // value3 decides between the buy button (0) and the sold mark "8" (anything else). The
            // button's tag is the offer's index, which onComponentClicked uses to look the offer
            // up.
            buy->setVisible(offer.value3 == 0);
            buy->setTag(int(i));
        }
        show(inRow(node, "8"), offer.value3 != 0);
    }
    freeRenewals = list->value1;
    countdown = float(list->value2);
    renewPrice = int(list->value3);
    if (countdown > 0) {
        scheduleUpdate();
        updating = true;
    }
    refreshHeader();
}

// Picks one of three texts and one of two buttons. With the countdown at 0 and 2 free renewals
// left, it shows the free text and b1; with 90 seconds left, the waiting text and b2.
void MysteryShop::refreshHeader() {
    std::string text;
    bool free = false;
    if (countdown <= 0) {
        text = qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTextFree), freeRenewals);
        free = true;
    } else {
        text = qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTextWaiting), formatCountdown(countdown),
                                      renewPrice);
    }
    // Overrides both cases above: with no free renewals left only the paid button makes sense,
    // whatever the countdown says.
    if (list != nullptr && list->value1 == 0) {
        text = qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTextNoFree), renewPrice);
        free = false;
    }
    show(freeButton, free);
    show(paidButton, !free);
    // The table's texts are markup: one run around them makes them a document.
    text = "<f color=\"FFFFFFFF\">" + text + "</f>";
    headerMarkup = text;
    if (headerLabel == nullptr) return;
    // This runs on every frame of a countdown, so the text node is found by its tag and refilled.
    // It must be cleared first, as appendXml adds to what is there.
    if (auto* shown = dynamic_cast<TextShow*>(headerLabel->getChildByTag(kHeaderTag))) {
        shown->clear();
        shown->appendXml(text.c_str(), nullptr);
        headerText = shown;
        return;
    }
    const sg2d::SGSize size = headerLabel->getContentSize();
    headerText = TextShow::create(int(size.width), 0, nullptr);
    // Anchored at the middle of its left edge and placed at half the label's height, the text
    // stays vertically centred however tall it gets.
    headerText->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    headerText->appendXml(text.c_str(), nullptr);
    headerText->setTag(kHeaderTag);
    headerText->setPosition(sg2d::SGPoint(0, size.height / 2));
    headerLabel->addChild(headerText);
}

// ---- Touches

void MysteryShop::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        if (MailRepair* strip = MailRepair::getInstance()) strip->setMysteryShopVisible(false);
        close();
    } else if (name == "b1") {
        // Repeats the rule behind the button's visibility. For counts of 0 or more, this test and
        // the one for "b2" are exact opposites, so one kind of renewal is open at a time.
        if (countdown <= 0 && freeRenewals > 0) {
            confirm(kFreeRefresh, items::text(UITextLookup::kWarning, kTextAskFree));
        }
    } else if (name == "b2") {
        if (countdown > 0 || freeRenewals == 0) {
            confirm(kPaidRefresh,
                    qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTextAskPaid), renewPrice));
        }
    } else if (name == "7" && component != nullptr && list != nullptr) {
        const int index = component->getTag();
        if (index < 0 || size_t(index) >= list->goods.size()) return;
        // Remembered because the pop-up's answer carries only a command; both the purchase request
        // and its reply read the offer from here.
        selectedOffer = index;
        const MySteryShopResponse::Goods& offer = list->goods[size_t(index)];
        confirm(kBuy, qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTextBuy),
                                             currencyPicture(offer.value1), offer.value2, offerLine(index)));
    } else if (name == "2" && component != nullptr) {
        if (ItemDetail* popup = ItemDetail::createForMysteryShop(uint32_t(component->getTag()), 0)) {
            if (MenuManage* stack = items::hudStack()) stack->addMenu(popup, 0);
        }
    }
}

std::string MysteryShop::offerLine(int index) const { return goodsLine(*list->goods[size_t(index)].item.get()); }

// The name is escaped before the colour run is put around it: a "<" in a name would otherwise be
// read as markup, while escaping the finished line would spoil the run itself.
std::string MysteryShop::goodsLine(const PropItemDisplay& item) {
    const std::string line = qv::formatPlaceholders("{0%s} X {1%d}", qv::escapeMarkup(item.name), int(item.count));
    return qv::formatPlaceholders("<f color=\"{0%s}\">{1%s}</f>", marketQualityColour(item.quality), line);
}

// okCommand returns through actionPerformed when the player agrees. "back" has no branch there, so
// declining sends nothing.
void MysteryShop::confirm(const std::string& okCommand, const std::string& text) {
    PopUpUI* popup =
        PopUpNode::addPopUp(items::popUpNode(), okCommand, "back", text, this, 0, 0, 0, 0, false, ui::kWhite);
    if (popup != nullptr) popup->setOwnerKey(reinterpret_cast<intptr_t>(this));
}

void MysteryShop::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || isClosing()) return;
    const std::string& command = action->getCommand();
    if (command == kFreeRefresh) {
        notice::startWaiting();
        // The argument tells the two renewals apart: 0 is free, 1 is paid.
        SendHandler::sendMysteryShopRefresh(0);
    } else if (command == kPaidRefresh) {
        notice::startWaiting();
        SendHandler::sendMysteryShopRefresh(1);
    } else if (command == kBuy) {
        notice::startWaiting();
        SendHandler::sendMysteryShopBuy(uint8_t(selectedOffer));
    }
}

}  // namespace quorvel
