#include "game/ui/UIVisibleScreen.h"

#include "engine/base/SGDirector.h"

namespace ui {

namespace {

struct ScreenGeometry {
    sg2d::SGSize design;
    sg2d::SGRect viewport;
    sg2d::SGSize frame;
};

// The transform the director draws with: its design size, and the viewport
// it centres in the frame. The GL view keeps a scale of 1 and knows neither.
ScreenGeometry currentGeometry() {
    ScreenGeometry g;
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    g.design = director->getWinSize();
    g.frame = director->getFrameSize();
    const sg2d::SGPoint& o = director->getViewportOrigin();
    const sg2d::SGSize& v = director->getViewportSize();
    g.viewport = sg2d::SGRect(o.x, o.y, v.width, v.height);
    // No design resolution set yet: the frame shows the design 1:1.
    if (g.viewport.size.width <= 0 || g.viewport.size.height <= 0) {
        g.viewport = sg2d::SGRect(0, 0, g.frame.width, g.frame.height);
    }
    if (g.design.width <= 0 || g.design.height <= 0) g.design = g.viewport.size;
    if (g.frame.width <= 0 || g.frame.height <= 0) g.frame = g.viewport.size;
    return g;
}

// Viewport pixels per design unit; 1 for an empty design or viewport.
float scaleOf(float viewport, float design) { return (viewport > 0 && design > 0) ? viewport / design : 1.0f; }

}  // namespace

sg2d::SGPoint getVisibleOrigin(const sg2d::SGSize& design, const sg2d::SGRect& viewport) {
    return sg2d::SGPoint(-viewport.origin.x / scaleOf(viewport.size.width, design.width),
                         -viewport.origin.y / scaleOf(viewport.size.height, design.height));
}

sg2d::SGSize getVisibleSize(const sg2d::SGSize& design, const sg2d::SGRect& viewport, const sg2d::SGSize& frame) {
    return sg2d::SGSize(
        design.width + (frame.width - viewport.size.width) / scaleOf(viewport.size.width, design.width),
        design.height + (frame.height - viewport.size.height) / scaleOf(viewport.size.height, design.height));
}

bool isLetterboxed(const sg2d::SGRect& viewport) { return (viewport.origin.x != 0) != (viewport.origin.y != 0); }

sg2d::SGPoint getVisibleOrigin() {
    const ScreenGeometry g = currentGeometry();
    return getVisibleOrigin(g.design, g.viewport);
}

sg2d::SGPoint getVisibleOffset() {
    const sg2d::SGPoint o = getVisibleOrigin();
    return sg2d::SGPoint(-o.x, -o.y);
}

sg2d::SGSize getVisibleSize() {
    const ScreenGeometry g = currentGeometry();
    return getVisibleSize(g.design, g.viewport, g.frame);
}

bool isLetterboxed() { return isLetterboxed(currentGeometry().viewport); }

}  // namespace ui
