// How soon each window shows: the client on the sample tree against the
// stand-in world (every stand-in answer on), logged in and on the map, on
// the real clock (the game's 60 frames a second), headless with every frame
// drawn. For each name registered with the window openers, the time from
// the opener's call to the end of the first frame that draws the window, and
// the frames it took. A window that waits for its server's answer counts to
// the first frame drawn once that answer is in and the wait's spinner gone:
// its figure holds the stand-in's round trip and the frames in between, so
// its limit is 100 ms, where a window built at the call has its one frame
// (33 ms). The longest frame of the opening is the one that built the most
// (a dropped frame where it is over 33 ms). The bare peer is a frame of the
// same map with nothing open, measured in the same run; each row prints its
// ratio against it. Every frame includes the play driver's 1 ms pause for
// the stand-ins' answers, the bare frame too. A window that needs what its
// caller hands it (an item of the bag, the NPC talked to, a decoded reply)
// is opened with that, from the sample world, and its row says "(args)"
// (kCallers below); a name that still shows nothing from the map is listed
// as such. Last comes `slowest window: NAME N ms`.
//
// With --cpu each row also gives the CPU time the client's own thread ran
// over the same span, which the machine's load moves less than the times;
// the software renderer's raster threads are not in it. For a window's
// instructions and where they go, run it under callgrind, collecting only
// within the opening:
//
//   taskset -c 0,1 build/bench/bench_window_open [--only=NAME,NAME] [--cpu]
//   valgrind --tool=callgrind --collect-atstart=no
//       --toggle-collect='*WindowOpenBench::open*' build/bench/bench_window_open --only=NAME
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/core/UserData.h"
#include "game/features/activities/CouponWarning.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/HeraldryData.h"
#include "game/net/LegoinUnderCitySacrificeRespose.h"
#include "game/net/NetPackage.h"
#include "game/net/Pack.h"
#include "game/net/PetCardReplies.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/QuizMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/UnderCityReplies.h"
#include "game/net/WishMessages.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpenerNames.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using Clock = std::chrono::steady_clock;

constexpr double kFrameLimitMs = 1000.0 / 30.0;
// A window that waits for its server's answer: from the call to the frame
// that draws it with its rows.
constexpr double kAnswerLimitMs = 100.0;
// A window that waits for its answer and has not shown in this many frames
// counts as showing nothing.
constexpr int kMostFrames = 240;

// Names given with --only=, or empty for all.
std::vector<std::string>& onlyNames() {
    static std::vector<std::string> names;
    return names;
}

bool& countCpu() {
    static bool on = false;
    return on;
}

// The CPU time the calling thread has run, in ms: the client's own work,
// which waits on the other processes of a loaded machine do not add to.
double threadCpuMs() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return -1;
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Where a window does not close by itself with the stack, closing ends
// what it opened before the next one.
quorvel::MenuManage* hudStack() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    return hud != nullptr ? hud->getMenuManage() : nullptr;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}


// Where a name alone shows nothing, the window is opened as its caller opens
// it: with the numbers and texts the caller hands over, taken from the
// sample world as it stands (the bag, the worn gear, the skills, the NPC
// nearest the player); with the decoded reply the caller's own window
// received, read from the stand-in module that answers it
// (nettest::standinAnswers, tests/game/net/StandinAnswers.h); or by the
// request the caller sends or the push the world sends (a dungeon's score
// and cards, a fight's and the quiz's result, as their maps hand them over),
// whose answer the world opens: those rows count on their answer. What the
// caller holds is made before the clock starts. Every such name the sample
// world has a caller for is here; a name added later without one is listed
// as showing nothing.
constexpr uint32_t kFlagEngravable = 0x10000, kFlagConvertible = 0x20000, kFlagExchangeable = 0x200000;
constexpr uint8_t kKindEquipment = 1;
constexpr int64_t kInBag = 1, kWorn = 2;
// The skill tree's first skill, the soul tree's first node, and a skill of
// the dungeon query (tools/standin/world_skills.py, world_soul.py,
// world_dungeons.py).
constexpr int64_t kSlash = 101, kEmberSoulSkill = 601, kQuerySkill = 951, kQuerySkillLevel = 3;
constexpr uint32_t kRowanRole = 2001;

