// Picks 73-126 of the game_messages target (the target is cut in
// parts so that no source of it is dear to compile).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/NpcReplies.h"
#include "game/features/social/Team.h"
#include "game/net/TeamMessages.h"
#include "game/net/UpdateCheckSocketReply.h"
#include "game/features/npc_services/NpcMarketRules.h"
#include "game/net/SupplyCategories.h"
#include "game/net/AllQuestions.h"
#include "game/net/AuctionReplies.h"
#include "game/net/ExchangeListResponse.h"
#include "game/features/enhancement/ItemComp.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/GemMessages.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/RechargeMessages.h"
#include "game/net/VipMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/RewardHubMessages.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/net/MyPublishResponse.h"
#include "game/net/MySteryShopResponse.h"
#include "game/net/PetCardReplies.h"
#include "game/net/MountMessages.h"
#include "game/net/OrderListResponse.h"
#include "game/net/PublishedOrderResponse.h"
#include "game/net/ShoppingResponse.h"
#include "game/features/npc_services/MysteryShop.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "game/ui/TextShow.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/Pack.h"
#include "game/net/BagReplies.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/AvatarSkillListReponse.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/net/ItemDetailTails.h"
#include "game/net/ItemListResponse.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/MailInfoReponse.h"
#include "game/net/MailListReponse.h"
#include "game/net/MapinfoResponse.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcMissionList.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/ProfessionOfferResponse.h"
#include "game/net/NpcTransferListResponse.h"
#include "game/net/NpcTransferResponse.h"
#include "game/net/PVPNotifyToEntry.h"
#include "game/net/PVPRequestToReplyEntryResult.h"
#include "game/net/OnHookSelectItemResponse.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/net/PersonalDetailResponse.h"
#include "game/net/PlayerListResponse.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/SecreteResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ShoppingDetailResponse.h"
#include "game/net/SingleAttributeResponse.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SkillListReponse.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/TaskListMissionCanGetDetailResponse.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TitleListResponse.h"
#include "game/net/ChatChannelMaskResponse.h"
#include "game/net/NearbyPlayersResponse.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/net/UnderCityCardResponse.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/net/UnderCityScoreResponse.h"
#include "game/net/UnderCityReplies.h"
#include "game/net/DailyTaskReplies.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/Response.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/WakeMaterialsResponse.h"
#include "game/net/ActivityMessages.h"
#include "game/net/QuizMessages.h"
#include "game/net/RewardMessages.h"
#include "game/net/SoulSkillMessages.h"
#include "game/net/SoulStoneMessages.h"
#include "game/net/AvatarMessages.h"
#include "game/net/AvatarSyncMessages.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/SealBattleMessages.h"
#include "game/net/SnowBattleMessages.h"
#include "game/net/CaravanMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/fuzz/targets/game_messages/decoders.h"

