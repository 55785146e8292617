/*
 * Sets up a fight between the own player and hand-placed monsters, and drives it without waiting
 * for the game's own ticks. A test places monsters, makes the damage predictable with steady(),
 * strikes with use(), and then reads hit points directly or counts packets with countSent(). All
 * of it needs the map that SetUp opens, with the own player being a SingleUser.
 */
#include "tests/game/world/single/SingleFightSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace singletest {

// --- SingleFightTest ---

void SingleFightTest::SetUp() {
    worldtest::WorldUnitsTest::SetUp();
    // The switch must be on before the map opens; otherwise the own player is of another class and
    // single() gives null.
    quorvel::UserDataSeed::scene(quorvel::g_userData).useSingleUser = 1;
    openOnMap(3, 3);
}

quorvel::SingleUser* SingleFightTest::single() { return dynamic_cast<quorvel::SingleUser*>(me()); }

quorvel::SingleMonster* SingleFightTest::monsterAt(int cx, int cy, int32_t hp) {
    quorvel::SingleMonster* m = quorvel::SingleMonster::create();
    // The running count gives each monster of a test its own id, starting at 1.
    m->setUnitId(new quorvel::UnitId(worldtest::makeId(1, ++monsters)));
    m->setMaxHp(hp);
    m->setSpriteTouchListener(world());
    m->setAddSpriteListener(world());
    world()->addUnit(m, 1, 1, quorvel::GameWorld::kUnitLayer);
    m->spawnAt(cx, cy, 2, false, true, 0, 0);
    m->setCanMove(true);
    return m;
}

void SingleFightTest::removeMonster(quorvel::SingleMonster* m) { world()->removeUnit(m); }

void SingleFightTest::steady(uint32_t damage) {
    quorvel::SingleAttributeRecord r;
    // All four damage values are equal, so either pair gives the same roll. 0xFFFFFFFF is read as
    // a critical chance of -1, below the lowest possible draw of 0, and 10000 with an addend of 0
    // passes skill damage through whole.
    r.values = {damage, damage, damage, damage, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0, 10000, 0};
    single()->setCombatStats(r);
}

void SingleFightTest::use(int slot, quorvel::Unit* target) {
    // All cooldowns are cleared, so a test can use skills back to back without time passing.
    for (int i = 0; i < quorvel::User::kSlotCount; ++i) {
        if (quorvel::Fast* e = single()->getQuickSlot(i)) e->setCooldownRemaining(0);
    }
    single()->setTarget(target);
    single()->useSkill(single()->getQuickSlot(slot));
    single()->flushPendingSkill();
}

int SingleFightTest::countSent(uint16_t type) {
    // Packets arrive here in order, so once the mark is last, those before it are in. The wait is
    // at most 50 times 20 milliseconds.
    quorvel::SendHandler::sendEmptyMessage(kMark);
    std::vector<worldtest::Sent> all;
    for (int i = 0; i < 50; ++i) {
        all = sent(1);
        if (!all.empty() && all.back().type == kMark) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int n = 0;
    for (const worldtest::Sent& s : all) n += s.type == type ? 1 : 0;
    return n;
}

}  // namespace singletest
