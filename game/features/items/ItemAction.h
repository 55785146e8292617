// The item popup's actions by name. A popup offers a source's actions
// (items::actionsOf) as buttons; each button's tag is its action's id, and
// ItemDetail::doAction / getActionState take the same ids. One table in
// ItemDetailActions.cpp gives each action its handler, its state rule and its
// label (ItemDetail::actionEntry).
//
//   popup->doAction(quorvel::ItemAction::kFashionCompose);
//   if (button->getUserTag() == int(quorvel::ItemAction::kFashionCompose)) ...
#pragma once

namespace quorvel {

enum class ItemAction : int {
    kTakeOff = 0,
    kPutOn = 1,
    kEnhance = 2,
    kDiscard = 3,
    kGemCompose = 4,
    kUse = 5,
    kShopTabThree = 6,
    kShopTabOne = 7,
    kShopTabTwo = 8,
    kShopChoice = 9,
    kBuy = 10,
    kGift = 11,
    kMailAttach = 12,
    kMailDetach = 13,
    kMarketBuy = 14,
    kSellToNpc = 15,
    kClose = 16,
    kChatLink = 17,
    kBuyFromNpc = 18,
    kMarketPick = 19,
    kMarketTell = 20,
    kMarketWithdraw = 21,
    kAuctionSelect = 22,
    kCancelOrder = 23,
    kSupplyDeliver = 24,
    kSupplyCount = 25,
    kMarketSearch = 26,
    kSupplyPublish = 27,
    kDepotTake = 28,
    kDepotStore = 29,
    kQuickSlot = 30,
    kInlay = 31,
    kDismount = 32,
    kUnsocket = 33,
    kCompose = 34,
    kSeedPlant = 35,
    kConfirm = 36,
    kDecompose = 37,
    kConfirmChosen = 38,
    kRoleBag = 39,
    kSeedSecond = 40,
    kFashionCompose = 41,
    kFashionRenew = 42,
    kEngrave = 43,
    kGemConvert = 44,
    kResolve = 45,
    kGemTarget = 46,
    kComposeTarget = 47,
    kEnterDungeon = 48,
    kComposeOwned = 49,
    kPutOnOwned = 50,
    kGemExchange = 51,
    kIntimacy = 52,
};

}  // namespace quorvel
