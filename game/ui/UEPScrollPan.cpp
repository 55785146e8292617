/*
 * Forwards the slider and elasticity switches to the inner scroll view; a call made before that
 * view exists is simply lost.
 */
#include "game/ui/UEPScrollPan.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace ui {

UEPScrollPan::UEPScrollPan() = default;
UEPScrollPan::~UEPScrollPan() = default;

void UEPScrollPan::setShowSlider(bool show) {
    if (scrollView) scrollView->showScrollBars = show;
}

void UEPScrollPan::setElasticity(bool elastic) {
    if (scrollView) scrollView->elastic = elastic;
}

}  // namespace ui
