// The layout scrolling area: a scroll view inset by a border, into which
// every content operation goes, so the layout's children and rows screens
// add later scroll inside it.
#pragma once

#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace qv {
class UIScrollView;
}

namespace qv_uiedit {

class UEScrollPan : public UEComponent {
public:
    UEScrollPan();
    ~UEScrollPan() override;

    void setCascadeAlpha(bool cascade) override;
    void setSize(unsigned int width, unsigned int height) override;
    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;
    bool isInternalChild(sg2d::SGNode* node) override;
    void addContentChild(sg2d::SGNode* node) override;
    void removeContentChild(sg2d::SGNode* node, bool cleanup) override;
    int getContentChildrenCount() override;
    sg2d::SGArray* getContentChildren() override;
    void removeRuntimeChildren(bool recursive) override;

    // Autoreleased, inset by the border.
    virtual qv::UIScrollView* createScrollView(float borderSize);

    qv::UIScrollView* getScrollView() const { return scrollView; }
    float getBorderSize() const { return borderSize; }

protected:
    float borderSize = 0;
    qv::UIScrollView* scrollView = nullptr;
};

}  // namespace qv_uiedit
