/*
 * Turns card values into text and fits texts, windows and bars into layout nodes, keeping no state
 * between calls. The strings from attrText and expText can be handed to showText; the functions
 * that take a node change it in place and return at once on null.
 */
#include "game/features/soul/CardViews.h"

#include <cstdio>

#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/features/soul/CCardpack.h"
#include "game/ui/TextShow.h"

namespace quorvel::cardviews {

namespace {

constexpr uint32_t kPercentNames = 8;
const float kBlack[4] = {0, 0, 0, 1};

}  // namespace

std::string attrText(const std::string& name, uint32_t nameId, int32_t tenths) {
    char value[32];
    if (nameId < kPercentNames) {
        // The cast cuts toward zero: 125 gives "12" here, while the percentage branch gives
        // "12.5%", and "12%" for 120.
        std::snprintf(value, sizeof value, "%d", int(double(tenths) * 0.1));
    } else {
        const float f = float(double(tenths) * 0.1);
        if (tenths % 10 == 0) {
            std::snprintf(value, sizeof value, "%d%%", int(f));
        } else {
            std::snprintf(value, sizeof value, "%.1f%%", double(f));
        }
    }
    return name + value;
}

std::string expText(uint32_t exp, uint32_t expMax) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", int(exp), int(expMax));
    return text;
}

void showText(sg2d::SGNode* box, const std::string& text, int effect, int rgb, float y) {
    if (box == nullptr) return;
    TextShow* shown = TextShow::create(int(box->getContentSize().width), effect, kBlack);
    shown->setText(text, rgb, 0, nullptr);
    shown->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    shown->setPosition(sg2d::SGPoint(0, y));
    // Emptying the box has to come before addChild, or the new text would be removed with the old.
    box->removeAllChildrenWithCleanup(true);
    box->addChild(shown);
}

void centre(sg2d::SGNode* window) {
    if (window == nullptr) return;
    const sg2d::SGSize s = window->getContentSize();
    window->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // With the anchor in the middle, half the size puts the window's corner at 0: one 960 wide
    // stands at x 480.
    window->setPosition(sg2d::SGPoint(s.width * 0.5f, s.height * 0.5f));
}

void showBar(qv::UICompoment* bar, int fullWidth, uint32_t exp, uint32_t expMax) {
    if (bar == nullptr) return;
    const unsigned height = unsigned(bar->getContentSize().height);
    bar->setSize(0, height);
    // The server's numbers as the bar's signed rule reads them.
    const float length = progressLength(fullWidth, int32_t(exp), int32_t(expMax));
    bar->setClipChildren(true);
    // A negative length becomes 0 first; cast straight to unsigned it would turn into a huge
    // width.
    bar->setSize(unsigned(length > 0 ? int(length) : 0), unsigned(bar->getContentSize().height));
}

}  // namespace quorvel::cardviews
