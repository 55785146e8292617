// Replies and notices from the game server through their decoders. The
// first byte picks the decoder; the rest is split into frames by the length
// field as the transport does, each made a received packet. The task list
// takes two frames: the list, then a batch of changes applied to it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "game/features/chat/ChatData.h"
#include "game/net/NpcReplies.h"
#include "game/features/social/Team.h"
#include "game/net/ServerClock.h"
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
#include "game/features/payment/RechargeSupport.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/RewardHubMessages.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/net/MyPublishResponse.h"
#include "game/net/MySteryShopResponse.h"
#include "game/net/PetCardReplies.h"
#include "game/net/MountMessages.h"
#include "game/features/mounts/MountRules.h"
#include "game/net/OrderListResponse.h"
#include "game/net/PublishedOrderResponse.h"
#include "game/net/ShoppingResponse.h"
#include "game/features/npc_services/MysteryShop.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "game/ui/TextShow.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/core/Pack.h"
#include "game/net/BagReplies.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/AvatarSkillListReponse.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/FoeListResponse.h"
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
#include "game/ui/hud/Post.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "engine/quorvelsoft/text/Encodings.h"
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

namespace {

using quorvel::NetPackage;

using fuzzsupport::decodeOne;


// The legion replies, by the frame's own type.
void decodeLegion(NetPackage* p) {
    using namespace quorvel;
    namespace m = msg::legion;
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
        case m::kMissionListReply: {
            quorvel::ReplyHolder<LMissionListResponse> missions(new LMissionListResponse());
            (void)missions->decode(p);
            break;
        }
        default: decodeOne<LegionTextResponse>(p); break;
    }
}

