// Picks 182-255 of the game_messages target (the target is cut in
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
#include "game/net/SupplyCategories.h"
#include "game/net/AuctionReplies.h"
#include "game/net/ExchangeListResponse.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/net/MountMessages.h"
#include "game/features/mounts/MountRules.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/ItemDetailTails.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/SkillListReponse.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/net/DailyTaskReplies.h"
#include "game/net/ActivityMessages.h"
#include "game/net/QuizMessages.h"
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

}  // namespace

namespace gamefuzz {

// Continues the pick numbers of decodePicks4 with the same contract: one case per number, false
// when no case matches, true once a case has run, whatever the decoder said. Only the first frame
// is used here. Where a decoder needs more than the frame, the case supplies it beforehand from
// the pick number, a type constant or the frame's own flag or type. Follow-up work, such as
// sorting mounts or splitting a text, runs only after a successful decode.
bool decodePicks5(int which, const std::vector<NetPackage*>& frames) {
    // Taken before the number is looked at, so the caller must pass at least one frame.
    NetPackage* p = frames[0];
    switch (which) {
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
        // Both decoders get the same frame in turn, and nothing between them depends on how the
        // first one ended.
        decodeOne<quorvel::PVPResponseToQueueUp>(p);
        decodeOne<quorvel::PVPNotifyToFightState>(p);
        break;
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
        // Given a value up front, so the flag is defined even if readRefusal returns without
        // writing it. The call needs no list response object.
        bool popUp = false;
        (void)quorvel::SoulStoneListResponse::readRefusal(p, &text, &popUp);
        break;
    }
    case 202: {
        // The pack opening slots on a forged list: the counts stay whole.
        quorvel::SoulSkillListResponse r;
        // The argument is the frame's own flag, so the input controls it as well as the list. It
        // is applied only to a list that decoded.
        if (r.decode(p)) r.onSlotsOpened(p->getFlag());
        break;
    }
    // The avatar's replies.
    case 203: decodeOne<quorvel::AvatarProfChangeResponse>(p); break;
    case 204: decodeOne<quorvel::AvatarAttributeResponse>(p); break;
    case 205: {
        // Picks 205 and 206 run one class under two type constants. The constant goes to the
        // constructor, so the object is built here and not by decodeOne.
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
        // The reply is held the way pick 222 holds it, but the list is left as decoded. Pick 221
        // reaches the same class through decodeReply.
        quorvel::ReplyHolder<quorvel::MountListResponse> list(new quorvel::MountListResponse());
        (void)list->decode(p);
        break;
    }
    case 214: decodeOne<quorvel::MountListRefusal>(p); break;
    case 215: decodeOne<quorvel::MountUpdateNotice>(p); break;
    // Picks 216 to 219 pair two classes with two type constants each: the boost reply first, then
    // the confirmation text for the matching queries.
    case 216: { quorvel::MountBoostResponse r(quorvel::msg::mounts::kBoostReply); (void)r.decode(p); break; }
    case 217: { quorvel::MountBoostResponse r(quorvel::msg::mounts::kBoost2Reply); (void)r.decode(p); break; }
    case 218: { quorvel::MountConfirmText r(quorvel::msg::mounts::kBoostQueryReply); (void)r.decode(p); break; }
    case 219: { quorvel::MountConfirmText r(quorvel::msg::mounts::kBoost2QueryReply); (void)r.decode(p); break; }
    case 220: decodeOne<quorvel::MountEvolveRefusal>(p); break;
    case 221: (void)quorvel::decodeReply<quorvel::MountListResponse>(p, quorvel::msg::mounts::kListReply); break;
    case 222: {
        // A decoded list sorted as the stable sorts it.
        quorvel::ReplyHolder<quorvel::MountListResponse> list(new quorvel::MountListResponse());
        // Sorts the decoded vector in place; a list that failed to decode is never sorted.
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
    // Both numbers decode the value and then the text from the same frame. They differ only in the
    // text's second argument, which is true for 225 and false for 226.
    case 225: case 226: {
        quorvel::SnowBattleValue v;
        (void)v.decode(p);
        quorvel::SnowBattleText t;
        (void)t.decode(p, which == 225);
        break;
    }
    case 227: {
        // Two readings of one frame: the run's end first, then the number, which is tried even if
        // the first was refused.
        quorvel::EndlessTrialRunEnd e;
        (void)e.decode(p);
        quorvel::EndlessTrialNumber n;
        (void)n.decode(p);
        break;
    }
    case 228: case 229: {
        quorvel::ETDrugResponse r;
        // Set before decode, so the decoder runs with the outcome already chosen: true for pick
        // 228, false for 229. Setting it afterwards would leave decode on the default state in
        // both picks.
        r.setSuccess(which == 228);
        (void)r.decode(p);
        break;
    }
    case 230: {
        quorvel::ETDrugUpdateResponse r;
        // Here the frame chooses the outcome instead of the pick number: flag 0 means success, and
        // any other value, such as 3, means failure. As above, it has to be set before decode.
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
        // The split works on what decode stored, so it is skipped when decode fails.
        if (t.decode(p)) (void)t.split();
        break;
    }
    case 233: decodeOne<quorvel::TOFResponseToGlobalInfo>(p); break;
    case 234: decodeOne<quorvel::TOFResponseToUnitFBDetail>(p); break;
    case 235: decodeOne<quorvel::TOFResponseToOtherReward>(p); break;
    case 236: {
        // The lowest bit of the flag picks the second argument of the call below: flag 5 gives
        // true, flag 4 gives false. One pick thus covers both forms.
        quorvel::TOFFailure failure;
        (void)quorvel::readTofFailure(p, (p->getFlag() & 1) != 0, failure);
        break;
    }
    // The caravan run's messages.
    case 243: decodeOne<quorvel::RunBusinessResponse>(p); break;
    case 244: decodeOne<quorvel::StartRunBusinessInfoResponse>(p); break;
    case 245: decodeOne<quorvel::RunBusinessSettlement>(p); break;
    case 246: decodeOne<quorvel::RobberyRunBusinessResponse>(p); break;
    case 247: decodeOne<quorvel::RunBusinessNotice>(p); break;
    case 248: decodeOne<quorvel::RunBusinessCountdown>(p); break;
    // The legion battle's replies: the information, both rankings, the
    // result and the texts of the notice and of a refused confirmation.
    case 253: decodeOne<quorvel::LegionBattleInfoResponse>(p); break;
    case 254: {
        // The type comes from the frame and not from a constant, so one pick covers both rankings,
        // and the constructor may also be handed a type that belongs to neither.
        quorvel::LegionBattleLBResponse r(p->getType());
        (void)r.decode(p);
        break;
    }
    case 255: {
        std::string text;
        // An odd flag reads the frame as a text, an even one as the battle's result, so a frame
        // goes through just one of the two.
        if (p->getFlag() & 1) (void)quorvel::readLegionBattleText(p, text);
        else decodeOne<quorvel::LegionBattleResultResponse>(p);
        break;
    }
    // Numbers without a case, such as 210 to 212, 237 to 242 and 249 to 252, are turned down here
    // with nothing decoded.
    default: return false;
    }
    return true;
}

}  // namespace gamefuzz
