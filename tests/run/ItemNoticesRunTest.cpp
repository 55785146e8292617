// Item-gain notices as a player meets them when several things come at
// once: each new notice pushes the earlier ones up a step, and every one
// still shown reads whole (its name line not covered by a later notice),
// checked on the drawn frame by the names' own colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/bag/ItemObtain.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/RunTestSupport.h"

namespace {

using runtest::PlaySession;

// Every link from the scene to the item layer may still be null, so early in a session this yields
// an empty list instead of failing. Children keep the layer's order, and the test below pairs
// entry 0 with the first ink, entry 1 with the second and so on.
std::vector<quorvel::ItemObtain*> shownNotices() {
    std::vector<quorvel::ItemObtain*> out;
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    sg2d::SGNode* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
    sg2d::SGArray* children = layer != nullptr ? layer->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* p = dynamic_cast<quorvel::ItemObtain*>(children->objectAtIndex(i));
        // Children of other types and hidden notices are skipped, so the size of the list is the
        // number of notices up at this moment.
        if (p != nullptr && p->isVisible()) out.push_back(p);
    }
    return out;
}

// Depth-first search: the node itself is tried, then each child's whole subtree in turn, and the
// first label met wins. The node must not be null, because its children are read without a check.
sg2d::SGLabelTTF* noticeLine(sg2d::SGNode* node) {
    if (auto* label = dynamic_cast<sg2d::SGLabelTTF*>(node)) return label;
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* l = noticeLine(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) return l;
    }
    return nullptr;
}

struct NoticeBox {
    int x0, y0, x1, y1;
    // Strict comparisons, so boxes that only share an edge do not meet: spans 0 to 10 and 10 to 20
    // fail at 10 < 10.
    bool meets(const NoticeBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Takes two opposite corners of the node and sorts them, so x0 <= x1 and y0 <= y1 whichever way
// the node's axes run. Corners (40.6, 300.2) and (200.9, 260.7) become {40, 260, 200, 300}, the
// fractions cut off.
NoticeBox noticeBoxOf(sg2d::SGNode* node) {
    const sg2d::SGPoint a = PlaySession::viewPointOf(node, 0, 0), b = PlaySession::viewPointOf(node, 1, 1);
    return {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::max(a.x, b.x)), int(std::max(a.y, b.y))};
}

// One gain to send and the way to recognise it: hex and quality go into the packet, and the
// predicate judges a single pixel from its first three bytes.
struct NoticeInk {
    const char* hex;
    int quality;
    bool (*is)(const uint8_t* px);
};

// The names' quality colours: magenta, orange and blue, none of them in
// the notices' brown background.
const NoticeInk kNoticeInks[] = {
    {"3200000000000007", 3, [](const uint8_t* p) { return p[0] > 190 && p[1] < 90 && p[2] > 190; }},
    {"3300000000000007", 5, [](const uint8_t* p) { return p[0] > 190 && p[1] > 50 && p[1] < 140 && p[2] < 60; }},
    {"3400000000000007", 2, [](const uint8_t* p) { return p[0] < 110 && p[1] > 90 && p[1] < 170 && p[2] > 180; }},
};

TEST(ItemNoticesRunTest, StackedNoticesEachReadWhole) {
    PlaySession::Options options;
    options.deterministic = true;
    PlaySession play(options);
    ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(play, "--inventory"));
    // The potion found on arrival comes and goes by itself first.
    ASSERT_TRUE(play.runUntil([] { return !shownNotices().empty(); }, 1800)) << "the arrival's potion";
    // The layer has to be empty before the loop, or a leftover notice would already satisfy the
    // first wait for more than zero.
    ASSERT_TRUE(play.runUntil([] { return shownNotices().empty(); }, 900)) << "the potion's notice went";

    // Three things found within a moment of each other.
    for (const NoticeInk& ink : kNoticeInks) {
        // All three carry the same name, so only the quality's colour tells their name lines apart
        // in the picture.
        ASSERT_TRUE(play.gameServer()->act(std::string(R"({"do": "success", "type": "0x250f", "body": [{"hex": ")") +
                                           ink.hex + R"("}, {"str": "Ember Blade"}, {"u8": )" +
                                           std::to_string(ink.quality) +
                                           R"(}, {"u16": 1}, {"u16": 1}, {"u16": 2}, {"u8": 0}]})"));
        // The reference points into the array, so the subtraction gives 0, 1, 2: the third round
        // waits until more than two notices are up.
        const size_t before = &ink - kNoticeInks;
        ASSERT_TRUE(play.runUntil([&] { return shownNotices().size() > before; }, 300)) << ink.hex;
        play.frames(20);
    }
    // The last one faded in whole (a second), the first still up.
    play.frames(65);
    const std::vector<quorvel::ItemObtain*> notices = shownNotices();
    // Exactly three, since the loops below use a notice's index to pick its ink.
    ASSERT_EQ(notices.size(), 3u);
    runtest::Picture pic = play.readFrame();
    ASSERT_GT(pic.width, 0);
    EXPECT_TRUE(play.screenshot("item-notices-stacked.png"));

    std::vector<NoticeBox> frames;
    for (quorvel::ItemObtain* n : notices) {
        qv_uiedit::UEComponent* frame = n->getSurface()->findComponent("totalcontainers");
        ASSERT_NE(frame, nullptr);
        frames.push_back(noticeBoxOf(frame));
    }
    for (size_t i = 0; i < notices.size(); ++i) {
        SCOPED_TRACE(kNoticeInks[i].hex);
        if (i > 0) {
            // Rows count downwards, so the older frame's bottom must be a smaller number than the
            // newer one's top; equal values fail.
            EXPECT_LT(frames[i - 1].y1, frames[i].y0) << "an older notice stands above the next, apart";
        }
        for (size_t j = i + 1; j < notices.size(); ++j) {
            EXPECT_FALSE(frames[i].meets(frames[j])) << "notice " << i << " is covered by notice " << j;
        }
        sg2d::SGLabelTTF* line = noticeLine(notices[i]->getSurface()->findComponent("totalcontainers"));
        ASSERT_NE(line, nullptr);
        const NoticeBox box = noticeBoxOf(line);
        int inked = 0;
        // Both ends are inclusive, hence the clamp to height - 1 and width - 1, which keeps the
        // reads inside the picture when a box hangs over its edge.
        for (int y = std::max(0, box.y0); y <= std::min(pic.height - 1, box.y1); ++y) {
            for (int x = std::max(0, box.x0); x <= std::min(pic.width - 1, box.x1); ++x) {
                // Rows lie one after another with four bytes a pixel: at width 800, pixel (3, 2)
                // starts at (2 * 800 + 3) * 4 = 6412.
                inked += kNoticeInks[i].is(&pic.rgba[(size_t(y) * size_t(pic.width) + size_t(x)) * 4]) ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 60) << "the name line of notice " << i << " is drawn in its colour";
    }
}

}  // namespace
