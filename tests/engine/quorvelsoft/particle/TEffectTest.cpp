/*
 * Checks how TEffect turns XML into layers, time nodes and tracks, and what it makes of missing,
 * unknown or broken input. Most tests change a playable() layer, let the EffectTestXml helpers
 * write it as XML and read it back through readLayers() and readText(). Others pass literal XML to
 * reach shapes the helpers do not write. The last one loads through files. The tests separate two
 * outcomes: input that cannot be parsed gives no effect, while missing or unknown elements give an
 * effect with defaults or gaps.
 */
#include "engine/quorvelsoft/particle/TEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleOriginRing.h"
#include "engine/quorvelsoft/particle/ParticleTimeNode.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/particle/EffectTestXml.h"

using qv_z2u::ParticleLayer;
using qv_z2u::TEffect;

namespace {

// Returns null both when the text does not parse and when read() refuses the tree, so a test that
// needs a result asserts it first. The tree is freed on return, and the effect must not point into
// it.
std::unique_ptr<TEffect> readText(const std::string& xml) {
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(xml));
    auto e = std::make_unique<TEffect>();
    if (!root || !e->read(root.get())) return nullptr;
    return e;
}

std::unique_ptr<TEffect> readLayers(const std::vector<effecttest::Layer>& layers) {
    std::vector<std::string> parts;
    for (const auto& l : layers) parts.push_back(effecttest::layer(l));
    return readText(effecttest::effect(7, "spark", parts));
}

// Gives a layer the two things isPlayable() asks for, a known appearance and a known origin shape.
// Tests break one of them to get an unplayable layer.
effecttest::Layer playable() {
    effecttest::Layer l;
    l.appearance = effecttest::spriteAppearance("fx", "spark", 0, 0);
    l.originShape = effecttest::ring(0, 0);
    return l;
}

TEST(TEffectRead, EffectAndLayerFieldsAsWritten) {
    effecttest::Layer l = playable();
    l.alias = "sparks";
    l.minAge = 4;
    l.maxAge = 9;
    l.perFrame = 3;
    l.capacity = 40;
    l.delay = 2;
    l.local = "false";
    l.originX = 1.5f;
    l.originY = -2;
    l.originRotation = 0.25f;
    l.originScaleX = 2;
    l.originScaleY = 3;
    l.spawnOriginAngle = true;
    l.angle = 1;
    l.angleRange = 0.5f;
    l.velocity = 4;
    l.velocityRange = 1;
    l.acc = 0.5f;
    l.accRange = 0.1f;
    l.damp = 0.9f;
    l.dampRange = 0.05f;
    // The unknown affect stands between two known ones, so the count of 2 below also shows that
    // reading goes on after it instead of stopping there.
    l.affects = effecttest::gravity(0, 1) + "<unknown.Affect><x>1</x></unknown.Affect>" + effecttest::wind(1, 0);
    auto e = readLayers({l});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, 7);
    EXPECT_EQ(e->name, "spark");
    EXPECT_FLOAT_EQ(e->boundingBox.x, -10);
    EXPECT_FLOAT_EQ(e->boundingBox.y, -20);
    EXPECT_FLOAT_EQ(e->boundingBox.width, 120.0f);
    EXPECT_FLOAT_EQ(e->boundingBox.height, 80);
    ASSERT_EQ(e->layers.size(), 1u);
    const ParticleLayer& r = *e->layers[0];
    EXPECT_EQ(r.alias, "sparks");
    EXPECT_EQ(r.particleMinAge, 4);
    EXPECT_EQ(r.particleMaxAge, 9);
    EXPECT_EQ(r.particlesPerFrame, 3);
    EXPECT_EQ(r.particlesCapacity, 40);
    EXPECT_EQ(r.particlesDelayFrame, 2);
    EXPECT_TRUE(r.particlesContinued);
    EXPECT_FALSE(r.isLocalCoordinate);
    EXPECT_FLOAT_EQ(r.originX, 1.5f);
    EXPECT_FLOAT_EQ(r.originY, -2);
    EXPECT_FLOAT_EQ(r.originRotationAngle, 0.25f);
    EXPECT_FLOAT_EQ(r.originScaleX, 2);
    EXPECT_FLOAT_EQ(r.originScaleY, 3);
    EXPECT_TRUE(r.spawnOrginAngle);
    EXPECT_FLOAT_EQ(r.spawnAngle, 1);
    EXPECT_FLOAT_EQ(r.spawnAngleRange, 0.5f);
    EXPECT_FLOAT_EQ(r.spawnVelocity, 4);
    EXPECT_FLOAT_EQ(r.spawnVelocityRange, 1);
    EXPECT_FLOAT_EQ(r.spawnAcc, 0.5f);
    EXPECT_FLOAT_EQ(r.spawnAccRange, 0.1f);
    EXPECT_FLOAT_EQ(r.spawnDamp, 0.9f);
    EXPECT_FLOAT_EQ(r.spawnDampRange, 0.05f);
    EXPECT_NE(dynamic_cast<qv_z2u::ParticleAppearanceSprite*>(r.appearance), nullptr);
    EXPECT_NE(dynamic_cast<qv_z2u::ParticleOriginRing*>(r.originShape), nullptr);
    EXPECT_EQ(r.affects.size(), 2u) << "the unknown affect is left out";
    EXPECT_TRUE(r.isPlayable());
}

