// The base of every component a layout file builds: a UI component with a
// name screens find it by, free user data and tag, an anchor, and the
// content operations through which the reader adds children (a container
// may redirect them into an inner node). Drawn with a translation only,
// unless an action changed its opacity (then the full node transform).
//
//   auto* ok = root->findChildByName("ok", true);
//   root->removeRuntimeChildren(true);   // drop what screen code added
//
// Main thread only.
#pragma once

#include <string>

#include "engine/quorvelsoft/graphics/Point2D.h"
#include "engine/quorvelsoft/script/CMultiDelegate1.h"
#include "engine/quorvelsoft/ui/UICompoment.h"

namespace sg2d {
class SGArray;
}

namespace qv {
class XMLNode;
}

namespace qv_uiedit {

class UIEdit;

class UEComponent : public qv::UICompoment {
public:
    UEComponent();
    ~UEComponent() override;

    void visit() override;
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void beginTransform() override;
    void endTransform() override;

    virtual void setLayerSpec(const std::string& picturePath);
    virtual void readAttributes(UIEdit* reader, qv::XMLNode* element);
    virtual void readEffects(UIEdit* reader, qv::XMLNode* element);
    virtual bool isInternalChild(sg2d::SGNode* node);
    // A window may clear a component of its children to draw its own in it:
    // an inner node that goes with them is forgotten (forgetInternalChild),
    // so the component never writes to it once freed.
    void removeChild(sg2d::SGNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    using qv::UICompoment::removeChild;
    virtual void addContentChild(sg2d::SGNode* node);
protected:
    // The inner node that leaves: the component drops its pointer to it.
    virtual void forgetInternalChild(sg2d::SGNode*) {}
public:
    virtual void removeContentChild(sg2d::SGNode* node, bool cleanup);
    virtual int getContentChildrenCount();
    virtual sg2d::SGArray* getContentChildren();
    virtual void removeRuntimeChildren(bool recursive);
    virtual UEComponent* findChildByName(const std::string& name, bool recursive);

    const std::string& getName() const { return name; }
    void setName(const std::string& n) { name = n; }
    const std::string& getUserDataText() const { return userData; }
    int getUserTag() const { return userTag; }
    void setUserTag(int t) { userTag = t; }
    int getUIAnchor() const { return uiAnchor; }
    void setUIEdit(UIEdit* reader) { uiEdit = reader; }
    UIEdit* getUIEdit() const { return uiEdit; }
    void setOpacityModified(bool m) { opacityModified = m; }
    bool isOpacityModified() const { return opacityModified; }
    const std::string& getTypeTag() const { return typeTag; }
    int getSurfaceId() const { return surfaceId; }
    void setSurfaceId(int id) { surfaceId = id; }
    quorvel::delegates::CMultiDelegate1<UEComponent*>& getClickEvent() { return clickEvent; }

protected:
    bool fullTransform = false;
    int surfaceId = 0;
    std::string name;
    std::string userData;
    int userTag = 0;
    int uiAnchor = 0;
    UIEdit* uiEdit = nullptr;
    std::string typeTag;
    bool opacityModified = false;
    quorvel::delegates::CMultiDelegate1<UEComponent*> clickEvent;
    qv::Point2D appliedTranslation;
};

}  // namespace qv_uiedit
