/*
 * Reports drags to a listener and runs the header and footer callbacks on touch-down. onTouchBegan
 * stores the start point that deltaOf subtracts from later events. The callbacks have to be set
 * first, since setHeaderText and setFooterText make nothing without them. The header comes next,
 * as addContent shifts only what is added after it, and the footer last, because its position is
 * computed once from the content present.
 */
#include "game/ui/UIScrollViewExt.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/nodes/SGTypes.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "game/ui/PanelContainerExt.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UIScrollViewExtListener.h"

namespace ui {

// Negative sizes become 0 first; cast directly, -1 would turn into a huge unsigned width.
UIScrollViewExt::UIScrollViewExt(int width, int height)
    : qv::UIScrollView(static_cast<unsigned int>(std::max(width, 0)), static_cast<unsigned int>(std::max(height, 0))) {}

UIScrollViewExt::~UIScrollViewExt() = default;

UIScrollViewExt* UIScrollViewExt::create(int width, int height) {
    return ui::inited(new UIScrollViewExt(width, height));
}

qv::PanelContainer* UIScrollViewExt::createContainer() { return PanelContainerExt::create(); }

sg2d::SGPoint UIScrollViewExt::deltaOf(const qv::TouchEvent* event) const {
    return sg2d::SGPoint(event->localPoint.x - m_touchStart.x, event->localPoint.y - m_touchStart.y);
}

void UIScrollViewExt::onTouchBegan(const qv::TouchEvent* event) {
    qv::UIScrollView::onTouchBegan(event);
    m_touchStart = sg2d::SGPoint(event->localPoint.x, event->localPoint.y);
    if (m_pListener) m_pListener->onScrollTouchBegan(this);
}

void UIScrollViewExt::onTouchMoved(const qv::TouchEvent* event) {
    if (m_pListener) m_pListener->onScrollTouchMoved(this, deltaOf(event));
}

void UIScrollViewExt::onTouchEnded(const qv::TouchEvent* event) {
    if (m_pListener) m_pListener->onScrollTouchEnded(this, deltaOf(event));
}

sg2d::SGNode* UIScrollViewExt::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    sg2d::SGNode* hit = qv::UIScrollView::hitTestTouchBegan(touch, event);
    // The base hit test has to run first; capturedChild is then compared with the two items, and
    // the capture is dropped once the matching callback has returned.
    if (hit && capturedChild && m_pTarget) {
        if (capturedChild == m_pHeader && m_headerCallback) {
            (m_pTarget->*m_headerCallback)(this);
            setCapturedChild(nullptr);
        } else if (capturedChild == m_pFooter && m_footerCallback) {
            (m_pTarget->*m_footerCallback)(this);
            setCapturedChild(nullptr);
        }
    }
    return hit;
}

void UIScrollViewExt::addContent(sg2d::SGNode* node) {
    // With a 50-high header, content placed at y 20 goes to y 70. The header and footer are left
    // out because their positions are already final.
    if (node && m_pHeader && node != m_pHeader && node != m_pFooter) {
        node->setPosition(sg2d::SGPoint(node->getPosition().x, node->getPosition().y + m_pHeader->getHeight()));
    }
    qv::UIScrollView::addContent(node);
}

void UIScrollViewExt::removeAllContent(bool cleanup) {
    qv::UIScrollView::removeAllContent(cleanup);
    // The items went with the content; keeping their pointers would dangle.
    m_pHeader = nullptr;
    m_pFooter = nullptr;
}

void UIScrollViewExt::setCallbacks(sg2d::SGObject* target, SEL_ScrollViewExtCallback header,
                                   SEL_ScrollViewExtCallback footer) {
    // A plain pointer: the target has to outlive its use here or be replaced by null, which stops
    // the callbacks.
    m_pTarget = target;
    m_headerCallback = header;
    m_footerCallback = footer;
}

qv::UICompoment* UIScrollViewExt::makeItem(const std::string& text) {
    qv::UICompoment* item = qv::UICompoment::create(getWidth(), static_cast<int>(kItemHeight));
    if (!item) return nullptr;
    item->setTouchEnabled(true);
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), "song", 30);
    if (label) {
        const sg2d::sgColor3B green = sg2d::sgc3(0, 255, 0);
        label->setScaleY(-1);  // layout coordinates grow downward
        label->setColor(green);
        label->setUnderlineColor(green);
        label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        // The centre of the item: (150, 25) in a view 300 wide.
        label->setPosition(sg2d::SGPoint(getWidth() / 2.0f, kItemHeight / 2.0f));
        item->addChild(label);
    }
    return item;
}

void UIScrollViewExt::setHeaderText(const std::string& text) {
    // An existing header keeps its old text; to change it, removeHeaderAndFooter has to come
    // first.
    if (!m_headerCallback || m_pHeader) return;
    qv::UICompoment* item = makeItem(text);
    if (!item) return;
    item->setPosition(sg2d::SGPoint(0, 0));
    m_pHeader = item;
    qv::UIScrollView::addContent(item);
}

void UIScrollViewExt::setFooterText(const std::string& text) {
    if (!m_footerCallback || m_pFooter) return;
    qv::UICompoment* item = makeItem(text);
    if (!item) return;
    // Below everything else; content added after the header already sits
    // below it, so this is the header height plus the content height.
    float bottom = m_pHeader ? static_cast<float>(m_pHeader->getHeight()) : 0.0f;
    if (sg2d::SGArray* children = getContentChildren()) {
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* child = dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            if (!child || child == m_pHeader) continue;
            // The lowest edge wins: a 50-high header with children ending at 170 and 120 puts the
            // footer at 170.
            bottom = std::max(bottom, child->getPosition().y + child->getContentSize().height);
        }
    }
    item->setPosition(sg2d::SGPoint(0, bottom));
    m_pFooter = item;
    qv::UIScrollView::addContent(item);
}

void UIScrollViewExt::removeHeaderAndFooter() {
    if (m_pHeader) removeContent(m_pHeader, true);
    if (m_pFooter) removeContent(m_pFooter, true);
    // Cleared so that the set methods can make new items and no later touch is compared with a
    // removed one.
    m_pHeader = nullptr;
    m_pFooter = nullptr;
}

}  // namespace ui