quorvel::PropItemDisplay* firstItem(quorvel::Pack* pack, bool (*fits)(const quorvel::PropItemDisplay&)) {
    if (pack == nullptr) return nullptr;
    std::map<int16_t, quorvel::PropItemDisplay*> slots;
    pack->copySlotMap(slots);
    for (const auto& [slot, item] : slots) {
        if (item != nullptr && item->unitId != nullptr && fits(*item)) return item;
    }
    return nullptr;
}

quorvel::PropItemDisplay* bagItem(bool (*fits)(const quorvel::PropItemDisplay&)) {
    return quorvel::g_userData != nullptr ? firstItem(quorvel::g_userData->getPack1Items(), fits) : nullptr;
}

int64_t idOf(const quorvel::PropItemDisplay* item) { return int64_t(item->unitId->toU64()); }

bool gemToConvert(quorvel::MenuArgs* a) {
    const auto* gem = bagItem([](const quorvel::PropItemDisplay& i) { return (i.flags & kFlagConvertible) != 0; });
    if (gem == nullptr) return false;
    a->numbers = {idOf(gem)};
    return true;
}

bool gemToExchange(quorvel::MenuArgs* a) {
    const auto* gem = bagItem([](const quorvel::PropItemDisplay& i) { return (i.flags & kFlagExchangeable) != 0; });
    if (gem == nullptr) return false;
    a->numbers = {idOf(gem)};
    return true;
}

bool itemToEngrave(quorvel::MenuArgs* a) {
    const auto* item = bagItem([](const quorvel::PropItemDisplay& i) {
        return i.kind == kKindEquipment && (i.flags & kFlagEngravable) != 0;
    });
    if (item == nullptr) return false;
    a->numbers = {idOf(item), kInBag};
    a->texts = {item->name};
    return true;
}

// The enhancement frame on the worn gear's first piece, as its pop-up opens it.
bool wornToEnhance(quorvel::MenuArgs* a) {
    if (quorvel::g_userData == nullptr) return false;
    const auto* item = firstItem(quorvel::g_userData->getEquipItems(),
                                 [](const quorvel::PropItemDisplay& i) { return i.kind == kKindEquipment; });
    if (item == nullptr) return false;
    a->numbers = {kWorn, idOf(item)};
    return true;
}

// The auto-fight's pick-up list shows a potion by its template (the red
// potion, tools/standin/world_autofight.py).
constexpr int64_t kRedPotion = 9001;
bool itemToPickUp(quorvel::MenuArgs* a) {
    a->numbers = {kRedPotion, 0};
    return true;
}

bool skillOfTheTree(quorvel::MenuArgs* a) {
    a->numbers = {kSlash, 0};
    return true;
}

bool soulSkillOfTheTree(quorvel::MenuArgs* a) {
    a->numbers = {kEmberSoulSkill};
    return true;
}

bool skillOfTheDungeonQuery(quorvel::MenuArgs* a) {
    a->numbers = {kQuerySkill, kQuerySkillLevel};
    return true;
}

// The NPC nearest the player, as a touch on it opens its dialog.
bool npcOnTheMap(quorvel::MenuArgs* a) {
    quorvel::GameWorld* w = world();
    quorvel::Player* own = quorvel::Player::getLocalPlayer();
    if (w == nullptr || w->getUnits() == nullptr || own == nullptr) return false;
    quorvel::Npc* nearest = nullptr;
    float best = 0;
    for (uint32_t i = 0; i < w->getUnits()->count(); ++i) {
        auto* npc = dynamic_cast<quorvel::Npc*>(w->getUnits()->objectAtIndex(i));
        if (npc == nullptr || npc->getUnitId() == nullptr) continue;
        const float dx = npc->getPosition().x - own->getPosition().x, dy = npc->getPosition().y - own->getPosition().y;
        const float d = dx * dx + dy * dy;
        if (nearest == nullptr || d < best) nearest = npc, best = d;
    }
    if (nearest == nullptr) return false;
    a->numbers = {int64_t(nearest->getUnitId()->toU64()), -1};
    return true;
}

// What the legion battle's herald sends; the world opens the answer.
bool askBattleInfo() { return quorvel::SendHandler::sendLegionBattleInfoQuery(); }
// What a tap on another player's name sends (the sample map's Rowan).
bool askRowansInfo() { return quorvel::SendHandler::sendPlayerInfoQuery(kRowanRole); }

