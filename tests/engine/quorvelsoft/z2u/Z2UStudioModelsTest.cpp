/*
 * Checks how the studio manager turns object files into effects, avatars and particle systems, and
 * how it binds effect layers to cell resources. A typical test writes an effect file, loads it
 * through the manager, then looks at the layer's binding and at the message boxes raised. Parsed
 * objects are cached by path, while binding runs on each load, so a cached effect can be bound or
 * reported again. Taking the boxes empties the queue, so each check sees what was raised since the
 * last one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/quorvelsoft/avatar/AvatarDisplayNode.h"
#include "engine/quorvelsoft/avatar/AvatarEffectNode.h"
#include "engine/quorvelsoft/avatar/TAvatar.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceImage.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "engine/quorvelsoft/particle/TEffect.h"
#include "engine/quorvelsoft/z2u/Z2UStudio.h"
#include "support/qv/TestPackWriter.h"
#include "tests/engine/quorvelsoft/particle/EffectTestXml.h"
#include "tests/engine/quorvelsoft/z2u/Z2UTestTree.h"

using z2utest::takeBoxes;

namespace {

// The index picks a tile of the "sparks" set, and kind together with project decides which cell
// resource is searched for it. The origin shape is the same for each layer, as these tests look at
// binding and not at motion.
effecttest::Layer imageLayer(int index, const char* kind = "EFFECT", const std::string& project = "fx") {
    effecttest::Layer l;
    l.appearance = effecttest::imageAppearance(project, "sparks", index, "NORMAL", kind);
    l.originShape = effecttest::ring(0, 0);
    return l;
}

effecttest::Layer spriteLayer(const std::string& sprite, const char* kind = "EFFECT") {
    effecttest::Layer l;
    l.appearance = effecttest::spriteAppearance("fx", sprite, 0, 0, "NORMAL", kind);
    l.originShape = effecttest::ring(0, 0);
    return l;
}

// The id goes inside the document; the number in the file name is chosen separately by
// writeEffect. Most tests leave 7 here while saving under another number, since loading goes by
// path.
std::string effectOf(const std::vector<effecttest::Layer>& layers, int id = 7) {
    std::vector<std::string> parts;
    for (const auto& l : layers) parts.push_back(effecttest::layer(l));
    return effecttest::effect(id, "fx", parts);
}

class Z2UStudioModelsTest : public z2utest::Z2UTreeTest {
protected:
    void SetUp() override {
        Z2UTreeTest::SetUp();
        // The "fx" effect resource is there before any load, so a layer naming that project fails
        // to bind just when its image or sprite is wrong.
        ASSERT_TRUE(z2utest::installCell(roots, "effect", "fx"));
    }
    std::string effectPath(int id) { return "res://z2u/project.z2u.save/objects/teffect.obj/" + std::to_string(id) + ".xml"; }
    qv::Z2UStudio studio{"res://z2u"};
};

TEST_F(Z2UStudioModelsTest, ObjectPathsAreXmlUnderTheRoot) {
    qv::Z2UStudio game("z2u");
    // Object files keep ".xml" whatever extension is set, and a negative id goes into the path as
    // it is.
    game.setExtension("bin");
    EXPECT_EQ(game.getEffectObjectPath(12), "z2u/project.z2u.save/objects/teffect.obj/12.xml");
    EXPECT_EQ(game.getAvatarObjectPath(-3), "z2u/project.z2u.save/objects/tavatar.obj/-3.xml");
}

TEST_F(Z2UStudioModelsTest, EffectSevenComesFromThePacksUnderTheGameRoot) {
    // The pack holds the effect file but no cell resource, so this also shows that a system is
    // made although the layer's sprite cannot be bound. The entry name starts with a slash while
    // the manager's root "z2u" has none; both must lead to the same entry.
    qvtest::TestPackWriter w;
    w.add("/z2u/project.z2u.save/objects/teffect.obj/7.xml", effectOf({spriteLayer("absent")}, 7));
    ASSERT_TRUE(w.writeTo(roots.tmp().file("fx.pak")));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(roots.tmp().file("fx.pak").c_str()), 1);
    qv::Z2UStudio game("z2u");
    qv::ParticleSystem* s = game.createParticleSystem(7);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getEffect()->id, 7);
    EXPECT_EQ(game.loadEffectById(7), s->getEffect()) << "cached under the same path";
    EXPECT_EQ(game.createParticleSystem(8), nullptr);
}

TEST_F(Z2UStudioModelsTest, ImageAppearanceBoundToItsImageSet) {
    ASSERT_TRUE(z2utest::writeEffect(roots, 1, effectOf({imageLayer(0)})));
    qv_z2u::TEffect* e = studio.loadEffect(effectPath(1));
    ASSERT_NE(e, nullptr);
    // The cast is unchecked: it relies on layer 0 having been written by imageLayer. The sprite
    // tests depend on spriteLayer in the same way.
    auto* a = static_cast<qv_z2u::ParticleAppearanceImage*>(e->layers[0]->appearance);
    qv::CellResource* r = studio.findResource("res://z2u/effect/fx/output/effect.xml");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(a->getResource(), r);
    EXPECT_EQ(a->getTiles(), r->getImages("sparks"));
    // Half of an 8 x 8 tile, negated: 8 / 2 = 4, so the picture is centred on the particle.
    EXPECT_FLOAT_EQ(a->drawOffset[0], -4);
    EXPECT_FLOAT_EQ(a->drawOffset[1], -4);
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(Z2UStudioModelsTest, ResourceKindChoosesTheFolder) {
    ASSERT_TRUE(z2utest::installCell(roots, "actor", "hero"));
    ASSERT_TRUE(z2utest::installCell(roots, "avatar", "cape"));
    struct Case {
        const char* kind;
        const char* project;
        const char* path;
    };
    int id = 20;
    // Folder and file name follow the kind, except that "AVATAR" ends in item.xml. Each case needs
    // its own cell resource installed above, or the lookup would have nothing to find.
    for (Case c : {Case{"ACTOR", "hero", "res://z2u/actor/hero/output/actor.xml"},
                   Case{"AVATAR", "cape", "res://z2u/avatar/cape/output/item.xml"},
                   Case{"EFFECT", "fx", "res://z2u/effect/fx/output/effect.xml"}}) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(z2utest::writeEffect(roots, id, effectOf({imageLayer(1, c.kind, c.project)})));
        // The id moves on after each load, so the next case gets a new path and cannot be answered
        // by the effect cached for the previous one.
        qv_z2u::TEffect* e = studio.loadEffect(effectPath(id++));
        ASSERT_NE(e, nullptr);
        auto* a = static_cast<qv_z2u::ParticleAppearanceImage*>(e->layers[0]->appearance);
        EXPECT_EQ(a->getResource(), studio.findResource(c.path));
        EXPECT_NE(a->getTiles(), nullptr);
    }
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(Z2UStudioModelsTest, ImageIndexOutOfTheSetIsReported) {
    // The set has five images, 0 to 4, so 5 is the first index outside it.
    ASSERT_TRUE(z2utest::writeEffect(roots, 2, effectOf({imageLayer(5)})));
    qv_z2u::TEffect* e = studio.loadEffect(effectPath(2));
    ASSERT_NE(e, nullptr) << "the effect is still given";
    auto* a = static_cast<qv_z2u::ParticleAppearanceImage*>(e->layers[0]->appearance);
    EXPECT_EQ(a->getTiles(), nullptr);
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Particle error!");
    // The message names the effect's path, the project, the image set and the index, in that
    // order.
    EXPECT_EQ(boxes[0].message, "Particle : Image not found " + effectPath(2) + " : fx : sparks : 5");
}

TEST_F(Z2UStudioModelsTest, MissingSpriteKeepsThePreviousBinding) {
    ASSERT_TRUE(z2utest::writeEffect(roots, 3, effectOf({spriteLayer("body")})));
    qv_z2u::TEffect* e = studio.loadEffect(effectPath(3));
    ASSERT_NE(e, nullptr);
    auto* a = static_cast<qv_z2u::ParticleAppearanceSprite*>(e->layers[0]->appearance);
    qv::CSpriteMeta* body = a->getSpriteMeta();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getAnimateCount(), 4);
    EXPECT_TRUE(takeBoxes().empty());

    // The change is made on the cached object in memory and the file still says "body". The second
    // load therefore complains about "ghost" only because binding reads the object again.
    a->spriteName = "ghost";
    EXPECT_EQ(studio.loadEffect(effectPath(3)), e);
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Particle : Sprite not found " + effectPath(3) + " : fx : ghost : ");
    // A failed lookup leaves the old sprite in place instead of clearing it, so the layer can
    // still be drawn.
    EXPECT_EQ(a->getSpriteMeta(), body);
}

TEST_F(Z2UStudioModelsTest, CachedEffectsAreReadOnceAndBoundEveryTime) {
    // One layer that binds and one that cannot: the single box expected below comes from "nobody",
    // and the image layer stays silent.
    ASSERT_TRUE(z2utest::writeEffect(roots, 4, effectOf({imageLayer(2), spriteLayer("nobody")})));
    qv_z2u::TEffect* first = studio.loadEffect(effectPath(4));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(takeBoxes().size(), 1u) << "one box per unbound layer";
    ASSERT_EQ(std::remove(roots.res("z2u/project.z2u.save/objects/teffect.obj/4.xml").c_str()), 0);
    auto* a = static_cast<qv_z2u::ParticleAppearanceImage*>(first->layers[0]->appearance);
    // Clearing the binding by hand makes the later check meaningful; otherwise the tiles from the
    // first load would still be there.
    a->setResource(nullptr, nullptr);
    EXPECT_EQ(studio.loadEffect(effectPath(4)), first) << "from the cache, the file is gone";
    EXPECT_NE(a->getTiles(), nullptr) << "bound again";
    EXPECT_EQ(takeBoxes().size(), 1u) << "and reported again";
    EXPECT_EQ(studio.getCachedEffectCount(), 1u);
}

TEST_F(Z2UStudioModelsTest, MissingEffectIsTriedAgain) {
    // A failed load leaves no entry in the cache. If it did, the file written below would never be
    // noticed.
    EXPECT_EQ(studio.loadEffect(effectPath(5)), nullptr);
    EXPECT_EQ(studio.getCachedEffectCount(), 0u);
    EXPECT_TRUE(takeBoxes().empty()) << "nothing is shown for a missing file";
    ASSERT_TRUE(z2utest::writeEffect(roots, 5, effectOf({imageLayer(0)})));
    EXPECT_NE(studio.loadEffect(effectPath(5)), nullptr);
}

TEST_F(Z2UStudioModelsTest, CleanEmptiesBothCaches) {
    ASSERT_TRUE(z2utest::writeEffect(roots, 6, effectOf({imageLayer(0)})));
    ASSERT_TRUE(z2utest::writeAvatar(roots, 1, z2utest::avatarXml(1, "before", {}, {}, {})));
    ASSERT_NE(studio.loadEffectById(6), nullptr);
    qv_z2u::TAvatar* a = studio.loadAvatarById(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "before");
    // The file is overwritten while the avatar is cached, so the name tells which source answered:
    // "before" is the cache, "after" the disk.
    ASSERT_TRUE(z2utest::writeAvatar(roots, 1, z2utest::avatarXml(1, "after", {}, {}, {})));
    EXPECT_EQ(studio.loadAvatarById(1)->name, "before") << "cached";
    EXPECT_GT(studio.getCachedCount(), 0u);
    studio.clean();
    EXPECT_EQ(studio.getCachedEffectCount(), 0u);
    EXPECT_EQ(studio.getCachedAvatarCount(), 0u);
    EXPECT_EQ(studio.getCachedCount(), 0u) << "and the cell resources";
    EXPECT_EQ(studio.loadAvatarById(1)->name, "after") << "read again";
    EXPECT_EQ(studio.loadAvatarById(2), nullptr);
    // Avatar 2 has no file and is not counted; the one entry is avatar 1, read again after the
    // clean.
    EXPECT_EQ(studio.getCachedAvatarCount(), 1u);
}

TEST_F(Z2UStudioModelsTest, SystemsReloadUnloadedPictures) {
    ASSERT_TRUE(z2utest::writeEffect(roots, 10, effectOf({imageLayer(0)})));
    qv::ParticleSystem* s = studio.createParticleSystem(10);
    ASSERT_NE(s, nullptr);
    // The lookup gives the same resource the layer was bound to, so unloading it here takes the
    // picture away from the system. It has to come back through reloadResources alone, as nothing
    // is drawn in between.
    qv::CellResource* r = studio.findResource("res://z2u/effect/fx/output/effect.xml");
    ASSERT_NE(r, nullptr);
    r->unload();
    ASSERT_TRUE(r->isUnloaded());
    s->reloadResources();
    EXPECT_FALSE(r->isUnloaded());
}

// The game's manager hears of every use of its resources.
class CountingStudio : public qv::Z2UStudio {
public:
    using qv::Z2UStudio::Z2UStudio;
    // Keeps the latest resource as well as the count, so the test can tell which resource was
    // reported and not merely that something was.
    void onResourceUsed(qv::CellResource* r) override {
        ++uses;
        last = r;
    }
    int uses = 0;
    qv::CellResource* last = nullptr;
};

TEST_F(Z2UStudioModelsTest, DrawingReportsTheUseToTheManager) {
    ASSERT_TRUE(z2utest::writeEffect(roots, 9, effectOf({imageLayer(0)})));
    CountingStudio counting("res://z2u");
    qv::ParticleSystem* s = counting.createParticleSystem(9);
    ASSERT_NE(s, nullptr);
    // Our own reference keeps the system alive over both visits and is given back at the end. With
    // one layer, two visits make two uses.
    s->retain();
    s->visit();
    s->visit();
    EXPECT_EQ(counting.uses, 2) << "once per layer per frame";
    EXPECT_EQ(counting.last, counting.findResource("res://z2u/effect/fx/output/effect.xml"));
    s->release();
}

}  // namespace
