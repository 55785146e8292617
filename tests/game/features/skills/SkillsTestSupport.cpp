/*
 * Builds the made-up resources the skill windows are tested with and reads back the nodes those
 * windows create. SetUp packs layouts, an atlas and its clip table, writes the icon pictures as
 * loose files, and only then opens the game, so that the windows find them. Each atlas frame and
 * each icon is filled with a colour computed from its number, which lets a drawing test tell from
 * one pixel which picture was used. The remaining functions walk the node tree without changing
 * it, and hand out pointers the tree still holds.
 */
#include "tests/game/features/skills/SkillsTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UIComponent.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/qv/TestPackWriter.h"

namespace skillstest {

namespace {

// Frames are numbered 0 to 90 and stacked in one column, so the atlas is 80 wide and 91 * 34 =
// 3094 high.
constexpr int kFrames = 91;
constexpr int kFrameW = 80;
constexpr int kFrameH = 34;

// Frames 16 to 23 are the pieces of the prerequisite lines, painted as a thin bar and not as a
// full face.
bool isLineFrame(int f) { return f >= 16 && f <= 23; }

}  // namespace

std::string atlasPng() {
    // Starts as all zeros, so the rows skipped below stay fully transparent.
    std::vector<uint8_t> rgba(size_t(kFrameW) * kFrameH * kFrames * 4, 0);
    for (int f = 0; f < kFrames; ++f) {
        const sg2d::sgColor3B c = frameColour(f);
        for (int y = 0; y < kFrameH; ++y) {
            // Leaves rows 14 to 19, a bar 6 high with 14 clear rows above and below it in the 34.
            if (isLineFrame(f) && (y < 14 || y > 19)) continue;
            for (int x = 0; x < kFrameW; ++x) {
                // Frame 19, row 14, column 0 is atlas row 19 * 34 + 14 = 660, so its pixel starts
                // at byte 660 * 80 * 4 = 211200.
                uint8_t* p = &rgba[(size_t(f * kFrameH + y) * kFrameW + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = 255;
            }
        }
    }
    return unittest::pngOf(kFrameW, kFrameH * kFrames, rgba);
}

// The order matters: the base class comes first because the pack and the pictures go into its
// directories, and the game opens last. The closing forget() lets each test start with nothing
// recorded from the opening.
void SkillsTest::SetUp() {
    worldtest::WorldSceneTest::SetUp();
    quorvel::registerFeatures();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/kuang/ui_waikuang.gui.xml", frameLayout("ui_waikuang", 20, 24));
    w.add("/ui_edit/shejiao/ui_shejiao_kuang.gui.xml", frameLayout("ui_shejiao_kuang", 25, 29));
    w.add("/ui_edit/jineng/ui_jineng.gui.xml", treeLayout());
    w.add("/ui_edit/jineng/ui_jinengxiangqing.gui.xml", detailLayout());
    w.add("/ui_edit/kuang/ui_kuaijieshezhi.gui.xml", shortcutLayout());
    std::vector<std::vector<int>> clips;
    // Must match the stacking in atlasPng: frame 23 is cut at y = 23 * 34 = 782.
    for (int f = 0; f < kFrames; ++f) clips.push_back({0, f * kFrameH, kFrameW, kFrameH});
    w.add("/ui_edit/res/atlas_game/output/game1.xml", cellXml("dongtai", clips));
    w.add("/ui_edit/res/atlas_game/output/dongtai.png", atlasPng());
    hudtest::addEffect(w, "uieffect/chongwu/jiahao/jia.xml", "gif");
    const std::string pack = layouts.roots->tmp().file("skills.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    // Each number gets a coloured and a grey picture in separate folders. The grey is the same for
    // every number, so it tells that an icon is grey but not which one it is.
    for (int n = 1; n <= 9; ++n) {
        const sg2d::sgColor3B c = iconColour(n);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("skillicon/" + std::to_string(n) + ".png"),
                                                     unittest::solidPng(kIcon, kIcon, c.r, c.g, c.b)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("skillicongray/" + std::to_string(n) + ".png"),
                                                     unittest::solidPng(kIcon, kIcon, 128, 128, 128)));
    }
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/jn2.png"),
                                                 unittest::solidPng(600, 72, 20, 20, 30)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/wz/wz/wz4a.png"),
                                                 unittest::solidPng(100, 100, 250, 200, 0)));
    quorvel::UITextLookup::set(&texts);
    ASSERT_NE(openGame(), nullptr);
    forget();
}

void SkillsTest::TearDown() {
    worldtest::WorldSceneTest::TearDown();
}

// Looks only at the background's direct children and keeps their order, which tests index by. A
// null surface or a missing background gives an empty list.
std::vector<ui::UIComponent*> treeLines(ui::UESurfaceNode* surface) {
    std::vector<ui::UIComponent*> out;
    ui::UEPCanvas* background = surface != nullptr ? surface->findCanvas("background") : nullptr;
    sg2d::SGArray* all = background != nullptr ? background->getChildren() : nullptr;
    for (uint32_t k = 0; all != nullptr && k < all->count(); ++k) {
        auto* c = dynamic_cast<ui::UIComponent*>(all->objectAtIndex(k));
        if (c != nullptr && c->getTag() == quorvel::skillwindows::kTreeLineTag) out.push_back(c);
    }
    return out;
}

std::string lineFrame(ui::UIComponent* line) {
    const std::string path = line->getBackground() != nullptr ? line->getBackground()->getPath() : "";
    // Takes what follows the last '|', so a path ending in "|19" gives "19". With no '|' the
    // search result plus 1 wraps round to 0 and the whole path comes back; no background gives "".
    return path.substr(path.rfind('|') + 1);
}

// Counts the node itself too, so a node with two childless children gives 3. The node must not be
// null.
int countNodes(sg2d::SGNode* node) {
    int count = 1;
    sg2d::SGArray* kids = node->getChildren();
    for (uint32_t k = 0; kids != nullptr && k < kids->count(); ++k) {
        count += countNodes(static_cast<sg2d::SGNode*>(kids->objectAtIndex(k)));
    }
    return count;
}

std::string shownText(sg2d::SGNode* node) {
    sg2d::SGArray* kids = node != nullptr ? node->getChildren() : nullptr;
    for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(kids->objectAtIndex(i))) return t->getPlainText();
    }
    return "(none)";
}

// Every text among the view's content children, in their order; other nodes are passed over.
// Unlike shownText, it does not accept null.
std::vector<quorvel::TextShow*> shownLines(qv::UIScrollView* view) {
    std::vector<quorvel::TextShow*> out;
    sg2d::SGArray* kids = view->getContentChildren();
    for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(kids->objectAtIndex(i))) out.push_back(t);
    }
    return out;
}

}  // namespace skillstest
