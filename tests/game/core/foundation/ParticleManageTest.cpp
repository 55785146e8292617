/*
 * Drives effect managers against resource packs written at run time and checks the limit and the
 * running count that all managers share. writePack mounts effect objects and, if asked, a
 * parameter.ini with the limit; a manager then adds, finds, lists and removes effects by id under
 * one of two nodes. Count and limit are static, so the fixture resets them around each test, and a
 * test resets them again to have another limit read.
 */
#include "game/core/ParticleManage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/avatar/AvatarEffectNode.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/MyResourceManager.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/TestPackWriter.h"
#include "tests/game/core/resource/FakeResourceServices.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using quorvel::ParticleManage;

// Effect objects 1..30 (avatars without emitters) and, when given, the
// packs' parameter.ini; each pack is newer than the ones before.
bool writePack(const qvtest::QVTestRoots& roots, const char* parameterIni) {
    // Static, so that the numbers go on rising across the tests of the process and not just within
    // one. The first pack gets 900001.
    static int64_t version = 900000;
    // Keeps the file names apart when one test writes several packs: pm1.pak, pm2.pak and so on.
    static int serial = 0;
    ++version;
    qvtest::TestPackWriter w;
    for (int id = 1; id <= 30; ++id) {
        const std::string xml = "<object-stream><com.cell.rpg.template.TAvatar><id>" + std::to_string(id) +
                                "</id><name>e</name><particles></particles></com.cell.rpg.template.TAvatar>"
                                "</object-stream>";
        w.add("/z2u/project.z2u.save/objects/tavatar.obj/" + std::to_string(id) + ".xml", xml, version);
    }
    // With a null text the pack has no such entry and says nothing about the limit, so a test that
    // depends on the limit has to pass its own text.
    if (parameterIni) w.add("/parameter.ini", parameterIni, version);
    const std::string file = roots.tmp().file("pm" + std::to_string(++serial) + ".pak");
    // Mounted only if the file was written; mount answers 1 on success.
    return w.writeTo(file) && qv::FileSystemReader::getInstance()->mount(file.c_str()) == 1;
}

class ParticleManageTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        ParticleManage::resetForTest();
        delete MyResourceManager::getInstance(0);
        manager = new MyResourceManager();
        owner = sg2d::SGNode::create();
        // create gives an autoreleased node, so the fixture takes a reference of its own for the
        // length of the test. The upper node needs none, being held as a child of the owner.
        owner->retain();
        upper = sg2d::SGNode::create();
        owner->addChild(upper);
    }
    // The managers are locals of the tests, so they are gone before the nodes they point to. The
    // nodes and the autoreleased objects then go before the resource manager.
    void TearDown() override {
        owner->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        delete manager;
        ParticleManage::resetForTest();
        GLTest::TearDown();
    }
    qvtest::QVTestRoots roots;
    quorveltest::FakeResourceServices services;
    MyResourceManager* manager = nullptr;
    sg2d::SGNode* owner = nullptr;
    sg2d::SGNode* upper = nullptr;
};

// The count is compared before the new effect is added, and only a count above the limit refuses.
// The eleventh finds 10, which is not above 10, and gets in; the twelfth finds 11 and is refused.
TEST_F(ParticleManageTest, LimitTenAllowsAnEleventhAndRefusesTheTwelfth) {
    ASSERT_TRUE(writePack(roots, "[particlenum]\nnumber=10\n"));
    ParticleManage m(owner, upper);
    EXPECT_EQ(ParticleManage::getEffectLimit(), 10);
    for (int id = 1; id <= 11; ++id) EXPECT_TRUE(m.addEffect(id, 1)) << id;
    EXPECT_EQ(ParticleManage::getEffectCount(), 11);
    EXPECT_FALSE(m.addEffect(12, 1));
    EXPECT_EQ(m.getCount(), 11);
    EXPECT_TRUE(m.addEffect(3, 1)) << "a held id is not counted again";
    EXPECT_EQ(ParticleManage::getEffectCount(), 11);
    // An id without an effect resource answers true and changes nothing.
    m.removeEffect(1);
    // The removal just before brought the count down to 10, so this id is not stopped by the limit
    // and gets as far as the resource lookup.
    EXPECT_TRUE(m.addEffect(999, 1));
    EXPECT_EQ(m.getCount(), 10);
    EXPECT_EQ(m.findEffect(999), nullptr);
}

