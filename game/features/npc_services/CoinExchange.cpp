/*
 * Runs a window for trading gold against diamonds: it loads a frame, two list pages and a
 * publishing panel, turns taps into market requests and redraws itself from the replies. Taps
 * arrive in onComponentClicked, typed numbers in onNumInput, pop-up answers in actionPerformed and
 * server packets in onReceived. Both list pages read the same decoded reply, offers, so buildList
 * halts the other list's row building before it shows the new rows. Page visibility doubles as the
 * window's state: it decides what the shared button and a tapped row mean. init creates the pages
 * and labels first and sends the first requests last.
 */
#include "game/features/npc_services/CoinExchange.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/features/npc_services/NpcMarketRules.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/net/ExchangeListResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuArgsUnit.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// The market list and the own list are two message types read by one decoder,
// ExchangeListResponse; the own list is the type with the lead byte.
constexpr uint16_t kPublished = msg::exchange::kPublished, kLimits = msg::exchange::kLimits,
                   kMarketList = ExchangeListResponse::kTypeField, kOwnList = ExchangeListResponse::kLeadByteType;
constexpr uint16_t kWithdrawn = msg::exchange::kWithdrawn, kBought = msg::exchange::kBought;
// The types handed to the listener table in the constructor; each has its case in onReceived, so
// keep the two in step.
constexpr uint16_t kReplies[] = {kPublished, kLimits, kMarketList, kOwnList, kWithdrawn, kBought};

// Text numbers in the UITextLookup::kUtil group; the next line's numbers belong to the kWarning
// group, so the two sets are not interchangeable.
constexpr int kUnderMinute = 73, kWithdrawAsk = 196, kBuyAsk = 197;
constexpr int kNoGold = 212, kNoPrice = 213, kCheapPrice = 218, kTooManyOffers = 192;
constexpr uint32_t kLeastPrice = 10;
// How many sort arrows sortBy hides, named ssbq1 to ssbq3 in the market layout.
constexpr int kSortKeys = 3;

// A plain "0" centred on a button; the toolkit's components grow downwards.
sg2d::SGLabelTTF* buttonLabel(ui::UESurfaceNode* page, const char* name, bool clearButton, bool visible) {
    // A missing page or button gives a null label instead of a failed window; the code that later
    // reads or writes the labels checks for that.
    qv_uiedit::UEComponent* button = page != nullptr ? page->findComponent(name) : nullptr;
    if (button == nullptr) return nullptr;
    // Clearing has to come before the new label is added, or the label would be removed with the
    // old children.
    if (clearButton) button->removeAllChildrenWithCleanup(true);
    sg2d::SGLabelTTF* label = marketCentredLabel(button, "0", "Arial", 16);
    if (label != nullptr) label->setVisible(visible);
    return label;
}

int labelNumber(sg2d::SGLabelTTF* label) {
    // The label's text is the only store for the typed amount and price. A missing label or text
    // that does not start with a number counts as 0, which publish refuses.
    return label != nullptr ? int(std::strtol(label->getString(), nullptr, 10)) : 0;
}

MenuController* openFromNpcMenu(const MenuArgs& args) {
    // The id is a local variable passed by address; that is enough because init copies it into
    // npcId before create returns.
    const UnitId npc = unitIdOf(args.number(0));
    return CoinExchange::create(&npc);
}

}  // namespace

void registerCoinExchange() { MenuOpeners::add(NpcMenu::kCoinExchange, &openFromNpcMenu); }

// Whole division drops the remainder: 1000 gold for 30 diamonds gives 33, and 20 gold for 30
// diamonds gives 0.
int CoinExchange::rate(int gold, int diamonds) { return diamonds > 0 ? gold / diamonds : 0; }

CoinExchange::CoinExchange() : listening(this, kReplies) {}