TEST(TEffectRead, MissingDelayMeansEveryFrame) {
    auto e = readLayers({playable()});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->layers[0]->particlesDelayFrame, 0);
}

// Only the first letter decides, in either case, so a lone "t" is true while "1" and "yes" are
// false. Empty text has no first letter and must read as false.
TEST(TEffectRead, BooleansBeginWithT) {
    struct Case {
        const char* text;
        bool value;
    };
    for (Case c : {Case{"true", true}, Case{"True", true}, Case{"TRUE", true}, Case{"t", true}, Case{"1", false},
                   Case{"yes", false}, Case{"false", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        effecttest::Layer l = playable();
        l.continued = c.text;
        auto e = readLayers({l});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->layers[0]->particlesContinued, c.value);
    }
}

TEST(TEffectRead, TimeNodesFormTheTracksByTheirFlags) {
    effecttest::Layer l = playable();
    // A node joins one track for each flag it carries: start goes into alpha, spin and end spin,
    // both into alpha and size, end into end size, and none into no track though it stays in
    // timeNodes. The reference node is dropped, so the indices after it move up: end is written
    // fifth and read as timeNodes[3].
    effecttest::TimeNode start, both, none, ref, end;
    start.position = 0;
    start.enableAlpha = true;
    start.spin = 3.14159265f;
    start.spinEnd = 3.14159265f;
    start.enableSpin = true;
    start.endSpin = true;
    both.position = 0.5f;
    both.enableAlpha = true;
    both.enableSize = true;
    none.position = 0.7f;
    ref.reference = true;
    end.position = 1;
    end.endSize = true;
    l.nodes = {start, both, none, ref, end};
    auto e = readLayers({l});
    ASSERT_TRUE(e);
    const ParticleLayer& r = *e->layers[0];
    ASSERT_EQ(r.timeNodes.size(), 4u) << "the reference node is skipped";
    EXPECT_FLOAT_EQ(r.timeNodes[0]->position, 0);
    EXPECT_FLOAT_EQ(r.timeNodes[1]->position, 0.5f);
    EXPECT_FLOAT_EQ(r.timeNodes[2]->position, 0.7f);
    EXPECT_FLOAT_EQ(r.timeNodes[3]->position, 1);
    // Tracks hold the same pointers as timeNodes and not copies, so a change to a node shows in
    // each track it belongs to.
    EXPECT_EQ(r.alphaTrack, (std::vector<qv_z2u::ParticleTimeNode*>{r.timeNodes[0], r.timeNodes[1]}));
    EXPECT_EQ(r.sizeTrack, (std::vector<qv_z2u::ParticleTimeNode*>{r.timeNodes[1]}));
    EXPECT_EQ(r.spinTrack, (std::vector<qv_z2u::ParticleTimeNode*>{r.timeNodes[0]}));
    EXPECT_EQ(r.endSpinTrack, (std::vector<qv_z2u::ParticleTimeNode*>{r.timeNodes[0]}));
    EXPECT_EQ(r.endSizeTrack, (std::vector<qv_z2u::ParticleTimeNode*>{r.timeNodes[3]}));
    EXPECT_NEAR(r.timeNodes[0]->spin, 180.0f, 1e-3f) << "spin is read in radians, kept in degrees";
    EXPECT_FLOAT_EQ(r.timeNodes[0]->spinEnd, 3.14159265f) << "spin__end is kept as read";
    // compareTo gives 0 although the positions are 0.7 and 0, so it does not rank these nodes by
    // position.
    EXPECT_EQ(r.timeNodes[2]->compareTo(r.timeNodes[0]), 0);
}

// The first and last entries of l.nodes are the start and the end of the layer. A start that is a
// reference is skipped like a middle node, which leaves the end as timeNodes[0], so index 0 need
// not be at position 0.
TEST(TEffectRead, ReferencedStartAndEndAndEmptyNodes) {
    effecttest::Layer l = playable();
    effecttest::TimeNode a, b;
    a.reference = true;
    b.position = 1;
    l.nodes = {a, b};
    auto e = readLayers({l});
    ASSERT_TRUE(e);
    ASSERT_EQ(e->layers[0]->timeNodes.size(), 1u);
    EXPECT_FLOAT_EQ(e->layers[0]->timeNodes[0]->position, 1);

    effecttest::TimeNode s, m, t;
    s.position = 0;
    t.position = 1;
    l.nodes = {s, t};  // "nodes" present and empty
    e = readLayers({l});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->layers[0]->timeNodes.size(), 2u);
}

