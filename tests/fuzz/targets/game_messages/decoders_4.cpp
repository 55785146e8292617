// Picks 127-181 of the game_messages target (the target is cut in
// parts so that no source of it is dear to compile).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/PetCardReplies.h"
#include "game/net/NpcReplies.h"
#include "game/features/social/Team.h"
#include "game/net/ServerClock.h"
#include "game/net/TeamMessages.h"
#include "game/net/UpdateCheckSocketReply.h"
#include "game/net/SupplyCategories.h"
#include "game/net/AuctionReplies.h"
#include "game/net/ExchangeListResponse.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/GemMessages.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/RechargeMessages.h"
#include "game/net/VipMessages.h"
#include "game/features/payment/RechargeSupport.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/RewardHubMessages.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/net/MountMessages.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/ItemDetailTails.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/net/DailyTaskReplies.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/ActivityMessages.h"
#include "game/net/QuizMessages.h"
#include "game/net/RewardMessages.h"
#include "game/net/SoulStoneMessages.h"
#include "game/net/AvatarMessages.h"
#include "game/net/AvatarSyncMessages.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/SealBattleMessages.h"
#include "game/net/SnowBattleMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/fuzz/targets/game_messages/decoders.h"

namespace {

using quorvel::NetPackage;
using fuzzsupport::decodeOne;

}  // namespace

