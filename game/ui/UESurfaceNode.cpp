/*
 * Hosts one built layout: attachRoot fits the surface to the visible area, places the root by its
 * anchor and stretches a whole-screen layout on larger displays. Controls are then reached through
 * the name table, by typed finders and setters that answer null or false for a wrong name or type.
 * Drawing puts the optional black backdrop under the stage, and visit carries out a requested
 * removal once its traversal is done. Hit testing can claim touches that no control took. On
 * destruction the controls go before the decoder is told to release the surface's resources.
 */
#include "game/ui/UESurfaceNode.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/textures/SGTexture2D.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEDecodeListener.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTextBox.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UIVisibleScreen.h"

namespace ui {

namespace {

// Layouts are drawn for the 800 x 480 design screen; a root of that size is
// a whole-screen layout.
constexpr float kScreenWidth = 800, kScreenHeight = 480;

// The comparison is exact, so a child one unit short or slightly off the corner counts as an
// ordinary one.
bool fillsParent(sg2d::SGNode* node, const sg2d::SGSize& parent) {
    const sg2d::SGPoint p = node->getPosition();
    const sg2d::SGSize s = node->getContentSize();
    return p.x == 0 && p.y == 0 && s.width == parent.width && s.height == parent.height;
}

void shiftContent(qv_uiedit::UEComponent* parent, const sg2d::SGPoint& by) {
    sg2d::SGArray* children = parent->getContentChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = dynamic_cast<qv_uiedit::UEComponent*>(children->objectAtIndex(i));
        if (child == nullptr || parent->isInternalChild(child)) continue;
        child->setPosition(sg2d::SGPoint(child->getPositionX() + by.x, child->getPositionY() + by.y));
    }
}

// On a screen larger than the design, a whole-screen root grows to the
// screen and so do its children that fill it with a colour (dim layers and
// covers), so
// nothing of the world shows around them; what they hold, and the root's
// other children, stay where the root's anchor put them (`placed`).
void growToScreen(UEPRoot* root, const sg2d::SGSize& screen, const sg2d::SGPoint& placed) {
    // Read before anything is resized, because children are measured against the size the layout
    // was drawn with. If the root was placed at (112, 60) on a 1024 x 600 screen, a full-size
    // child with a background becomes 1024 x 600 and its contents shift by (112, 60), while a
    // button at (10, 20) moves to (122, 80).
    const sg2d::SGSize authored = root->getContentSize();
    sg2d::SGArray* children = root->getContentChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = dynamic_cast<qv_uiedit::UEComponent*>(children->objectAtIndex(i));
        if (child == nullptr || root->isInternalChild(child)) continue;
        if (fillsParent(child, authored) && child->getBackground() != nullptr) {
            child->setContentSize(screen);
            shiftContent(child, placed);
        } else {
            child->setPosition(sg2d::SGPoint(child->getPositionX() + placed.x, child->getPositionY() + placed.y));
        }
    }
    root->setContentSize(screen);
    // The offset now sits in the children, so keeping it on the root as well would apply it twice.
    root->setPosition(sg2d::SGPoint(0, 0));
}

}  // namespace

// m_self is a shared box holding this pointer; weak links taken from it expire with the surface
// and do not keep the surface alive.
UESurfaceNode::UESurfaceNode() : m_self(std::make_shared<UESurfaceNode*>(this)) {
    // A second finger never reaches the surface's controls.
    setAcceptsExtraTouches(false);
}

UESurfaceNode::~UESurfaceNode() {
    *m_self = nullptr;
    // With the box dropped, controls removed next can no longer reach this half-destroyed surface
    // through their weak links.
    m_self.reset();
    // The controls go first, so no picture is freed under one of them.
    removeAllChildrenWithCleanup(true);
    m_pRoot = nullptr;
    if (m_pDecoder) {
        m_pDecoder->removeSurface(this);
        m_pDecoder->releaseSurfaceResources(this, m_bReleaseOnClose);
    }
    delete m_pBackdrop;
}

UESurfaceNode* UESurfaceNode::create() {
    return ui::inited(new UESurfaceNode());
}

void UESurfaceNode::onEnter() {
    qv::UIStage::onEnter();
    // Sent after the base has entered, and again on each later entry.
    if (m_pDecoder) m_pDecoder->notifyDecodeListeners(this, 0);
}

