/*
 * Checks that game state is decoded correctly from hand-built network bodies and stays unchanged
 * when a body is cut short. Most tests build a body, wrap it in a packet, pass it to a reader on a
 * fresh UserData, then compare the stored fields and the bytes left over. Packets stay owned by
 * the test, which lends the reader a raw pointer and can inspect the packet afterwards. Map tests
 * also install a process-wide query that says which download parts are ready, and must remove it
 * again. The closing tests cover part names, quick slot kinds, item entries and unit identifiers
 * without the shared fixture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/Fast.h"
#include "game/core/ItemFast.h"
#include "game/core/NULLFast.h"
#include "game/core/SkillFast.h"
#include "game/core/SkillShow.h"
#include "game/ui/TextTable.h"
#include "game/net/UnitId.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

using coretest::Body;
using coretest::itemBody;
using coretest::RoleInfo;
using coretest::skillBody;
using quorvel::Fast;
using quorvel::UserData;

namespace {

// The role reader acknowledges with a request; without a link the socket
// controller holds it, and deleting the controller drops what it held.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller is created before the data and deleted after it, so it exists for the
        // data's whole life, including every role read that sends its acknowledgement.
        socket = new quorvel::SocketController();
        data = UserData::create();
    }
    void TearDown() override {
        delete data;
        delete socket;
    }
    UserData* data = nullptr;
    quorvel::SocketController* socket = nullptr;
};

TEST_F(Store, DefaultsAndReset) {
    EXPECT_EQ(data->legion().legionPosition, 255);
    EXPECT_EQ(data->role().voiceMaxSeconds, 20);
    EXPECT_EQ(data->scene().mapFlag, 1);
    EXPECT_EQ(data->scene().ridingAllowed, 1);
    EXPECT_EQ(data->getUndercityTick(), -1);
    // A free slot is still an object: getQuickSlot gives a non-null entry whose isEmpty() is true.
    // The null check is fatal because the next line dereferences the pointer.
    for (int i = 0; i < UserData::kQuickSlotCount; ++i) {
        ASSERT_NE(data->getQuickSlot(i), nullptr);
        EXPECT_TRUE(data->getQuickSlot(i)->isEmpty());
    }
    // The public getters are used for checking, while UserDataSeed gives the tests writable access
    // to the same groups. Values are moved off their defaults first, otherwise reset() could do
    // nothing and still pass.
    quorvel::UserDataSeed::notices(data).unreadMailCount = 3;
    quorvel::UserDataSeed::travel(data).goToMapId = 9;
    data->replaceQuickSlot(2, new quorvel::SkillFast());
    data->reset();
    EXPECT_EQ(data->notices().unreadMailCount, 0);
    EXPECT_EQ(data->travel().goToMapId, 0);
    EXPECT_TRUE(data->getQuickSlot(2)->isEmpty());
}

TEST_F(Store, ResetSceneFlagsClearsThePerSceneFlagsOnly) {
    quorvel::UserDataSeed::sceneFlags(data).kind12Entered = quorvel::UserDataSeed::sceneFlags(data).inBattlefield = 1;
    quorvel::UserDataSeed::sceneFlags(data).worldBossFlag = quorvel::UserDataSeed::sceneFlags(data).endlessTrialFlag = quorvel::UserDataSeed::sceneFlags(data).quizFlag = 1;
    data->addLegionBattleValue(2, 3);
    // This flag is set together with the others but has to survive. It marks the boundary of
    // resetSceneFlags(), which must not grow into a full reset.
    quorvel::UserDataSeed::sceneFlags(data).sealBattleFlag = 1;
    data->resetSceneFlags();
    // Each flag was set to 1 above, so one that was left alone would raise the sum above 0.
    EXPECT_EQ(data->sceneFlags().kind12Entered + data->sceneFlags().inBattlefield, 0);
    EXPECT_EQ(data->sceneFlags().worldBossFlag + data->sceneFlags().endlessTrialFlag + data->sceneFlags().quizFlag, 0);
    EXPECT_TRUE(data->getLegionBattleValues().empty());
    EXPECT_EQ(data->sceneFlags().sealBattleFlag, 1);
}

TEST_F(Store, RoleInformationIsDecodedFieldByField) {
    RoleInfo info;
    // Each entry is a pair of type and slot index, followed by the payload for that type. Here
    // type 0 puts skill 501 into slot 2, and the next entry puts an item into slot 3.
    info.slots.push_back({{0, 2}, skillBody(501)});
    info.slots.push_back({{1, 3}, itemBody(9001, 12)});
    // Type 3 carries three bytes that are stored nowhere but must still be consumed. If they were
    // skipped in the count, everything after them would be read from the wrong offset.
    info.slots.push_back({{3, 4}, Body().u8(1).u16(2)});
    // An unknown type is expected to have no payload at all, so its body is empty and the next
    // pair follows at once.
    info.slots.push_back({{9, 5}, Body()});
    // No slot is checked for index 30. The entry matters because its payload must be read to the
    // end for the later fields and the zero remainder to come out right.
    info.slots.push_back({{2, 30}, itemBody(9002, 1)});
    auto p = info.body().packet(UserData::kRoleInfoType);
    ASSERT_TRUE(data->readRoleInfo(p.get()));
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u) << "every byte of the body was read";

    EXPECT_EQ(data->role().name, "hero");
    EXPECT_EQ(data->role().gender, 1);
    EXPECT_EQ(data->role().nation, 2);
    EXPECT_EQ(data->role().profession, 23);
    EXPECT_EQ(data->role().level, 40);
    EXPECT_EQ(data->role().exp, 1000u);
    EXPECT_EQ(data->role().expMax, 2000u);
    EXPECT_EQ(data->role().hp, 300);
    EXPECT_EQ(data->role().maxHp, 400);
    EXPECT_EQ(data->role().mp, 50);
    EXPECT_EQ(data->role().maxMp, 60);
    EXPECT_EQ(data->role().moveSpeed, 9);
    EXPECT_FLOAT_EQ(data->role().walkSpeedFactor, 3.0f);
    EXPECT_EQ(data->getGold(), 111);
    EXPECT_EQ(data->money().coupons, 222);
    EXPECT_EQ(data->role().roleValue4, 333);
    EXPECT_EQ(data->getDiamond(), 444);
    // Fatal, because the optional is dereferenced on the next line.
    ASSERT_TRUE(data->getLegionId().has_value());
    EXPECT_EQ(data->getLegionId()->getType(), 7);
    EXPECT_EQ(data->legion().legionName, "legion");
    EXPECT_EQ(data->legion().legionPosition, 2);
    EXPECT_EQ(data->legion().legionFlags, 1);
    EXPECT_EQ(data->role().roleByte, 4);
    EXPECT_EQ(data->role().equipCount, 2);
    // The index is the part code sent with an equipment entry, so only two of the positions are
    // checked for the two entries counted above.
    EXPECT_EQ(data->role().appearance[1], 900u);
    EXPECT_EQ(data->role().appearance[13], 1300u);
    EXPECT_EQ(data->role().weaponValue, 0x34);
    EXPECT_EQ(data->role().equipDisplays[0].value, -2);

    // This is the number of entries sent, not of slots filled: five were sent, yet slots 4 and 5
    // stay empty.
    EXPECT_EQ(data->role().quickSlotCount, 5);
    // Slots 21, 22 and 23 are filled from fixed places in the body rather than from the pushed
    // entries, which is why their ids 700, 600 and 500 appear without being listed above.
    EXPECT_EQ(data->getQuickSlot(23)->getId(), 500);
    EXPECT_TRUE(data->getQuickSlot(23)->isSkill());
    EXPECT_EQ(data->getQuickSlot(2)->getId(), 501);
    EXPECT_TRUE(data->getQuickSlot(3)->isItem());
    EXPECT_TRUE(data->getQuickSlot(4)->isEmpty()) << "type 3 stores nothing";
    EXPECT_TRUE(data->getQuickSlot(5)->isEmpty()) << "an unknown type stores nothing";
    EXPECT_EQ(data->getQuickSlot(22)->getId(), 600);
    EXPECT_TRUE(data->getQuickSlot(21)->isSpecialSkill());
    EXPECT_EQ(data->getQuickSlot(21)->getId(), 700);

    EXPECT_EQ(data->role().soulPoints, 50) << "lowered to the maximum";
    EXPECT_EQ(data->role().soulMax, 50);
    EXPECT_EQ(data->role().horseId, 12);
    EXPECT_EQ(data->role().rideOffset, 34);
    EXPECT_EQ(data->role().soulSkillEnabled, 1);
    EXPECT_EQ(data->session().guideTags, 0x32u);
    EXPECT_EQ(data->role().settingValue, 5);
    EXPECT_EQ(data->session().avatarState, 2);
    EXPECT_EQ(data->role().voiceMaxSeconds, 20);
    EXPECT_EQ(data->session().onHookQueryFlag, 1);
    EXPECT_EQ(data->session().guideFlagB, 1);
}

TEST_F(Store, QuickSlotEntriesDecodeThemselves) {
    RoleInfo info;
    info.slots.push_back({{1, 3}, itemBody(9001, 12)});
    auto p = info.body().packet(UserData::kRoleInfoType);
    ASSERT_TRUE(data->readRoleInfo(p.get()));

    // The cast checks which class the reader created for the slot, not only the kind it reports.
    auto* skill = dynamic_cast<quorvel::SkillFast*>(data->getQuickSlot(23));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getStateFlag(), 1);
    EXPECT_EQ(skill->getSkillShow()->flag, 3);
    EXPECT_EQ(skill->getSkillShow()->name, "s500");
    EXPECT_EQ(skill->getSkillShow()->iconId, 501);
    EXPECT_EQ(skill->getCastParams()[3], 4);
    EXPECT_FLOAT_EQ(skill->getWidth(), 5.0f);
    EXPECT_FLOAT_EQ(skill->getHeight(), 6.0f);
    const quorvel::SkillDisplay& d = skill->getSkillDisplay();
    EXPECT_EQ(d.castTime, 10);
    EXPECT_FLOAT_EQ(d.holdTime, 13.0f) << "hold time stays in tenths";
    EXPECT_FLOAT_EQ(d.cooldown, 16.0f);
    EXPECT_FLOAT_EQ(d.cooldownLeft, 17.0f);
    EXPECT_EQ(d.fireEffect, 19);
    EXPECT_EQ(d.projectileParam, 20);
    EXPECT_EQ(d.projectileId, 21);
    EXPECT_EQ(d.fireKind, 2);
    EXPECT_EQ(d.skillFlag, 0) << "reader A does not read the skill flag";
    EXPECT_EQ(skill->getExtraValue(), 7);
    EXPECT_EQ(skill->getMpCost(), 8);
    EXPECT_EQ(skill->getHpCost(), 9);
    // The skill reports the same two cooldown numbers as its display data: 17 left of 16 in total,
    // with no check that the remainder is smaller.
    EXPECT_FLOAT_EQ(skill->getCooldownRemaining(), 17.0f);
    EXPECT_FLOAT_EQ(skill->getCooldownTotal(), 16.0f);

    auto* item = dynamic_cast<quorvel::ItemFast*>(data->getQuickSlot(3));
    ASSERT_NE(item, nullptr);
    // The kind is the type from the pair {1, 3}, so the entry keeps what the wire said. Type 2
    // also counts as an item.
    EXPECT_EQ(item->getKind(), 1);
    EXPECT_EQ(item->getStateFlag(), 0);
    EXPECT_EQ(item->getTemplateId(), 9001);
    ASSERT_NE(item->getItemUid(), nullptr);
    EXPECT_EQ(item->getItemUid()->getBytes()[7], 8);
    EXPECT_EQ(item->getIconId(), 44);
    EXPECT_FLOAT_EQ(item->getCooldownRemaining(), 2.0f) << "25 tenths are 2 whole seconds";
    EXPECT_FLOAT_EQ(item->getCooldownTotal(), 0.0f) << "9 tenths are 0";
    EXPECT_FLOAT_EQ(item->getTimeValue(), 30.0f) << "the use time is not divided";
    EXPECT_EQ(item->getCount(), 12);
}

TEST_F(Store, NoPlacedSlotsStillCarryOnePair) {
    RoleInfo info;
    // With no placed entries the count is 0, but the closing type is still sent, and type 0 means
    // that a skill body follows it.
    info.lastType = 0;
    auto p = info.body().packet(UserData::kRoleInfoType);
    ASSERT_TRUE(data->readRoleInfo(p.get()));
    EXPECT_EQ(data->role().quickSlotCount, 0);
    EXPECT_EQ(data->getQuickSlot(22)->getId(), 600) << "type 0 in the last pair brings slot 22's skill";

    RoleInfo other;
    // The same store is read a second time. Slots 21 and 22 were filled by the first body, so
    // finding them empty shows that a new read clears what it does not bring.
    other.lastType = 5;
    other.specialType = 0;
    auto q = other.body().packet(UserData::kRoleInfoType);
    ASSERT_TRUE(data->readRoleInfo(q.get()));
    EXPECT_TRUE(data->getQuickSlot(22)->isEmpty());
    EXPECT_TRUE(data->getQuickSlot(21)->isEmpty());
    EXPECT_EQ(q->remaining(), 0u);
}

TEST_F(Store, VoiceLimitIsKeptBetweenTwentyAndSixty) {
    // Each pair holds the value sent and the value expected. 0 is raised to 20, 75 is lowered to
    // 60, 45 passes through, and 60 shows that the upper bound is inclusive.
    for (auto c : std::vector<std::pair<uint32_t, int>>{{0, 20}, {75, 60}, {45, 45}, {60, 60}}) {
        RoleInfo info;
        info.voice = c.first;
        auto p = info.body().packet(UserData::kRoleInfoType);
        ASSERT_TRUE(data->readRoleInfo(p.get()));
        EXPECT_EQ(data->role().voiceMaxSeconds, c.second) << c.first;
    }
}

TEST_F(Store, APartCodeOverTwentyIsIgnored) {
    RoleInfo info;
    // 21 is the first code past the limit, 255 the largest a byte can hold, and 20 the last one
    // accepted. Only the entry with code 20 reaches the appearance table, as value 2000 at index
    // 20.
    info.equipment = {{21, 1, 1, 777}, {255, 1, 1, 778}, {20, 1, 1, 2000}};
    auto p = info.body().packet(UserData::kRoleInfoType);
    ASSERT_TRUE(data->readRoleInfo(p.get()));
    EXPECT_EQ(data->role().appearance[20], 2000u);
    EXPECT_EQ(data->role().equipCount, 3) << "the entries themselves are kept";
    EXPECT_EQ(data->role().equipParts[1], 255);
}

TEST_F(Store, ATruncatedRoleInformationChangesNothing) {
    RoleInfo first;
    first.slots.push_back({{0, 2}, skillBody(501)});
    auto good = first.body().packet(UserData::kRoleInfoType);
    ASSERT_TRUE(data->readRoleInfo(good.get()));

    RoleInfo second = first;
    // The second body differs in slot 2 only, 999 instead of 501, so any early write from a cut
    // packet would show there.
    second.slots[0].second = skillBody(999);
    const Body body = second.body();
    // The lengths run from no bytes at all to one byte short. The last case is the strictest:
    // nearly everything has been decoded by then, so results must be held back until the whole
    // body is known to be good.
    for (size_t keep : {size_t(0), size_t(3), size_t(60), body.size() / 2, body.size() - 1}) {
        auto cut = body.packet(UserData::kRoleInfoType, keep);
        EXPECT_FALSE(data->readRoleInfo(cut.get())) << keep;
        EXPECT_EQ(data->role().name, "hero");
        EXPECT_EQ(data->getQuickSlot(2)->getId(), 501) << keep;
        EXPECT_EQ(data->getQuickSlot(23)->getId(), 500) << keep;
        EXPECT_EQ(data->role().voiceMaxSeconds, 20);
    }
}

TEST_F(Store, EquipmentAndSlotCountsBeyondTheBodyAreRefused) {
    Body b;
    b.str("x").u8(0).u8(0).u8(0).u8(0);
    for (int k = 0; k < 6; ++k) b.u32(0);
    b.u8(0).u8(0).u32(0).u32(0).u32(0).u32(0).repeat(0, 8).str("").u8(0).u8(0).str("");
    // The body ends right after the count. The reader has to fail, mark the packet invalid and
    // leave the stored count at 0 instead of keeping 200.
    b.u8(0).u8(200);  // 200 equipment entries, none there
    auto p = b.packet(UserData::kRoleInfoType);
    EXPECT_FALSE(data->readRoleInfo(p.get()));
    EXPECT_FALSE(p->isValid());
    EXPECT_EQ(data->role().equipCount, 0);
}

// A map-entry body: own id type 3, position (64, 96), direction 2, minimap
// byte 0, single-user byte 1, the scene kind, map 12 / resource 13 / music
// 14 "town", two preload pairs, one extra pair, one neighbour with two
// gateway points, map byte 3, riding 0, the map level.
Body mapBody(uint8_t sceneKind, uint32_t mapLevel) {
    Body b;
    // The type of a unit id is its last byte, so these eight bytes give type 3.
    b.raw({1, 0, 0, 0, 0, 0, 0, 3}).u16(64).u16(96).u8(2).u8(0).u8(1).u8(sceneKind);
    b.u16(12).u16(13).u16(14).str("town");
    // A count of 2 is followed by the pairs (1, 101) and (2, 102). The second number of each pair
    // ends up in preloadActors.
    b.u16(2).u16(1).u16(101).u16(2).u16(102);
    // Values are read as signed 16-bit numbers, so 0xFFFF is stored as -1. The gateway point below
    // uses 0xFFFE for -2 in the same way.
    b.u16(1).u16(0xFFFF).u16(5);
    b.u16(1).u16(20).u8(1).str("field").u16(2).u16(3).u16(4).u16(0xFFFE).u16(6);
    b.u8(3).u32(0).u32(mapLevel);
    return b;
}

class MapEntry : public Store {
protected:
    void SetUp() override {
        Store::SetUp();
        // The text table is shared by all tests in the process. It is emptied here so that the
        // prompts come from the file written next, and again in TearDown so that they do not leak
        // into other tests.
        quorvel::TextTable::clearAll();
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("download.txt"), "37=map parts\n38=level {0%d} parts\n"));
        // The query is static and the lambda captures this fixture. It records every name asked
        // for, in order, and answers from the ready set at the time of the call.
        UserData::setPartReadyQuery([this](const std::string& name) {
            asked.push_back(name);
            return ready.count(name) != 0;
        });
    }
    void TearDown() override {
        // Must happen before the fixture is destroyed, or the static query would keep a dangling
        // pointer to it.
        UserData::setPartReadyQuery(nullptr);
        quorvel::TextTable::clearAll();
        Store::TearDown();
    }
    qvtest::QVTestRoots roots;
    std::set<std::string> ready;
    std::vector<std::string> asked;
};

TEST_F(MapEntry, IsDecodedFieldByField) {
    // Both names are needed for the read to return true, since missing parts also make it return
    // false.
    ready = {"all", "030"};
    // Set beforehand so that the clearing done by scene kind 0 can be seen.
    quorvel::UserDataSeed::sceneFlags(data).inBattlefield = 1;
    auto p = mapBody(0, 10).packet(UserData::kMapInfoType);
    EXPECT_TRUE(data->readMapInfo(p.get()));
    EXPECT_EQ(p->remaining(), 0u);
    ASSERT_NE(data->getOwnUnitId(), nullptr);
    EXPECT_EQ(data->scene().ownUnitId->getType(), 3);
    EXPECT_FLOAT_EQ(data->scene().position.x, 64.0f);
    EXPECT_FLOAT_EQ(data->scene().position.y, 96.0f);
    EXPECT_EQ(data->scene().direction, 2);
    EXPECT_EQ(data->scene().miniMapHidden, 1) << "stored inverted";
    EXPECT_EQ(data->scene().useSingleUser, 1);
    EXPECT_EQ(data->scene().sceneKind, 0);
    EXPECT_EQ(data->sceneFlags().inBattlefield, 0);
    EXPECT_EQ(data->scene().mapId, 12);
    EXPECT_EQ(data->scene().mapResourceId, 13);
    EXPECT_EQ(data->scene().musicId, 14);
    EXPECT_EQ(data->scene().mapName, "town");
    EXPECT_EQ(data->scene().preloadCount, 2);
    EXPECT_EQ(data->scene().preloadActors, (std::vector<int16_t>{101, 102}));
    EXPECT_EQ(data->scene().extraPairsA, (std::vector<int16_t>{-1}));
    ASSERT_EQ(data->scene().neighbours.size(), 1u);
    EXPECT_EQ(data->scene().neighbours[0].mapId, 20);
    EXPECT_EQ(data->scene().neighbours[0].name, "field");
    ASSERT_EQ(data->scene().neighbours[0].points.size(), 2u);
    EXPECT_EQ(data->scene().neighbours[0].points[1].first, -2);
    EXPECT_EQ(data->scene().mapFlag, 3);
    EXPECT_EQ(data->scene().ridingAllowed, 0);
    EXPECT_EQ(data->getUndercityTick(), -1);
    // With a map level of 10 only the two basic parts are asked for; the larger ones are not even
    // queried.
    EXPECT_EQ(asked, (std::vector<std::string>{"all", "030"}));
}

TEST_F(MapEntry, HighLevelsNeedTheLargeParts) {
    auto p = mapBody(2, 60).packet(UserData::kMapInfoType);
    quorvel::UserDataSeed::role(data).level = 10;
    quorvel::UserDataSeed::sceneFlags(data).inBattlefield = 1;
    // The body is complete, so false here means missing parts, not a decoding failure. Map level
    // 60 alone asks for all four parts although the role is only level 10, and the prompt is text
    // 37.
    EXPECT_FALSE(data->readMapInfo(p.get()));
    EXPECT_EQ(data->sceneFlags().inBattlefield, 1) << "scene kind 2 keeps the battlefield";
    EXPECT_EQ(data->getPartsPrompt(), "map parts");
    EXPECT_EQ(data->getMissingParts(), (std::vector<std::string>{"all", "030", "050", "060"}));

    // Now the role level is the high one and the map level is 10. The prompt becomes text 38 with
    // 52 filled in, and only the parts that are not ready are listed.
    quorvel::UserDataSeed::role(data).level = 52;
    auto q = mapBody(0, 10).packet(UserData::kMapInfoType);
    ready = {"all", "030"};
    EXPECT_FALSE(data->readMapInfo(q.get()));
    EXPECT_EQ(data->getPartsPrompt(), "level 52 parts");
    EXPECT_EQ(data->getMissingParts(), (std::vector<std::string>{"050", "060"}));

    quorvel::UserDataSeed::role(data).level = 10;
    // With both levels low the basic parts are still reported as missing, but the prompt is left
    // untouched. The marker text shows that it is neither rewritten nor cleared.
    quorvel::UserDataSeed::partsPrompt(data) = "kept";
    ready.clear();
    auto r = mapBody(0, 10).packet(UserData::kMapInfoType);
    EXPECT_FALSE(data->readMapInfo(r.get()));
    EXPECT_EQ(data->getPartsPrompt(), "kept");
    EXPECT_EQ(data->getMissingParts(), (std::vector<std::string>{"all", "030"}));
}

TEST_F(MapEntry, ATruncatedBodyChangesNothing) {
    ready = {"all", "030"};
    auto good = mapBody(0, 10).packet(UserData::kMapInfoType);
    ASSERT_TRUE(data->readMapInfo(good.get()));
    // Scene kind 5 differs from the stored 0, which makes sceneKind the field that would reveal a
    // partly applied body.
    const Body body = mapBody(5, 10);
    for (size_t keep : {size_t(0), size_t(10), size_t(30), body.size() - 1}) {
        auto cut = body.packet(UserData::kMapInfoType, keep);
        EXPECT_FALSE(data->readMapInfo(cut.get())) << keep;
        EXPECT_FALSE(cut->isValid());
        EXPECT_EQ(data->scene().sceneKind, 0) << keep;
        EXPECT_EQ(data->scene().mapName, "town");
        EXPECT_EQ(data->scene().neighbours.size(), 1u);
    }
}

TEST_F(MapEntry, NegativeCountsGiveEmptyListsAndHugeOnesAreRefused) {
    Body b;
    b.repeat(0, 8).u16(0).u16(0).u8(0).u8(0).u8(0).u8(0).u16(1).u16(1).u16(1).str("m");
    // Read as signed, 0x8000 is -32768 and 0xFFFF is -1. Both lists take no pairs from the body,
    // so the neighbour count 0 and the three closing fields follow directly. The stored preload
    // count is 0, not the negative number.
    b.u16(0x8000).u16(0xFFFF).u16(0).u8(1).u32(1).u32(1);
    ready = {"all", "030"};
    auto p = b.packet(UserData::kMapInfoType);
    EXPECT_TRUE(data->readMapInfo(p.get()));
    EXPECT_EQ(data->scene().preloadCount, 0);
    EXPECT_TRUE(data->scene().preloadKeys.empty());
    EXPECT_TRUE(data->scene().extraPairsA.empty());

    Body huge;
    huge.repeat(0, 8).u16(0).u16(0).u8(0).u8(0).u8(0).u8(0).u16(1).u16(1).u16(1).str("m");
    // 32767 is the largest positive count and no pair follows it, so the read must fail for lack
    // of bytes.
    huge.u16(0x7FFF);
    auto q = huge.packet(UserData::kMapInfoType);
    EXPECT_FALSE(data->readMapInfo(q.get()));
    EXPECT_EQ(data->scene().mapName, "m");
}

TEST(PartNames, AllAndThreeDigits) {
    EXPECT_EQ(UserData::partName(0), "all");
    EXPECT_EQ(UserData::partName(30), "030");
    EXPECT_EQ(UserData::partName(5), "005");
}

TEST(QuickSlotKinds, PredicatesByKind) {
    // Kinds 1 and 2 are both items, 0 is a plain skill and 4 a special one, and anySkill is true
    // for either skill kind. Kind 3 answers no to everything, including isEmpty(); only kind 5 is
    // empty.
    struct Case {
        uint8_t kind;
        bool empty, skill, special, anySkill, item;
    };
    for (const Case& c : {Case{0, false, true, false, true, false}, Case{1, false, false, false, false, true},
                          Case{2, false, false, false, false, true}, Case{3, false, false, false, false, false},
                          Case{4, false, false, true, true, false}, Case{5, true, false, false, false, false}}) {
        quorvel::NULLFast f;
        f.setKind(c.kind);
        // The cast prints the kind as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(f.isEmpty(), c.empty) << int(c.kind);
        EXPECT_EQ(f.isSkill(), c.skill) << int(c.kind);
        EXPECT_EQ(f.isSpecialSkill(), c.special) << int(c.kind);
        EXPECT_EQ(f.isAnySkill(), c.anySkill) << int(c.kind);
        EXPECT_EQ(f.isItem(), c.item) << int(c.kind);
    }
    // A newly constructed entry is already empty and has id 0, without any setKind call.
    quorvel::NULLFast empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.getId(), 0);
}

TEST(QuickSlotItem, ReadingTwiceReplacesTheInstanceId) {
    quorvel::ItemFast item;
    EXPECT_EQ(item.getCount(), 0);
    auto p = itemBody(1, 1).packet(0x3400);
    item.read(p.get());
    quorvel::UnitId* first = item.getItemUid();
    ASSERT_NE(first, nullptr);
    Body second;
    // The id bytes run from 8 down to 1, so a first byte of 8 proves that the second read replaced
    // the id. Of the numbers after it, 9 and 50 are cooldowns in tenths, giving 0 and 5 whole
    // seconds.
    second.u8(1).u32(2).raw({8, 7, 6, 5, 4, 3, 2, 1}).u16(1).u32(9).u32(50).u32(1);
    auto q = second.packet(0x3400);
    item.read(q.get());
    // The id is fetched again instead of reusing the earlier pointer, which may no longer be valid
    // after the second read.
    ASSERT_NE(item.getItemUid(), nullptr);
    EXPECT_EQ(item.getItemUid()->getBytes()[0], 8);
    EXPECT_FLOAT_EQ(item.getCooldownRemaining(), 0.0f) << "9 tenths are 0";
    EXPECT_FLOAT_EQ(item.getCooldownTotal(), 5.0f);
}

TEST(UnitIdentifier, TypesAndEquality) {
    const uint8_t raw[8] = {1, 2, 3, 4, 5, 6, 7, 25};
    quorvel::UnitId a(raw);
    EXPECT_EQ(a.getType(), 25);
    EXPECT_EQ(a.isCombatType(), 1);
    // The two words hold the bytes lowest first: 0x04030201 gives 1, 2, 3, 4 and 0x19070605 gives
    // 5, 6, 7, 25. That is the same id as the array above, including type 25.
    quorvel::UnitId b(0x04030201u, 0x19070605u);
    EXPECT_EQ(a.equals(&b), 1);
    EXPECT_EQ(a.equals(nullptr), 0);
    quorvel::UnitId c(7u);
    EXPECT_EQ(c.getType(), 0) << "a single value sets no type";
    EXPECT_EQ(c.isCombatType(), 0);
    // Types 17 and 25 both count as combat types, while type 0 does not.
    c.setType(17);
    EXPECT_EQ(c.isCombatType(), 1);
    EXPECT_EQ(quorvel::UnitId().isEmpty(), 1);
    EXPECT_EQ(c.isEmpty(), 0);
}

}  // namespace