namespace gamefuzz {

// Maps a pick number to a reply decoder, or a short chain of calls around one, and runs it on the
// first frame; picks 145, 146 and 148 also read a second frame when there is one. A failed decode
// is an accepted outcome, not an error. Picks 148, 178 and 180 go further and check a rule on what
// was read, trapping when it does not hold, which ends the process. The return value tells whether
// a case took the number, not whether its decode worked.
bool decodePicks4(int which, const std::vector<NetPackage*>& frames) {
    // Read before the switch, so frames must hold at least one entry, even for a number that has
    // no case.
    NetPackage* p = frames[0];
    switch (which) {
    case 127: {
        // The dungeon window's replies, by the frame's type.
        namespace m = quorvel::msg::dungeons;
        // A type without a label of its own falls to the default and is decoded as the rank reply,
        // so no type leaves this pick without a decoder.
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
    case 128: {
        // The VIP, first top-up and recharge replies, by the frame's type.
        namespace v = quorvel::msg::vip;
        namespace r = quorvel::msg::recharge;
        // Labels from both namespaces share this switch, so the v and r constants used here must
        // all differ, or the build stops on a duplicate case value.
        switch (p->getType()) {
            case v::kLevel: decodeOne<quorvel::QVVIPLevelResponse>(p); break;
            case v::kGifts: decodeOne<quorvel::QVVIPGiftBagResponse>(p); break;
            case v::kPrivileges: decodeOne<quorvel::QVVIPPrivilegeResponse>(p); break;
            case v::kFirstRechargeInfo: decodeOne<quorvel::FirstRechargeInfoRespone>(p); break;
            case v::kStatus: decodeOne<quorvel::VipStatusNotice>(p); break;
            case r::kInfo: decodeOne<quorvel::RechargeInfoResponse>(p); break;
            case r::kWebOrderReply: {
                quorvel::WebPayOrderResponse page;
                // The url comes out of the frame, so hostOf gets arbitrary text, but only from a
                // page that decoded.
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
        // The order of this table decides which input reaches which decoder; reordering or
        // inserting entries changes what saved inputs exercise.
        static void (*const replies[])(NetPackage*) = {
            &decodeOne<ActivityAnswerResponse>, &decodeOne<AchievementResponse>, &decodeOne<IntimacyResponse>,
            &decodeOne<IntimacyUsedResponse>};
        // Dividing by the table's own length keeps the index inside it when entries are added.
        // With four entries, type 6 gives 6 % 4 = 2, the third one, IntimacyResponse.
        replies[p->getType() % (sizeof replies / sizeof replies[0])](p);
        break;
    }
    case 133: decodeOne<quorvel::LoginRewardInfo>(p); break;
    case 134: decodeOne<quorvel::RewardClaimResponse>(p); break;
    case 135: decodeOne<quorvel::SlicedRewardInfo>(p); break;
    case 136: {
        // Built by hand because the constructor takes a type constant; pick 134 runs the same
        // class through decodeOne without one.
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
        // The holder tests false when there is no page, so exp and expNext are read only behind
        // this check.
        if (page) {
            (void)quorvel::payment::levelBarWidth(300, page->exp, page->expNext);
            (void)quorvel::payment::missingExp(page->exp, page->expNext);
        }
        break;
    }
    // Picks 141 to 143 decode classes that pick 128 also reaches, but through decodeReply with the
    // type constant passed in, so both routes get run.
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
        // The first result is not looked at, so the second frame is decoded even over a reply
        // whose first decode failed partway.
        if (frames.size() > 1) (void)r->decode(frames[1]);
        break;
    }
    case 146: {
        quorvel::ReplyHolder<quorvel::QVVIPPrivilegeResponse> r(new quorvel::QVVIPPrivilegeResponse());
        (void)r->decode(p);
        // Same reuse as in pick 145, here for the privileges: one object takes both frames, and a
        // lone frame is decoded once.
        if (frames.size() > 1) (void)r->decode(frames[1]);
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
        // Whether the first read worked is kept for the last check, which must tell a refused list
        // from an accepted one.
        const bool first = quorvel::readPetAssistList(p, cards);
        // Taken before the second read, since that read works on the same vector.
        const size_t kept = cards.size();
        // The operands run left to right: the second read happens only if a second frame exists,
        // and the size is compared only if that read failed. With 3 cards from the first frame, a
        // damaged second one must still leave 3. The count is compared, not the cards themselves.
        if (frames.size() > 1 && !quorvel::readPetAssistList(frames[1], cards) && cards.size() != kept) __builtin_trap();
        // A refused first list must leave the vector empty. This is checked only for a lone frame,
        // because a good second frame may rightly have filled the vector after a bad first one.
        if (!first && !cards.empty() && frames.size() < 2) __builtin_trap();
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
        // The seconds are turned into text only once the clock has decoded.
        if (clock.decode(p)) (void)quorvel::TouchSmallMap::clockText(clock.seconds);
        break;
    }
    case 178: {
        // A whole team: each member's leader flag follows the leader read first.
        quorvel::TeamCreatedReply r;
        if (r.decode(p)) {
            // With leaderId 7, a mate with roleId 7 must have leader set and one with roleId 5
            // must not. An empty team passes, as there is nothing to compare.
            for (const quorvel::TeamMate& m : r.mates) {
                if (m.leader != (m.roleId == r.leaderId)) __builtin_trap();
            }
        }
        break;
    }
    case 179: {
        // One mate read directly, without the created-team reply that pick 178 decodes around its
        // mates.
        quorvel::TeamMate m;
        (void)m.read(p, 1);
        break;
    }
    case 180: {
        // Member changes, then applied to a record as the team does.
        quorvel::TeamMateChanges c;
        // A freshly built record, so the changes are applied to default values and not to a mate
        // read from a frame.
        quorvel::TeamMate m;
        // Changes are applied only after a full decode. A failed one must leave the change list
        // empty, or the branch below traps, so no half-read changes can be left for a caller to
        // apply.
        if (c.decode(p)) (void)c.applyTo(m);
        else if (!c.changes.empty()) __builtin_trap();
        break;
    }
    case 181: {
        quorvel::BotMateRecord r;
        (void)r.read(p);
        break;
    }
    // Numbers with no case, such as 132 or 149 to 168, end here with nothing decoded.
    default: return false;
    }
    // Reached by each case through its break, whether or not the frame decoded.
    return true;
}

}  // namespace gamefuzz