void UESurfaceNode::draw() {
    if (m_pBackdrop) {
        qv::Graphics2D g;
        g.pushMatrix();
        m_pBackdrop->drawAtPoint(sg2d::SGPoint(0, 0));
        g.popMatrix();
    }
    qv::UIStage::draw();
}

void UESurfaceNode::setModalBackground(bool on) {
    if (!on) {
        delete m_pBackdrop;
        m_pBackdrop = nullptr;
        return;
    }
    if (m_pBackdrop) return;
    // Two units larger each way, like the clip in attachRoot, and measured only now: a later
    // change of size does not remake the backdrop. An 800 x 480 surface gives 802 x 482 pixels, or
    // 1,546,256 bytes.
    const int w = static_cast<int>(getContentSize().width) + 2;
    const int h = static_cast<int>(getContentSize().height) + 2;
    std::vector<unsigned char> black(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    // Every fourth byte is the alpha; the others stay zero, which makes the picture opaque black.
    for (size_t i = 3; i < black.size(); i += 4) black[i] = 255;
    sg2d::SGImage image;
    if (!image.initWithImageData(black.data(), static_cast<int>(black.size()), sg2d::SGImage::kFmtRawData, w, h)) {
        sg2d::SGLog("UESurfaceNode: no backdrop picture of %d x %d", w, h);
        return;
    }
    auto* texture = new qv::QVTexture2D(static_cast<int>(sg2d::SGTexture2D::defaultAlphaPixelFormat()), true,
                                        GL_CLAMP_TO_EDGE);
    if (!texture->initWithImage(&image)) {
        sg2d::SGLog("UESurfaceNode: backdrop texture not made");
        delete texture;
        return;
    }
    // Stored only after both steps have worked, so a failure leaves the surface without a backdrop
    // and a later call tries again.
    m_pBackdrop = texture;
}

void UESurfaceNode::visit() {
    qv::UIStage::visit();
    // Removal waits until the base visit has finished walking the children, and comes last because
    // it may delete this surface. Without a parent the request stays set.
    if (m_bRemoveRequested && getParent()) removeFromParentAndCleanup(true);
}

sg2d::SGNode* UESurfaceNode::hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) {
    if (!isVisible() || m_bTouchDisabled) return nullptr;
    // A surface is also tested as a touch listener of its own, past its
    // parents: one under a hidden parent (a pop-up kept back until the
    // window over it closes) is not seen and must not take the touch.
    for (sg2d::SGNode* n = getParent(); n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return nullptr;
    }
    if (sg2d::SGNode* hit = qv::UIStage::hitTestTouchBegan(touch, event)) return hit;
    // No control was hit; returning the surface itself claims the touch, provided the swallow flag
    // is set and the root takes touches.
    if (m_bSwallowTouches && m_pRoot && m_pRoot->isTouchEnabled()) return this;
    return nullptr;
}

void UESurfaceNode::setRemoveRequested(bool requested) { m_bRemoveRequested = requested; }
bool UESurfaceNode::isRemoveRequested() { return m_bRemoveRequested; }

void UESurfaceNode::onDragStarted(qv::UICompoment* component) {
    if (m_pTouchListener) m_pTouchListener->onDragStart(component);
}

void UESurfaceNode::onDropped(qv::UICompoment* target, qv::UICompoment* source) {
    if (m_pTouchListener) m_pTouchListener->onDragStop(target, source);
}

qv_uiedit::UEComponent* UESurfaceNode::findComponent(const std::string& name) {
    auto it = m_names.find(name);
    return it == m_names.end() ? nullptr : it->second;
}

// Null means either that the name is unknown or that the control is of another type; the other
// typed finders behave the same.
UEPButton* UESurfaceNode::findButton(const std::string& name) { return dynamic_cast<UEPButton*>(findComponent(name)); }
UEPLabel* UESurfaceNode::findLabel(const std::string& name) { return dynamic_cast<UEPLabel*>(findComponent(name)); }

bool UESurfaceNode::setLabelText(const std::string& name, const std::string& text) {
    return setLabelText(findComponent(name), text);
}

bool UESurfaceNode::setLabelText(UESurfaceNode* surface, const std::string& name, const std::string& text) {
    return surface != nullptr && surface->setLabelText(name, text);
}

// Searches under the row and not in the name table, so several rows can use the same label name.
bool UESurfaceNode::setLabelText(qv_uiedit::UEComponent* row, const std::string& name, const std::string& text) {
    return row != nullptr && setLabelText(row->findChildByName(name, true), text);
}

