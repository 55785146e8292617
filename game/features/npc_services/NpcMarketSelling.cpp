// The selling side: own listings, the bag page, the publishing form with
// its fee, publishing and the price check of an item.
#include <algorithm>
#include <cstdlib>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/Pack.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/NpcMarketRules.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

// Numbers of texts in the kWarning table.
constexpr int kNoCount = 168, kNoPrice = 169, kListingsFull = 192;
constexpr const char* kFormFont = "Arial";
constexpr int kFormFontSize = 16;

// A decimal number of a field's text; what does not parse reads 0.
uint32_t numberOf(const sg2d::SGLabelTTF* label) {
    const char* text = label != nullptr ? const_cast<sg2d::SGLabelTTF*>(label)->getString() : nullptr;
    if (text == nullptr) return 0;
    // Parsed in 64 bits so that a number too large for the field can be seen and held at the
    // 32-bit maximum: 4294967296 gives 4294967295, not 0. Parsing stops at the first character
    // that is no digit, so "12a" gives 12.
    const unsigned long long v = std::strtoull(text, nullptr, 10);
    return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : uint32_t(v);
}

}  // namespace

PropItemDisplay* NpcMarket::chosenItem() const {
    // A slot below 0 means nothing is chosen. The bag is asked on every call and no item pointer
    // is stored, so callers must expect null and should not keep the result past the current step.
    if (chosenSlot < 0 || bagPanel == nullptr || bagPanel->getBagController() == nullptr) return nullptr;
    Pack* pack = bagPanel->getBagController()->getPack();
    PropItemDisplay* item = pack != nullptr ? pack->getItem(int16_t(chosenSlot)) : nullptr;
    if (item == nullptr) return nullptr;
    // Another item in the same slot is not the one chosen.
    if (chosenUid && (!item->unitId || item->unitId->toU64() != chosenUid->toU64())) return nullptr;
    return item;
}

// ---- own listings

void NpcMarket::onOwnListings(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    AuctionPage page;
    if (!page.read(packet, AuctionPage::Kind::kOwn)) return;
    // The server's page number replaces the one that paging stepped to, and requestOwn sends it
    // next time.
    ownPageCount = page.pageCount;
    ownPageNo = page.pageNo;
    sg2d::SGLogDebug("NpcMarket: num is %d", int(page.listings.size()));
    ownListings = std::move(page.listings);
    buildOwnListingList();
}

void NpcMarket::buildOwnListingList() {
    if (ownListingScroll == nullptr) return;
    // Every reply, a refresh included, brings the list back to its top.
    ownListingScroll->scrollTo(0, 0, false);
    // Rows are built later, as they scroll into view, so the callback checks the index against the
    // list as it is then.
    ownListingRows.show(ownListingPage, ownListingScroll, "li", int(ownListings.size()), ownPageNo != 0,
                        ownPageNo + 1 < ownPageCount, [this](qv_uiedit::UEComponent* row, int i) {
                            if (size_t(i) >= ownListings.size()) return;
                            const AuctionItemInfoReponse& r = *ownListings[size_t(i)];
                            fillListingRow(row, r);
                            ui::UESurfaceNode::setLabelText(
                                row, "f1",
                                market::timeLeftText(r.timeLeft,
                                                     items::text(UITextLookup::kUtil, market::kMinutesWord)));
                        });
}

void NpcMarket::openBagPage() {
    // The limit comes from the market's config: with a limit of 10, nine listings open the bag
    // page and ten show the warning.
    if (ownListings.size() < config.listingLimit) {
        bagPage->setVisible(true);
    } else {
        notice::red(UITextLookup::kWarning, kListingsFull);
    }
}

// ---- choosing and the form

void NpcMarket::chooseFromPanel() {
    if (bagPanel == nullptr) return;
    chosenSlot = bagPanel->getChosenSlot();
    const UnitId* uid = bagPanel->getChosenUnitId();
    // The id is copied, so the choice does not hang on the panel's own object. A panel without an
    // id clears the old one, and the slot alone then identifies the item.
    chosenUid = uid != nullptr ? std::make_unique<UnitId>(*uid) : nullptr;
}

