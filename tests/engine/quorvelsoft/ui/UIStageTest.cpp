// The UI stage: the clip stack as nested clipping components push, narrow
// and pop it (scissors recorded as the stage applies them, and pixels read
// back), normalised clip rectangles, drop targets and drag listeners.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/ui/IDragDropListener.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

using uitest::Log;
using uitest::Probe;

namespace {

struct Box {
    int x, y, w, h;
    bool operator==(const Box& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

// Records every clip the stage applies together with the scissor box GL
// holds afterwards.
class ClipRecordingStage : public qv::UIStage {
public:
    void applyClip(const qv::Rectangle2D& r) override {
        qv::UIStage::applyClip(r);
        GLint box[4] = {};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        applied.push_back(Box{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                              static_cast<int>(r.height)});
        scissors.push_back(Box{box[0], box[1], box[2], box[3]});
    }
    std::vector<Box> applied;
    std::vector<Box> scissors;
};

class DragLog : public qv::IDragDropListener {
public:
    explicit DragLog(Log* l) : log(l) {}
    void onDragStart(qv::UICompoment* s) override { log->push_back("start:" + static_cast<Probe*>(s)->name); }
    void onDragStop(qv::UICompoment* t, qv::UICompoment* s) override {
        log->push_back("stop:" + (t ? static_cast<Probe*>(t)->name : std::string("none")) + ":" +
                       static_cast<Probe*>(s)->name);
    }
    Log* log;
};

class UIStageTest : public uitest::UIFixtureT<ClipRecordingStage> {};

TEST_F(UIStageTest, NestedClipsIntersectAndRestore) {
    // Outer: world x 10..110, y 50..110. Inner: world x 60..160, y 70..90.
    Probe* outer = place(Probe::make("outer", &log, 100, 60), 10, 10);
    Probe* inner = place(Probe::make("inner", &log, 100, 20), 50, 20, outer);
    outer->setClipChildren(true);
    inner->setClipChildren(true);
    outer->setBackground(qv::UILayerRect::createColor(qv::kColorRed, qv::kColorWhite));
    inner->setBackground(qv::UILayerRect::createColor(qv::kColorGreen, qv::kColorWhite));
    stage->applied.clear();
    stage->scissors.clear();
    frame();
    const std::vector<Box> expected = {
        {0, 0, kW, kH}, {10, 50, 100, 60}, {60, 70, 50, 20}, {10, 50, 100, 60}, {0, 0, kW, kH}};
    EXPECT_EQ(stage->applied, expected);
    EXPECT_EQ(stage->scissors, expected) << "design equals the frame here";
    EXPECT_EQ(stage->getClipDepth(), 0u);
    const sg2dtest::RGBA red{255, 0, 0, 255}, green{0, 255, 0, 255};
    EXPECT_EQ(sg2dtest::countPixels(0, 0, kW, kH, green), 50 * 20);
    EXPECT_EQ(sg2dtest::countPixels(60, 70, 50, 20, green), 50 * 20);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, kW, kH, red), 100 * 60 - 50 * 20);
    EXPECT_EQ(GL_FALSE, glIsEnabled(GL_SCISSOR_TEST)) << "the stage turns the scissor off after its tree";
}

TEST_F(UIStageTest, ClipRectanglesAreNormalised) {
    // Under the flipped layer a rectangle's top-left is its world top.
    struct Case {
        float x, y, w, h;
    } cases[] = {{30, 10, 20, 30}, {50, 10, -20, 30}, {30, 40, 20, -30}, {50, 40, -20, -30}};
    for (const Case& c : cases) {
        stage->setClipRectAbsolute(layer, c.x, c.y, c.w, c.h);
        const qv::Rectangle2D& r = stage->getClipRect();
        EXPECT_FLOAT_EQ(r.x, 30) << c.w << " " << c.h;
        EXPECT_FLOAT_EQ(r.y, kH - 40) << c.w << " " << c.h;
        EXPECT_FLOAT_EQ(r.width, 20);
        EXPECT_FLOAT_EQ(r.height, 30);
    }
    // Intersection with the current clip, and a pop on an empty stack.
    stage->setClipRectAbsolute(layer, 0, 0, 100, 100);
    stage->pushClip();
    stage->setClipRect(layer, 50, 50, 100, 100);
    EXPECT_FLOAT_EQ(stage->getClipRect().x, 50);
    EXPECT_FLOAT_EQ(stage->getClipRect().width, 50);
    EXPECT_FLOAT_EQ(stage->getClipRect().height, 50);
    stage->popClip();
    stage->popClip();
    EXPECT_FLOAT_EQ(stage->getClipRect().width, 100);
}

TEST_F(UIStageTest, DropGoesToTheTopmostAcceptorUnderTheFinger) {
    struct Case {
        const char* what;
        bool hideB, hideA, closeParent;
        const char* target;
    } cases[] = {
        {"both accept: the later sibling", false, false, false, "b"},
        {"b hidden", true, false, false, "a"},
        {"both hidden", true, true, false, "none"},
        {"acceptor under a closed parent", true, true, true, "none"},
    };
    for (const Case& c : cases) {
        layer->removeAllChildrenWithCleanup(true);
        log.clear();
        Probe* s = place(Probe::make("s", &log, 30, 30), 0, 0);
        s->setDragEnabled(true, 1);
        Probe* a = place(Probe::make("a", &log, 60, 60), 60, 0);
        Probe* b = place(Probe::make("b", &log, 60, 60), 80, 20);
        Probe* parent = place(Probe::make("parent", &log, 60, 60, false), 80, 20);
        Probe* deep = place(Probe::make("deep", &log, 60, 60), 0, 0, parent);
        for (Probe* p : {a, b, deep}) p->setAcceptDrop(true, 1);
        a->setVisible(!c.hideA);
        b->setVisible(!c.hideB);
        parent->setVisible(c.closeParent);
        parent->setChildrenTouchEnabled(!c.closeParent);
        DragLog listener(&log);
        stage->addDragDropListener(&listener);
        stage->addDragDropListener(&listener);
        EXPECT_EQ(stage->getDragDropListenerCount(), 1u);
        down(10, 10);
        moveTo(100, 40);
        EXPECT_EQ(stage->getDragged(), s) << c.what;
        EXPECT_FLOAT_EQ(stage->getDragLocation().x, 100);
        frame();  // the drag image is drawn at the finger
        up(100, 40);
        const std::string t = c.target;
        EXPECT_EQ(log.back(), "stop:" + t + ":s") << c.what;
        Log expected = {"s.began", "s.focused", "s.dragStart", "start:s"};
        if (t != "none") expected.push_back(t + ".accept");
        expected.push_back("s.dragStop:" + t);
        expected.push_back("stop:" + t + ":s");
        EXPECT_EQ(log, expected) << c.what;
        EXPECT_EQ(stage->getDragged(), nullptr);
        EXPECT_FLOAT_EQ(stage->getDragLocation().x, 0);
    }
}

TEST_F(UIStageTest, DragImageIsDrawnAtTheFingerHalfAgainAsLarge) {
    Probe* s = place(Probe::make("s", &log, 20, 20), 0, 0);
    s->setDragEnabled(true);
    s->setBackground(qv::UILayerRect::createColor(qv::kColorRed, qv::kColorWhite));
    const sg2dtest::RGBA red{255, 0, 0, 255};
    frame();
    EXPECT_EQ(sg2dtest::countPixels(0, 0, kW, kH, red), 400);
    down(10, 10);
    moveTo(100, kH - 60);  // the finger at design (100, 60)
    frame();
    // Shifted by half the size, then scaled by 1.5: 30 x 30 from (90, 50).
    EXPECT_EQ(sg2dtest::countPixels(90, 50, 30, 30, red), 900);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, kW, kH, red), 400 + 900);
    up(100, kH - 60);
    frame();
    EXPECT_EQ(sg2dtest::countPixels(0, 0, kW, kH, red), 400);
}