TEST_F(ParticleManageTest, ANumberThatIsNotANumberReadsAsTheDefault) {
    ASSERT_TRUE(writePack(roots, "[particlenum]\nnumber=lots\n"));
    ParticleManage m(owner, upper);
    EXPECT_EQ(ParticleManage::getEffectLimit(), 10);
    EXPECT_TRUE(m.addEffect(1, 1));
    // The limit is kept once read, so it has to be forgotten before a later pack can change it.
    ParticleManage::resetForTest();
    // A limit of 1 differs from the default, which shows that the file is really read and that the
    // 10 expected from the third pack is not left over from the first.
    ASSERT_TRUE(writePack(roots, "[particlenum]\nnumber=1\n"));
    ParticleManage second(owner, upper);
    EXPECT_EQ(ParticleManage::getEffectLimit(), 1);
    ParticleManage::resetForTest();
    ASSERT_TRUE(writePack(roots, "[other]\nnumber=3\n"));
    ParticleManage third(owner, upper);
    EXPECT_EQ(ParticleManage::getEffectLimit(), 10) << "a missing key";
}

// The shared count falls only for an effect that still has its parent, while the manager's own
// entry goes either way. The shared count runs 2, 2, 1 and the manager's entries 2, 1, 0, so the
// two differ at the end.
TEST_F(ParticleManageTest, RemovingAnEffectThatLeftItsParentLowersNothing) {
    ASSERT_TRUE(writePack(roots, nullptr));
    ParticleManage m(owner, upper);
    ASSERT_TRUE(m.addEffect(4, 1));
    ASSERT_TRUE(m.addEffect(5, 1));
    EXPECT_EQ(ParticleManage::getEffectCount(), 2);
    m.findEffect(4)->removeFromParentAndCleanup(true);
    m.removeEffect(4);
    EXPECT_EQ(ParticleManage::getEffectCount(), 2);
    EXPECT_EQ(m.getCount(), 1);
    m.removeEffect(5);
    EXPECT_EQ(ParticleManage::getEffectCount(), 1);
    EXPECT_EQ(m.isEmpty(), 1);
}

TEST_F(ParticleManageTest, DestroyingAManagerLowersByItsEntriesNeverBelowZero) {
    ASSERT_TRUE(writePack(roots, nullptr));
    ParticleManage keep(owner, upper);
    ASSERT_TRUE(keep.addEffect(9, 1));
    {
        // The inner manager adds 3 to the 1 held by the outer one, and leaving the block takes
        // those 3 off again: 1 + 3 = 4, then 4 - 3 = 1.
        ParticleManage m(owner, upper);
        for (int id : {1, 2, 3}) ASSERT_TRUE(m.addEffect(id, 1));
        EXPECT_EQ(ParticleManage::getEffectCount(), 4);
    }
    EXPECT_EQ(ParticleManage::getEffectCount(), 1);
    // On the heap, so that it can be destroyed after the reset: taking 3 entries from a count of 0
    // has to stop at 0.
    auto* m = new ParticleManage(owner, upper);
    for (int id : {1, 2, 3}) ASSERT_TRUE(m->addEffect(id, 1));
    // The count forgotten under it (as after a reset): it stays at 0.
    ParticleManage::resetForTest();
    delete m;
    EXPECT_EQ(ParticleManage::getEffectCount(), 0);
}

TEST_F(ParticleManageTest, ListReportsTwoForTheUpperNode) {
    ASSERT_TRUE(writePack(roots, nullptr));
    ParticleManage m(owner, upper);
    // The second argument chooses the parent, 2 being the upper node. Id 7 is added before 3 so
    // that the list below shows ordering by id and not by insertion.
    ASSERT_TRUE(m.addEffect(7, 2));
    ASSERT_TRUE(m.addEffect(3, 1));
    EXPECT_EQ(m.findEffect(7)->getParent(), upper);
    EXPECT_EQ(m.findEffect(7)->getZOrder(), 10);
    // listEffects is given no size, so both arrays need room for every entry the manager holds,
    // here two.
    int32_t ids[2] = {}, layers[2] = {};
    m.listEffects(ids, layers);
    EXPECT_EQ(ids[0], 3);
    EXPECT_EQ(layers[0], 1);
    EXPECT_EQ(ids[1], 7);
    EXPECT_EQ(layers[1], 2);
    m.syncEffects(4, 2, -1.0f);
    EXPECT_EQ(m.findEffect(3)->getScaleX(), -1.0f);
    // Hides the upper node as well as the effects themselves.
    m.setChildrenVisible(false);
    EXPECT_FALSE(upper->isVisible());
    EXPECT_FALSE(m.findEffect(7)->isVisible());
}

}  // namespace