TEST(TEffectRead, UnknownAppearanceOrShapeLeavesTheLayerUnplayable) {
    effecttest::Layer noLook = playable();
    noLook.appearance = "<appearance class=\"com.cell.rpg.particle.ParticleAppearanceType$Other\"/>";
    effecttest::Layer noShape = playable();
    noShape.originShape = "<origin__shape class=\"com.z2u.display.particle.OriginShape$Star\"/>";
    effecttest::Layer noClass = playable();
    noClass.originShape = "<origin__shape><radius1>3</radius1></origin__shape>";
    // The loader reports on stdout, so capturing has to begin before the read. It ends before the
    // first assertion, so a failure there does not leave the capture open.
    testing::internal::CaptureStdout();
    auto e = readLayers({noLook, noShape, noClass, playable()});
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(e);
    // One line per unplayable layer, said once at load.
    size_t lines = 0;
    // The search goes on from at + 1, because starting at the match itself would find it again
    // without end.
    for (size_t at = log.find("TEffect: layer "); at != std::string::npos; at = log.find("TEffect: layer ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u) << log;
    EXPECT_NE(log.find("layer 0 \"layer\" of effect 7 has no known appearance"), std::string::npos) << log;
    EXPECT_NE(log.find("layer 1 \"layer\" of effect 7 has no known origin shape"), std::string::npos) << log;
    // Unplayable layers stay in the list with a null appearance or shape instead of being removed.
    // Code that walks the layers must check isPlayable() before using either pointer.
    ASSERT_EQ(e->layers.size(), 4u) << "layers keep their file positions";
    EXPECT_EQ(e->layers[0]->appearance, nullptr);
    EXPECT_FALSE(e->layers[0]->isPlayable());
    EXPECT_EQ(e->layers[1]->originShape, nullptr);
    EXPECT_FALSE(e->layers[1]->isPlayable());
    EXPECT_EQ(e->layers[2]->originShape, nullptr);
    EXPECT_TRUE(e->layers[3]->isPlayable());
}

// A missing number reads as 0 and not as a neutral value. For spawnDamp that matters: damping
// multiplies the velocity, so 0 stops a particle after its first move, where 1 would leave its
// speed alone. Capacity 0 likewise means that nothing spawns.
TEST(TEffectRead, MissingElementsReadAsEmptyValues) {
    // A layer element with nothing in it, an effect without box or layers.
    auto e = readText(
        "<o><com.cell.rpg.template.TEffect><particles><layers><l/></layers></particles>"
        "</com.cell.rpg.template.TEffect></o>");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, 0);
    EXPECT_EQ(e->name, "");
    EXPECT_FLOAT_EQ(e->boundingBox.width, 1) << "no box: the default rectangle";
    ASSERT_EQ(e->layers.size(), 1u);
    const ParticleLayer& r = *e->layers[0];
    EXPECT_EQ(r.particleMaxAge, 0);
    EXPECT_EQ(r.particlesCapacity, 0);
    EXPECT_FALSE(r.particlesContinued);
    EXPECT_FLOAT_EQ(r.spawnDamp, 0);
    EXPECT_TRUE(r.timeNodes.empty());
    EXPECT_TRUE(r.affects.empty());
    EXPECT_EQ(r.appearance, nullptr);

    auto bare = readText("<o><com.cell.rpg.template.TEffect><id>3</id></com.cell.rpg.template.TEffect></o>");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->id, 3);
    EXPECT_TRUE(bare->layers.empty());

    // A time node missing its fields reads zeros and no flags.
    TEffect reader;
    std::unique_ptr<qv::XMLNode> start(qv::XMLNode::parseString("<start><alpha>0.5</alpha></start>"));
    // readTimeNode hands over a new node that the caller owns, hence the unique_ptr. It works on a
    // fresh TEffect that has read nothing.
    std::unique_ptr<qv_z2u::ParticleTimeNode> n(reader.readTimeNode(start.get()));
    ASSERT_TRUE(n);
    EXPECT_FLOAT_EQ(n->alpha, 0.5f);
    EXPECT_FLOAT_EQ(n->position, 0);
    EXPECT_FALSE(n->enableAlpha);
}

// Well-formed XML without the effect element is not a failure: read() succeeds and the effect
// keeps id 0 and no layers. Callers cannot take a non-null result as proof that an effect was
// found.
TEST(TEffectRead, DocumentWithoutTheEffectIsEmpty) {
    auto e = readText("<o><com.cell.rpg.template.TAvatar><id>4</id></com.cell.rpg.template.TAvatar></o>");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, 0);
    EXPECT_TRUE(e->layers.empty());
}

// A missing file and a file that is not XML both come back as null, so the caller cannot tell them
// apart by the result. The writes are asserted first, so the null for broken.xml comes from its
// content and not from a file that was never written. The caller owns the returned effect.
TEST(TEffectRead, CreateFromFileThroughThePathSchemes) {
    qvtest::QVTestRoots roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("7.xml"),
                                                 effecttest::effect(7, "spark", {effecttest::layer(playable())})));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("broken.xml"), "not xml at all"));
    std::unique_ptr<TEffect> e(TEffect::createFromFile("res://7.xml"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, 7);
    EXPECT_EQ(e->layers.size(), 1u);
    EXPECT_EQ(TEffect::createFromFile("res://absent.xml"), nullptr);
    EXPECT_EQ(TEffect::createFromFile("res://broken.xml"), nullptr);
}

}  // namespace
