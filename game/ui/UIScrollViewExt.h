// The game's scroll view: the maker's scroll view plus a listener told how
// far the finger has dragged, and an optional tappable header and footer
// line ("load more") whose taps call back into the owning screen.
//
//   auto* list = ui::UIScrollViewExt::create(300, 400);
//   list->setListener(screen);   // a ui::UIScrollViewExtListener
//   list->setCallbacks(screen, scrollext_selector(Screen::onHeader),
//                      scrollext_selector(Screen::onFooter));
//   list->setHeaderText("Pull for newer");
//
// The header and footer are content children 50 high, as wide as the view.
// Main thread only.
#pragma once

#include <string>

#include "engine/base/SGPoint.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace ui {

class UIScrollViewExt;
class UIScrollViewExtListener;

typedef void (sg2d::SGObject::*SEL_ScrollViewExtCallback)(UIScrollViewExt*);
#define scrollext_selector(_SELECTOR) (ui::SEL_ScrollViewExtCallback)(&_SELECTOR)

class UIScrollViewExt : public qv::UIScrollView {
public:
    static constexpr float kItemHeight = 50.0f;

    UIScrollViewExt(int width, int height);
    ~UIScrollViewExt() override;
    static UIScrollViewExt* create(int width, int height);

    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    qv::PanelContainer* createContainer() override;
    void addContent(sg2d::SGNode* node) override;
    void removeAllContent(bool cleanup) override;

    // Nothing is made while the matching callback is unset.
    virtual void setHeaderText(const std::string& text);
    virtual void setFooterText(const std::string& text);
    virtual void removeHeaderAndFooter();
    // The target is not retained.
    virtual void setCallbacks(sg2d::SGObject* target, SEL_ScrollViewExtCallback header,
                              SEL_ScrollViewExtCallback footer);

    void setListener(UIScrollViewExtListener* listener) { m_pListener = listener; }
    UIScrollViewExtListener* getListener() const { return m_pListener; }
    qv::UICompoment* getHeaderItem() const { return m_pHeader; }
    qv::UICompoment* getFooterItem() const { return m_pFooter; }
    float getZoomFactor() const { return m_fZoom; }

private:
    qv::UICompoment* makeItem(const std::string& text);
    sg2d::SGPoint deltaOf(const qv::TouchEvent* event) const;

    float m_fZoom = 1.0f;
    sg2d::SGPoint m_touchStart;
    UIScrollViewExtListener* m_pListener = nullptr;
    SEL_ScrollViewExtCallback m_headerCallback = nullptr;
    SEL_ScrollViewExtCallback m_footerCallback = nullptr;
    qv::UICompoment* m_pHeader = nullptr;
    qv::UICompoment* m_pFooter = nullptr;
    sg2d::SGObject* m_pTarget = nullptr;
};

}  // namespace ui