// The other overloads end here, so a missing control and one that is not a label both give false.
bool UESurfaceNode::setLabelText(qv_uiedit::UEComponent* label, const std::string& text) {
    auto* l = dynamic_cast<UEPLabel*>(label);
    if (l == nullptr) return false;
    l->setText(text);
    return true;
}

bool UESurfaceNode::setShown(const std::string& name, bool shown) {
    qv_uiedit::UEComponent* c = findComponent(name);
    if (c == nullptr) return false;
    c->setVisible(shown);
    return true;
}

bool UESurfaceNode::setShown(UESurfaceNode* surface, const std::string& name, bool shown) {
    return surface != nullptr && surface->setShown(name, shown);
}

UEPRoot* UESurfaceNode::findRoot(const std::string& name) { return dynamic_cast<UEPRoot*>(findComponent(name)); }
UEPCanvas* UESurfaceNode::findCanvas(const std::string& name) { return dynamic_cast<UEPCanvas*>(findComponent(name)); }
UEPScrollPan* UESurfaceNode::findScrollPan(const std::string& name) {
    return dynamic_cast<UEPScrollPan*>(findComponent(name));
}
UEPFileNode* UESurfaceNode::findFileNode(const std::string& name) {
    return dynamic_cast<UEPFileNode*>(findComponent(name));
}
UEPToggleButton* UESurfaceNode::findToggleButton(const std::string& name) {
    return dynamic_cast<UEPToggleButton*>(findComponent(name));
}
UEPImageBox* UESurfaceNode::findImageBox(const std::string& name) {
    return dynamic_cast<UEPImageBox*>(findComponent(name));
}
UEPTextInput* UESurfaceNode::findTextInput(const std::string& name) {
    return dynamic_cast<UEPTextInput*>(findComponent(name));
}
UEPTextBox* UESurfaceNode::findTextBox(const std::string& name) {
    return dynamic_cast<UEPTextBox*>(findComponent(name));
}

// Only the clip's corner moves; its width and height stay as they were.
void UESurfaceNode::resetOrigin() {
    clipRect.x = 0;
    clipRect.y = 0;
    setPosition(sg2d::SGPoint(0, 0));
}

void UESurfaceNode::attachRoot(UEPRoot* root, bool alignRoot) {
    if (!root) return;
    m_pRoot = root;
    m_bAlignRoot = alignRoot;
    addChild(root);
    addDragDropListener(this);
    const sg2d::SGSize visible = getVisibleSize();
    const sg2d::SGPoint origin = getVisibleOrigin();
    // The surface covers the visible area and sits at its origin, so the root positions worked out
    // below are relative to the visible corner, not the screen's.
    setContentSize(visible);
    clipRect = qv::Rectangle2D(origin.x, origin.y, visible.width + 2, visible.height + 2);
    setPosition(origin);
    // Without alignment the root keeps its own position and is never stretched, whatever the
    // screen size.
    if (!m_bAlignRoot) return;
    const float W = visible.width, H = visible.height;
    const float w = root->getContentSize().width, h = root->getContentSize().height;
    float x = 0, y = 0;
    // The anchors form a 3 x 3 grid: the number modulo 3 picks start, centre or far end for x, and
    // the number divided by 3 does so for y. With 1024 x 600 visible and an 800 x 480 root, 4
    // gives (112, 60) and 8 gives (224, 120). Zero or an unknown number leaves (0, 0). On an area
    // narrower than the root the offset turns negative: 720 wide with anchor 1 gives x = -40.
    switch (root->getUIAnchor()) {
        case 1: x = (W - w) / 2; break;
        case 2: x = W - w; break;
        case 3: y = (H - h) / 2; break;
        case 4: x = (W - w) / 2; y = (H - h) / 2; break;
        case 5: x = W - w; y = (H - h) / 2; break;
        case 6: y = H - h; break;
        case 7: x = (W - w) / 2; y = H - h; break;
        case 8: x = W - w; y = H - h; break;
        default: break;
    }
    root->setPosition(sg2d::SGPoint(x, y));
    // Only a root of exactly 800 x 480 is stretched, and one larger axis is enough: 1024 x 480
    // qualifies. The anchored position is saved first because growToScreen moves the root to (0,
    // 0).
    if (w == kScreenWidth && h == kScreenHeight && (W > w || H > h)) {
        m_designOrigin = sg2d::SGPoint(x, y);
        growToScreen(root, visible, m_designOrigin);
    }
}

}  // namespace ui