CoinExchange* CoinExchange::create(const UnitId* npcId) {
    auto* w = new CoinExchange();
    // Paired with removeUserUpdateListener in the destructor, which also covers a window whose
    // init returned false.
    if (g_userData != nullptr) g_userData->addUserUpdateListener(w);
    w->setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    using SetUp = bool (CoinExchange::*)(const UnitId*);  // not the stack's own init()
    // init is overloaded, since the class also pulls in MenuController::init; the cast to SetUp
    // picks the one that takes an NPC id.
    return ui::SetUpMaker::setUpOrDrop(w, SetUp(&CoinExchange::init), npcId);
}

CoinExchange::~CoinExchange() {
    // The pop-ups know this window by its ActionListener base, whose address can differ from that
    // of the whole object. The cast must therefore match the one in onRow, or the pop-up would not
    // be recognised.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    if (g_userData != nullptr) g_userData->removeUserUpdateListener(this);
}

ui::UESurfaceNode* CoinExchange::loadPage(const char* layout) {
    // The window is both the parent node of the page and the listener for its touches; the three
    // named containers are made deaf to touches.
    return loadMarketPage(this, this, layout, {"root", "dakuang", "total"}, "CoinExchange");
}

bool CoinExchange::init(const UnitId* id) {
    // Opening without an NPC leaves a default UnitId, which is then sent with the requests like
    // any other.
    npcId = id != nullptr ? *id : UnitId();
    frame = loadPage(kFrameLayout);
    if (frame == nullptr) return false;
    ui::hideWorldBehind(frame);
    marketPage = loadPage(kMarketLayout);
    ownPage = loadPage(kOwnLayout);
    publishPanel = loadPage(kPublishLayout);
    if (marketPage == nullptr || ownPage == nullptr || publishPanel == nullptr) return false;
    // Start values for the balance labels; later changes come through onGoldChanged and
    // onDiamondChanged.
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    const int diamonds = g_userData != nullptr ? g_userData->getDiamond() : 0;
    for (ui::UESurfaceNode* page : {marketPage, ownPage}) {
        ui::UESurfaceNode::setLabelText(page, "n2", qv::formatPlaceholders("{0%d}", gold));
        ui::UESurfaceNode::setLabelText(page, "m2", qv::formatPlaceholders("{0%d}", diamonds));
    }
    marketList = takeMarketList(marketPage);
    // The two range labels start hidden, because the layout's own hint stands in their place until
    // onNumInput stores a value above 0.
    lowerLabel = buttonLabel(marketPage, "txin0", false, false);
    upperLabel = buttonLabel(marketPage, "txin", false, false);
    ownList = takeMarketList(ownPage);
    // Hiding these two leaves the market page as the visible one, and shown() then steers the
    // button and row taps to the market branch.
    ownPage->setVisible(false);
    publishPanel->setVisible(false);
    amountLabel = buttonLabel(publishPanel, "jsslsr", true, true);
    priceLabel = buttonLabel(publishPanel, "jszjsr", true, true);

    notice::startWaiting();
    // Asks for the limits as well as the first page: maxOwnOffers stays 0 until a kLimits reply
    // fills it.
    SendHandler::sendMarket4039();
    requestMarket(0);
    return true;
}

bool CoinExchange::shown(ui::UESurfaceNode* page) const { return page != nullptr && page->isVisible(); }

void CoinExchange::requestMarket(uint32_t page, bool waiting) {
    if (waiting) notice::startWaiting();
    const bool ranged = searchActive;
    // A range of 0 to 0 is sent unless a search is active, so typing bounds changes nothing until
    // search() sets the flag. The sort order goes along in either case, which keeps it while
    // paging.
    SendHandler::sendMarket4035(npcId, kPageSize, page, ranged ? lowerBound : 0, ranged ? upperBound : 0, sortOrder);
}

void CoinExchange::requestOwn(uint32_t page) {
    notice::startWaiting();
    SendHandler::sendMarket4034(npcId, kPageSize, page);
}

// ---- replies

