// Picks 47-72 of the game_messages target (the target is cut in
// parts so that no source of it is dear to compile).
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
#include "game/net/SupplyCategories.h"
#include "game/net/AuctionReplies.h"
#include "game/net/ExchangeListResponse.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/GemMessages.h"
#include "game/net/LegionBattleMessages.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/net/MountMessages.h"
#include "game/net/Pack.h"
#include "game/net/BagReplies.h"
#include "game/net/AvatarProfResponse.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/ItemDetailTails.h"
#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/ProfessionOfferResponse.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/SecreteResponse.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TowerOfFateMessages.h"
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

bool decodePicks2(int which, const std::vector<NetPackage*>& frames) {
    NetPackage* p = frames[0];
    switch (which) {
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
    default: return false;
    }
    return true;
}

}  // namespace gamefuzz
