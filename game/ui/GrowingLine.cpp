/*
 * Carries a line from start through step to close; growth counts step calls, not seconds, and the
 * line must be set before start or showColoured uses it.
 */
#include "game/ui/GrowingLine.h"

#include <algorithm>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/TextShow.h"

namespace quorvel {

namespace {
const float kShade[4] = {0, 0, 0, 200.0f / 255.0f};
}  // namespace

void GrowingLine::start(float seconds) {
    timeLeft = seconds;
    closePending = false;
    growth = 0;
    line->setScaleX(0);
}

void GrowingLine::close() {
    if (line) {
        if (growth < 1) {
            // timeLeft becomes 0 below, so this flag alone keeps step running while growth passes
            // 0.25, 0.5 and 0.75 and reaches 1.
            closePending = true;
        } else {
            closePending = false;
            line->removeFromParentAndCleanup(true);
            line = nullptr;
            key.clear();
        }
    } else {
        closePending = false;
    }
    timeLeft = 0;
}

void GrowingLine::step(float dt) {
    if (timeLeft <= 0 && !closePending) return;
    if (growth < 1 && line) {
        growth = std::min(growth + kGrowthStep, 1.0f);
        line->setScaleX(growth);
        if (closePending) close();
    }
    timeLeft -= dt;
    if (timeLeft <= 0) {
        timeLeft = 0;
        close();
    }
}

void GrowingLine::showColoured(const std::string& markup, int rgb) const {
    line->setBackgroundColor(kShade);
    // The mask keeps stray high bits out of the alpha: 0x00FF00 becomes 0xFF00FF00, written as
    // FF00FF00.
    const unsigned argb = 0xFF000000u | (static_cast<unsigned>(rgb) & 0xFFFFFFu);
    const std::string colour = qv::formatPlaceholders("{0%08X}", argb);
    const std::string xml = qv::formatPlaceholders("<a color=\"{0%s}\" size=\"20\"> {1%s}</a> ", colour, markup);
    const int centred = 1;
    line->appendXml(xml.c_str(), &centred);
}

}  // namespace quorvel
