// The scene-graph node: the base of everything that is drawn or touched.
//
// A node has a local transform (position, rotation, scale, skew, anchor), an
// ordered list of children it owns (sorted by z order, then by arrival), a
// lifecycle driven by scene switches (onEnter, onExit, cleanup), and forwards
// scheduling to the scheduler and actions to the action manager. Selectors
// and actions registered while the node is not running are registered
// paused; onEnter resumes them, onExit pauses them, only cleanup removes
// them. The node also owns a component container and may carry a destroy
// callback, and it takes part in touch capture (see SGTouchCapture).
//
//   SGNode* n = SGNode::create();
//   parent->addChild(n, -1, kMyTag);   // drawn before parent's own draw
//   n->setPosition(SGPoint(10, 20));
//   n->runAction(someAction);
//
// Main thread only.
#pragma once

#include "engine/base/SGAffineTransform.h"
#include "engine/base/SGObject.h"
#include "engine/base/SGGeometry.h"

namespace sg2d {

class SGArray;
class SGScheduler;
class SGActionManager;
class SGAction;
class SGCamera;
class SGGLProgram;
class SGComponent;
class SGComponentContainer;
class SGTouch;
class SGEvent;
class SGNode;

// A member function of a callback target that takes the node.
typedef void (SGObject::*SEL_NodeCallback)(SGNode*);
#define node_callback_selector(_SELECTOR) static_cast<sg2d::SEL_NodeCallback>(&_SELECTOR)

// The grid hooks; no grid type exists, so the slot stays null in practice.
class SGGridBase : public SGObject {
public:
    virtual bool isActive() { return false; }
    virtual void beforeDraw() {}
    virtual void afterDraw(SGNode* /*target*/) {}
};

// Tag of a node nobody tagged.
inline constexpr int kSGNodeTagInvalid = -1;

class SGNode : public SGObject {
public:
    SGNode();
    ~SGNode() override;

    static SGNode* create();

    void update(float dt) override;

    virtual bool init();

    virtual void setZOrder(int z);
    virtual void _setZOrder(int z);
    virtual int getZOrder();
    virtual void setVertexZ(float z);
    virtual float getVertexZ();
    virtual void setScaleX(float s);
    virtual float getScaleX();
    virtual void setScaleY(float s);
    virtual float getScaleY();
    virtual void setScale(float s);
    virtual float getScale();
    virtual void setScale(float sx, float sy);
    virtual void setPosition(const SGPoint& p);
    virtual const SGPoint& getPosition();
    virtual void setPosition(float x, float y);
    virtual void getPosition(float* x, float* y);
    virtual void setPositionX(float x);
    virtual float getPositionX();
    virtual void setPositionY(float y);
    virtual float getPositionY();
    virtual void setSkewX(float s);
    virtual float getSkewX();
    virtual void setSkewY(float s);
    virtual float getSkewY();
    virtual void setAnchorPoint(const SGPoint& p);
    virtual const SGPoint& getAnchorPoint();
    virtual const SGPoint& getAnchorPointInPoints();
    virtual void setContentSize(const SGSize& s);
    virtual const SGSize& getContentSize();
    virtual void setVisible(bool v);
    virtual bool isVisible();
    virtual void setRotation(float r);
    virtual float getRotation();
    virtual void setRotationX(float r);
    virtual float getRotationX();
    virtual void setRotationY(float r);
    virtual float getRotationY();
    virtual void setOrderOfArrival(unsigned int order);
    virtual unsigned int getOrderOfArrival();
    virtual void setGLServerState(int state);
    virtual int getGLServerState();
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition();