void decodeWith(uint8_t pick, const std::vector<NetPackage*>& frames) {
    NetPackage* p = frames[0];
    // Picks past the last case reach the dungeon card readers below.
    const int which = pick % 256;
    switch (which) {
    case 0: decodeOne<quorvel::PersonalAttributeResponse>(p); break;
    case 1: decodeOne<quorvel::PersonalDetailResponse>(p); break;
    case 2: decodeOne<quorvel::TitleListResponse>(p); break;
    case 3: case 4: case 5: {
        quorvel::PacksackResponse r;
        (void)r.decodePack(p, static_cast<uint8_t>(which - 3));
        break;
    }
    case 6: decodeOne<quorvel::PropItemDetailInfoReponse>(p); break;
    case 7: decodeOne<quorvel::NpcPackResponse>(p); break;
    case 8: decodeOne<quorvel::AllQuestions>(p); break;
    case 9: decodeOne<quorvel::ShoppingDetailResponse>(p); break;
    case 10: {
        quorvel::TaskListNotifify list;
        if (!list.decode(p)) break;
        for (size_t i = 1; i < frames.size(); ++i) {
            quorvel::MissionChangeNotify changes;
            if (changes.decode(frames[i])) list.applyChanges(&changes);
        }
        break;
    }
    case 11: decodeOne<quorvel::MissionChangeNotify>(p); break;
    case 12: decodeOne<quorvel::TaskListMissionDetailResponse>(p); break;
    case 13: decodeOne<quorvel::TaskListMissionCanGetDetailResponse>(p); break;
    case 14: decodeOne<quorvel::SkillListReponse>(p); break;
    case 15: decodeOne<quorvel::SkillInfoReponse>(p); break;
    case 16: {
        quorvel::SkillInfoReponse r;
        (void)r.decodeBrief(p);
        break;
    }
    case 17: decodeOne<quorvel::AvatarSkillListReponse>(p); break;
    case 18: decodeOne<quorvel::AvatarSkillInfoReponse>(p); break;
    case 19: decodeOne<quorvel::MailListReponse>(p); break;
    case 20: decodeOne<quorvel::MailInfoReponse>(p); break;
    case 21: decodeOne<quorvel::PlayerListResponse>(p); break;
    case 22: decodeOne<quorvel::FoeListResponse>(p); break;
    case 23: {
        // Success comes from the header flag, as the map screen sets it.
        quorvel::MapinfoResponse r(p->getFlag() == 0);
        (void)r.decode(p);
        break;
    }
    case 24: {
        quorvel::NpcTransferListResponse r;
        r.success = p->getFlag() == 0;
        (void)r.decode(p);
        break;
    }
    case 25: {
        quorvel::NpcTransferResponse r;
        r.success = p->getFlag() == 0;
        (void)r.decode(p);
        break;
    }
    case 26: decodeOne<quorvel::UnderCityScoreResponse>(p); break;
    case 28: decodeOne<quorvel::UpdateCheckSocketReply>(p); break;
    case 29: decodeOne<quorvel::NpcMissionList>(p); break;
    case 30: decodeOne<quorvel::PVPNotifyToEntry>(p); break;
    case 31: {
        // The answer echoes the first body byte into a packet of its own.
        quorvel::PVPRequestToReplyEntryResult reply(p->readByte());
        NetPackage* out = NetPackage::create();
        reply.write(out);
        delete out;
        break;
    }
    case 32: decodeOne<quorvel::LegoinUnderCitySacrificeRespose>(p); break;
    case 33: {
        quorvel::UnderCityScoreResponse r;
        r.towerScore = true;
        (void)r.decode(p);
        break;
    }
    case 34: decodeOne<quorvel::AvatarProfResponse>(p); break;
    case 35: {
        quorvel::PurchaseOffer offer;
        (void)offer.read(p);
        break;
    }
    case 36: {
        quorvel::CommentOffer offer;
        (void)offer.read(p);
        break;
    }
    case 37: {
        // The settings, then the prices, into the one kept record.
        quorvel::OnHookSetResponse r;
        (void)r.decode(p);
        if (frames.size() > 1) (void)r.readPrices(frames[1]);
        break;
    }
    case 38: decodeOne<quorvel::OnHookSelectItemResponse>(p); break;
    case 39: {
        quorvel::NpcTopics r;
        (void)r.read(p);
        break;
    }
    case 40: {
        quorvel::NpcRankingInfo r;
        (void)r.read(p);
        break;
    }
    case 41: {
        quorvel::ForcedDivorceInfo r;
        (void)r.read(p);
        break;
    }
    case 42: decodeOne<quorvel::ItemListResponse>(p); break;
    case 43: {
        // The item popup's detail replies with their heads and tails.
        quorvel::SupplyCountsTail counts;
        if (p->getFlag() & 1) (void)counts.read(p);
        quorvel::PropItemDetailInfoReponse detail;
        if (!detail.decode(p)) break;
        quorvel::ComposeOwnedTail owned;
        if (p->getFlag() & 2) {
            (void)owned.readMaterial(p);
        } else {
            (void)owned.readTarget(p);
        }
        break;
    }
    case 44: {
        quorvel::ItemUseTail use;
        quorvel::DismountCostTail cost;
        quorvel::GemFreedTail freed;
        (void)use.read(p);
        if (frames.size() > 1) (void)cost.read(frames[1]);
        if (frames.size() > 2) (void)freed.read(frames[2]);
        break;
    }
    case 45: {
        quorvel::SingleAttributeResponse r;
        if (p->getFlag() & 1) r.readUnitTemplate(p);
        else r.readPlayerAttributes(p);
        break;
    }
    case 46: {
        // A team, then member changes, further mates and a leader change.
        quorvel::Team* team = new quorvel::Team();
        team->createTeam(p);
        for (size_t i = 1; i < frames.size(); ++i) {
            if (frames[i]->getFlag() & 1) team->addTeamMate(frames[i]);
            else team->updateTeamMate(frames[i]);
        }
        team->setLeader(1);
        team->removeTeamMate(1);
        team->removeTeam();
        team->release();
        break;
    }
    case 47: {
        // Robot mates: each frame adds one, then updates and removes by the first id.
        quorvel::BotTeam* bots = new quorvel::BotTeam();
        for (NetPackage* f : frames) {
            auto* mate = new quorvel::BotTeamMate();
            mate->read(f);
            bots->addMate(mate);
        }
        bots->updateMate(p);
        if (!bots->isEmpty()) bots->removeMate(bots->getMates()[0]->unitId.data());
        bots->release();
        break;
    }
    case 48: {
        // The minimap's clock.
        quorvel::ServerClock clock;
        if (clock.decode(p)) (void)quorvel::TouchSmallMap::clockText(clock.seconds);
        break;
    }
    case 49: {
        // An announcement's text cut into the banner's lines, each whole UTF-8.
        const std::string text = p->readString();
        for (const std::string& line : quorvel::Post::cutLines(text)) {
            if (qv::utf32ToUtf8(qv::utf8ToUtf32(line)) != line) __builtin_trap();
        }
        break;
    }
    case 50: {
        // The daily board, or its refusal.
        quorvel::DailyTaskList list;
        quorvel::DailyListRefusal refusal;
        if (p->getFlag() & 1) (void)refusal.read(p);
        else (void)list.read(p);
        break;
    }
    case 51: {
        // The board's tile replies: the running task's popup, then tiles
        // with and without their value.
        quorvel::DailyTaskDetailReply detail;
        (void)detail.read(p);
        for (size_t i = 1; i < frames.size(); ++i) {
            quorvel::DailyTileReply tile;
            (void)tile.read(frames[i], (frames[i]->getFlag() & 1) != 0);
        }
        break;
    }
    case 52: {
        // The publish result: a byte, or the server's text.
        if (p->getFlag() != 0) (void)quorvel::Response::readServerMessage(p);
        else (void)p->readByte();
        break;
    }
    case 53: decodeOne<quorvel::SecreteResponse>(p); break;
    case 54: {
        quorvel::ChatLineNotice line;
        (void)line.read(p);
        break;
    }
    case 55: {
        // Every frame through the chat store by its own type (0x8001, 0x8003,
        // 0x8004, 0x8007 and others), then the store dropped.
        // A line that stays a voice names a file inside the voice folder.
        quorvel::ChatData::setSoundPlayer([](int) {});
        for (NetPackage* f : frames) quorvel::ChatData::getInstance()->onReceived(f);
        for (const quorvel::ChatMessage* m : quorvel::ChatData::getInstance()->getMessages()) {
            if (m->isVoice() && !qv::isSafeRelativeName(m->voiceFile)) __builtin_trap();
        }
        quorvel::ChatData::clearAll();
        break;
    }
    case 56: decodeOne<quorvel::ProfessionOfferResponse>(p); break;
    case 57: {
        // The sorted bags: a model, then the cooldown.
        quorvel::BagSortReply r(p->getType(), static_cast<uint8_t>(1 + (p->getFlag() & 1)));
        (void)r.decode(p);  // the reply frees the model it holds
        break;
    }
    case 58: {
        // The cooldowns, the remote shop, the power and achievement numbers.
        quorvel::BagNumbersReply r(p->getType(), 1 + (p->getFlag() & 1), (p->getFlag() & 2) != 0);
        (void)r.decode(p);
        break;
    }
    case 59: decodeOne<quorvel::BagUnlockReply>(p); break;
    case 60: decodeOne<quorvel::OwnLookReply>(p); break;
    case 61: {
        // A sort reply read with the model kept, as the panel keeps it.
        quorvel::BagSortReply r(p->getType(), 1);
        if (r.decode(p)) {
            if (quorvel::PacksackResponse* model = r.takeModel()) model->release();
        }
        break;
    }
    case 62: {
        // The refining state as its page reads it: whole whatever the flag.
        quorvel::RefiningMaterialsResponse m;
        quorvel::RefiningState rest;
        m.read(p);
        rest.read(p);
        break;
    }
    case 63: {
        quorvel::RefineResult r;
        std::string message;
        if (p->getFlag() != 0) (void)quorvel::RefineResult::readRefusal(p, &message);
        else (void)r.read(p);
        break;
    }
    case 64: decodeOne<quorvel::PunchMaterialResponse>(p); break;
    case 65: decodeOne<quorvel::WakeMaterialsResponse>(p); break;
    case 66: {
        quorvel::RestoreResult restore;
        quorvel::LuckyStonesResult lucky;
        if (p->getFlag() & 1) (void)restore.read(p);
        else (void)lucky.read(p);
        break;
    }
    case 67: (void)quorvel::Response::readServerMessage(p); break;
    case 68: {
        // The NPC menu's goods reply: the pages, then the shop kind.
        quorvel::NpcPackResponse r;
        if (r.decode(p)) (void)p->readByte();
        break;
    }
    case 69: {
        quorvel::NpcBuyBackPage r;
        if (r.decode(p)) {
            if (quorvel::Pack* page = r.takePage()) page->release();
        }
        break;
    }
    case 70: {
        quorvel::BagNumbersReply r(p->getType(), 2);
        (void)r.decode(p);
        break;
    }
    case 71: {
        // The warehouse's contents, read as the store grid keeps them.
        quorvel::PacksackResponse r;
        r.ok = true;
        (void)r.decodePack(p, 0);
        break;
    }
    case 72: {
        quorvel::BagSortReply r(p->getType(), 0);
        if (r.decode(p)) {
            if (quorvel::PacksackResponse* model = r.takeModel()) model->release();
        }
        break;
    }
    case 73: decodeOne<quorvel::DepotChangeReply>(p); break;
    case 74: decodeOne<quorvel::DepotUnlockedReply>(p); break;
    case 75: {
        quorvel::BagNumbersReply r(p->getType(), 1);
        (void)r.decode(p);
        break;
    }
    case 88: decodeOne<quorvel::ChatChannelMaskResponse>(p); break;
    case 89: decodeOne<quorvel::NearbyPlayersResponse>(p); break;
    case 76: {
        quorvel::AuctionConfig config;
        (void)config.read(p);
        break;
    }
    case 77: case 78: case 79: {
        // The listings, the price check and the own listings; each name's
        // row markup through the markup reader.
        using Kind = quorvel::AuctionPage::Kind;
        const Kind kinds[] = {Kind::kListings, Kind::kPriceCheck, Kind::kOwn};
        quorvel::AuctionPage page;
        if (!page.read(p, kinds[which - 77])) break;
        for (const auto& r : page.listings) {
            const quorvel::PropItemDisplay* item = r->getItem();
            const std::string m = quorvel::market::nameMarkup(item->name, item->kind, item->quality, r->refineLevel,
                                                              r->suffixFlag, "s");
            if (qv::AttributedString* text = quorvel::TextShow::richTextFromXml(m.c_str())) delete text;
        }
        break;
    }
    case 80: decodeOne<quorvel::MyPublishResponse>(p); break;
    case 81: decodeOne<quorvel::PublishedOrderResponse>(p); break;
    case 82: decodeOne<quorvel::OrderListResponse>(p); break;
    case 83: decodeOne<quorvel::ExchangeListResponse>(p); break;
    case 84: decodeOne<quorvel::MySteryShopResponse>(p); break;
    case 90: {
        quorvel::SupplyCategories tree;
        (void)tree.read(p);
        break;
    }
    case 91: {
        uint8_t most = 0;
        (void)quorvel::readExchangeLimits(p, &most);
        break;
    }
    case 92: (void)quorvel::readSupplyItemOrders(p); break;
    case 93:
        // The own offers' reply path: its lead byte by the packet's type.
        (void)quorvel::decodeReply<quorvel::ExchangeListResponse>(p, quorvel::ExchangeListResponse::kTypeField);
        break;
    case 85: {
        quorvel::ShoppingLists lists;
        (void)lists.read(p);
        break;
    }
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
        if (list == nullptr) break;
        for (const auto& offer : list->goods) {
            const std::string m = quorvel::MysteryShop::goodsLine(*offer.item.get());
            if (qv::AttributedString* text = quorvel::TextShow::richTextFromXml(m.c_str())) delete text;
        }
        break;
    }
    case 106: case 107: {
        // The single-mode skill effects; 107 after the player's values, as
        // a server-fed map sends them.
        std::vector<quorvel::SingleSkillEffect> effects;
        if (which == 107) {
            quorvel::SingleAttributeResponse r;
            r.readPlayerAttributes(p);
            if (frames.size() > 1) (void)quorvel::SingleAttributeResponse::readSkillEffects(frames[1], effects);
        } else {
            (void)quorvel::SingleAttributeResponse::readSkillEffects(p, effects);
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
        if (which == 102) (void)r.read(p);
        if (frames.size() > 1 || which == 103) (void)r.readMaterials(frames.back());
        break;
    }
    case 112: case 113: {
        // The gem composition window's replies: its terms (112), and the
        // composition's answer read as 0x5f03 whatever the frame said (113).
        if (which == 113) p->setType(quorvel::msg::gems::kComposed);
        quorvel::ItemComp::Reply r = quorvel::ItemComp::readReply(p);
        if (r.info != nullptr) r.info->release();
        break;
    }
    case 104: case 105: {
        // Error bodies of the inlay and composition results.
        (void)quorvel::Response::readServerMessage(p);
        break;
    }
    case 127: {
        // The dungeon window's replies, by the frame's type.
        namespace m = quorvel::msg::dungeons;
        switch (p->getType()) {
            case m::kList: decodeOne<quorvel::UnderCitiesResponse>(p); break;
            case m::kDrops: decodeOne<quorvel::UnderCitiesQueryResponse>(p); break;
            case m::kEnergy: { quorvel::UnderCitiesRecoverPowerResponse r; (void)r.decode(p); break; }
            case m::kLegionListReply: decodeOne<quorvel::LegionUnderCityResponse>(p); break;
            case m::kLegionSettingsReply: decodeOne<quorvel::LegionUndercitySetInfoRespose>(p); break;
            default: decodeOne<quorvel::LegionUndercityRankResponse>(p); break;
        }
        break;
    }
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
        if (frames.size() > 1 && r.readCandidates(frames[1])) {
            for (quorvel::FashionRecord::Candidate& c : r.candidates()) r.selectedExp += quorvel::FashionRecord::expOf(c);
            r.levelsGained = quorvel::fashion::levelsGained(r.levelExp(), r.selectedExp);
            (void)quorvel::fashion::expToNext(r.levelExp(), r.selectedExp);
            (void)quorvel::fashion::nameMarkup(r.name, r.level(), r.quality());
        }
        break;
    }
    case 118: { quorvel::LetteringReply r; (void)r.read(p); break; }
    case 119: { quorvel::RenameReply r; (void)r.read(p); break; }
    case 120: { quorvel::RepairCostReply r; (void)r.read(p); break; }
    case 121: case 122: { quorvel::WalkPlaceReply r; (void)r.read(p); break; }
    case 125: decodeLegion(p); break;
    case 126: {
        // The pet-card replies and pushes, picked by the frame's own type.
        using namespace quorvel;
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
        pets[p->getType() % (sizeof pets / sizeof pets[0])](p);
        break;
    }
    case 128: {
        // The VIP, first top-up and recharge replies, by the frame's type.
        namespace v = quorvel::msg::vip;
        namespace r = quorvel::msg::recharge;
        switch (p->getType()) {
            case v::kLevel: decodeOne<quorvel::QVVIPLevelResponse>(p); break;
            case v::kGifts: decodeOne<quorvel::QVVIPGiftBagResponse>(p); break;
            case v::kPrivileges: decodeOne<quorvel::QVVIPPrivilegeResponse>(p); break;
            case v::kFirstRechargeInfo: decodeOne<quorvel::FirstRechargeInfoRespone>(p); break;
            case v::kStatus: decodeOne<quorvel::VipStatusNotice>(p); break;
            case r::kInfo: decodeOne<quorvel::RechargeInfoResponse>(p); break;
            case r::kWebOrderReply: {
                quorvel::WebPayOrderResponse page;
                if (page.decode(p)) (void)quorvel::payment::hostOf(page.url);
                break;
            }
            default: decodeOne<quorvel::RechargeOrderResponse>(p); break;
        }
        break;
    }
    case 129: decodeOne<quorvel::ActivityListResponse>(p); break;
    case 130: {
        // The join reply, read as the kind the frame's own type names.
        quorvel::ActivityJoinReply r;
        (void)r.decode(p, uint8_t(p->getType() % 13));
        break;
    }
    case 131: {
        using namespace quorvel;
        static void (*const replies[])(NetPackage*) = {
            &decodeOne<ActivityAnswerResponse>, &decodeOne<AchievementResponse>, &decodeOne<IntimacyResponse>,
            &decodeOne<IntimacyUsedResponse>};
        replies[p->getType() % (sizeof replies / sizeof replies[0])](p);
        break;
    }
    case 133: decodeOne<quorvel::LoginRewardInfo>(p); break;
    case 134: decodeOne<quorvel::RewardClaimResponse>(p); break;
    case 135: decodeOne<quorvel::SlicedRewardInfo>(p); break;
    case 136: {
        quorvel::RewardClaimResponse r(quorvel::msg::rewards::kUpdateClaimed);
        (void)r.decode(p);
        break;
    }
    case 137: decodeOne<quorvel::RecruitResponse>(p); break;
    case 138: decodeOne<quorvel::GetRecruitRewardResponse>(p); break;
    case 139: {
        // A gift claim's result, by the frame's own flag.
        quorvel::ReplyHolder<quorvel::QVVIPGetGiftResponse> r(new quorvel::QVVIPGetGiftResponse());
        (void)r->decode(p);
        break;
    }
    case 140: {
        // The VIP window's page, then its bar and missing amount from the values read.
        quorvel::ReplyHolder<quorvel::QVVIPLevelResponse> page =
            quorvel::decodeReply<quorvel::QVVIPLevelResponse>(p, quorvel::msg::vip::kLevel);
        if (page) {
            (void)quorvel::payment::levelBarWidth(300, page->exp, page->expNext);
            (void)quorvel::payment::missingExp(page->exp, page->expNext);
        }
        break;
    }
    case 141: (void)quorvel::decodeReply<quorvel::QVVIPGiftBagResponse>(p, quorvel::msg::vip::kGifts); break;
    case 142: (void)quorvel::decodeReply<quorvel::QVVIPPrivilegeResponse>(p, quorvel::msg::vip::kPrivileges); break;
    case 143:
        (void)quorvel::decodeReply<quorvel::FirstRechargeInfoRespone>(p, quorvel::msg::vip::kFirstRechargeInfo);
        break;
    case 144: decodeOne<quorvel::VipStatusNotice>(p); break;
    case 145: {
        // The gift list twice over the same kept reply, as a second list replaces the first.
        quorvel::ReplyHolder<quorvel::QVVIPGiftBagResponse> r(new quorvel::QVVIPGiftBagResponse());
        (void)r->decode(p);
        if (frames.size() > 1) (void)r->decode(frames[1]);
        break;
    }
    case 146: {
        quorvel::ReplyHolder<quorvel::QVVIPPrivilegeResponse> r(new quorvel::QVVIPPrivilegeResponse());
        (void)r->decode(p);
        if (frames.size() > 1) (void)r->decode(frames[1]);
        break;
    }
    // The rewards hub's pages and the online-time gift bag.
    case 169: decodeOne<quorvel::PKRewardResponse>(p); break;
    case 170: decodeOne<quorvel::SUBRewardResponse>(p); break;
    case 171: decodeOne<quorvel::UpdateResResponse>(p); break;
    case 172: decodeOne<quorvel::AchievementPointsReply>(p); break;
    case 173: decodeOne<quorvel::ActivityPointsResponse>(p); break;
    case 174: decodeOne<quorvel::SignInCalendarResponse>(p); break;
    case 175: decodeOne<quorvel::SignInRewardResponse>(p); break;
    case 176: decodeOne<quorvel::OnLineBigRewardResponse>(p); break;
    case 177: {
        quorvel::ServerClock clock;
        if (clock.decode(p)) (void)quorvel::TouchSmallMap::clockText(clock.seconds);
        break;
    }
    case 178: {
        // A whole team: each member's leader flag follows the leader read first.
        quorvel::TeamCreatedReply r;
        if (r.decode(p)) {
            for (const quorvel::TeamMate& m : r.mates) {
                if (m.leader != (m.roleId == r.leaderId)) __builtin_trap();
            }
        }
        break;
    }
    case 179: {
        quorvel::TeamMate m;
        (void)m.read(p, 1);
        break;
    }
    case 180: {
        // Member changes, then applied to a record as the team does.
        quorvel::TeamMateChanges c;
        quorvel::TeamMate m;
        if (c.decode(p)) (void)c.applyTo(m);
        else if (!c.changes.empty()) __builtin_trap();
        break;
    }
    case 181: {
        quorvel::BotMateRecord r;
        (void)r.read(p);
        break;
    }
    case 182: {
        quorvel::BotMateHp r;
        (void)r.decode(p);
        break;
    }
    // The arena, ranking, battlefield and award messages.
    case 183: decodeOne<quorvel::PvpResponseToMenuInfo>(p); break;
    case 184: decodeOne<quorvel::BattlefieldListResponse>(p); break;
    case 185: decodeOne<quorvel::PVPNotifyToFightResult>(p); break;
    case 186: decodeOne<quorvel::PVPResponseToCharts>(p); break;
    case 187: decodeOne<quorvel::LBCapableResponse>(p); break;
    case 188: decodeOne<quorvel::LBRidingResponse>(p); break;
    case 189: decodeOne<quorvel::LBBattleResponse>(p); break;
    case 190: decodeOne<quorvel::BattlefieldResultResponse>(p); break;
    case 191: decodeOne<quorvel::AwardsArticlesResponse>(p); break;
    case 192:
        decodeOne<quorvel::PVPResponseToQueueUp>(p);
        decodeOne<quorvel::PVPNotifyToFightState>(p);
        break;
    // The legion battle's replies: the information, both rankings, the
    // result and the texts of the notice and of a refused confirmation.
    case 253: decodeOne<quorvel::LegionBattleInfoResponse>(p); break;
    case 254: {
        quorvel::LegionBattleLBResponse r(p->getType());
        (void)r.decode(p);
        break;
    }
    case 255: {
        std::string text;
        if (p->getFlag() & 1) (void)quorvel::readLegionBattleText(p, text);
        else decodeOne<quorvel::LegionBattleResultResponse>(p);
        break;
    }
    case 147: {
        // The assist candidates read in place, as the selection window reads them.
        std::vector<quorvel::PetCardInfo> cards;
        (void)quorvel::readPetAssistList(p, cards);
        break;
    }
    case 148: {
        // A second list over the first: a damaged one leaves the first whole.
        std::vector<quorvel::PetCardInfo> cards;
        const bool first = quorvel::readPetAssistList(p, cards);
        const size_t kept = cards.size();
        if (frames.size() > 1 && !quorvel::readPetAssistList(frames[1], cards) && cards.size() != kept) __builtin_trap();
        if (!first && !cards.empty() && frames.size() < 2) __builtin_trap();
        break;
    }
    // The soul skill, soul stone and constellation star messages.
    case 193: decodeOne<quorvel::SoulSkillListResponse>(p); break;
    case 194: decodeOne<quorvel::SoulSkillResponse>(p); break;
    case 195: decodeOne<quorvel::SoulStoneListResponse>(p); break;
    case 196: decodeOne<quorvel::SoulStoneDetailResponse>(p); break;
    case 197: decodeOne<quorvel::SoulStoneAttrUpdate>(p); break;
    case 198: decodeOne<quorvel::StarInfoResponse>(p); break;
    case 199: decodeOne<quorvel::SoulStoneAttr>(p); break;
    case 200: decodeOne<quorvel::SoulStoneMaterial>(p); break;
    case 201: {
        std::string text;
        bool popUp = false;
        (void)quorvel::SoulStoneListResponse::readRefusal(p, &text, &popUp);
        break;
    }
    case 202: {
        // The pack opening slots on a forged list: the counts stay whole.
        quorvel::SoulSkillListResponse r;
        if (r.decode(p)) r.onSlotsOpened(p->getFlag());
        break;
    }
    // The avatar's replies.
    case 203: decodeOne<quorvel::AvatarProfChangeResponse>(p); break;
    case 204: decodeOne<quorvel::AvatarAttributeResponse>(p); break;
    case 205: {
        quorvel::AvatarEquipResponse r(quorvel::msg::avatar::kEquipReply);
        (void)r.decode(p);
        break;
    }
    case 206: {
        quorvel::AvatarEquipResponse r(quorvel::msg::avatar::kLookReply);
        (void)r.decode(p);
        break;
    }
    case 207: decodeOne<quorvel::AvatarSyncResponse>(p); break;
    case 208: decodeOne<quorvel::AvatarProfChangeResult>(p); break;
    case 209: decodeOne<quorvel::AvatarProfBuyResult>(p); break;
    case 213: {
        quorvel::ReplyHolder<quorvel::MountListResponse> list(new quorvel::MountListResponse());
        (void)list->decode(p);
        break;
    }
    case 214: decodeOne<quorvel::MountListRefusal>(p); break;
    case 215: decodeOne<quorvel::MountUpdateNotice>(p); break;
    case 216: { quorvel::MountBoostResponse r(quorvel::msg::mounts::kBoostReply); (void)r.decode(p); break; }
    case 217: { quorvel::MountBoostResponse r(quorvel::msg::mounts::kBoost2Reply); (void)r.decode(p); break; }
    case 218: { quorvel::MountConfirmText r(quorvel::msg::mounts::kBoostQueryReply); (void)r.decode(p); break; }
    case 219: { quorvel::MountConfirmText r(quorvel::msg::mounts::kBoost2QueryReply); (void)r.decode(p); break; }
    case 220: decodeOne<quorvel::MountEvolveRefusal>(p); break;
    case 221: (void)quorvel::decodeReply<quorvel::MountListResponse>(p, quorvel::msg::mounts::kListReply); break;
    case 222: {
        // A decoded list sorted as the stable sorts it.
        quorvel::ReplyHolder<quorvel::MountListResponse> list(new quorvel::MountListResponse());
        if (list->decode(p)) quorvel::mounts::sortMounts(list->mounts);
        break;
    }
    // The special maps: the snow battle, the endless trial, the seal battle.
    case 223: decodeOne<quorvel::SBResultResponse>(p); break;
    case 224: {
        quorvel::SnowBattleScores s;
        (void)s.decode(p);
        break;
    }
    case 225: case 226: {
        quorvel::SnowBattleValue v;
        (void)v.decode(p);
        quorvel::SnowBattleText t;
        (void)t.decode(p, which == 225);
        break;
    }
    case 227: {
        quorvel::EndlessTrialRunEnd e;
        (void)e.decode(p);
        quorvel::EndlessTrialNumber n;
        (void)n.decode(p);
        break;
    }
    case 228: case 229: {
        quorvel::ETDrugResponse r;
        r.setSuccess(which == 228);
        (void)r.decode(p);
        break;
    }
    case 230: {
        quorvel::ETDrugUpdateResponse r;
        r.setSuccess(p->getFlag() == 0);
        (void)r.decode(p);
        break;
    }
    case 231: {
        quorvel::SealBattleValues v;
        (void)v.decode(p);
        break;
    }
    case 232: {
        quorvel::TimedText t;
        if (t.decode(p)) (void)t.split();
        break;
    }
    // The caravan run's messages.
    case 243: decodeOne<quorvel::RunBusinessResponse>(p); break;
    case 244: decodeOne<quorvel::StartRunBusinessInfoResponse>(p); break;
    case 245: decodeOne<quorvel::RunBusinessSettlement>(p); break;
    case 246: decodeOne<quorvel::RobberyRunBusinessResponse>(p); break;
    case 247: decodeOne<quorvel::RunBusinessNotice>(p); break;
    case 248: decodeOne<quorvel::RunBusinessCountdown>(p); break;
    case 233: decodeOne<quorvel::TOFResponseToGlobalInfo>(p); break;
    case 234: decodeOne<quorvel::TOFResponseToUnitFBDetail>(p); break;
    case 235: decodeOne<quorvel::TOFResponseToOtherReward>(p); break;
    case 236: {
        quorvel::TOFFailure failure;
        (void)quorvel::readTofFailure(p, (p->getFlag() & 1) != 0, failure);
        break;
    }
    default:
        if (p->getFlag() & 1) decodeOne<quorvel::UnderCityRewardResponse>(p);
        else decodeOne<quorvel::UnderCityCardResponse>(p);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, decodeWith);
}
