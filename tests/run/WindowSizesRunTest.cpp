// Every window the long session opens by its registered name, at the window
// sizes a player may choose (a taller window than the design screen, and a
// wide one), in make run's world with sample1 logged in once per size: each
// window drawn whole. What a player would call clipped fails, named with
// the window and the node: a picture or a text of the window that reaches
// past the edge of the window (what lies inside a scrolling or clipping
// component is judged by the part its clip lets through), a dim layer over
// the design screen that leaves a band of the window undimmed, or the box
// of the window's layout not whole on screen. A name that shows nothing in
// this world (a window asked for without the entry it shows) is said so
// and passed over. Each frame is kept as
// build/tests/run-screens/sizes-window-<name>-<size>.png.
//
//   QV_WINDOW_SIZES_WINDOWS (default all) name,name: only these windows
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelProtocol.h"
#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/nodes/SGRGBAProtocol.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/TextLayerLine.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UEImageBox.h"
#include "engine/quorvelsoft/uiedit/UETextBox.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpenerNames.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/MicroblogHook.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameWorld.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/CycleSupport.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WindowsByName.h"
#include "tests/run/WorldRunSupport.h"

// Named: the run tests are built in batches of one source.
namespace windowsizes {

using namespace runtest;

// A box in view pixels, y down.
struct ViewBox {
    float left, top, right, bottom;
    bool empty() const { return right <= left || bottom <= top; }
    ViewBox cut(const ViewBox& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

// A rectangle of design points in view pixels: the view-to-design
// conversion is linear, inverted from two points.
ViewBox viewBoxOfWorld(const sg2d::SGPoint (&corners)[4]) {
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    ViewBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const sg2d::SGPoint& w : corners) {
        const float x = (w.x - o.x) / (e.x - o.x), y = (w.y - o.y) / (e.y - o.y);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

// A node's local rectangle in view pixels.
ViewBox viewBoxOf(sg2d::SGNode* node, float x0, float y0, float x1, float y1) {
    const sg2d::SGPoint corners[4] = {
        node->convertToWorldSpace(sg2d::SGPoint(x0, y0)), node->convertToWorldSpace(sg2d::SGPoint(x1, y0)),
        node->convertToWorldSpace(sg2d::SGPoint(x0, y1)), node->convertToWorldSpace(sg2d::SGPoint(x1, y1))};
    return viewBoxOfWorld(corners);
}

// The design screen in view pixels (the window holds it, with bands beside
// it when the window's shape differs).
ViewBox designBox() {
    const sg2d::SGSize s = sg2d::SGDirector::sharedDirector()->getWinSize();
    const sg2d::SGPoint corners[4] = {sg2d::SGPoint(0, 0), sg2d::SGPoint(s.width, 0), sg2d::SGPoint(0, s.height),
                                      sg2d::SGPoint(s.width, s.height)};
    return viewBoxOfWorld(corners);
}

ViewBox contentBoxOf(sg2d::SGNode* node) {
    const sg2d::SGSize s = node->getContentSize();
    return viewBoxOf(node, 0, 0, s.width, s.height);
}

std::string className(const sg2d::SGNode* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain != nullptr ? plain : mangled;
    std::free(plain);
    return name;
}

// Box a holds box b, give or take a pixel (a box over the whole screen, as
// a dim layer stands, holds the screen).
bool covers(const ViewBox& a, const ViewBox& b) {
    return a.left <= b.left + 1 && a.top <= b.top + 1 && a.right >= b.right - 1 && a.bottom >= b.bottom - 1;
}

bool hasText(const char* s) { return s != nullptr && *s != '\0'; }

// Whether the node itself draws a picture or a text, and where (its local
// rectangle in view pixels); a plain colour fill that covers the window
// (a dim layer) is no picture.
bool drawnBox(sg2d::SGNode* node, const ViewBox& screen, ViewBox* box) {
    const sg2d::SGSize size = node->getContentSize();
    if (auto* label = dynamic_cast<sg2d::SGLabelProtocol*>(node)) {
        if (!hasText(label->getString()) || size.width <= 0 || size.height <= 0) return false;
        *box = contentBoxOf(node);
        return true;
    }
    if (auto* sprite = dynamic_cast<sg2d::SGSprite*>(node)) {
        if (sprite->getTexture() == nullptr || size.width <= 0 || size.height <= 0) return false;
        *box = contentBoxOf(node);
        return true;
    }
    // A colour layer: a cover of the window, or a box of colour.
    if (dynamic_cast<sg2d::SGLayerColor*>(node) != nullptr) {
        if (size.width <= 0 || size.height <= 0) return false;
        *box = contentBoxOf(node);
        return !covers(*box, screen);
    }
    auto* c = dynamic_cast<qv::UICompoment*>(node);
    if (c == nullptr || c->getWidth() <= 0 || c->getHeight() <= 0) return false;
    const float w = float(c->getWidth()), h = float(c->getHeight());
    if (auto* image = dynamic_cast<qv_uiedit::UEImageBox*>(node); image != nullptr && image->getPicture() != nullptr) {
        const qv::Rectangle2D& r = image->getPicture()->getRegion();
        const float hw = r.width * std::abs(image->getPictureScaleX()) / 2;
        const float hh = r.height * std::abs(image->getPictureScaleY()) / 2;
        if (hw > 0 && hh > 0) {
            *box = viewBoxOf(node, w / 2 - hw, h / 2 - hh, w / 2 + hw, h / 2 + hh);
            return true;
        }
    }
    if (auto* button = dynamic_cast<qv_uiedit::UEButton*>(node); button != nullptr && button->getImageUp() != nullptr) {
        *box = viewBoxOf(node, 0, 0, w, h);
        return true;
    }
    if (auto* text = dynamic_cast<quorvel::TextShow*>(node); text != nullptr && text->getTextLayer() != nullptr) {
        // Its lines, as wide as their letters, where the alignment puts them.
        const qv::TextLayer* layer = text->getTextLayer();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < layer->getLineCount(); ++i) {
            const qv::TextLayerLine* line = layer->getLine(i);
            if (line == nullptr || line->width <= 0 || line->y >= h) continue;
            const float x = line->x + line->alignOffset(layer->getWidth(), layer->getAlignment());
            x0 = std::min(x0, x), y0 = std::min(y0, line->y);
            x1 = std::max(x1, x + line->width), y1 = std::max(y1, line->y + line->height);
        }
        if (x1 <= x0 || y1 <= y0) return false;
        *box = viewBoxOf(node, x0, y0, x1, y1);
        return true;
    }
    if (auto* text = dynamic_cast<qv_uiedit::UETextBox*>(node); text != nullptr && !text->getText().empty()) {
        *box = viewBoxOf(node, 0, 0, w, h);
        return true;
    }
    qv::UILayerRect* back = c->getBackground();
    if (back == nullptr || back->getStyle() == qv::UILayerRect::STYLE_NULL) return false;
    *box = viewBoxOf(node, 0, 0, w, h);
    if (back->getStyle() == qv::UILayerRect::STYLE_COLOR) {
        if (back->getFillColor().a <= 0 && back->getBorderWidth() == 0) return false;
        if (covers(*box, screen)) return false;
    }
    return true;
}

// Whether the node is a dim layer: a see-through colour fill (a colour
// layer, or a component's colour background), and its local rectangle.
bool dimBox(sg2d::SGNode* node, ViewBox* box) {
    if (auto* layer = dynamic_cast<sg2d::SGLayerColor*>(node)) {
        const uint8_t a = layer->getDisplayedOpacity();
        if (a == 0 || a == 255) return false;
        *box = contentBoxOf(node);
        return true;
    }
    auto* c = dynamic_cast<qv::UICompoment*>(node);
    qv::UILayerRect* back = c != nullptr ? c->getBackground() : nullptr;
    if (back == nullptr || back->getStyle() != qv::UILayerRect::STYLE_COLOR) return false;
    // A see-through face may be given as its border's colour over a clear
    // fill: the border then covers the whole face.
    const bool asBorder = back->getFillColor().a <= 0 && back->getBorderWidth() != 0;
    const float a = (asBorder ? back->getBorderColor().a : back->getFillColor().a) * c->getAlpha();
    if (a <= 0 || a >= 1) return false;
    *box = viewBoxOf(node, 0, 0, float(c->getWidth()), float(c->getHeight()));
    return true;
}

// How a clipped node is named: the layout names on its way down from the
// window, and its class.
std::string pathOf(const std::vector<std::string>& names, sg2d::SGNode* node) {
    std::string path;
    for (const std::string& n : names) path += n + "/";
    return path + className(node);
}

struct Clipped {
    std::string node;
    ViewBox box;
};
struct Drawn {
    int nodes = 0;  // that draw a picture or a text
    std::vector<Clipped> clipped;
    // Dim layers over the design screen that leave part of the window
    // undimmed.
    std::vector<Clipped> undimming;
};

// Every visible node under `node` that draws a picture or a text outside
// the screen `screen`, judged by the part its clipping ancestors let through.
// A dim layer that covers the design screen must cover the whole screen.
void findClipped(sg2d::SGNode* node, ViewBox clip, const ViewBox& screen, const ViewBox& design,
                 std::vector<std::string>& names, Drawn& out) {
    if (node == nullptr || !node->isVisible()) return;
    auto* component = dynamic_cast<qv::UICompoment*>(node);
    if (component != nullptr && component->getAlpha() <= 0.0f) return;
    if (component != nullptr && component->isClipChildren()) {
        clip = clip.cut(viewBoxOf(node, 0, 0, float(component->getWidth()), float(component->getHeight())));
        if (clip.empty()) return;
    }
    auto* rgba = dynamic_cast<sg2d::SGRGBAProtocol*>(node);
    ViewBox box{};
    if ((rgba == nullptr || rgba->getDisplayedOpacity() > 0) && drawnBox(node, screen, &box)) {
        const ViewBox shown = box.cut(clip);
        constexpr float kSlack = 1.5f;
        if (!shown.empty()) ++out.nodes;
        if (!shown.empty() && (shown.left < screen.left - kSlack || shown.top < screen.top - kSlack ||
                               shown.right > screen.right + kSlack || shown.bottom > screen.bottom + kSlack)) {
            out.clipped.push_back({pathOf(names, node), shown});
        }
    }
    if (ViewBox dim{}; dimBox(node, &dim)) {
        const ViewBox shown = dim.cut(clip);
        if (covers(shown, design) && !covers(shown, screen)) out.undimming.push_back({pathOf(names, node), shown});
    }
    // A label's letters are its own; the rest is judged child by child.
    if (dynamic_cast<sg2d::SGLabelProtocol*>(node) != nullptr) return;
    auto* ue = dynamic_cast<qv_uiedit::UEComponent*>(node);
    const bool named = ue != nullptr && !ue->getName().empty();
    if (named) names.push_back(ue->getName());
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        findClipped(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), clip, screen, design, names, out);
    }
    if (named) names.pop_back();
}

struct Framed {
    std::string node;
    ViewBox box;
};

// The window's own boxes as a player sees them: the root of each layout it
// shows; a window without a layout, its own box. (A window's node stands at
// the design origin whatever the window's size; its layout is placed on
// the visible screen and takes the touches, so the node's box is not what
// a player sees.)
void collectFrames(sg2d::SGNode* node, std::vector<Framed>& out) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* surface = dynamic_cast<ui::UESurfaceNode*>(node)) {
        if (sg2d::SGNode* root = surface->getRoot(); root != nullptr && root->isVisible()) {
            out.push_back({className(root) + " " + surface->getRoot()->getName(),
                           contentBoxOf(root)});
        }
        return;
    }
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        collectFrames(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), out);
    }
}

