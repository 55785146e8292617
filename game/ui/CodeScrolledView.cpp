/*
 * Creates the scroll view and turns off sideways movement, elastic ends, bars and touch; a failed
 * create is returned as null before the settings are written.
 */
#include "game/ui/CodeScrolledView.h"

#include "game/ui/UIScrollViewExt.h"

namespace ui {

UIScrollViewExt* codeScrolledView(int width, int height) {
    UIScrollViewExt* view = UIScrollViewExt::create(width, height);
    if (view == nullptr) return nullptr;
    view->scrollX = false;
    view->scrollY = true;
    view->elastic = false;
    view->showScrollBars = false;
    view->setTouchEnabled(false);
    return view;
}

}  // namespace ui
