/*
 * Draws a fill layer over the background, cut to the whole percent that the value has reached in
 * its range. readAttributes puts the range in order and the value inside it; getFillPercent turns
 * them into 0 to 100, and drawBackground turns that into a rectangle growing from one side. The
 * fill layer is owned here.
 */
#include "engine/quorvelsoft/uiedit/UEGauge.h"

#include <algorithm>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

UEGauge::UEGauge() = default;

UEGauge::~UEGauge() { delete fillLayer; }

void UEGauge::copyPropertiesTo(sg2d::SGNode*) {}
void UEGauge::onTouchBegan(const qv::TouchEvent*) {}
void UEGauge::onTouchMoved(const qv::TouchEvent*) {}
void UEGauge::onTouchEnded(const qv::TouchEvent*) {}

int UEGauge::getFillPercent() const {
    // An empty range fills nothing; dividing by it would give no number.
    if (!(maximum > minimum)) return 0;
    // With a range of 20 to 40, a value of 30 gives 50. The fraction is cut off, so anything under
    // one percent counts as 0 and draws no fill.
    const float p = (value - minimum) / (maximum - minimum) * 100.0f;
    return static_cast<int>(std::clamp(p, 0.0f, 100.0f));
}

void UEGauge::drawBackground(qv::Graphics2D* g) {
    qv::UICompoment::drawBackground(g);
    const int p = getFillPercent();
    if (!fillLayer || p <= 0) return;
    const float w = static_cast<float>(getWidth()), h = static_cast<float>(getHeight());
    // At 49 percent a box 200 wide gets a fill 98 wide; orientation 1 starts it at x = 102 so that
    // it ends at the right edge.
    const float fw = static_cast<float>(p * getWidth() / 100), fh = static_cast<float>(p * getHeight() / 100);
    switch (orientation) {
        case 0: fillLayer->render(g, 0, 0, fw, h); break;
        case 1: fillLayer->render(g, w - fw, 0, fw, h); break;
        case 2: fillLayer->render(g, 0, 0, w, fh); break;
        case 3: fillLayer->render(g, 0, h - fh, w, fh); break;
        default: fillLayer->render(g, 0, 0, 1, 1); break;
    }
}

void UEGauge::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    UELabel::readAttributes(reader, element);
    fillLayer = reader->readLayer(element->findChild("custom_layout_up"), nullptr);
    const std::string o = attrText(element, "render_orientation");
    // The spelling "RIGTH_2_LEFT" is what gets matched, so it must agree with the layout data.
    // Unknown or empty names give 0, filling from the left.
    orientation = o == "RIGTH_2_LEFT" ? 1 : o == "TOP_2_BOTTOM" ? 2 : o == "BOTTOM_2_TOP" ? 3 : 0;
    maximum = attrFloat(element, "gaugeMax");
    minimum = attrFloat(element, "gaugeMin");
    value = attrFloat(element, "gaugeValue");
    showPercent = attrBool(element, "showPercent");
    // The swap must come first, because std::clamp needs its lower bound not to exceed the upper.
    // A minimum of 100, maximum of 0 and value of 120 end as 0, 100 and 100.
    if (minimum > maximum) std::swap(minimum, maximum);
    value = std::clamp(value, minimum, maximum);
}

}  // namespace qv_uiedit
