/*
 * Wraps a scroll view and sends every content operation to it rather than to the component's own
 * children. The view exists only after readAttributes has created it, so the methods test for it:
 * without one, added nodes are ignored, the count is 0 and the child list is null. As
 * findChildByName in the base goes through getContentChildren, it searches the scrolled content
 * too, while the view itself counts as internal.
 */
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"

#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

UEScrollPan::UEScrollPan() = default;
UEScrollPan::~UEScrollPan() = default;

// Passes the setting to the scroll view alone; a call made before the view exists has no effect.
void UEScrollPan::setCascadeAlpha(bool cascade) {
    if (scrollView) scrollView->setCascadeAlpha(cascade);
}

void UEScrollPan::setSize(unsigned int width, unsigned int height) {
    UEComponent::setSize(width, height);
    // The base reading sets the size before the view has been created, so this return is taken
    // during loading.
    if (!scrollView) return;
    scrollView->setSize(static_cast<unsigned int>(static_cast<int>(static_cast<float>(width) - 2 * borderSize)),
                        static_cast<unsigned int>(static_cast<int>(static_cast<float>(height) - 2 * borderSize)));
    // Keeps the view inset equally on all sides: a 200 by 100 area with a border of 8 holds a 184
    // by 84 view at (8, 8).
    scrollView->setPosition(borderSize, borderSize);
}

qv::UIScrollView* UEScrollPan::createScrollView(float border) {
    const int w = static_cast<int>(static_cast<float>(getWidth()) - 2 * border);
    const int h = static_cast<int>(static_cast<float>(getHeight()) - 2 * border);
    // A border wider than half the area gives a negative size, which would turn into a huge
    // unsigned number: height 100 with border 60 gives -20, taken as 0.
    qv::UIScrollView* v = qv::UIScrollView::create(static_cast<unsigned int>(w < 0 ? 0 : w),
                                                   static_cast<unsigned int>(h < 0 ? 0 : h));
    if (v) v->setPosition(border, border);
    return v;
}

void UEScrollPan::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    // Must run first, because createScrollView works from the size it sets.
    UEComponent::readAttributes(reader, element);
    borderSize = static_cast<float>(attrInt(element, "BorderSize"));
    scrollView = createScrollView(borderSize);
    if (!scrollView) return;
    scrollView->scrollX = attrBool(element, "EnableScrollH");
    scrollView->scrollY = attrBool(element, "EnableScrollV");
    scrollView->showScrollBars = attrBool(element, "ShowSlider");
    scrollView->elastic = attrBool(element, "EnableElasticity");
    scrollView->setClipChildren(true);
    scrollView->setScrollBarLayers(reader->readLayer(element->findChild("layout_scroll_v"), this),
                                   reader->readLayer(element->findChild("layout_scroll_h"), this));
    // These three are applied only when present, so the scroll view otherwise keeps its own
    // defaults.
    if (attrPresent(element, "scroll_acc")) scrollView->setDeceleration(attrFloat(element, "scroll_acc"));
    if (attrPresent(element, "elasticity_time"))
        scrollView->setSpringDivisor(attrFloat(element, "elasticity_time"));
    if (attrPresent(element, "scroll_fade_time_max"))
        scrollView->setScrollBarFadeFrames(attrFloat(element, "scroll_fade_time_max"));
    // Overrides the touch flag from the base reading for the pane itself; the flag for its
    // children stays as the layout set it.
    setTouchEnabled(false);
    // This is the component's own addChild, not addContentChild, which would try to put the view
    // inside itself.
    addChild(scrollView);
}

bool UEScrollPan::isInternalChild(sg2d::SGNode* node) { return node && node == scrollView; }

void UEScrollPan::addContentChild(sg2d::SGNode* node) {
    if (scrollView && node) scrollView->addContent(node);
}

void UEScrollPan::removeContentChild(sg2d::SGNode* node, bool cleanup) {
    if (scrollView) scrollView->removeContent(node, cleanup);
}

int UEScrollPan::getContentChildrenCount() {
    return scrollView ? static_cast<int>(scrollView->getContentCount()) : 0;
}

sg2d::SGArray* UEScrollPan::getContentChildren() { return scrollView ? scrollView->getContentChildren() : nullptr; }

// Works like the base version but on the scrolled content, so rows that are not layout components
// go while components stay. The scroll view itself is not in this list and remains.
void UEScrollPan::removeRuntimeChildren(bool recursive) {
    sg2d::SGArray* children = getContentChildren();
    if (!children || children->count() == 0) return;
    std::vector<UEComponent*> components;
    std::vector<sg2d::SGNode*> others;
    for (uint32_t i = 0; i < children->count(); ++i) {
        auto* n = dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        if (!n) continue;
        if (auto* c = dynamic_cast<UEComponent*>(n)) {
            components.push_back(c);
        } else if (!isInternalChild(n)) {
            others.push_back(n);
        }
    }
    // Nodes are gathered first and removed afterwards, since removing during the scan could skip
    // entries. They go through removeContentChild because the scroll view holds them.
    for (sg2d::SGNode* n : others) removeContentChild(n, true);
    if (recursive)
        for (UEComponent* c : components) c->removeRuntimeChildren(true);
}

}  // namespace qv_uiedit