// The decoded reply a caller's own window received and hands over: the
// stand-in module's `nth` answer to the request that window sends, as the
// module adds its answers to the world's (its merge, else its replies).
template <class Reply>
bool answerOf(const char* module, const char* request, quorvel::MenuArgs* a, size_t nth = 0) {
    const std::string req = std::string("'") + request + "'";
    const std::vector<nettest::StandinAnswer> all = nettest::standinAnswers(
        std::string("import ") + module + " as m\n" + "t = {}\n" +
        "r = m.merge(t) if hasattr(m, 'merge') else m.replies()\n" + "t = r if isinstance(r, dict) else t\n" +
        "into = {" + req + ": t.get(" + req + ", [])}\n");
    std::vector<const nettest::StandinAnswer*> answers;
    for (const nettest::StandinAnswer& one : all) {
        if (!one.failure) answers.push_back(&one);
    }
    if (nth >= answers.size()) {
        std::fprintf(stderr, "WindowOpenBench: %s gives %s no answer %zu\n", module, request, nth);
        return false;
    }
    const nettest::StandinAnswer& answer = *answers[nth];
    nettest::PacketPtr packet = nettest::reply(uint16_t(std::stoul(answer.reply, nullptr, 16)), answer.body);
    quorvel::ReplyHolder<Reply> reply = quorvel::decodeReply<Reply>(packet.get(), Reply::kTypeField);
    if (!reply) return false;
    a->reply = quorvel::MenuArgs::holdReply(reply.release());
    return true;
}

// The activity list's battlefields and arena (no NPC).
bool battlefieldList(quorvel::MenuArgs* a) {
    a->numbers = {0, quorvel::MenuOpeners::kListFromActivities};
    return answerOf<quorvel::BattlefieldListResponse>("world_pvp", "0x5c0b", a);
}

bool arenaMenu(quorvel::MenuArgs* a) {
    a->numbers = {0};
    return answerOf<quorvel::PvpResponseToMenuInfo>("world_pvp", "0x5c27", a);
}

// The skill tree's and the avatar's skill pages' emblem buttons.
bool skillEmblems(quorvel::MenuArgs* a) { return answerOf<quorvel::HeraldryData>("world_skills", "0x3320", a); }
bool avatarSkillEmblems(quorvel::MenuArgs* a) {
    return answerOf<quorvel::HeraldryData>("world_avatar", "0x7420", a);
}

// The dungeon window's legion tab: its settings and its ranking.
bool legionDungeonSettings(quorvel::MenuArgs* a) {
    return answerOf<quorvel::LegionUndercitySetInfoRespose>("world_dungeons", "0x7907", a);
}
bool legionDungeonRanking(quorvel::MenuArgs* a) {
    return answerOf<quorvel::LegionUndercityRankResponse>("world_dungeons", "0xd0a0", a);
}

// The wishing well's ten wishes (its second answer; the first is one wish).
bool tenWishes(quorvel::MenuArgs* a) { return answerOf<quorvel::WishReply>("world_events", "0x7803", a, 1); }

// The item pop-up's intimacy item, as the marriage world answers its use.
bool intimacyItem(quorvel::MenuArgs* a) {
    return answerOf<quorvel::IntimacyResponse>("world_marriage", "0x7100", a);
}

// The cash shop's first goods (the Star Cape, 240 diamonds) given as a
// gift: its pop-up's detail record (the first of the goods' details).
constexpr int64_t kCapeGoods = 101, kCapePrice = 240;
bool giftOfTheCape(quorvel::MenuArgs* a) {
    a->numbers = {kCapeGoods, kCapePrice};
    return answerOf<quorvel::PropItemDetailInfoReponse>("world_cash_shop", "0x4e04", a);
}

// A card of another player's, from a pet link in chat: read only.
bool anotherPlayersCard(quorvel::MenuArgs* a) {
    a->numbers = {quorvel::PetCardDetail::kReadOnly};
    return answerOf<quorvel::PetCardDetailResponse>("world_pets", "0x6602", a);
}

// The dungeon's sacrifice taken: its first question.
bool sacrificeQuestion(quorvel::MenuArgs* a) {
    return answerOf<quorvel::LegoinUnderCitySacrificeRespose>("world_dungeons", "0x790b", a);
}