namespace {

using quorvel::NetPackage;
using fuzzsupport::decodeOne;

// The legion replies, by the frame's own type.
void decodeLegion(NetPackage* p) {
    using namespace quorvel;
    namespace m = msg::legion;
    // The type carried by the frame chooses the reader here, not the pick byte, so one pick covers
    // the whole family. The labels must be distinct constants, and a type that matches none of
    // them goes to the text reply at the end.
    switch (p->getType()) {
        case m::kStateReply: decodeOne<GetLegionsResponse>(p); break;
        case m::kCreated: decodeOne<LCreateResponse>(p); break;
        case m::kPreCreated: decodeOne<LPreCreateResponse>(p); break;
        case m::kTableReply: decodeOne<LTableResponse>(p); break;
        case m::kLookReply: decodeOne<LLookResponse>(p); break;
        case m::kInfo: decodeOne<LGetInfoResponse>(p); break;
        case m::kDeclarationReply: decodeOne<LDeclarResponse>(p); break;
        case m::kMembersReply: decodeOne<LMembersResponse>(p); break;
        case m::kCheckReply: decodeOne<LCheckResponse>(p); break;
        case m::kJoinSettingsReply: decodeOne<LegionJoinSettingsResponse>(p); break;
        case m::kInvitation: decodeOne<LNotifyInviteResponse>(p); break;
        case m::kStateUpdate: decodeOne<LGetLegionUpdateResponse>(p); break;
        case m::kNotice: decodeOne<LLegionUpdateResponse>(p); break;
        case m::kPreContributeReply: decodeOne<LPreAddContributeResponse>(p); break;
        case m::kSkillsReply: decodeOne<LLookSKillResponse>(p); break;
        case m::kDemesneReply: decodeOne<LLookDemesneResponse>(p); break;
        case m::kDemesneUpgraded: decodeOne<LUpdateDemesneResponse>(p); break;
        // The reply is made with new and handed at once to the holder, which owns it for the
        // length of this block. The braces are needed: without them the jump to the default label
        // would cross the holder's initialisation, which does not compile.
        case m::kMissionListReply: {
            quorvel::ReplyHolder<LMissionListResponse> missions(new LMissionListResponse());
            (void)missions->decode(p);
            break;
        }
        // Besides the text replies, any type the list above lacks ends here, so every frame
        // reaches some reader.
        default: decodeOne<LegionTextResponse>(p); break;
    }
}

}  // namespace

