// What a screen hears of a game scroll view's touches: the start, and the
// distance the finger has travelled from there on every move and at release.
#pragma once

namespace sg2d {
class SGPoint;
}

namespace ui {

class UIScrollViewExt;

class UIScrollViewExtListener {
public:
    virtual ~UIScrollViewExtListener() = default;
    virtual void onScrollTouchBegan(UIScrollViewExt* view) = 0;
    virtual void onScrollTouchMoved(UIScrollViewExt* view, const sg2d::SGPoint& delta) = 0;
    virtual void onScrollTouchEnded(UIScrollViewExt* view, const sg2d::SGPoint& delta) = 0;
};

}  // namespace ui