// The homeland's coupon shop, on which its button shows the coupon
// reminder (numbers: the hub's shop unit and kind, HomeLand).
bool couponShop(quorvel::MenuArgs* a) {
    a->numbers = {1, 4};
    return true;
}
bool reminderOfTheShop(quorvel::MenuArgs* a) {
    a->numbers = {0};
    return true;
}

// A coupon reminder on the window it was opened on.
bool hasReminder(sg2d::SGNode* window) {
    sg2d::SGArray* children = window != nullptr ? window->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (dynamic_cast<quorvel::CouponWarning*>(children->objectAtIndex(i)) != nullptr) return true;
    }
    return false;
}

struct Caller {
    const char* name;
    bool (*args)(quorvel::MenuArgs*) = nullptr;  // the numbers, texts or reply handed over
    bool (*ask)() = nullptr;                      // or the request sent, whose answer opens it
    // or the stand-in module's push that the world opens (runtest::pushActions)
    const char* pushModule = nullptr;
    const char* push = nullptr;
    // A pop-up made on its caller's window: that window, opened first (not
    // timed), its arguments, and the pop-up there.
    const char* host = nullptr;
    bool (*hostArgs)(quorvel::MenuArgs*) = nullptr;
    bool (*onHost)(sg2d::SGNode*) = nullptr;
};

const Caller kCallers[] = {
    {"ItemChange", &gemToConvert},
    {"ItemExchange", &gemToExchange},
    {"ItemLettering", &itemToEngrave},
    {"ItemMenuUI", &wornToEnhance},
    {"ItemDetailForPickup", &itemToPickUp},
    {"SkillDetail", &skillOfTheTree},
    {"SkillDetailForSoulSkill", &soulSkillOfTheTree},
    {"SkillDetailForQuery", &skillOfTheDungeonQuery},
    {"NpcMenu", &npcOnTheMap},
    {"LegionBattleInfo", nullptr, &askBattleInfo},
    {"OtherPlayerInfo", nullptr, &askRowansInfo},
    {"BattlefieldList", &battlefieldList},
    {"PvpMenuList", &arenaMenu},
    {"SkillHeraldry", &skillEmblems},
    {"AvatarSkillHeraldry", &avatarSkillEmblems},
    {"LegionUndercitySet", &legionDungeonSettings},
    {"LegionUndercityRankUI", &legionDungeonRanking},
    {"CouponWarning", &reminderOfTheShop, nullptr, nullptr, nullptr, "NpcTrade", &couponShop, &hasReminder},
    {"WishTen", &tenWishes},
    {"IntimacyToolsUsed", &intimacyItem},
    {"SendInput", &giftOfTheCape},
    {"PetCardDetail", &anotherPlayersCard},
    {"UnderCitySacrificeUI", &sacrificeQuestion},
    // A dungeon's end and a hall-of-heroes fight's end, as the run's or the
    // fight's map hands them over.
    {"UnderCityResult", nullptr, nullptr, "world_dungeons.py", "score"},
    {"UnderCityReward", nullptr, nullptr, "world_dungeons.py", "cards"},
    {"PKRobotResult", nullptr, nullptr, "world_heroes.py", "result"},
    // The quiz's end, as the quiz map hands it over.
    {"AnswerResult", nullptr, nullptr, "world_events.py", "quiz-end"},
};