void CoinExchange::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    // Comes before the type is looked at, so a refused or damaged reply ends the wait too.
    notice::stopWaiting();
    const bool ok = packet->getFlag() == 0;
    switch (packet->getType()) {
        case kLimits:
            if (!ok) {
                notice::redServer(Response::readServerMessage(packet));
            } else if (!readExchangeLimits(packet, &maxOwnOffers)) {
                sg2d::SGLogWarning("CoinExchange: a short limits reply");
            }
            break;
        case kMarketList: onList(packet, false); break;
        case kOwnList: onList(packet, true); break;
        case kPublished:
            notice::redServer(Response::readServerMessage(packet));
            if (ok) {
                // Fetches the own list again rather than adding a row locally, so the new offer
                // and the offer count both come from the server.
                requestOwn(0);
                publishPanel->setVisible(false);
            }
            break;
        case kWithdrawn:
            notice::redServer(Response::readServerMessage(packet));
            if (ok) requestOwn(0);
            break;
        case kBought:
            notice::redServer(Response::readServerMessage(packet));
            if (ok) {
                // Back to the first page of everything: the bought offer is gone.
                const bool wasSearching = searchActive;
                // The flag is lowered just for this one call, which makes requestMarket send 0 for
                // both bounds, and is put back afterwards. The sort order, by contrast, is really
                // reset.
                searchActive = false;
                sortOrder = 0;
                requestMarket(0);
                searchActive = wasSearching;
            }
            break;
        default: break;
    }
}

void CoinExchange::onList(NetPackage* packet, bool own) {
    // This flag drops the shown offers and rebuilds the market list with no rows and no paging.
    // The packet still goes on to ui::answer below.
    if (!own && packet->getFlag() == kFlagEmptied) {
        offers.reset();
        buildList(false);
    }
    ReplyHolder<ExchangeListResponse> list = ui::answer<ExchangeListResponse>(
        packet, ExchangeListResponse::kTypeField, "CoinExchange", "a damaged offer list is not shown");
    // Without a decoded list the method leaves before touching offers, so the present data is not
    // lost to a bad reply.
    if (list == nullptr) return;
    // Must be read before the move on the next line, which leaves list empty.
    if (own) ownOfferCount = list->leadByte;
    offers = std::move(list);
    buildList(own);
}

void CoinExchange::buildList(bool own) {
    ui::UESurfaceNode* page = own ? ownPage : marketPage;
    qv::UIScrollView* view = own ? ownList : marketList;
    if (view == nullptr) return;
    (own ? marketRows : ownRows).stop();
    // value1 is the number of pages and value2 the current page counted from 0. With 3 pages, page
    // 0 gets only a next row, page 1 gets both and page 2 only a previous row. No offers at all
    // means zero rows and no paging rows.
    const uint32_t pageCount = offers != nullptr ? offers->value1 : 0;
    const uint32_t pageNo = offers != nullptr ? offers->value2 : 0;
    const size_t count = offers != nullptr ? offers->entries.size() : 0;
    (own ? ownRows : marketRows)
        .show(page, view, "li", int(count), offers != nullptr && pageNo != 0,
              offers != nullptr && pageNo + 1 < pageCount,
              [this, own](qv_uiedit::UEComponent* row, int i) { fillOffer(row, own, i); });
    // The paging rows' column pictures give way to the caption.
    for (int tag : {MarketPagingRows::kPreviousTag, MarketPagingRows::kNextTag}) {
        // A list without that paging row yields null here and the inner loop then does nothing.
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(tag));
        for (const char* name : {"1", "2", "3"}) {
            if (qv_uiedit::UEComponent* c = row != nullptr ? row->findChildByName(name, true) : nullptr) c->setVisible(false);
        }
    }
    // Shows used and allowed offers, such as 3/5; the bytes are widened to int to match the %d
    // placeholders.
    if (own) ui::UESurfaceNode::setLabelText(ownPage, "sl5", qv::formatPlaceholders("{0%d}/{1%d}", int(ownOfferCount), int(maxOwnOffers)));
}

