// A local fight on the sample map: 30 monsters of a local-fighting map
// (0xad02) around the own player, each tick every monster thinks and the
// player's area skill rolls a blow on each, against the bare peer: the same
// 30 monsters server-fed (0x9003/0x9006), each tick handed a ready damage
// record and stepping its queue, which is all the client does when the
// server decides. The ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "bench/BenchRatioReporter.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/GameUtils.h"
#include "game/core/LoginInfo.h"
#include "game/core/MyResourceManager.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/world/DamagedData.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/single/SingleMonster.h"
#include "game/world/single/SingleUser.h"

// The pack writer of the tests, compiled in.
#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

#include "bench/BenchSampleMap.h"

namespace {

constexpr int kMonsters = 30;
constexpr float kTick = 0.05f;

quorvel::GameWorld* g_map = nullptr;
std::vector<quorvel::SingleMonster*> g_local;
std::vector<quorvel::Monster*> g_served;

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& n(uint64_t v, int width) {
        for (int i = 0; i < width; ++i) b.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    Bytes& s(const std::string& text) {
        n(text.size(), 2);
        b.insert(b.end(), text.begin(), text.end());
        b.push_back(quorvel::NetPackage::kStringTrailer);
        return *this;
    }
};

void dispatch(uint16_t type, const Bytes& body) {
    const uint32_t header = quorvel::NetPackage::kServerHeaderSize;
    const uint32_t length = header + uint32_t(body.b.size());
    qv::NetMemNode* view = qv::NetMemNode::create(length);
    uint8_t* out = view->reserve(length);
    out[0] = uint8_t(length & 0xFF);
    out[1] = uint8_t(length >> 8);
    out[2] = uint8_t(type & 0xFF);
    out[3] = uint8_t(type >> 8);
    out[4] = 0;
    if (!body.b.empty()) std::memcpy(out + header, body.b.data(), body.b.size());
    view->setHeaderLength(int16_t(header));
    quorvel::NetPackage* p = quorvel::NetPackage::fromReceived(view);
    if (p == nullptr) {
        view->release();
        return;
    }
    g_map->dispatchMessage(p);
    delete p;
}

struct Store {
    quorvel::SocketController socket;
    quorvel::LoginInfo login;
    quorvel::UserData data;
};

uint64_t idOf(int type, uint32_t n) { return (uint64_t(uint8_t(type)) << 56) | n; }

bool buildWorld(Store* store) {
    quorvel::g_loginInfo = &store->login;
    quorvel::g_userData = &store->data;
    store->data.mapId = 1;
    store->data.mapResourceId = 1;
    store->data.position.x = 8;
    store->data.position.y = 8;
    store->data.useSingleUser = 1;
    g_map = quorvel::GameWorld::create();
    if (g_map == nullptr || g_map->getGameMap()->getCellWorld() == nullptr) return false;
    g_map->retain();
    auto* me = dynamic_cast<quorvel::SingleUser*>(g_map->getUser());
    if (me == nullptr) return false;
    // Every blow 1, never critical.
    Bytes stats;
    for (uint32_t v : {1u, 1u, 1u, 1u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0u, 0u, 10000u, 0u, 0u, 0u}) stats.n(v, 4);
    dispatch(0xad01, stats);
    // One template with hit points no bench run uses up; 30 monsters within
    // two cells of the player (aggressive, so they fight it).
    Bytes local;
    local.n(1, 2).n(41, 4).n(3, 1).n(2000000000, 4).n(20, 4).n(1, 1).n(90, 2).n(0, 1).s("wolf");
    local.n(1203, 2).n(0, 2).n(10, 2).s("");
    for (int i = 0; i < 8; ++i) local.n(0, 4);
    local.n(1, 1).n(2, 2).n(4, 2).n(3, 2).n(0, 2).n(0, 1).n(0, 1);
    local.n(kMonsters, 2);
    for (uint32_t i = 1; i <= kMonsters; ++i) {
        local.n(idOf(1, i), 8).n(41, 4).n(6 + i % 5, 2).n(6 + (i / 5) % 5, 2).n(i % 4, 1);
    }
    dispatch(0xad02, local);
    // The peer: the same monsters as the server feeds them.
    Bytes record;
    record.n(40, 4).n(1, 2).n(2, 1).s("wolf").n(1203, 2).n(0, 2).n(10, 2).s("grey").n(0, 1).n(0, 4).n(0, 1).n(0, 2);
    dispatch(0x9003, record);
    for (uint32_t i = 1; i <= kMonsters; ++i) {
        Bytes e;
        e.n(idOf(1, 1000 + i), 8).n(6 + i % 5, 2).n(6 + (i / 5) % 5, 2).n(i % 4, 1).n(40, 4).n(5, 1).n(0, 2);
        e.n(2000000000, 4).n(2000000000, 4).n(5, 4).n(5, 4).n(0, 2).n(0, 1).n(0, 1);
        dispatch(0x9006, e);
    }
    auto* units = g_map->getUnits();
    for (size_t i = 1; i < units->count(); ++i) {
        quorvel::Unit* u = units->objectAtIndex(i);
        if (auto* m = dynamic_cast<quorvel::SingleMonster*>(u)) {
            g_local.push_back(m);
        } else if (auto* m = dynamic_cast<quorvel::Monster*>(u)) {
            g_served.push_back(m);
        }
    }
    // An area skill over the whole group in quick slot 0.
    std::unique_ptr<qv::XMLNode> skill(qv::XMLNode::parseString("<wide type='4' w='12' h='12' lv='1'/>"));
    me->setQuickSlot(quorvel::createSkillFromXml(skill.get(), 1, quorvel::Fast::kSkill, 500), 0);
    quorvel::GameWorld::setHeadroomSource([] { return 60; });
    return g_local.size() == size_t(kMonsters) && g_served.size() == size_t(kMonsters);
}

void BM_LocalFightTick(benchmark::State& state) {
    auto* me = dynamic_cast<quorvel::SingleUser*>(g_map->getUser());
    me->setMaxHp(2000000000);
    quorvel::Fast* skill = me->getQuickSlot(0);
    for (auto _ : state) {
        me->setHp(2000000000);
        for (quorvel::SingleMonster* m : g_local) m->think(kTick);
        skill->setCooldownRemaining(0);
        me->useSkill(skill);
        me->flushPendingSkill();
        for (quorvel::SingleMonster* m : g_local) {
            m->clearDamages();
            m->clearActions();
        }
        me->clearDamages();
    }
    state.counters["monsters"] = double(g_local.size());
    if (g_local.front()->getHp() == g_local.front()->getMaxHp()) state.SkipWithError("the area hit nobody");
}

void BM_ServerFedTick(benchmark::State& state) {
    for (auto _ : state) {
        for (quorvel::Monster* m : g_served) {
            auto* d = new quorvel::DamagedData();
            d->kind = 1;
            d->value1 = 1;
            m->setHp(m->getHp() - 1);
            m->addDamage(d);
            m->processSteps();
        }
        for (quorvel::Monster* m : g_served) m->clearDamages();
    }
    state.counters["monsters"] = double(g_served.size());
}

}  // namespace

BENCHMARK(BM_LocalFightTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServerFedTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchgl::OffscreenTarget target;
    if (!target.open(480, 320, true)) {
        std::fprintf(stderr, "bench_singlefight: no headless GL\n");
        return 1;
    }
    std::string root;
    if (!benchmap::mountSampleMap("bench_singlefight", root)) return 1;
    auto* manager = new MyResourceManager();
    auto* store = new Store();
    if (!buildWorld(store)) {
        std::fprintf(stderr, "bench_singlefight: the sample map or its monsters did not load\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("local fight tick of 30 monsters / the same monsters server-fed", "BM_LocalFightTick",
                        "BM_ServerFedTick");
    benchmark::Shutdown();
    quorvel::GameWorld::setHeadroomSource(nullptr);
    g_local.clear();
    g_served.clear();
    g_map->release();
    g_map = nullptr;
    quorvel::g_userData = nullptr;
    quorvel::g_loginInfo = nullptr;
    delete store;
    delete manager;
    target.close();
    benchmap::removeRoot(root);
    return 0;
}
