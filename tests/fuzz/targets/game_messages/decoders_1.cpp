// Picks 0-46 of the game_messages target (the target is cut in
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
#include "game/net/AllQuestions.h"
#include "game/net/AuctionReplies.h"
#include "game/net/ExchangeListResponse.h"
#include "game/features/enhancement/ItemComp.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/GemMessages.h"
#include "game/net/LegionBattleMessages.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/net/MountMessages.h"
#include "game/features/npc_services/MysteryShop.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/ui/TextShow.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/Pack.h"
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
#include "game/net/TowerOfFateMessages.h"
#include "game/net/UnderCityScoreResponse.h"
#include "game/ui/hud/Post.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/net/DailyTaskReplies.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/ActivityMessages.h"
#include "game/net/QuizMessages.h"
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

// decodeWith asks the parts in turn and stops at the first true, so a pick number needs its case
// in one part only: a second case for it in a later part would not be reached. The numbers are
// also the input format, since the pick comes from the input's first byte, so renumbering a case
// sends saved inputs to another decoder. The frames are borrowed and are not deleted here.
bool decodePicks1(int which, const std::vector<NetPackage*>& frames) {
    // Taken before the pick is looked at, so the list has to hold at least one frame even for a
    // pick this part turns down.
    NetPackage* p = frames[0];
    switch (which) {
    case 0: decodeOne<quorvel::PersonalAttributeResponse>(p); break;
    case 1: decodeOne<quorvel::PersonalDetailResponse>(p); break;
    case 2: decodeOne<quorvel::TitleListResponse>(p); break;
    // The pick's offset becomes decodePack's second argument: 3 gives 0, 4 gives 1 and 5 gives 2.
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
        // This break leaves the switch: a list that fails to decode takes no changes, yet the pick
        // still answers true.
        if (!list.decode(p)) break;
        // Every frame after the first is a batch, not just the second. Each gets a fresh
        // MissionChangeNotify, so nothing carries over between batches, and one that fails to
        // decode is skipped while the loop goes on. With four frames, up to three batches reach
        // the same list.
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
    // Pick 15's reader again through decodeBrief, so that both ways into it have a pick.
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
        // Set before decode, so the reader already knows the outcome when it meets the body: flag
        // 0 is success, any other value is not.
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
        // This packet belongs to the case and is deleted after the write, while p stays with the
        // caller. The written bytes are not read back.
        NetPackage* out = NetPackage::create();
        reply.write(out);
        delete out;
        break;
    }
    case 32: decodeOne<quorvel::LegoinUnderCitySacrificeRespose>(p); break;
    case 33: {
        quorvel::UnderCityScoreResponse r;
        // Pick 26 runs the same reader with this field as the constructor leaves it. It has to be
        // set before decode to have any bearing on it.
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
        // The prices go into the same r even when the settings failed, as that result is dropped.
        // With a single frame this step is skipped.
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
        // The two low bits of the flag choose independently. Flag 3 reads the counts, the detail
        // and the owned material; flag 0 reads the detail and then the target. All of them read
        // the one packet, so the order of the calls is the order of the parts in the body.
        if (p->getFlag() & 1) (void)counts.read(p);
        quorvel::PropItemDetailInfoReponse detail;
        // The tail follows the detail in the same body, so without a whole detail there is no
        // known place to read it from.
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
        // Each record has its own frame by position, and a short list leaves the later ones
        // unread. A failed read does not stop the next, since the results are dropped.
        if (frames.size() > 1) (void)cost.read(frames[1]);
        if (frames.size() > 2) (void)freed.read(frames[2]);
        break;
    }
    case 45: {
        quorvel::SingleAttributeResponse r;
        // Bit 0 of the flag chooses between the two bodies this class reads; one packet goes
        // through one of them.
        if (p->getFlag() & 1) r.readUnitTemplate(p);
        else r.readPlayerAttributes(p);
        break;
    }
    case 46: {
        // A team, then member changes, further mates and a leader change.
        quorvel::Team* team = new quorvel::Team();
        team->createTeam(p);
        for (size_t i = 1; i < frames.size(); ++i) {
            // Bit 0 of each later frame's own flag decides, so one input can mix additions and
            // updates in any order.
            if (frames[i]->getFlag() & 1) team->addTeamMate(frames[i]);
            else team->updateTeamMate(frames[i]);
        }
        // The 1 is fixed and does not come from the frames, so these calls also run when no frame
        // brought a mate to match it. The leader is set before the removal so that both calls aim
        // at the same mate.
        team->setLeader(1);
        team->removeTeamMate(1);
        team->removeTeam();
        // The team is given up through release rather than delete, and must not be touched after
        // this.
        team->release();
        break;
    }
    // Pick 27 has no case above, so it lands here with the numbers past 46 and decodeWith goes on
    // to the next part.
    default: return false;
    }
    // True says that the pick had a case, not that the bytes decoded: the failures above break out
    // to this line too.
    return true;
}

}  // namespace gamefuzz
