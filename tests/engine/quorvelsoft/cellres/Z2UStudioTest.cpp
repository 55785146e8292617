/*
 * Checks how names and kinds become file paths under a root, and that a lookup by kind goes
 * through the inherited resource loading.
 */
#include "engine/quorvelsoft/z2u/Z2UStudio.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SGMessageBoxQueue.h"

namespace {

TEST(Z2UStudioTest, PathsByKindUnderTheRoot) {
    qv::Z2UStudio studio("z2u");
    EXPECT_EQ(studio.getExtension(), "xml");
    EXPECT_EQ(studio.getRoot(), "z2u");
    EXPECT_EQ(studio.getActorPath("hero"), "z2u/actor/hero/output/actor.xml");
    studio.setExtension("bin");
    // Avatars end in "item", not in the name of their kind; the new extension applies from the
    // next call on.
    EXPECT_EQ(studio.getAvatarPath("N"), "z2u/avatar/N/output/item.bin");
    EXPECT_EQ(studio.getEffectPath("fire"), "z2u/effect/fire/output/effect.bin");
    EXPECT_EQ(studio.getScenePath("town"), "z2u/scene/town/output/scene.bin");
}

TEST(Z2UStudioTest, KindLookupsGoThroughTheCache) {
    // Drops boxes left by earlier tests, since the count below must be exactly one.
    sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    qv::Z2UStudio studio("z2u-absent-root");
    EXPECT_EQ(studio.getActorResource("hero"), nullptr);
    auto boxes = sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "z2u-absent-root/actor/hero/output/actor.xml");
    EXPECT_EQ(studio.getCachedCount(), 0u);
    studio.onResourceUsed(nullptr);  // a no-op listener
}

}  // namespace
