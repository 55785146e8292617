/*
 * Turns the common attributes of a layout element into component state, and gives subclasses the
 * hooks by which children are added, found and removed. Content calls act on the component's own
 * children unless a subclass redirects them. Removal first asks isInternalChild whether a node
 * belongs to the component itself, so that a pointer to it can be dropped in time. Drawing is
 * bracketed by beginTransform and endTransform, which share the record of what has to be undone.
 */
#include "engine/quorvelsoft/uiedit/UEComponent.h"

#include <vector>

#include "engine/base/SGArray.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv_uiedit {

UEComponent::UEComponent() : qv::UICompoment(100, 100) {}

UEComponent::~UEComponent() = default;

void UEComponent::visit() { qv::UICompoment::visit(); }

void UEComponent::copyPropertiesTo(sg2d::SGNode* target) {
    // Only these fields are copied here; the type tag, the opacity flag and the click subscribers
    // stay as the target has them. A target of another class still gets the base properties below.
    if (auto* c = dynamic_cast<UEComponent*>(target); c && c != this) {
        c->name = name;
        c->userData = userData;
        c->userTag = userTag;
        c->uiEdit = uiEdit;
        c->surfaceId = surfaceId;
        c->uiAnchor = uiAnchor;
    }
    qv::UICompoment::copyPropertiesTo(target);
}

// The cheap path only translates: position (50, 40) with an anchor offset of (10, 5) moves by (40,
// 35). Rotation and scale are not applied on it.
void UEComponent::beginTransform() {
    if (opacityModified) {
        // Remembers which path was taken, so endTransform undoes the same one even if
        // opacityModified changes while the component is being drawn.
        fullTransform = true;
        qv::UICompoment::beginTransform();
        return;
    }
    sg2d::SGPoint p = getPosition();
    if (!isIgnoreAnchorPointForPosition()) {
        const sg2d::SGPoint& a = getAnchorPointInPoints();
        p = sg2d::SGPoint(p.x - a.x, p.y - a.y);
    }
    appliedTranslation = qv::Point2D(p.x, p.y);
    kmGLTranslatef(p.x, p.y, 0.0f);
}

void UEComponent::endTransform() {
    if (fullTransform) {
        fullTransform = false;
        qv::UICompoment::endTransform();
        return;
    }
    // No matrix was pushed on this path, so the stored translation is reversed instead; it must be
    // the stored one, as the position may have changed since.
    kmGLTranslatef(-appliedTranslation.x, -appliedTranslation.y, 0.0f);
}

void UEComponent::setLayerSpec(const std::string& picturePath) {
    if (!uiEdit) return;
    setBackground(uiEdit->makeImageLayerRect(picturePath, qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER, 8));
}

void UEComponent::readAttributes(UIEdit* reader, qv::XMLNode* element) {
    typeTag = element->getName();
    name = attrText(element, "name");
    setClipChildren(attrBool(element, "clipbounds"));
    setSize(static_cast<uint16_t>(attrInt(element, "width")), static_cast<uint16_t>(attrInt(element, "height")));
    setPosition(attrFloat(element, "x"), attrFloat(element, "y"));
    userData = attrText(element, "userData");
    userTag = attrInt(element, "userTag");
    const bool enable = attrBool(element, "enable");
    const bool enableChilds = attrBool(element, "enable_childs");
    // With "lock" present the two flags act independently, so enable off and enable_childs on
    // leaves only the children touchable. Without it, enable off silences both, and enable on
    // leaves the component's own touches to "enable_focus".
    if (attrPresent(element, "lock")) {
        setTouchEnabled(enable);
        setChildrenTouchEnabled(enableChilds);
    } else if (enable) {
        setTouchEnabled(attrBool(element, "enable_focus"));
        setChildrenTouchEnabled(enableChilds);
    } else {
        setTouchEnabled(false);
        setChildrenTouchEnabled(false);
    }
    setVisible(attrBool(element, "visible"));
    setBackground(reader ? reader->readLayer(element->findChild("layout"), this) : nullptr);
    uiAnchor = qv::anchorFromName(attrText(element, "uiAnchor"));
}

void UEComponent::readEffects(UIEdit* reader, qv::XMLNode* element) {
    if (!reader || !attrPresent(element, "uiEffect")) return;
    if (sg2d::SGNode* node = reader->createEffect(this, attrText(element, "uiEffect"))) addChild(node);
}

bool UEComponent::isInternalChild(sg2d::SGNode*) { return false; }

void UEComponent::removeChild(sg2d::SGNode* child, bool cleanup) {
    // The pointer is dropped before the base call because that call may free the node.
    if (child != nullptr && isInternalChild(child)) forgetInternalChild(child);
    qv::UICompoment::removeChild(child, cleanup);
}

void UEComponent::removeAllChildrenWithCleanup(bool cleanup) {
    if (sg2d::SGArray* children = getChildren()) {
        // This pass only clears pointers and removes nothing, so the indexes stay valid.
        for (uint32_t i = 0; i < children->count(); ++i) {
            auto* n = dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            if (n != nullptr && isInternalChild(n)) forgetInternalChild(n);
        }
    }
    qv::UICompoment::removeAllChildrenWithCleanup(cleanup);
}

void UEComponent::addContentChild(sg2d::SGNode* node) {
    if (node) addChild(node, node->getZOrder(), node->getTag());
}

void UEComponent::removeContentChild(sg2d::SGNode* node, bool cleanup) { removeChild(node, cleanup); }

int UEComponent::getContentChildrenCount() { return static_cast<int>(getChildrenCount()); }

sg2d::SGArray* UEComponent::getContentChildren() { return getChildren(); }

// Removes children that are neither layout components nor internal nodes. Components stay, even
// ones added at run time, and are cleaned in turn when recursive is set.
void UEComponent::removeRuntimeChildren(bool recursive) {
    sg2d::SGArray* children = getChildren();
    if (!children) return;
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
    // Removal waits until the scan is over, since taking nodes out during it would shift the array
    // under the index.
    for (sg2d::SGNode* n : others) n->removeFromParentAndCleanup(true);
    if (recursive)
        for (UEComponent* c : components) c->removeRuntimeChildren(true);
}

// Looks through all direct children before going deeper, so a direct match beats a nested one.
// Both passes run from last to first: of two siblings with the same name, the later one is
// returned.
UEComponent* UEComponent::findChildByName(const std::string& wanted, bool recursive) {
    sg2d::SGArray* children = getContentChildren();
    if (!children || children->count() == 0) return nullptr;
    // The index is unsigned, so it is tested before the decrement; a test for i >= 0 would never
    // end.
    for (uint32_t i = children->count(); i-- > 0;) {
        auto* c = dynamic_cast<UEComponent*>(children->objectAtIndex(i));
        if (c && c->name == wanted) return c;
    }
    if (!recursive) return nullptr;
    for (uint32_t i = children->count(); i-- > 0;) {
        auto* c = dynamic_cast<UEComponent*>(children->objectAtIndex(i));
        if (!c) continue;
        if (UEComponent* found = c->findChildByName(wanted, true)) return found;
    }
    return nullptr;
}

}  // namespace qv_uiedit
