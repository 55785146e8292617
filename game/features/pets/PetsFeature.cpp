/*
 * Connects the pet card windows to the rest of the game by filling shared tables with plain
 * functions: page factories, menu openers, a message handler and two look-ups for the new-player
 * guide. registerPetsFeature does the filling and opens no window; windows are made when a table
 * entry is called. An opener or factory returns the new window, or null when there is nothing to
 * show. Replies reach the openers inside MenuArgs, and another player's card takes that same path.
 */
#include "game/features/Features.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MainController.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardNotice.h"
#include "game/features/pets/PetCardEvolution.h"
#include "game/features/pets/PetCardObtain.h"
#include "game/features/pets/PetCardPages.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardSkill.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardUpgrade.h"
#include "game/features/pets/PetMagicArrayUI.h"
#include "game/features/pets/PetMagicSkill.h"
#include "game/features/pets/WishTen.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/WishMessages.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/WaitedReply.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

MenuController* openHub(const MenuArgs&) { return PetCardUI::getInstance(false); }

// The card-obtained notice: a hub already open stays as it is; otherwise
// the HUD's windows close first.
MenuController* openHubFromNotice(const MenuArgs&) {
    // The look-up with true yields only a hub that is already open. It comes before closeMenu, so
    // in that case the HUD's stack is left alone, and null reports that there is no new window to
    // add.
    if (PetCardUI::getInstance(true) != nullptr) return nullptr;
    if (MenuManage* stack = items::hudStack()) stack->closeMenu();
    return PetCardUI::getInstance(false);
}

// Numbers: display mode; reply: the card's detail.
MenuController* openDetail(const MenuArgs& args) {
    auto* reply = args.replyAs<PetCardDetailResponse>("PetCardDetail");
    if (reply == nullptr) return nullptr;
    // The first number is the display mode, with kReadOnly handed over as the fallback. It is cut
    // to 8 bits, so modes have to lie in 0 to 255.
    return PetCardDetail::create(reply, uint8_t(args.number(0, PetCardDetail::kReadOnly)));
}

// The new-player guide points at a card of the open hub.
sg2d::SGNode* hubCell(int index) {
    // Asks only for an open hub, so the guide's question never opens one; without a hub the answer
    // is null.
    PetCardUI* hub = PetCardUI::getInstance(true);
    return hub != nullptr ? hub->getCellIcon(index) : nullptr;
}

// The hub's sale list; no opener.
MenuController* makeSale(const PetCardInfo*, MenuController*) {
    return PetCardSelect::create(nullptr, PetCardSelect::kSale, PetCardSelect::kSaleLimit);
}
// These card pages pass the card on as it comes, null included, and ignore the opener.
MenuController* makeUpgrade(const PetCardInfo* card, MenuController*) { return PetCardUpgrade::create(card); }
MenuController* makeEvolution(const PetCardInfo* card, MenuController*) { return PetCardEvolution::create(card); }
MenuController* makeSkills(const PetCardInfo* card, MenuController*) { return PetCardSkill::create(card); }
MenuController* makeMagicArray(const PetCardInfo*, MenuController*) { return PetMagicArrayUI::create(); }
MenuController* makeSummoning(const PetCardInfo*, MenuController*) { return PetCardObtain::create(); }
// The card detail opens it for its card and is its opener.
MenuController* makeMagicSkills(const PetCardInfo* card, MenuController* opener) {
    // The card is read here for its id, hence the null check; the window receives the id and not
    // the card. This is the one factory that uses its opener.
    return card != nullptr ? PetMagicSkill::create(card->cardId, opener) : nullptr;
}

// The guide points at a tick box of the open selection window.
sg2d::SGNode* selectToggle(int index) {
    ui::UESurfaceNode* surface = PetCardSelect::sharedSurface();
    // The shared surface counts only while its parent is a PetCardSelect. A surface without a
    // parent fails the same test, because dynamic_cast of null gives null.
    if (surface == nullptr || dynamic_cast<PetCardSelect*>(surface->getParent()) == nullptr) return nullptr;
    return PetCardSelect::findCellToggle(index);
}