void CoinExchange::fillOffer(qv_uiedit::UEComponent* row, bool own, int index) {
    // Rows are built later, while scrolling, so the index is checked against the offers held at
    // that moment.
    if (offers == nullptr || index < 0 || size_t(index) >= offers->entries.size()) return;
    const ExchangeListResponse::Entry& e = offers->entries[size_t(index)];
    // Taps should land on the row's area itself, since that is the component carrying the tag
    // onRow needs.
    if (qv_uiedit::UEComponent* area = row->findChildByName("wpwk", true)) area->setChildrenTouchEnabled(false);
    ui::UESurfaceNode::setLabelText(row, "12", qv::formatPlaceholders("{0%d}", int(e.value1)));
    ui::UESurfaceNode::setLabelText(row, "32", qv::formatPlaceholders("{0%d}", int(e.value2)));
    if (own) {
        ui::UESurfaceNode::setLabelText(
            row, "21", e.value3 <= 59 ? items::text(UITextLookup::kUtil, kUnderMinute)
                                      : qv::formatPlaceholders("{0%d}{1%s}", int(e.value3 / 60),
                                                               items::text(UITextLookup::kUtil, market::kMinutesWord)));
    } else {
        // value1 is the gold and value2 the price in diamonds, so 1000 gold for 30 diamonds shows
        // 33; a zero price shows 0 instead of dividing by it.
        const uint32_t perDiamond = e.value2 != 0 ? e.value1 / e.value2 : 0;
        ui::UESurfaceNode::setLabelText(row, "24", qv::formatPlaceholders("{0%d}", int(perDiamond)));
    }
}

// ---- touches

void CoinExchange::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        // With the publishing panel open, the first tap closes just the panel and a second one the
        // window.
        if (shown(publishPanel)) {
            publishPanel->setVisible(false);
        } else {
            requestClose();
        }
    } else if (name == "title1" || name == "title2") {
        showTab(name == "title1");
    } else if (name == "bt4") {
        // One button name serves three views. The panel is tested first because it opens while the
        // own page stays visible beneath it, so testing the own page earlier would never publish.
        if (shown(publishPanel)) {
            publish();
        } else if (shown(marketPage)) {
            search();
        } else if (shown(ownPage)) {
            // With 5 allowed, a count of 4 opens the panel and a count of 5 shows the notice. Both
            // numbers start at 0, so the panel stays shut until the replies have set them.
            if (ownOfferCount < maxOwnOffers) {
                publishPanel->setVisible(true);
            } else {
                notice::red(UITextLookup::kWarning, kTooManyOffers);
            }
        }
    } else if (name == "jsslsr" || name == "jszjsr" || name == "txin0" || name == "txin") {
        // The tag travels with the number pad and comes back as enterTag in onNumInput, where it
        // selects the label or bound to fill.
        const int tag = name == "jsslsr" ? kAmountTag : name == "jszjsr" ? kPriceTag : name == "txin0" ? kLowerTag
                                                                                                        : kUpperTag;
        // Gold on offer is capped by what the player owns; the price and the range bounds get the
        // large fixed cap.
        const int most = tag == kAmountTag && g_userData != nullptr ? g_userData->getGold() : int(kOpenUpper);
        NumInput* pad = NumInput::create(this, tag, most, 1);
        MenuManage* stack = getMenuManage();
        if (pad != nullptr && stack != nullptr) stack->addMenu(pad, 0);
    } else if (name == "wpwk") {
        // Paging rows and offer rows carry their tag on the tapped area too.
        const int tag = component != nullptr ? component->getTag() : -1;
        onRow(tag);
    } else if (name.compare(0, 3, "sbq") == 0) {
        sortBy(name);
    }
}

void CoinExchange::showTab(bool market) {
    marketPage->setVisible(market);
    ownPage->setVisible(!market);
    if (ui::UEPToggleButton* t = frame->findToggleButton("title1")) t->setChecked(market);
    if (ui::UEPToggleButton* t = frame->findToggleButton("title2")) t->setChecked(!market);
    if (market) {
        notice::startWaiting();
        // Passes zeros straight to the sender, so this request is for the first page with no range
        // or sort, whatever searchActive and sortOrder hold.
        SendHandler::sendMarket4035(npcId, kPageSize, 0, 0, 0, 0);
    } else {
        requestOwn(0);
    }
}