void NpcMarket::onMarketItemAction(int choice) {
    // Choice 0 opens the publishing form and choice 1 starts a price check.
    if (choice != 0 && choice != 1) return;
    // Must come before chosenItem, which would otherwise look up the previous choice.
    chooseFromPanel();
    PropItemDisplay* item = chosenItem();
    if (item == nullptr) return;
    if (choice == 1) {
        // The pages stay as they are for now; onPriceCheck switches to the listings when the reply
        // is good.
        notice::startWaiting();
        requestPriceCheck(0);
        return;
    }
    // Offers the whole stack at first. The count has to be set before showPublishForm, which works
    // out the fee from it.
    publishCount = item->count;
    setFormLabel(&countLabel, "jsslsr", qv::formatPlaceholders("{0%d}", int(publishCount)));
    // Every chosen item starts at price 0.
    setFormLabel(&priceLabel, "jszjsr", "0");
    showPublishForm();
}

void NpcMarket::setFormLabel(sg2d::SGLabelTTF** label, const char* button, const std::string& text) {
    // The label is made on first use and only gets new text after that. When the layout lacks the
    // component it stays null, which publishFromForm takes as nothing entered.
    if (*label == nullptr) {
        qv_uiedit::UEComponent* in = publishForm->findComponent(button);
        if (in == nullptr) return;
        *label = marketCentredLabel(in, text, kFormFont, float(kFormFontSize));
        return;
    }
    (*label)->setString(text.c_str());
}

void NpcMarket::onDragStop(qv::UICompoment* target, qv::UICompoment* source) {
    // Only an item icon can be dropped for sale; anything else dragged here is ignored.
    auto* icon = dynamic_cast<ItemShow*>(source);
    if (target == nullptr || icon == nullptr || bagPanel == nullptr || bagPanel->getBagController() == nullptr) return;
    PropItemDisplay* item = bagPanel->getBagController()->getItem(icon->getTag());
    if (item == nullptr) return;
    // A drop sets the choice directly from the item, without the panel's selection.
    chosenSlot = item->slot;
    chosenUid = item->unitId ? std::make_unique<UnitId>(*item->unitId) : nullptr;
    // A single item leaves no quantity to ask for, so the form opens at once. For a stack of 20
    // the keypad opens with 20 as its maximum, and onNumInput then shows the form.
    if (item->count < 2) {
        publishCount = item->count;
        showPublishForm();
    } else {
        openKeypad(kCountTag, item->count);
    }
}

void NpcMarket::onDragStart(qv::UICompoment* component) {
    if (bagPanel != nullptr) bagPanel->onDragStart(component);
}

void NpcMarket::showPublishForm() {
    PropItemDisplay* item = chosenItem();
    if (item == nullptr) return;
    publishForm->setVisible(true);
    if (qv_uiedit::UEComponent* box = publishForm->findComponent("d1")) {
        // The form is reused for every item, so the previous icon must go or the new one would be
        // stacked on top of it.
        box->removeAllChildrenWithCleanup(true);
        const sg2d::SGSize size(float(box->getWidth()), float(box->getHeight()));
        if (ItemShow* icon = ItemShow::create(-1, 0, size, true)) {
            icon->setItemData(int16_t(item->iconId), 0, int8_t(item->quality), int16_t(item->refineLevel));
            box->addChild(icon);
        }
    }
    // Value 1000 at 5 percent gives 150 for three, while a single one gives 50 and is raised to
    // the least fee of 100.
    const uint64_t fee = market::publishFee(item->unitPrice, config.feePercent, publishCount);
    if (ui::UEPLabel* l = publishForm->findLabel("sxfsz")) l->setText(std::to_string(fee));
    ui::setLabel(publishForm->findLabel("wpmz"), item->name, marketQualityRgb(item->quality));
}

void NpcMarket::openKeypad(int tag, int maximum) {
    MenuManage* stack = getMenuManage();
    // The keypad is created only when there is a stack to show it; its result comes back to
    // onNumInput with the same tag.
    NumInput* keypad = stack != nullptr ? NumInput::create(this, tag, maximum, 1) : nullptr;
    if (keypad != nullptr) stack->addMenu(keypad, 0);
}

void NpcMarket::onNumInput(int value, int enterTag) {
    if (value < 0) return;
    const std::string text = qv::formatPlaceholders("{0%d}", value);
    // The price lives only in its label, and both publishing methods read it back from there; the
    // count is kept in publishCount as well.
    if (enterTag == kPriceTag) {
        if (priceLabel != nullptr) priceLabel->setString(text.c_str());
    } else if (enterTag == kCountTag) {
        if (countLabel != nullptr) countLabel->setString(text.c_str());
        // Capped before narrowing to 16 bits, where 65536 would otherwise become 0.
        publishCount = uint16_t(std::min(value, 0xFFFF));
        // Shows the form again because the fee depends on the new count.
        showPublishForm();
    }
}