const Caller* callerOf(const std::string& name) {
    for (const Caller& c : kCallers) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

struct Row {
    std::string name;
    double ms = 0;
    int frames = 0;
    double longestFrameMs = 0;  // the frame that built the most
    bool shown = false;
    bool waited = false;  // a server wait showed before the window
    bool withArgs = false;  // opened as its caller opens it
    double cpuMs = -1;  // the client thread's CPU time, with --cpu
};

class WindowOpenBench : public PlayThroughRunTest {
protected:
    // Nothing open over the map and no wait.
    bool clear() { return hudWindow() == nullptr && shownPopUp() == nullptr && idle(); }

    void closeEverything() {
        for (int round = 0; round < 8 && !clear(); ++round) {
            if (quorvel::PopUpNode::getInstance() != nullptr) quorvel::PopUpNode::closePopUpsByPriority(0);
            if (quorvel::MenuManage* stack = hudStack()) stack->closeMenu();
            play->runUntil([this] { return clear(); }, 30);
        }
        // A request the world leaves unanswered keeps its wait until the
        // wait gives up; the next window must not count it.
        play->runUntil([] { return idle(); }, 1200);
        still(10);
    }

    // The world as a player meets it, on the real clock: the driver's frames
    // keep the game's 60 a second.
    void enter(const std::string& worldFlags) {
        startSession(PlaySession::Options());
        ASSERT_NO_FATAL_FAILURE(enterSampleWorld(*play, worldFlags));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 3600))
            << PlaySession::noticeText();
        // The arrival's own pop-ups and answers; some come a few seconds
        // after the others.
        for (int round = 0; round < 2; ++round) {
            play->runForSeconds([] { return false; }, 3.0);
            closeEverything();
        }
    }

    // The next frame starts at once: the driver keeps a frame's sixtieth of
    // a second only from the frame before.
    static void pastTheFramesTime() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

    // The median of single frames over the map with nothing open (and of
    // their CPU time on the client's thread).
    double bareFrameMs(int n, double* cpuMs) {
        std::vector<double> times, cpu;
        for (int i = 0; i < n; ++i) {
            pastTheFramesTime();
            const double startCpu = threadCpuMs();
            const auto start = Clock::now();
            play->frames(1);
            times.push_back(msSince(start));
            cpu.push_back(threadCpuMs() - startCpu);
        }
        std::sort(times.begin(), times.end());
        std::sort(cpu.begin(), cpu.end());
        *cpuMs = cpu[cpu.size() / 2];
        return times[times.size() / 2];
    }

    // The caller's window of a pop-up made on it, shown with its answer
    // in; null when there is none or it did not show.
    sg2d::SGNode* openHost(const Caller* caller) {
        if (caller == nullptr || caller->host == nullptr) return nullptr;
        quorvel::MenuArgs args;
        if (caller->hostArgs != nullptr && !caller->hostArgs(&args)) return nullptr;
        quorvel::MenuController* window = quorvel::MenuOpeners::open(hudStack(), caller->host, args);
        if (window == nullptr) return nullptr;
        if (!play->runUntil([window] { return hudWindow() == window && idle(); }, 600)) return nullptr;
        still(10);
        return window;
    }

    // Not inlined: callgrind's --toggle-collect names it.
    __attribute__((noinline)) Row open(const std::string& name) {
        Row row;
        row.name = name;
        // What the caller holds when it opens the window is made before the
        // clock starts: its numbers, its decoded reply, the push to send.
        const Caller* caller = callerOf(name);
        quorvel::MenuArgs args;
        std::vector<std::string> pushed;
        if (caller != nullptr && caller->push != nullptr) {
            pushed = pushActions(caller->pushModule, caller->push);
        } else if (caller != nullptr && caller->args != nullptr) {
            row.withArgs = caller->args(&args);
        }
        sg2d::SGNode* host = openHost(caller);
        if (caller != nullptr && caller->host != nullptr && host == nullptr) return row;
        pastTheFramesTime();
        const double startCpu = threadCpuMs();
        const auto start = Clock::now();
        bool asked = false;
        if (caller != nullptr && caller->ask != nullptr) {
            asked = caller->ask();
        } else if (!pushed.empty()) {
            asked = true;
            for (const std::string& action : pushed) asked = play->gameServer()->act(action) && asked;
        }
        if (asked) row.withArgs = row.waited = true;
        if (!asked) quorvel::MenuOpeners::open(hudStack(), name, args);
        for (row.frames = 1; row.frames <= kMostFrames; ++row.frames) {
            const auto frameStart = Clock::now();
            play->frames(1);
            row.longestFrameMs = std::max(row.longestFrameMs, msSince(frameStart));
            if (!idle()) {
                row.waited = true;
                continue;
            }
            if (host != nullptr ? caller->onHost(host) : hudWindow() != nullptr || shownPopUp() != nullptr) {
                row.shown = true;
                break;
            }
            // Nothing waits and nothing shows: the name opens nothing here
            // (an asked answer opens it without the wait's spinner).
            if (!row.waited || (asked && row.frames > kMostFrames / 4)) break;
        }
        row.ms = msSince(start);
        row.cpuMs = threadCpuMs() - startCpu;
        return row;
    }
};