void CoinExchange::publish() {
    const int gold = labelNumber(amountLabel);
    if (gold <= 0) {
        notice::red(UITextLookup::kWarning, kNoGold);
        return;
    }
    // Gold is checked before the price, so with both missing the player sees just the notice about
    // gold.
    const int diamonds = labelNumber(priceLabel);
    if (diamonds <= 0) {
        notice::red(UITextLookup::kWarning, kNoPrice);
        return;
    }
    notice::startWaiting();
    SendHandler::sendMarket4030(npcId, uint32_t(gold), uint32_t(diamonds), 0);
}

void CoinExchange::search() {
    // A lower bound alone means "from here up": 500 with no upper bound is sent as 500 to
    // 999999999.
    if (lowerBound != 0 && upperBound == 0) upperBound = kOpenUpper;
    searchActive = true;
    requestMarket(0);
    if (marketList != nullptr) marketList->scrollTo(0, 0, false);
}

void CoinExchange::onRow(int tag) {
    const bool market = shown(marketPage);
    qv::UIScrollView* view = market ? marketList : ownList;
    const uint32_t pageCount = offers != nullptr ? offers->value1 : 0;
    const uint32_t pageNo = offers != nullptr ? offers->value2 : 0;
    if (tag == MarketPagingRows::kNextTag || tag == MarketPagingRows::kPreviousTag) {
        const bool next = tag == MarketPagingRows::kNextTag;
        // Leaves at either end of the pages, including when there are no offers. The test for page
        // 0 also keeps the unsigned pageNo - 1 below from wrapping to a huge number.
        if (next ? pageNo + 1 >= pageCount : pageNo == 0) return;
        const uint32_t page = next ? pageNo + 1 : pageNo - 1;
        if (market) {
            if (marketList != nullptr) marketList->scrollTo(0, 0, false);
            requestMarket(page);
        } else {
            requestOwn(page);
        }
        return;
    }
    // The paging tags were dealt with above, so what remains has to be an index into the present
    // offers.
    if (offers == nullptr || tag < 0 || size_t(tag) >= offers->entries.size()) return;
    const ExchangeListResponse::Entry& e = offers->entries[size_t(tag)];
    PopUpNode::removeInstance();
    // The id is copied because a new list may replace offers while the pop-up is open; the
    // confirmation then still names the offer that was tapped.
    selectedOffer = e.id;
    const std::string text =
        market ? qv::formatPlaceholders(items::text(UITextLookup::kUtil, kBuyAsk), int(e.value2), int(e.value1))
               : qv::formatPlaceholders(items::text(UITextLookup::kUtil, kWithdrawAsk), int(e.value1), int(e.value2));
    // The command strings are the link to actionPerformed and must be spelled the same there.
    PopUpNode::addPopUp(items::popUpNode(), market ? "buyconfirm" : "cancelconfirm", "cancel", text,
                        static_cast<ui::ActionListener*>(this), 0, 0, 0, 0, false, 0xFFFFFF);
    if (view != nullptr) (market ? marketRows : ownRows).mark(tag);
}

void CoinExchange::sortBy(const std::string& name) {
    char arrow[16];
    for (int k = 1; k <= kSortKeys; ++k) {
        std::snprintf(arrow, sizeof arrow, "ssbq%d", k);
        if (ui::UEPToggleButton* t = marketPage->findToggleButton(arrow)) t->setVisible(false);
    }
    // Reads the digits after the prefix, so sbq2 gives key 2 and arrow ssbq2. The loop stops once
    // the key reaches 1000, which limits it to four digits and keeps the name well within arrow.
    int key = 0;
    for (size_t i = 3; i < name.size() && name[i] >= '0' && name[i] <= '9' && key < 1000; ++i) {
        key = key * 10 + (name[i] - '0');
    }
    std::snprintf(arrow, sizeof arrow, "ssbq%d", key);
    ui::UEPToggleButton* shownArrow = marketPage->findToggleButton(arrow);
    // The arrow's checked state is the memory of the sort direction: it is read here, passed to
    // nextSortCode and flipped below, so tapping the same heading again turns the order round.
    // Hiding an arrow does not change its state.
    const bool wasChecked = shownArrow != nullptr && shownArrow->isChecked();
    sortOrder = market::nextSortCode(key, wasChecked);
    if (shownArrow != nullptr) {
        shownArrow->setVisible(true);
        shownArrow->setChecked(!wasChecked);
    }
    // Sorting answers at once: no wait indicator.
    requestMarket(0, false);
}

