// A loaded layout on screen: a UI stage holding the layout's root, the
// layout's named controls and the screen listener its taps go to. Made by
// UEEditDecode::loadSurface; closes itself after its next visit once asked.
//
//   ui::UESurfaceNode* s = ui::UEEditDecode::shared()->loadSurface("bag/bag.gui.xml");
//   addChild(s);
//   ui::UEEditDecode::shared()->bindCurrentSurface(this);
//   s->findButton("close")->...;
//
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/quorvelsoft/ui/IDragDropListener.h"
#include "engine/quorvelsoft/ui/UIStage.h"
#include "game/ui/UiForward.h"

namespace qv {
class QVTexture2D;
class XMLNode;
}  // namespace qv

namespace ui {

class UECompTouchListener;
class UEEditDecode;
class UEPButton;
class UEPCanvas;
class UEPFileNode;
class UEPImageBox;
class UEPLabel;
class UEPRoot;
class UEPScrollPan;
class UEPTextBox;
class UEPTextInput;
class UEPToggleButton;

class UESurfaceNode : public qv::UIStage, public qv::IDragDropListener {
public:
    UESurfaceNode();
    ~UESurfaceNode() override;
    static UESurfaceNode* create();

    void onEnter() override;
    void draw() override;
    void visit() override;
    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;

    virtual void setRemoveRequested(bool requested);
    virtual bool isRemoveRequested();
    virtual void onDragStarted(qv::UICompoment* component);
    virtual void onDropped(qv::UICompoment* target, qv::UICompoment* source);
    void onDragStart(qv::UICompoment* source) override { onDragStarted(source); }
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override { onDropped(target, source); }

    UEPRoot* getRoot() const { return m_pRoot; }
    // Where the design's corner lies in a root grown to a larger screen (its
    // children moved there); (0, 0) when the root was not grown. A point
    // given in design terms and added to the root later moves by it.
    const sg2d::SGPoint& getDesignOrigin() const { return m_designOrigin; }
    int getSurfaceId() const { return m_nSurfaceId; }
    const std::string& getLayoutName() const { return m_layoutName; }
    const std::string& getLayoutPath() const { return m_layoutPath; }
    qv::XMLNode* getLayoutDocument() const { return m_pDocument; }

    qv_uiedit::UEComponent* findComponent(const std::string& name);
    // Null when the name is missing or names a control of another type.
    UEPCanvas* findCanvas(const std::string& name);
    UEPLabel* findLabel(const std::string& name);
    // The one way a window sets a label's text: the label of that name here,
    // a label named so anywhere inside a row or cell, or the component itself
    // when it is a label. False (nothing set) when there is no such label.
    bool setLabelText(const std::string& name, const std::string& text);
    static bool setLabelText(UESurfaceNode* surface, const std::string& name, const std::string& text);
    static bool setLabelText(qv_uiedit::UEComponent* row, const std::string& name, const std::string& text);
    static bool setLabelText(qv_uiedit::UEComponent* label, const std::string& text);
    // The one way a window shows or hides a control by name: false (nothing
    // changed) when the surface has none of that name; a null surface has none.
    bool setShown(const std::string& name, bool shown);
    static bool setShown(UESurfaceNode* surface, const std::string& name, bool shown);
    UEPScrollPan* findScrollPan(const std::string& name);
    UEPFileNode* findFileNode(const std::string& name);
    UEPButton* findButton(const std::string& name);
    UEPRoot* findRoot(const std::string& name);
    UEPToggleButton* findToggleButton(const std::string& name);
    UEPImageBox* findImageBox(const std::string& name);
    UEPTextInput* findTextInput(const std::string& name);
    UEPTextBox* findTextBox(const std::string& name);

    void setSwallowTouches(bool swallow) { m_bSwallowTouches = swallow; }
    void setTouchDisabled(bool disabled) { m_bTouchDisabled = disabled; }
    bool isTouchDisabled() const { return m_bTouchDisabled; }
    bool isReleaseOnClose() const { return m_bReleaseOnClose; }
    void setReleaseOnClose(bool release) { m_bReleaseOnClose = release; }
    void resetOrigin();
    // An opaque black backdrop the size of the surface, drawn under the
    // layout (screens use it to black out letterbox margins).
    void setModalBackground(bool on);
    bool hasModalBackground() const { return m_pBackdrop != nullptr; }

    // Expires when the surface dies; ids alone are reused.
    std::weak_ptr<UESurfaceNode*> getLink() const { return m_self; }

    UECompTouchListener* getTouchListener() const { return m_pTouchListener; }
    void setTouchListener(UECompTouchListener* listener) { m_pTouchListener = listener; }

private:
    friend class UEEditDecode;
    void attachRoot(UEPRoot* root, bool alignRoot);

    std::string m_layoutPath;
    std::string m_layoutName;
    std::map<std::string, qv_uiedit::UEComponent*> m_names;
    qv::XMLNode* m_pDocument = nullptr;
    bool m_bAlignRoot = false;
    sg2d::SGPoint m_designOrigin;
    bool m_bRemoveRequested = false;
    bool m_bReleaseOnClose = true;
    bool m_bSwallowTouches = true;
    bool m_bTouchDisabled = false;
    int m_nSurfaceId = 0;
    UEPRoot* m_pRoot = nullptr;
    UECompTouchListener* m_pTouchListener = nullptr;
    UEEditDecode* m_pDecoder = nullptr;
    qv::QVTexture2D* m_pBackdrop = nullptr;
    // Controls built for this surface hold weak copies; reset when it dies.
    std::shared_ptr<UESurfaceNode*> m_self;
};

}  // namespace ui