    virtual void addChild(SGNode* child);
    virtual void addChild(SGNode* child, int z);
    virtual void addChild(SGNode* child, int z, int tag);
    virtual SGNode* getChildByTag(int tag);
    virtual SGArray* getChildren();
    virtual unsigned int getChildrenCount();
    virtual void setParent(SGNode* parent);
    virtual SGNode* getParent();
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(SGNode* child);
    virtual void removeChild(SGNode* child, bool cleanup);
    virtual void removeChildByTag(int tag);
    virtual void removeChildByTag(int tag, bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(SGNode* child, int z);
    virtual void sortAllChildren();

    virtual SGGridBase* getGrid();
    virtual void setGrid(SGGridBase* grid);
    virtual int getTag();
    virtual void setTag(int tag);
    virtual void* getUserData();
    virtual void setUserData(void* data);
    virtual SGObject* getUserObject();
    virtual void setUserObject(SGObject* object);
    virtual SGGLProgram* getShaderProgram();
    virtual void setShaderProgram(SGGLProgram* program);
    virtual SGCamera* getCamera();
    virtual bool isRunning();
    virtual void registerScriptHandler(int handler);
    virtual void unregisterScriptHandler();

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    virtual void cleanup();
    virtual void draw();
    virtual void visit();

    virtual void setActionManager(SGActionManager* manager);
    virtual SGActionManager* getActionManager();
    virtual void setScheduler(SGScheduler* scheduler);
    virtual SGScheduler* getScheduler();

    virtual void updateTransform();
    virtual SGAffineTransform nodeToParentTransform();
    virtual SGAffineTransform parentToNodeTransform();
    virtual SGAffineTransform nodeToWorldTransform();
    virtual SGAffineTransform worldToNodeTransform();

    virtual bool addComponent(SGComponent* component);
    virtual bool removeComponent(const char* name);
    virtual bool removeComponent(SGComponent* component);
    virtual void removeAllComponents();

    virtual void setChildrenVisible(bool visible);
    virtual int countVisibleNodes();

    // Touch capture (see SGTouchCapture): the node that takes a beginning
    // touch, or null. The base searches the children, topmost first, and
    // never answers itself.
    virtual SGNode* hitTestTouchBegan(SGTouch* touch, SGEvent* event);
    virtual void touchBeganCaptured(SGTouch* touch, SGEvent* event);
    virtual void touchMovedCaptured(SGTouch* touch, SGEvent* event);
    virtual void touchEndedCaptured(SGTouch* touch, SGEvent* event);
    virtual void on_ccTouchForceCancel();

    // The target is not retained; (null, null) clears the callback.
    virtual void setDestroyCallback(SGObject* target, SEL_NodeCallback selector);

    // Not virtual.
    SGNode* findParentOf(SGNode* node);
    void setAcceptsExtraTouches(bool accepts) { m_bAcceptsExtraTouches = accepts; }
    bool isAcceptsExtraTouches() const { return m_bAcceptsExtraTouches; }
    bool isMultiCapture() const { return m_bMultiCapture; }
    bool isExtraFingerCapture() const { return m_bExtraFingerCapture; }

    SGRect boundingBox();
    SGPoint convertToNodeSpace(const SGPoint& worldPoint);
    SGPoint convertToWorldSpace(const SGPoint& nodePoint);

    void transform();
    void transformAncestors();

    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();

    SGAction* runAction(SGAction* action);
    void stopAction(SGAction* action);
    void stopAllActions();

    SGComponentContainer* getComponentContainer() { return m_pComponentContainer; }
    int getScriptHandler() const { return m_nScriptHandler; }
    int getUpdateScriptHandler() const { return m_nUpdateScriptHandler; }
    int getScriptType() const { return m_eScriptType; }

    // The process-wide arrival counter (starts at 1).
    static unsigned int s_globalOrderOfArrival;

protected:
    void detachChild(SGNode* child, bool doCleanup);
    void sendScriptEvent(int event);

    float m_fRotationX;
    float m_fRotationY;
    float m_fScaleX;
    float m_fScaleY;
    float m_fVertexZ;
    SGPoint m_obPosition;
    float m_fSkewX;
    float m_fSkewY;
    SGPoint m_obAnchorPointInPoints;
    SGPoint m_obAnchorPoint;
    SGSize m_obContentSize;
    SGAffineTransform m_sTransform;
    SGAffineTransform m_sInverse;
    SGCamera* m_pCamera;
    SGGridBase* m_pGrid;
    int m_nZOrder;
    SGArray* m_pChildren;
    SGNode* m_pParent;
    int m_nTag;
    void* m_pUserData;
    SGObject* m_pUserObject;
    SGGLProgram* m_pShaderProgram;
    int m_eGLServerState;
    unsigned int m_uOrderOfArrival;
    SGScheduler* m_pScheduler;
    SGActionManager* m_pActionManager;
    bool m_bRunning;
    bool m_bTransformDirty;
    bool m_bInverseDirty;
    bool m_bVisible;
    bool m_bIgnoreAnchorPointForPosition;
    bool m_bReorderChildDirty;
    int m_nScriptHandler;
    int m_nUpdateScriptHandler;
    int m_eScriptType;
    SGComponentContainer* m_pComponentContainer;
    SGObject* m_pDestroyTarget;
    SEL_NodeCallback m_pfnDestroySelector;
    bool m_bMultiCapture;
    bool m_bExtraFingerCapture;
    bool m_bAcceptsExtraTouches;
};

}  // namespace sg2d