namespace gamefuzz {

// Works as the other parts do: true for a pick with a case, false to let decodeWith try the next
// part. The stretch has gaps: 86, 87, 96, 97, 108 to 111 and 114 to 117 have no case here and
// answer false.
bool decodePicks3(int which, const std::vector<NetPackage*>& frames) {
    // Needs a list that is not empty, whatever the pick. Cases that use further frames check the
    // size themselves.
    NetPackage* p = frames[0];
    switch (which) {
    case 73: decodeOne<quorvel::DepotChangeReply>(p); break;
    case 74: decodeOne<quorvel::DepotUnlockedReply>(p); break;
    case 75: {
        // Pick 70 in the second part builds the same reply with 2 as the second argument, and pick
        // 58 takes 1 or 2 from the flag. Here it is fixed at 1.
        quorvel::BagNumbersReply r(p->getType(), 1);
        (void)r.decode(p);
        break;
    }
    case 76: {
        quorvel::AuctionConfig config;
        (void)config.read(p);
        break;
    }
    case 77: case 78: case 79: {
        // The listings, the price check and the own listings; each name's
        // row markup through the markup reader.
        using Kind = quorvel::AuctionPage::Kind;
        // The order must follow the case labels, as the pick less 77 is the index: 77 gives
        // kListings, 78 gives kPriceCheck and 79 gives kOwn. A further label would need a further
        // entry, or the index would run past the end.
        const Kind kinds[] = {Kind::kListings, Kind::kPriceCheck, Kind::kOwn};
        quorvel::AuctionPage page;
        // A page that fails to read is dropped whole, so rows left from a partial read do not
        // reach the markup.
        if (!page.read(p, kinds[which - 77])) break;
        for (const auto& r : page.listings) {
            // The item is only borrowed from the listing, which the page keeps until the case
            // ends.
            const quorvel::PropItemDisplay* item = r->getItem();
            const std::string m = quorvel::market::nameMarkup(item->name, item->kind, item->quality, r->refineLevel,
                                                              r->suffixFlag, "s");
            // The name built from packet data is parsed as markup, so characters in it that mean
            // something to the parser are tried too. The parsed string belongs to this line and is
            // deleted at once; a null result just means there is nothing to free.
            if (qv::AttributedString* text = quorvel::TextShow::richTextFromXml(m.c_str())) delete text;
        }
        break;
    }
    case 80: decodeOne<quorvel::MyPublishResponse>(p); break;
    case 81: decodeOne<quorvel::PublishedOrderResponse>(p); break;
    case 82: decodeOne<quorvel::OrderListResponse>(p); break;
    case 83: decodeOne<quorvel::ExchangeListResponse>(p); break;
    case 84: decodeOne<quorvel::MySteryShopResponse>(p); break;
    case 85: {
        quorvel::ShoppingLists lists;
        (void)lists.read(p);
        break;
    }
    case 88: decodeOne<quorvel::ChatChannelMaskResponse>(p); break;
    case 89: decodeOne<quorvel::NearbyPlayersResponse>(p); break;
    case 90: {
        quorvel::SupplyCategories tree;
        (void)tree.read(p);
        break;
    }
    case 91: {
        // Receives the limit through the pointer; the value is not used afterwards, as only the
        // reading matters here.
        uint8_t most = 0;
        (void)quorvel::readExchangeLimits(p, &most);
        break;
    }
    case 92: (void)quorvel::readSupplyItemOrders(p); break;
    case 93:
        // The own offers' reply path: its lead byte by the packet's type.
        (void)quorvel::decodeReply<quorvel::ExchangeListResponse>(p, quorvel::ExchangeListResponse::kTypeField);
        break;
    case 94: {
        // The cash shop's filter lists.
        std::vector<quorvel::ShoppingFilter> filters;
        (void)quorvel::readShoppingFilters(p, filters);
        break;
    }
    case 95: {
        // The mystery shop's list and each offer's purchase line through the markup reader.
        quorvel::ReplyHolder<quorvel::MySteryShopResponse> list =
            quorvel::decodeReply<quorvel::MySteryShopResponse>(p, quorvel::MySteryShopResponse::kTypeField);
        // A null holder stands for a reply that did not decode, so there are no goods to walk.
        // Otherwise the holder keeps the reply, and with it the offers, alive through the loop.
        if (list == nullptr) break;
        for (const auto& offer : list->goods) {
            const std::string m = quorvel::MysteryShop::goodsLine(*offer.item.get());
            // As with the auction rows, the parsed line is owned here and freed at once, so that a
            // long list does not pile up strings.
            if (qv::AttributedString* text = quorvel::TextShow::richTextFromXml(m.c_str())) delete text;
        }
        break;
    }
    case 98: decodeOne<quorvel::MountMaterialResponse>(p); break;
    case 99: decodeOne<quorvel::GemCompInfoResponse>(p); break;
    case 100: decodeOne<quorvel::GemChangeInfoResponse>(p); break;
    case 101: decodeOne<quorvel::GemExchangeInfoResponse>(p); break;
    case 102: case 103: {
        // The fashion record: its terms, then its materials from the next frame.
        quorvel::FashionCompResponse r;
        // Pick 103 skips the terms, so the materials are also read into a record that is still as
        // constructed.
        if (which == 102) (void)r.read(p);
        // The materials come from the last frame, not the second. Under 102 with three frames,
        // frame 0 gives the terms, frame 2 the materials, and frame 1 is not read; with one frame
        // the materials are skipped. Under 103 with one frame, back() is that same frame, so the
        // body is read as materials from its start.
        if (frames.size() > 1 || which == 103) (void)r.readMaterials(frames.back());
        break;
    }
    case 104: case 105: {
        // Error bodies of the inlay and composition results.
        (void)quorvel::Response::readServerMessage(p);
        break;
    }
    case 106: case 107: {
        // The single-mode skill effects; 107 after the player's values, as
        // a server-fed map sends them.
        std::vector<quorvel::SingleSkillEffect> effects;
        // Pick 107 takes two frames: the player's values from the first and the effects from the
        // second. With one frame it reads the values and leaves the effects empty. Pick 106 reads
        // the effects straight from the first frame.
        if (which == 107) {
            quorvel::SingleAttributeResponse r;
            r.readPlayerAttributes(p);
            if (frames.size() > 1) (void)quorvel::SingleAttributeResponse::readSkillEffects(frames[1], effects);
        } else {
            (void)quorvel::SingleAttributeResponse::readSkillEffects(p, effects);
        }
        break;
    }
    case 112: case 113: {
        // The gem composition window's replies: its terms (112), and the
        // composition's answer read as 0x5f03 whatever the frame said (113).
        if (which == 113) p->setType(quorvel::msg::gems::kComposed);
        quorvel::ItemComp::Reply r = quorvel::ItemComp::readReply(p);
        // The info handed back in the reply is this caller's to release, and it may be null, hence
        // the check.
        if (r.info != nullptr) r.info->release();
        break;
    }
    case 118: { quorvel::LetteringReply r; (void)r.read(p); break; }
    case 119: { quorvel::RenameReply r; (void)r.read(p); break; }
    case 120: { quorvel::RepairCostReply r; (void)r.read(p); break; }
    // Both numbers run the same reader in the same way.
    case 121: case 122: { quorvel::WalkPlaceReply r; (void)r.read(p); break; }
    case 123: {
        quorvel::FashionComposedReply r;
        (void)r.read(p);
        break;
    }
    case 124: {
        // The window's record: both bodies, then the whole list selected
        // and summed as the selection window does.
        quorvel::FashionRecord r;
        (void)r.readInfo(p);
        // The candidates need a second frame that reads whole; otherwise the sums below are
        // skipped. The result of readInfo is dropped, so this step also runs on a record whose
        // first body failed.
        if (frames.size() > 1 && r.readCandidates(frames[1])) {
            // Adds every candidate's worth to the running sum: two candidates worth 10 and 25
            // raise selectedExp by 35. The loop has to finish before the next lines, which take
            // the total as their input.
            for (quorvel::FashionRecord::Candidate& c : r.candidates()) r.selectedExp += quorvel::FashionRecord::expOf(c);
            r.levelsGained = quorvel::fashion::levelsGained(r.levelExp(), r.selectedExp);
            (void)quorvel::fashion::expToNext(r.levelExp(), r.selectedExp);
            (void)quorvel::fashion::nameMarkup(r.name, r.level(), r.quality());
        }
        break;
    }
    // Only the first frame is decoded; further frames of the input are left alone.
    case 125: decodeLegion(p); break;
    case 126: {
        // The pet-card replies and pushes, picked by the frame's own type.
        using namespace quorvel;
        // The order of the entries is part of the input format: an entry added or moved changes
        // which reader an existing input reaches. Each entry is a plain function pointer, so
        // decodeOne must keep the signature void(NetPackage*) for this table to compile.
        static void (*const pets[])(NetPackage*) = {
            &decodeOne<PetCardListResponse>, &decodeOne<PetCardDetailResponse>,
            &decodeOne<PetCardObtainInfoResponse>, &decodeOne<PetCardObtainTenResponse>,
            &decodeOne<PetCardUpSListResponse>, &decodeOne<PetCardUpPResponse>, &decodeOne<PetCardUpCResponse>,
            &decodeOne<PetCardSkillResponse>, &decodeOne<PetCardSkillDetailResponse>,
            &decodeOne<PetCardSkillRPreviewResponse>, &decodeOne<PetCardSkillResetResponse>,
            &decodeOne<PetCardSkillCLearnResponse>, &decodeOne<PetCardEvoPreviewResponse>,
            &decodeOne<PetCardEvoSListResponse>, &decodeOne<PetCardSaleListResponse>,
            &decodeOne<PetCardSaleConfirmResponse>, &decodeOne<PetMagicArrayInfoResponse>,
            &decodeOne<PetMagicSkillInfoResponse>, &decodeOne<PetMagicSkillDetailResponse>,
            &decodeOne<PetCardChangedPush>, &decodeOne<PetCardObtainedPush>};
        // The type is folded onto the table rather than matched with a reply's real type, so every
        // type reaches a reader. With the 21 entries above, type 43 gives 43 % 21 = 1, the detail
        // reply. The divisor comes from sizeof, so it follows the table's length, and being
        // unsigned it keeps the index within 0 to 20.
        pets[p->getType() % (sizeof pets / sizeof pets[0])](p);
        break;
    }
    // Reached by the gaps in the stretch and by numbers past 126; nothing has been read from the
    // frames by then.
    default: return false;
    }
    // Answers that the pick was taken, even where a reader refused the body.
    return true;
}

}  // namespace gamefuzz