// ---- publishing

void NpcMarket::publishFromForm() {
    PropItemDisplay* item = chosenItem();
    if (item == nullptr) return;
    // A null label means that no count was ever put in the form. The same goes for the price
    // below, and neither case reaches the server.
    if (countLabel == nullptr) {
        notice::red(UITextLookup::kWarning, kNoCount);
        return;
    }
    if (priceLabel == nullptr) {
        notice::red(UITextLookup::kWarning, kNoPrice);
        return;
    }
    notice::startWaiting();
    // The count is taken from the label's text and not from publishCount, and is capped so that
    // the 16-bit cast cannot wrap.
    const uint32_t count = std::min<uint32_t>(numberOf(countLabel), 0xFFFF);
    SendHandler::sendMarket4000(npcId, item->unitId ? *item->unitId : UnitId(), uint16_t(count), numberOf(priceLabel),
                                0);
}

void NpcMarket::publishHeld() {
    PropItemDisplay* item = chosenItem();
    if (item == nullptr) return;
    notice::startWaiting();
    // Unlike publishFromForm, this sends publishCount as it stands and needs no labels: a missing
    // price label sends price 0.
    SendHandler::sendMarket4000(npcId, item->unitId ? *item->unitId : UnitId(), publishCount,
                                priceLabel != nullptr ? numberOf(priceLabel) : 0, 0);
}

void NpcMarket::onPublished(NetPackage* packet) {
    notice::stopWaiting();
    // A refusal leaves the form open with its entries, so the player can change them and try
    // again.
    if (notice::refused(packet)) return;
    // The new listing is not added locally; the own page is asked for again, and onOwnListings
    // ends this second wait.
    notice::startWaiting();
    requestOwn();
    publishForm->setVisible(false);
}

// ---- the price check

void NpcMarket::onPriceCheck(NetPackage* packet) {
    notice::stopWaiting();
    // With a flag set the pages and tabs stay as they are; onListings shows the refusal or empties
    // the list.
    if (packet->getFlag() != 0) {
        onListings(packet, AuctionPage::Kind::kPriceCheck);
        return;
    }
    MenuManage* stack = getMenuManage();
    MenuController* top = stack != nullptr ? stack->getCurrentMenu() : nullptr;
    ui::UEPToggleButton* ownTab = toggle(frameSurface, "title2");
    // The tab is read before setTabs(true) below changes it. A menu lying over this window, such
    // as the item's pop-up, is closed so that it does not cover the results; the window itself is
    // left alone.
    if (top != nullptr && top != this && ownTab != nullptr && ownTab->isChecked()) top->close();
    ownListingPage->setVisible(false);
    bagPage->setVisible(false);
    if (listingScroll != nullptr) listingScroll->scrollTo(0, 0, false);
    // From now on, row paging, sorting and the refresh after a purchase ask for this item's
    // listings.
    priceCheckMode = true;
    listingPage->setVisible(true);
    setTabs(true);
    // The wait has already ended and the flag is 0, so this call goes on to read the records and
    // fill the page just shown.
    onListings(packet, AuctionPage::Kind::kPriceCheck);
}

void NpcMarket::leavePriceCheck() {
    bagPage->setVisible(true);
    MenuManage* stack = getMenuManage();
    MenuController* top = stack != nullptr ? stack->getCurrentMenu() : nullptr;
    // Shows the menu on top again in case it was hidden; this window's own root is not touched.
    if (top != nullptr && top != this && top->getRootNode() != nullptr) top->getRootNode()->setVisible(true);
    // The slot outlives the price check, so the same item's pop-up can be opened again;
    // openBagItemPopup does nothing if that item has left the bag.
    if (chosenSlot >= 0) openBagItemPopup();
    priceCheckMode = false;
}

void NpcMarket::openBagItemPopup() {
    PropItemDisplay* item = chosenItem();
    MenuManage* stack = getMenuManage();
    if (item == nullptr || stack == nullptr) return;
    if (ItemDetail* popup = ItemDetail::createForBagItem(&npcId, item, kBagPopup, this)) {
        // Goes on this window's own stack, unlike the listing pop-ups, which go on
        // items::hudStack(). There onPriceCheck and leavePriceCheck can find it as the current
        // menu.
        stack->addMenu(popup, 0);
        keepPopup(popup);
    }
}

}  // namespace quorvel