void CoinExchange::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    const std::string command = action != nullptr ? action->getCommand() : std::string();
    // Uses the id stored by onRow; a command other than these two sends nothing.
    if (command == "buyconfirm") {
        notice::startWaiting();
        SendHandler::sendCoinExchangeBuy(npcId, selectedOffer);
    } else if (command == "cancelconfirm") {
        notice::startWaiting();
        SendHandler::sendCoinExchangeCancel(npcId, selectedOffer);
    }
}

void CoinExchange::onNumInput(int value, int enterTag) {
    if (value < 0) return;
    const std::string text = qv::formatPlaceholders("{0%d}", value);
    if (enterTag == kAmountTag || enterTag == kPriceTag) {
        sg2d::SGLabelTTF* label = enterTag == kAmountTag ? amountLabel : priceLabel;
        if (label != nullptr) label->setString(text.c_str());
        // The label has to hold the new number first, because redrawRate reads amount and price
        // back from the labels.
        redrawRate();
        // A price under 10 draws a notice but stays in the label. The cast cannot wrap, since
        // negative values have already left.
        if (enterTag == kPriceTag && uint32_t(value) < kLeastPrice) notice::red(UITextLookup::kWarning, kCheapPrice);
    } else if (enterTag == kLowerTag || enterTag == kUpperTag) {
        const bool lower = enterTag == kLowerTag;
        sg2d::SGLabelTTF* label = lower ? lowerLabel : upperLabel;
        (lower ? lowerBound : upperBound) = uint32_t(value);
        if (label != nullptr) {
            label->setString(text.c_str());
            // Label and hint swap places: a value above 0 shows the label and hides the hint, and
            // 0 does the reverse.
            label->setVisible(value > 0);
        }
        if (qv_uiedit::UEComponent* hint = marketPage->findComponent(lower ? "txxs0" : "txxs")) {
            hint->setVisible(value <= 0);
        }
    }
}

void CoinExchange::redrawRate() {
    qv_uiedit::UEComponent* canvas = publishPanel->findComponent("djjs");
    if (canvas == nullptr) return;
    // The line is rebuilt from scratch on each change; without this the old rate would stay
    // beneath the new one.
    canvas->removeAllChildrenWithCleanup(true);
    TextShow* line = TextShow::create(int(canvas->getWidth()), 0, nullptr);
    if (line == nullptr) return;
    const std::string markup =
        qv::formatPlaceholders("<f><h img=\"{0%s}\">.</h><f>{1%d} =  </f><h img=\"{2%s}\">.</h><f>{3%d}</f></f>",
                               kDiamondPicture, 1, kGoldPicture, rate(labelNumber(amountLabel), labelNumber(priceLabel)));
    const int alignment = 1;
    line->appendXml(markup.c_str(), &alignment);
    // An anchor halfway up the line, placed at half the canvas height, centres it vertically
    // against the left edge.
    line->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    line->setPosition(sg2d::SGPoint(0, float(canvas->getHeight()) / 2));
    canvas->addChild(line);
}

void CoinExchange::onDragStop(qv::UICompoment*, qv::UICompoment*) { sg2d::SGLogDebug("CoinExchange: released"); }

void CoinExchange::onGoldChanged(int gold) {
    // Updates the hidden page too, so switching tabs needs no refresh of the balance.
    for (ui::UESurfaceNode* page : {marketPage, ownPage}) ui::UESurfaceNode::setLabelText(page, "n2", qv::formatPlaceholders("{0%d}", gold));
}

void CoinExchange::onDiamondChanged(int diamonds) {
    for (ui::UESurfaceNode* page : {marketPage, ownPage}) {
        ui::UESurfaceNode::setLabelText(page, "m2", qv::formatPlaceholders("{0%d}", diamonds));
    }
}

}  // namespace quorvel