TEST_F(WindowOpenBench, EveryRegisteredWindow) {
    ASSERT_NO_FATAL_FAILURE(enter(
        std::string(kRoadWorldFlags) +
        " --hud --guide --questions --character --npc-shop --bag --fashion --item-services --legion --pets "
        "--dungeons --payment --activities --friends --rewards --rankings --soul --avatar --mounts --events "
        "--caravan --team --mail --pvp --marriage --heroes --legion-manage --legion-npc --legion-battle --manor"));
    // Once, so that the first window does not pay for the frame loop's own
    // first steps.
    double bareCpu = -1;
    const double bare = bareFrameMs(60, &bareCpu);
    std::vector<Row> rows, none;
    for (const std::string& name : quorvel::menuopeners::registeredNames()) {
        const auto& only = onlyNames();
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        ASSERT_NE(quorvel::GameScene::getInstance(), nullptr) << "the world left before " << name;
        closeEverything();
        Row row = open(name);
        (row.shown ? rows : none).push_back(row);
        closeEverything();
    }
    const bool cpu = countCpu();
    std::printf("%-28s %-20s %9s %6s %13s %11s %7s  %-14s%s\n", "window", "shows", "time (ms)", "frames",
                "longest frame", "frame limit", "x bare", "", cpu ? " cpu (ms)" : "");
    const Row* slowest = nullptr;
    for (const Row& r : rows) {
        // Built at the call: within the one frame's 33 ms. On its answer: the
        // answer's round trip and the frame it lands in, within 100 ms.
        const double limit = r.waited ? kAnswerLimitMs : kFrameLimitMs;
        const std::string shows = std::string(r.waited ? "on its answer" : "at the call") + (r.withArgs ? " (args)" : "");
        std::printf("%-28s %-20s %9.1f %6d %10.1f ms %8.0f ms %6.1fx  %-14s", r.name.c_str(), shows.c_str(), r.ms, r.frames, r.longestFrameMs, kFrameLimitMs,
                    bare > 0 ? r.ms / bare : 0.0,
                    r.ms <= limit ? (r.waited ? "within 100 ms" : "within a frame")
                                  : (r.waited ? "OVER 100 ms" : "OVER a frame"));
        if (cpu) std::printf(" %8.1f", r.cpuMs);
        std::printf("\n");
        if (slowest == nullptr || r.ms > slowest->ms) slowest = &r;
    }
    std::printf("%-28s %-20s %9.1f %6d", "bare frame (nothing open)", "", bare, 1);
    if (cpu) std::printf("%*s %8.1f", 57, "", bareCpu);
    std::printf("\n");
    int overFrame = 0, overAnswer = 0, atCall = 0, onAnswer = 0;
    for (const Row& r : rows) {
        (r.waited ? onAnswer : atCall)++;
        if (r.ms > (r.waited ? kAnswerLimitMs : kFrameLimitMs)) (r.waited ? overAnswer : overFrame)++;
    }
    std::printf("built at the call: %d windows, %d over %.0f ms; on its answer: %d windows, %d over %.0f ms\n", atCall,
                overFrame, kFrameLimitMs, onAnswer, overAnswer, kAnswerLimitMs);
    std::string names;
    for (const Row& r : none) names += (names.empty() ? "" : ", ") + r.name;
    std::printf("showing nothing from the map, their callers not reached here (%zu): %s\n", none.size(), names.c_str());
    if (slowest != nullptr) std::printf("slowest window: %s %.0f ms\n", slowest->name.c_str(), slowest->ms);
    std::fflush(stdout);
    EXPECT_FALSE(rows.empty()) << "no window showed";
}

}  // namespace

int main(int argc, char** argv) {
    // Every frame is drawn, as a player's are.
    setenv("QV_SKIP_UNREAD_FRAMES", "0", 1);
    // The stand-ins' modules are not compiled into the source tree.
    setenv("PYTHONDONTWRITEBYTECODE", "1", 0);
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--only=", 7) == 0) {
            std::stringstream list(argv[i] + 7);
            for (std::string name; std::getline(list, name, ',');) onlyNames().push_back(name);
            continue;
        }
        if (std::strcmp(argv[i], "--cpu") == 0) {
            countCpu() = true;
            continue;
        }
        rest.push_back(argv[i]);
    }
    int n = int(rest.size());
    ::testing::InitGoogleTest(&n, rest.data());
    return RUN_ALL_TESTS();
}