std::vector<Framed> framesOf(sg2d::SGNode* window) {
    std::vector<Framed> frames;
    collectFrames(window, frames);
    auto* own = dynamic_cast<qv::UICompoment*>(window);
    if (frames.empty() && own != nullptr && own->getWidth() > 0 && own->getHeight() > 0) {
        frames.push_back({className(window), contentBoxOf(window)});
    }
    return frames;
}

std::string describe(const ViewBox& b) {
    std::ostringstream s;
    s << "(" << int(b.left) << "," << int(b.top) << ")-(" << int(b.right) << "," << int(b.bottom) << ")";
    return s.str();
}

// Longer than a gain notice or a closing animation lasts.
constexpr int kLingerFrames = 8 * 60;
// What an opening animation and its first answers take.
constexpr int kOpeningFrames = 40;

class WindowSizesRunTest : public ::testing::Test {
protected:
    std::unique_ptr<PlaySession> play;

    // What the opened name put up: the HUD's top window, or the pop-up it
    // asked for.
    static sg2d::SGNode* shownWindow() {
        if (quorvel::MenuController* w = hudWindow()) return w->getRootNode();
        quorvel::PopUpNode* popups = quorvel::PopUpNode::getInstance();
        return popups != nullptr && popups->getPopUpCount() > 0 ? popups : nullptr;
    }