// The wishing well's several prizes; reply: its WishReply.
constexpr const char* kWishTen = "WishTen";

// Turns the reply's results into the reward records WishTen draws, in the same order: the first
// result becomes the first reward revealed. Null when the arguments hold no WishReply.
MenuController* openWishTen(const MenuArgs& args) {
    const auto* wish = args.replyAs<WishReply>(kWishTen);
    if (wish == nullptr) return nullptr;
    std::vector<WishRewardInfo> rewards;
    for (const WishItem& w : wish->results) {
        WishRewardInfo r;
        r.firstField = w.recordId;
        r.detailId = w.itemId;
        // Icon and count are narrowed to signed 16 bits, so values up to 32767 come through
        // unchanged.
        r.iconId = int16_t(w.icon);
        r.quality = w.quality;
        r.count = int16_t(w.count);
        r.name = w.name;
        rewards.push_back(std::move(r));
    }
    // The local list may end here, since WishTen keeps its own copy.
    return WishTen::create(rewards);
}

// Another player's card (from a pet link in chat): read-only, on the HUD's stack.
void onOtherPlayersCard(NetPackage* packet) {
    // Comes first so that each way out below, refused, damaged or shown, has ended the wait.
    notice::stopWaiting();
    // A refusal carries the server's text instead of a card, so it is shown and the packet is not
    // decoded as one.
    if (packet->getFlag() != 0) {
        worldmessages::showServerText(packet, worldmessages::TextRule::OnError);
        return;
    }
    ReplyHolder<PetCardDetailResponse> card = ui::loggedReply<PetCardDetailResponse>(
        packet, PetCardDetailResponse::kTypeField, "PetsFeature", "another player's card arrived damaged, no window");
    if (!card) return;
    MenuArgs args;
    // openDetail reads this as number 0, the display mode.
    args.numbers = {PetCardDetail::kReadOnly};
    // release gives up the holder's ownership and holdReply takes it over, so the reply has one
    // owner and `card` is empty afterwards.
    args.reply = MenuArgs::holdReply(card.release());
    MenuOpeners::open(worldmessages::windows(), MenuOpeners::kPetCardDetail, args, 0);
}

}  // namespace

// Has to run before anything opens these windows by key or page, because the tables know them only
// from here on. The entries are free functions without state of their own, so registering them
// creates no window.
void registerPetsFeature() {
    NewPlayerHelper::windows().petCardCell = &hubCell;
    NewPlayerHelper::windows().petCardSelectToggle = &selectToggle;
    pets::setPageFactory(pets::Page::kSale, &makeSale);
    pets::setPageFactory(pets::Page::kUpgrade, &makeUpgrade);
    pets::setPageFactory(pets::Page::kEvolution, &makeEvolution);
    pets::setPageFactory(pets::Page::kSkills, &makeSkills);
    pets::setPageFactory(pets::Page::kMagicArray, &makeMagicArray);
    pets::setPageFactory(pets::Page::kMagicSkills, &makeMagicSkills);
    pets::setPageFactory(pets::Page::kSummoning, &makeSummoning);
    MenuOpeners::add(MenuOpeners::kPetCardHub, &openHub);
    MenuOpeners::add(MenuOpeners::kPetCardHubFromNotice, &openHubFromNotice);
    MenuOpeners::add(MenuOpeners::kPetCardDetail, &openDetail);
    MenuOpeners::add(kWishTen, &openWishTen);
    MessageHandlers::add(msg::kPetCardDetailReply, &onOtherPlayersCard, "PetsFeature");
    petcardnotice::registerMessages();
    // The card capacity is remembered outside any one window, so closing the hub does not drop it;
    // the clear hook does.
    MainController::addClearHook(&PetCardUI::forgetCardCapacity);
}

}  // namespace quorvel
