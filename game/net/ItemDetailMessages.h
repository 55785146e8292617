// The message types the item popup asks and hears, each named once: the
// detail requests and replies of every place a popup opens from (every
// detail reply carries a PropItemDetailInfoReponse), and the results of the
// actions it sends. Types another family names already are used by that
// name: msg::shop::kBought and kSold, msg::gems::kInlaid,
// kAuctionCancelled, msg::kRoleTextReply (the item use result) and
// PropItemDetailInfoReponse::kTypeField (the bag detail reply).
//
//   case msg::items::kWornDetailReply: onDetailReply(packet, true); break;
#pragma once

#include <cstdint>

namespace quorvel::msg::items {

// Detail requests the popup sends itself (the others go through their
// SendHandler senders).
inline constexpr uint16_t kBagDetail = 0x2509, kWornDetail = 0x2808;

// Detail replies, by where the popup opened.
inline constexpr uint16_t kWornDetailReply = 0x2809, kFashionDetailReply = 0x6808;
inline constexpr uint16_t kWorldItemDetailReply = 0x2511, kWorldFashionDetailReply = 0x6813;
inline constexpr uint16_t kNpcGoodsDetailReply = 0x260c, kDepotDetailReply = 0x2908;
inline constexpr uint16_t kPlayerCardDetailReply = 0x220f, kOtherPlayerDetailReply = 0x2b2b;
inline constexpr uint16_t kMailItemDetailReply = 0x2b19, kMissionRewardDetailReply = 0x2b1d;
inline constexpr uint16_t kGoodsDetailReply = 0x2b51, kActivityEntryDetailReply = 0x3c0a;
inline constexpr uint16_t kMarketGoodsDetailReply = 0x400f, kMarketOrderDetailReply = 0x4011;
inline constexpr uint16_t kUndercityRewardDetailReply = 0x4319, kChatLinkDetailReply = 0x440a;
inline constexpr uint16_t kShopGoodsDetailReply = 0x4e05, kRewardDetailReply = 0x5307;
inline constexpr uint16_t kActivityRewardDetailReply = 0x540a, kSocketGemDetailReply = 0x580d;
inline constexpr uint16_t kPickupDetailReply = 0x5915, kGemDetailReply = 0x5f05;
inline constexpr uint16_t kFashionCompDetailReply = 0x5f17, kGemSelectDetailReply = 0x5f23;
inline constexpr uint16_t kComposeTargetReply = 0x5f29, kComposeMaterialReply = 0x5f2b;
inline constexpr uint16_t kExchangeGemDetailReply = 0x5f31, kSeedDetailReply = 0x6319;
inline constexpr uint16_t kSoulStoneDetailReply = 0x670d, kRouletteDetailReply = 0x6d05;
inline constexpr uint16_t kAvatarDetailReply = 0x7325, kFirstRechargeDetailReply = 0x7606;
inline constexpr uint16_t kWishDetailReply = 0x7806, kMysteryDetailReply = 0x7b07;

// Results of the popup's actions.
inline constexpr uint16_t kPutOnReply = 0x2803, kTakeOffReply = 0x2805, kFashionPutOnReply = 0x2814;
inline constexpr uint16_t kDiscarded = 0x2506, kFashionDiscarded = 0x6806;
inline constexpr uint16_t kDepotDiscarded = 0x2906, kDepotStored = 0x290a, kDepotTaken = 0x290c;
inline constexpr uint16_t kQuickSlotSet = 0x3406, kQuickSlotMoved = 0x340f;
inline constexpr uint16_t kAuctionBought = 0x4007, kOrderPublished = 0x4013;
inline constexpr uint16_t kOrderCancelled = 0x401b, kSupplyDone = 0x401d, kSupplyCountReply = 0xd043;
inline constexpr uint16_t kShopBought = 0x4e07, kShopPriceQuestion = 0x4e13;
inline constexpr uint16_t kDismounted = 0x5807, kPerfectDismounted = 0x5809, kPerfectDismountCost = 0x580f;
inline constexpr uint16_t kComposed = 0x5f07, kGemsFreed = 0x5f0b, kRenewQuestion = 0x5f0d, kRenewed = 0x5f0f;
inline constexpr uint16_t kResolveQuestion = 0x5f25, kResolved = 0x5f27;
inline constexpr uint16_t kIntimacyReply = 0x7101;

}  // namespace quorvel::msg::items
