#include "engine/quorvelsoft/avatar/TAvatar.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/quorvelsoft/avatar/AvatarFramePosition.h"
#include "engine/quorvelsoft/avatar/AvatarPart.h"
#include "engine/quorvelsoft/avatar/AvatarParticleEmitter.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/z2u/Z2UTestTree.h"

using qv_z2u::TAvatar;
using z2utest::Emitter;
using z2utest::FramePos;

namespace {

// The parsed tree is destroyed when this returns, so the avatar has to own copies of whatever it
// took from it.
std::unique_ptr<TAvatar> readText(const std::string& xml) {
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(xml));
    return std::unique_ptr<TAvatar>(TAvatar::createFromTree(root.get()));
}

TEST(TAvatarRead, BodyPartsAndEmitters) {
    Emitter placed{12, 3, {FramePos{1, 0, 5, 6, -1.5f, false}, FramePos{1, 4, 7, 8, 2, true}}};
    placed.strangeChild = true;
    // The capitalised "True" has to read as true, while the first emitter leaves the attribute at
    // its default and reads as false.
    Emitter synced{13, -2, {}, "True"};
    auto a = readText(z2utest::avatarXml(9, "knight", {"hero", "body"}, {{"cape", "red"}, {"sword", "long"}},
                                         {placed, synced}));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->id, 9);
    EXPECT_EQ(a->name, "knight");
    ASSERT_NE(a->body, nullptr);
    EXPECT_EQ(a->body->projectName, "hero");
    EXPECT_EQ(a->body->objectId, "body");
    EXPECT_FLOAT_EQ(a->body->z, 3);
    ASSERT_EQ(a->subNodes.size(), 2u);
    EXPECT_EQ(a->subNodes[1]->projectName, "sword");
    EXPECT_EQ(a->subNodes[1]->objectId, "long");
    ASSERT_EQ(a->emitters.size(), 2u);
    const qv_z2u::AvatarParticleEmitter& e = *a->emitters[0];
    EXPECT_EQ(e.effectId, 12);
    EXPECT_EQ(e.priority, 3);
    EXPECT_FALSE(e.syncAnim) << "absent sync__anim";
    ASSERT_EQ(e.positions.size(), 2u) << "the other pos child is ignored";
    EXPECT_EQ(e.positions[1]->animate, 1);
    EXPECT_EQ(e.positions[1]->frame, 4);
    EXPECT_FLOAT_EQ(e.positions[0]->z, -1.5f);
    EXPECT_TRUE(e.positions[1]->hide);
    EXPECT_TRUE(a->emitters[1]->syncAnim);
    EXPECT_EQ(a->emitters[1]->priority, -2);
}

TEST(TAvatarRead, WithoutBodyOrAvatar) {
    auto a = readText(z2utest::avatarXml(2, "glow", {}, {}, {Emitter{5}}));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->body, nullptr);
    EXPECT_TRUE(a->subNodes.empty());
    EXPECT_EQ(a->emitters.size(), 1u);
    EXPECT_EQ(readText("<o><com.cell.rpg.template.TEffect/></o>"), nullptr);
    // Required elements missing read as empty values.
    auto bare = readText(
        "<o><com.cell.rpg.template.TAvatar><body/><particles><e/></particles></com.cell.rpg.template.TAvatar></o>");
    // An empty body element still creates a part with empty names, whereas the missing element
    // above leaves body null.
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->id, 0);
    EXPECT_EQ(bare->body->projectName, "");
    ASSERT_EQ(bare->emitters.size(), 1u);
    EXPECT_EQ(bare->emitters[0]->effectId, 0);
    EXPECT_TRUE(bare->emitters[0]->positions.empty());
}

TEST(TAvatarRead, FromFile) {
    qvtest::QVTestRoots roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("a.xml"), z2utest::avatarXml(4, "x", {}, {}, {})));
    std::unique_ptr<TAvatar> a(TAvatar::createFromFile("res://a.xml"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->id, 4);
    EXPECT_EQ(TAvatar::createFromFile("res://missing.xml"), nullptr);
}

TEST(AvatarFramePositions, HoldFromTheirFrameOn) {
    auto a = readText(z2utest::avatarXml(
        1, "a", {}, {}, {Emitter{1, 0, {FramePos{1, 0, 1, 0, 0}, FramePos{1, 4, 2, 0, 0}, FramePos{1, 4, 3, 0, 0}}}}));
    ASSERT_TRUE(a);
    const qv_z2u::AvatarParticleEmitter& e = *a->emitters[0];
    for (int f = 0; f < 4; ++f) EXPECT_EQ(e.findFramePosition(1, f), e.positions[0]) << f;
    // Two positions start at frame 4. The earlier one in the list wins, and it holds for later
    // frames without an upper limit.
    for (int f : {4, 5, 90, 2000000000}) EXPECT_EQ(e.findFramePosition(1, f), e.positions[1]) << f;
    EXPECT_EQ(e.findFramePosition(2, 0), nullptr);
    EXPECT_EQ(e.findFramePosition(2, 7), nullptr);
    // Frame -1 lies before the first start frame, 0, so no position applies yet.
    EXPECT_EQ(e.findFramePosition(1, -1), nullptr);
}

}  // namespace