    // make run's world at w x h with nothing open and nothing to come.
    // Dawnwatch's invitation comes on the world's clock until it is
    // answered, over whatever window is up then: asked for now and
    // answered with the arrival's questions, it comes no more.
    void enterQuietWorldAt(int w, int h) {
        play = enterSampleWorldAt(w, h, kMakeRunWorld);
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(push(*play, "world_legion.py", "invite"));
        ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 600)) << "Dawnwatch's invitation";
        closeAll(*play);
        play->frames(kLingerFrames);
        play->holdUntilAnswered();
    }

    void checkAt(int w, int h, const std::set<std::string>& only, int* judged) {
        const std::string size = sizeName(w, h);
        SCOPED_TRACE(size);
        ASSERT_NO_FATAL_FAILURE(enterQuietWorldAt(w, h));
        ASSERT_EQ(quorvel::NewPlayerHelper::getInstance(), nullptr) << "a guide over the windows";
        const ViewBox screen{0, 0, float(w), float(h)};
        for (const std::string& name : quorvel::menuopeners::registeredNames()) {
            if (!only.empty() && only.count(name) == 0) continue;
            ASSERT_TRUE(world() != nullptr && world()->getUser() != nullptr) << "the world left before " << name;
            if (!openWithSampleEntry(name)) continue;
            play->holdUntilAnswered();
            play->frames(kOpeningFrames);
            play->holdUntilAnswered();
            play->frames(2);
            sg2d::SGNode* window = shownWindow();
            std::vector<std::string> names;
            Drawn drawn;
            const ViewBox everywhere{-1e9f, -1e9f, 1e9f, 1e9f};
            if (window != nullptr) findClipped(window, everywhere, screen, designBox(), names, drawn);
            if (drawn.nodes == 0) {
                // Asked for without the entry it shows, or refused here.
                std::printf("window sizes: %s shows nothing here\n", name.c_str());
                closeAllAndSettle(*play, 10);
                continue;
            }
            ++*judged;
            EXPECT_TRUE(play->screenshot("sizes-window-" + name + "-" + size + ".png")) << name;
            for (const Framed& f : framesOf(window)) {
                EXPECT_TRUE(covers(screen, f.box)) << name << " at " << size << ": its box " << f.node << " at "
                                                   << describe(f.box) << " is not whole on screen";
            }
            for (const Clipped& c : drawn.clipped) {
                ADD_FAILURE() << name << " at " << size << ": " << c.node << " reaches past the window's edge, at "
                              << describe(c.box);
            }
            for (const Clipped& c : drawn.undimming) {
                ADD_FAILURE() << name << " at " << size << ": the dim layer " << c.node << " covers " << describe(c.box)
                              << " only, not the whole window";
            }
            closeAllAndSettle(*play, 10);
        }
        play.reset();
    }
};

