/*
 * Checks origin shapes, affects and appearances without drawing. One group of tests parses XML
 * fragments and asks TEffect's readers for the matching object; the other sets fields directly and
 * applies the object to a point or a particle. The random tests seed std::rand, so they rely on
 * placeSpawnPoint drawing from that same source, and the border test relies on the order of its
 * draws as well.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/particle/ParticleAffectGravity.h"
#include "engine/quorvelsoft/particle/ParticleAffectVortex.h"
#include "engine/quorvelsoft/particle/ParticleAffectWind.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceImage.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleDisplay.h"
#include "engine/quorvelsoft/particle/ParticleOriginRectangle.h"
#include "engine/quorvelsoft/particle/ParticleOriginRing.h"
#include "engine/quorvelsoft/particle/TEffect.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "tests/engine/quorvelsoft/particle/EffectTestXml.h"

namespace {

// T follows from the reader passed in, and a reader's null comes back as an empty pointer. The XML
// tree is freed on return while the object lives on, so the object must not keep pointers into the
// tree.
template <typename T>
std::unique_ptr<T> readAs(T* (*make)(const qv::XMLNode*), const std::string& xml) {
    std::unique_ptr<qv::XMLNode> e(qv::XMLNode::parseString(xml));
    return std::unique_ptr<T>(make(e.get()));
}

// These wrap the member readers as plain functions, the form readAs takes. The TEffect lasts only
// for the call, so the result must not depend on it; readAs takes ownership of that result.
qv_z2u::ParticleOriginShape* shapeOf(const qv::XMLNode* e) { return qv_z2u::TEffect().readOriginShape(e); }
qv_z2u::ParticleAppearance* appearanceOf(const qv::XMLNode* e) { return qv_z2u::TEffect().readAppearance(e); }
qv_z2u::ParticleAffect* affectOf(const qv::XMLNode* e) { return qv_z2u::TEffect().readAffect(e); }

TEST(ParticleOriginShapes, ReadByClassWithDefaults) {
    auto ring = readAs(shapeOf, effecttest::ring(3, 8));
    auto* r = dynamic_cast<qv_z2u::ParticleOriginRing*>(ring.get());
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->innerRadius, 3);
    EXPECT_FLOAT_EQ(r->outerRadius, 8);

    // With border and range not given, neither element is written, so the two "absent" checks
    // below see the reader's defaults.
    auto rect = readAs(shapeOf, effecttest::rectangle(1, 2, 30, 40));
    auto* q = dynamic_cast<qv_z2u::ParticleOriginRectangle*>(rect.get());
    ASSERT_NE(q, nullptr);
    EXPECT_FLOAT_EQ(q->rect.width, 30);
    EXPECT_FLOAT_EQ(q->rect.height, 40);
    EXPECT_FALSE(q->isBorder) << "absent isBorder";
    EXPECT_FLOAT_EQ(q->borderRange, 0) << "absent broderRange";
    auto border = readAs(shapeOf, effecttest::rectangle(0, 0, 1, 1, "true", "2.5"));
    EXPECT_TRUE(static_cast<qv_z2u::ParticleOriginRectangle*>(border.get())->isBorder);
    EXPECT_FLOAT_EQ(static_cast<qv_z2u::ParticleOriginRectangle*>(border.get())->borderRange, 2.5f);

    // A shape that was never read starts with a width of 1, so it is not an empty rectangle.
    qv_z2u::ParticleOriginRectangle fresh;
    EXPECT_FLOAT_EQ(fresh.rect.width, 1);
    // Case and exact spelling matter; no class at all is no shape.
    EXPECT_EQ(readAs(shapeOf, "<origin__shape class=\"com.z2u.display.particle.OriginShape$ring\"/>"), nullptr);
    EXPECT_EQ(readAs(shapeOf, "<origin__shape/>"), nullptr);
}

TEST(ParticleOriginShapes, EmptyRectangleGivesItsCorner) {
    qv_z2u::ParticleOriginRectangle r;
    r.rect = qv::Rectangle2D(7, -3, 0, 0);
    std::srand(11);
    for (int i = 0; i < 20; ++i) {
        // Starting away from the corner shows that the rectangle overwrites the point; the ring,
        // by contrast, adds to it.
        float p[2] = {100, 100};
        r.placeSpawnPoint(p, nullptr);
        EXPECT_FLOAT_EQ(p[0], 7);
        EXPECT_FLOAT_EQ(p[1], -3);
    }
}

TEST(ParticleOriginShapes, RectangleInsideItselfOrTheArea) {
    qv_z2u::ParticleOriginRectangle r;
    r.rect = qv::Rectangle2D(10, 20, 5, 6);
    const qv::Rectangle2D area(-50, -40, 4, 3);
    std::srand(3);
    for (int i = 0; i < 200; ++i) {
        float p[2] = {0, 0};
        r.placeSpawnPoint(p, nullptr);
        EXPECT_TRUE(p[0] >= 10 && p[0] <= 15 && p[1] >= 20 && p[1] <= 26) << p[0] << "," << p[1];
        // A given area replaces the shape's own rectangle. The two do not overlap, x from -50 to
        // -46 against 10 to 15, so a point from the wrong one would fail. The point needs no reset
        // between the calls because it is overwritten.
        r.placeSpawnPoint(p, &area);
        EXPECT_TRUE(p[0] >= -50 && p[0] <= -46 && p[1] >= -40 && p[1] <= -37) << p[0] << "," << p[1];
    }
}

TEST(ParticleOriginShapes, BorderPointsLieOnTheEdgePickedByTheDraw) {
    qv_z2u::ParticleOriginRectangle r;
    r.rect = qv::Rectangle2D(10, 20, 30, 40);
    r.isBorder = true;
    // With no range the offset draw moves nothing, so points lie exactly on an edge.
    r.borderRange = 0;
    // Replays the random source: x, y, then the edge draw, then the offset.
    int edgesByValue[4] = {0, 0, 0, 0};
    bool seen[100] = {};
    int distinct = 0;
    // Tries seeds until each value from 0 to 99 has come up as the edge draw. The bound ends the
    // loop if some value never appears, and the assertion on distinct then reports it.
    for (unsigned seed = 1; distinct < 100 && seed < 20000; ++seed) {
        // The first seeding looks ahead: two draws are skipped and the third is the one that picks
        // the edge. Seeding again with the same number makes placeSpawnPoint meet the same
        // sequence. An extra or missing draw before the edge draw would break the match.
        std::srand(seed);
        std::rand();
        std::rand();
        const int value = std::rand() % 100;
        std::srand(seed);
        float p[2] = {0, 0};
        r.placeSpawnPoint(p, nullptr);
        // The remainder picks the edge: a draw of 37 gives 1, the edge at y = 20 + 40 = 60.
        const int edge = value % 4;
        switch (edge) {
            case 0: EXPECT_FLOAT_EQ(p[1], 20); break;
            case 1: EXPECT_FLOAT_EQ(p[1], 60); break;
            case 2: EXPECT_FLOAT_EQ(p[0], 10); break;
            default: EXPECT_FLOAT_EQ(p[0], 40); break;
        }
        EXPECT_TRUE(p[0] >= 10 && p[0] <= 40 && p[1] >= 20 && p[1] <= 60);
        // Many seeds repeat a value, so each one is tallied just once. The 100 values then split
        // into 25 for each remainder.
        if (!seen[value]) {
            seen[value] = true;
            ++distinct;
            ++edgesByValue[edge];
        }
    }
    ASSERT_EQ(distinct, 100);
    for (int n : edgesByValue) EXPECT_EQ(n, 25);
}

TEST(ParticleOriginShapes, RingDistances) {
    struct Case {
        float r1, r2;
        bool area;
        float lo, hi;
    };
    const qv::Rectangle2D area(0, 0, 40, 10);
    // Without an area, distances run between the two radii. With the 40 x 10 area the upper limit
    // is 20, half the longer side, even though a radius of 30 was asked for. The last case swaps
    // the radii and expects the same 5 to 20, so their order must not matter.
    for (Case c : {Case{10, 10, false, 10, 10}, Case{2, 6, false, 2, 6}, Case{5, 30, true, 5, 20},
                   Case{30, 5, true, 5, 20}}) {
        SCOPED_TRACE(testing::Message() << c.r1 << " " << c.r2 << " " << c.area);
        qv_z2u::ParticleOriginRing ring;
        ring.innerRadius = c.r1;
        ring.outerRadius = c.r2;
        std::srand(5);
        for (int i = 0; i < 200; ++i) {
            float p[2] = {0, 0};
            ring.placeSpawnPoint(p, c.area ? &area : nullptr);
            const float d = std::hypot(p[0], p[1]);
            // The small margin allows for float rounding in the point and its distance.
            EXPECT_GE(d, c.lo - 1e-4f);
            EXPECT_LE(d, c.hi + 1e-4f);
        }
    }
    // The ring adds to the point it is given.
    qv_z2u::ParticleOriginRing ring;
    ring.innerRadius = ring.outerRadius = 1;
    float p[2] = {100, 200};
    ring.placeSpawnPoint(p, nullptr);
    EXPECT_NEAR(std::hypot(p[0] - 100, p[1] - 200), 1.0f, 1e-4f);
}

TEST(ParticleAffects, ReadByElementNameAndApplied) {
    auto g = readAs(affectOf, effecttest::gravity(0, 0.5f));
    ASSERT_NE(dynamic_cast<qv_z2u::ParticleAffectGravity*>(g.get()), nullptr);
    // The object is freed at the end of the statement, so the cast pointer is only compared with
    // null and never kept.
    EXPECT_NE(dynamic_cast<qv_z2u::ParticleAffectWind*>(readAs(affectOf, effecttest::wind(1, 2)).get()), nullptr);
    EXPECT_NE(dynamic_cast<qv_z2u::ParticleAffectVortex*>(readAs(affectOf, effecttest::vortex(1, 2)).get()), nullptr);
    EXPECT_EQ(readAs(affectOf, "<com.z2u.display.particle.affects.Magnet/>"), nullptr);

    qv::ParticleDisplay p;
    p.velocity[0] = 1;
    // Gravity adds to the velocity on each call: ten times 0.5 gives 5 in y, while its x of 0
    // leaves the sideways speed alone.
    for (int i = 0; i < 10; ++i) g->apply(0, p);
    EXPECT_FLOAT_EQ(p.velocity[0], 1);
    EXPECT_FLOAT_EQ(p.velocity[1], 5.0f);

    qv_z2u::ParticleAffectWind w;
    w.x = 2;
    w.y = -1;
    qv::ParticleDisplay q;
    // Two calls move the particle by twice (2, -1), to (4, -2).
    w.apply(0, q);
    w.apply(0, q);
    EXPECT_FLOAT_EQ(q.position[0], 4);
    EXPECT_FLOAT_EQ(q.position[1], -2);
    EXPECT_FLOAT_EQ(q.velocity[0], 0) << "wind moves, it does not speed up";
}

TEST(ParticleAffects, VortexPushesAlongOrAcrossTheMotion) {
    qv_z2u::ParticleAffectVortex v;
    v.force = 0.5f;
    qv::ParticleDisplay p;
    p.velocity[0] = 2;
    // With the angle left at its default the push follows the motion. It adds the force itself,
    // not a share of the speed: 2 becomes 2.5, not 3.
    v.apply(0, p);
    EXPECT_FLOAT_EQ(p.velocity[0], 2.5f);
    EXPECT_NEAR(p.velocity[1], 0, 1e-6f);

    // The angle is in radians and counts from the direction of motion, so a particle moving along
    // x is pushed along y. The float value is not exactly a quarter turn, hence the tolerances.
    v.angle = static_cast<float>(M_PI / 2);
    qv::ParticleDisplay q;
    q.velocity[0] = 2;
    v.apply(0, q);
    EXPECT_NEAR(q.velocity[0], 2, 1e-6f);
    EXPECT_NEAR(q.velocity[1], 0.5f, 1e-6f) << "a quarter turn counter-clockwise";
}

TEST(ParticleAppearances, ReadFieldsBlendAndResourceKind) {
    // An appearance that was never read has GL_ONE as its source factor, while those read from XML
    // below all get 770.
    qv_z2u::ParticleAppearanceSprite fresh;
    EXPECT_EQ(fresh.blendSrc, static_cast<unsigned>(GL_ONE));
    EXPECT_EQ(fresh.blendDst, static_cast<unsigned>(GL_ONE_MINUS_SRC_ALPHA));
    EXPECT_EQ(fresh.resourceKind, 0);

    auto s = readAs(appearanceOf, effecttest::spriteAppearance("fx", "spark", 2, 3, "SCREEN", "ACTOR"));
    auto* sprite = dynamic_cast<qv_z2u::ParticleAppearanceSprite*>(s.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->projectName, "fx");
    EXPECT_EQ(sprite->spriteName, "spark");
    EXPECT_EQ(sprite->animate, 2);
    EXPECT_EQ(sprite->frame, 3);
    EXPECT_TRUE(sprite->autoPlay);
    EXPECT_EQ(sprite->resourceKind, 0);
    // In GL's numbering 770 is GL_SRC_ALPHA, 771 is GL_ONE_MINUS_SRC_ALPHA and 1 is GL_ONE, so
    // "SCREEN" gives additive blending weighted by alpha.
    EXPECT_EQ(sprite->blendSrc, 770u);
    EXPECT_EQ(sprite->blendDst, 1u);

    struct Case {
        const char* blend;
        const char* kind;
        unsigned dst;
        int resourceKind;
    };
    // Only the exact "SCREEN" gives a destination factor of 1; other spellings and an absent
    // element give 771. "AVATAR" is kind 1 and "ACTOR", above, kind 0, while "actor", "ITEM" and
    // an absent element end up as 2, the same as "EFFECT".
    for (Case c : {Case{"screen", "AVATAR", 771, 1}, Case{nullptr, "EFFECT", 771, 2}, Case{"NORMAL", nullptr, 771, 2},
                   Case{"SCREEN", "actor", 1, 2}, Case{"Screen", "ITEM", 771, 2}}) {
        SCOPED_TRACE(testing::Message() << (c.blend ? c.blend : "-") << " " << (c.kind ? c.kind : "-"));
        auto a = readAs(appearanceOf, effecttest::imageAppearance("p", "images", 4, c.blend, c.kind));
        auto* image = dynamic_cast<qv_z2u::ParticleAppearanceImage*>(a.get());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->imageIndex, 4);
        EXPECT_EQ(image->spriteName, "images");
        EXPECT_EQ(image->blendSrc, 770u);
        EXPECT_EQ(image->blendDst, c.dst);
        EXPECT_EQ(image->resourceKind, c.resourceKind);
    }
    // The short class name is not enough; the reader wants the full one that imageAppearance
    // writes.
    EXPECT_EQ(readAs(appearanceOf, "<appearance class=\"DisplayNodeImage\"/>"), nullptr);
}

TEST(ParticleAppearances, ImageIsCentredOnTheParticle) {
    qv::TilesGroup tiles("images", 5);
    tiles.setTile(3, 0, 0, 40, 20);
    tiles.setTile(4, 0, 0, 8, 8);
    qv_z2u::ParticleAppearanceImage a;
    a.imageIndex = 3;
    // The offset comes from the size of the chosen tile at the moment of binding, so imageIndex
    // has to be set first. Half of 40 x 20, negated, is (-20, -10).
    a.setResource(&tiles, nullptr);
    EXPECT_EQ(a.getTiles(), &tiles);
    EXPECT_FLOAT_EQ(a.drawOffset[0], -20);
    EXPECT_FLOAT_EQ(a.drawOffset[1], -10);
    a.setResource(nullptr, nullptr);
    EXPECT_EQ(a.getTiles(), nullptr);
    // An index the set does not have is never bound.
    for (int bad : {5, 6, -1}) {
        // The set has five tiles, 0 to 4, so 5 is the first index past the end, and -1 covers the
        // other side.
        a.imageIndex = bad;
        a.setResource(&tiles, nullptr);
        EXPECT_EQ(a.getTiles(), nullptr) << bad;
    }
}

}  // namespace