TEST_F(UIStageTest, DragListenerThatDiesLeavesTheStage) {
    Probe* s = place(Probe::make("s", &log, 30, 30), 0, 0);
    s->setDragEnabled(true);
    {
        DragLog listener(&log);
        stage->addDragDropListener(&listener);
        EXPECT_EQ(stage->getDragDropListenerCount(), 1u);
    }
    EXPECT_EQ(stage->getDragDropListenerCount(), 0u);
    down(10, 10);
    moveTo(60, 60);
    up(60, 60);
    EXPECT_EQ(log.back(), "s.dragStop:none");
    // And a stage that dies first leaves its listeners' records.
    auto listener = std::make_unique<DragLog>(&log);
    qv::UIStage* other = qv::UIStage::create();
    other->addDragDropListener(listener.get());
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    listener.reset();
}

TEST_F(UIStageTest, DraggedComponentLeavingTheSceneEndsTheDragSilently) {
    Probe* s = place(Probe::make("s", &log, 30, 30), 0, 0);
    s->setDragEnabled(true);
    down(10, 10);
    moveTo(60, 60);
    ASSERT_EQ(stage->getDragged(), s);
    s->retain();
    s->removeFromParentAndCleanup(true);
    EXPECT_EQ(stage->getDragged(), nullptr);
    EXPECT_EQ(stage->getFocused(), nullptr);
    log.clear();
    up(60, 60);
    s->release();
    frame();
}

}  // namespace