TEST_F(WindowSizesRunTest, EveryWindowIsDrawnWholeInATallAndAWideWindow) {
    const std::set<std::string> only = namesIn("QV_WINDOW_SIZES_WINDOWS");
    int judged = 0;
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 720}}) {
        ASSERT_NO_FATAL_FAILURE(checkAt(w, h, only, &judged));
    }
    std::printf("window sizes: %d windows judged\n", judged);
    EXPECT_GT(judged, 0) << "no registered window";
}

}  // namespace windowsizes

namespace windowsizes {

// A window's dim layer dims the window to its outermost pixels: on each of
// the four edges the rim is no brighter than the world a few pixels inside
// (a colour face drawn with a clear border would leave two pixels undimmed
// all round). Spots where the world shows, beside no HUD piece.
TEST_F(WindowSizesRunTest, ADimLayerReachesTheWindowsOutermostPixels) {
    constexpr int w = 800, h = 600;
    ASSERT_NO_FATAL_FAILURE(enterQuietWorldAt(w, h));
    // rim x, y and the spot inside it
    const int spots[][4] = {{w / 2, 0, w / 2, 4}, {w / 8, h - 1, w / 8, h - 5}, {0, h * 62 / 100, 4, h * 62 / 100},
                            {w - 1, h * 3 / 4, w - 5, h * 3 / 4}};
    // Dim layers of three layouts that show the world around their panels:
    // the kill notice, a skill's detail, the share page.
    for (const char* name : {quorvel::MenuOpeners::kKillPopup, quorvel::skillwindows::kSkillDetail,
                             quorvel::MicroblogHook::kWindow}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(openWithSampleEntry(name));
        play->holdUntilAnswered();
        play->frames(kOpeningFrames);
        play->holdUntilAnswered();
        play->frames(2);
        ASSERT_NE(shownWindow(), nullptr);
        const Picture frame = play->readFrame();
        for (const auto& s : spots) {
            EXPECT_LE(lumaAt(frame, s[0], s[1]), lumaAt(frame, s[2], s[3]) + 16)
                << "the edge at " << s[0] << "," << s[1] << " is left undimmed";
        }
        closeAllAndSettle(*play, 10);
    }
    play.reset();
}

}  // namespace windowsizes
