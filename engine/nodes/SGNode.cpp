/*
 * Implements the scene tree: a node holds its children in one array, and state changes, drawing
 * and touch tests travel down through it. Setters only mark the cached matrices stale, and the
 * next query or visit rebuilds them. Adding or reordering a child likewise only marks the list
 * unsorted, and the next visit sorts it. Timers and actions are registered paused while a node is
 * not running, then resumed by onEnter and paused again by onExit. Subclasses that override the
 * lifecycle methods or update must call the base version to keep this going.
 */
#include "engine/nodes/SGNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/SGAction.h"
#include "engine/actions/SGActionManager.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGScheduler.h"
#include "engine/base/SGCamera.h"
#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/nodes/SGComponentContainer.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/platform/SGCommon.h"
#include "engine/script/SGScriptEngineManager.h"
#include "engine/script/SGScriptEngineProtocol.h"
#include "engine/shaders/SGGLProgram.h"

namespace sg2d {

namespace {

// Degrees to radians as the engine has always used it (a float constant).
constexpr float kDegToRad = 0.017453292f;

// Repeat count that makes a selector timer run until unscheduled.
constexpr unsigned int kRepeatForever = 4294967294u;

// May be null when no engine is installed, so callers test the result before using it.
SGScriptEngineProtocol* scriptEngine() {
    return SGScriptEngineManager::sharedManager()->getScriptEngine();
}

}  // namespace

// One counter serves all nodes. It starts at 1 because visit resets a drawn node's number to 0, so
// a newly added or reordered node sorts after drawn siblings of equal depth.
unsigned int SGNode::s_globalOrderOfArrival = 1;

SGNode::SGNode()
    : m_fRotationX(0.f),
      m_fRotationY(0.f),
      m_fScaleX(1.f),
      m_fScaleY(1.f),
      m_fVertexZ(0.f),
      m_obPosition(),
      m_fSkewX(0.f),
      m_fSkewY(0.f),
      m_obAnchorPointInPoints(),
      m_obAnchorPoint(),
      m_obContentSize(),
      m_sTransform(SGAffineTransformIdentity),
      m_sInverse(SGAffineTransformIdentity),
      m_pCamera(nullptr),
      m_pGrid(nullptr),
      m_nZOrder(0),
      m_pChildren(nullptr),
      m_pParent(nullptr),
      m_nTag(kSGNodeTagInvalid),
      m_pUserData(nullptr),
      m_pUserObject(nullptr),
      m_pShaderProgram(nullptr),
      m_eGLServerState(0),
      m_uOrderOfArrival(0),
      m_pScheduler(nullptr),
      m_pActionManager(nullptr),
      m_bRunning(false),
      m_bTransformDirty(true),
      m_bInverseDirty(true),
      m_bVisible(true),
      m_bIgnoreAnchorPointForPosition(false),
      m_bReorderChildDirty(false),
      m_nScriptHandler(0),
      m_nUpdateScriptHandler(0),
      m_eScriptType(0),
      m_pComponentContainer(nullptr),
      m_pDestroyTarget(nullptr),
      m_pfnDestroySelector(nullptr),
      m_bMultiCapture(false),
      m_bExtraFingerCapture(true),
      m_bAcceptsExtraTouches(true) {
    // The node holds its own references to the director's scheduler and action manager, so both
    // stay usable for as long as the node needs them.
    SGDirector* director = SGDirector::sharedDirector();
    m_pScheduler = director->getScheduler();
    SG_SAFE_RETAIN(m_pScheduler);
    m_pActionManager = director->getActionManager();
    SG_SAFE_RETAIN(m_pActionManager);
    // The script type is read once at construction; sendScriptEvent relies on this stored value
    // and stays silent while it is 0.
    if (SGScriptEngineProtocol* engine = scriptEngine()) m_eScriptType = engine->getScriptType();
    m_pComponentContainer = new SGComponentContainer(this);
}

SGNode::~SGNode() {
    // A dead node must never be handed a later phase of a touch it held.
    SGTouchCapture* capture = SGTouchCapture::sharedTouchCapture();
    capture->removeTouchListenerAndCapture(this);
    capture->forgetLastTouchTarget(this);
    while (capture->cancelTouchesOf(this, 0)) {
    }

    // The callback runs while children, components and the scheduler are still in place, but the
    // parts belonging to subclasses have already been destroyed.
    if (m_pDestroyTarget && m_pfnDestroySelector) (m_pDestroyTarget->*m_pfnDestroySelector)(this);

    unregisterScriptHandler();
    if (m_nUpdateScriptHandler) {
        if (SGScriptEngineProtocol* engine = scriptEngine()) engine->removeScriptHandler(m_nUpdateScriptHandler);
        m_nUpdateScriptHandler = 0;
    }

    SG_SAFE_RELEASE_NULL(m_pActionManager);
    SG_SAFE_RELEASE_NULL(m_pScheduler);
    SG_SAFE_RELEASE_NULL(m_pCamera);
    SG_SAFE_RELEASE_NULL(m_pGrid);
    SG_SAFE_RELEASE_NULL(m_pShaderProgram);
    SG_SAFE_RELEASE_NULL(m_pUserObject);

    if (m_pComponentContainer) {
        // Detaching runs the components' onExit with this node as owner, at a point where its
        // scheduler and action manager are already null. Code reached from there must not schedule
        // timers or run actions on the node.
        m_pComponentContainer->removeAll();
        delete m_pComponentContainer;
        m_pComponentContainer = nullptr;
    }

    if (m_pChildren) {
        sgArray* data = m_pChildren->data;
        for (uint32_t i = 0; i < data->num; ++i) {
            SGNode* child = static_cast<SGNode*>(data->arr[i]);
            // A child that someone else retains outlives this node, so its parent pointer has to
            // be cleared before the array lets go of it.
            if (child) child->m_pParent = nullptr;
        }
        m_pChildren->release();
        m_pChildren = nullptr;
    }
}

SGNode* SGNode::create() {
    SGNode* node = new SGNode();
    if (!node->init()) {
        // Plain delete is right only because the node is not yet in the autorelease pool. After
        // autorelease the pool owns that reference, and the caller must retain the node or add it
        // to a parent to keep it.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SGNode::init() { return true; }

// --- plain accessors --------------------------------------------------------

void SGNode::setZOrder(int z) {
    // Stores the value alone. The parent's reorderChild then marks its list unsorted and gives
    // this node a new arrival number, so it lands in front of siblings that share its depth.
    _setZOrder(z);
    if (m_pParent) m_pParent->reorderChild(this, z);
}
void SGNode::_setZOrder(int z) { m_nZOrder = z; }
int SGNode::getZOrder() { return m_nZOrder; }
// Needs no dirty flag: the cached matrix is two-dimensional, and transform writes this value into
// the 4x4 matrix anew on every visit.
void SGNode::setVertexZ(float z) { m_fVertexZ = z; }
float SGNode::getVertexZ() { return m_fVertexZ; }

// Setters that affect the matrix must raise both flags. The forward matrix and its inverse are
// cached separately, and rebuilding one leaves the other's flag alone.
void SGNode::setScaleX(float s) {
    m_fScaleX = s;
    m_bTransformDirty = m_bInverseDirty = true;
}
float SGNode::getScaleX() { return m_fScaleX; }
void SGNode::setScaleY(float s) {
    m_fScaleY = s;
    m_bTransformDirty = m_bInverseDirty = true;
}
float SGNode::getScaleY() { return m_fScaleY; }
void SGNode::setScale(float s) {
    m_fScaleX = m_fScaleY = s;
    m_bTransformDirty = m_bInverseDirty = true;
}
// Reports the horizontal factor only: after setScale(2, 3) this returns 2.
float SGNode::getScale() { return m_fScaleX; }
void SGNode::setScale(float sx, float sy) {
    m_fScaleX = sx;
    m_fScaleY = sy;
    m_bTransformDirty = m_bInverseDirty = true;
}

void SGNode::setPosition(const SGPoint& p) {
    m_obPosition = p;
    m_bTransformDirty = m_bInverseDirty = true;
}
const SGPoint& SGNode::getPosition() { return m_obPosition; }
void SGNode::setPosition(float x, float y) { setPosition(SGPoint(x, y)); }
// Both pointers are written without a check, so neither may be null.
void SGNode::getPosition(float* x, float* y) {
    *x = m_obPosition.x;
    *y = m_obPosition.y;
}
// Goes through setPosition so that the flags are raised in one place.
void SGNode::setPositionX(float x) { setPosition(SGPoint(x, m_obPosition.y)); }
float SGNode::getPositionX() { return m_obPosition.x; }
void SGNode::setPositionY(float y) { setPosition(SGPoint(m_obPosition.x, y)); }
float SGNode::getPositionY() { return m_obPosition.y; }

void SGNode::setSkewX(float s) {
    m_fSkewX = s;
    m_bTransformDirty = m_bInverseDirty = true;
}
float SGNode::getSkewX() { return m_fSkewX; }
void SGNode::setSkewY(float s) {
    m_fSkewY = s;
    m_bTransformDirty = m_bInverseDirty = true;
}
float SGNode::getSkewY() { return m_fSkewY; }

void SGNode::setAnchorPoint(const SGPoint& p) {
    if (p.equals(m_obAnchorPoint)) return;
    m_obAnchorPoint = p;
    // The anchor is a fraction of the content size, and its distance in points is kept ready for
    // the matrix code. A 100 by 50 node with anchor (0.5, 0.5) gets (50, 25).
    m_obAnchorPointInPoints = SGPoint(m_obContentSize.width * p.x, m_obContentSize.height * p.y);
    m_bTransformDirty = m_bInverseDirty = true;
}
const SGPoint& SGNode::getAnchorPoint() { return m_obAnchorPoint; }
const SGPoint& SGNode::getAnchorPointInPoints() { return m_obAnchorPointInPoints; }

void SGNode::setContentSize(const SGSize& s) {
    if (s.equals(m_obContentSize)) return;
    m_obContentSize = s;
    // The fraction stays fixed while the size changes, so the distance in points has to be derived
    // again.
    m_obAnchorPointInPoints = SGPoint(s.width * m_obAnchorPoint.x, s.height * m_obAnchorPoint.y);
    m_bTransformDirty = m_bInverseDirty = true;
}
const SGSize& SGNode::getContentSize() { return m_obContentSize; }

void SGNode::setVisible(bool v) { m_bVisible = v; }
bool SGNode::isVisible() { return m_bVisible; }

void SGNode::setRotation(float r) {
    m_fRotationX = m_fRotationY = r;
    m_bTransformDirty = m_bInverseDirty = true;
}
// Reports the X angle, which equals the Y angle only while the two have not been set apart.
float SGNode::getRotation() { return m_fRotationX; }
void SGNode::setRotationX(float r) {
    m_fRotationX = r;
    m_bTransformDirty = m_bInverseDirty = true;
}
float SGNode::getRotationX() { return m_fRotationX; }
void SGNode::setRotationY(float r) {
    m_fRotationY = r;
    m_bTransformDirty = m_bInverseDirty = true;
}
float SGNode::getRotationY() { return m_fRotationY; }

void SGNode::setOrderOfArrival(unsigned int order) { m_uOrderOfArrival = order; }
unsigned int SGNode::getOrderOfArrival() { return m_uOrderOfArrival; }
void SGNode::setGLServerState(int state) { m_eGLServerState = state; }
int SGNode::getGLServerState() { return m_eGLServerState; }

void SGNode::ignoreAnchorPointForPosition(bool ignore) {
    if (ignore == m_bIgnoreAnchorPointForPosition) return;
    m_bIgnoreAnchorPointForPosition = ignore;
    m_bTransformDirty = m_bInverseDirty = true;
}
bool SGNode::isIgnoreAnchorPointForPosition() { return m_bIgnoreAnchorPointForPosition; }

SGGridBase* SGNode::getGrid() { return m_pGrid; }
void SGNode::setGrid(SGGridBase* grid) {
    // Retaining the new object before releasing the old one matters when both are the same: the
    // other order could free it in between.
    SG_SAFE_RETAIN(grid);
    SG_SAFE_RELEASE(m_pGrid);
    m_pGrid = grid;
}
int SGNode::getTag() { return m_nTag; }
void SGNode::setTag(int tag) { m_nTag = tag; }
void* SGNode::getUserData() { return m_pUserData; }
void SGNode::setUserData(void* data) { m_pUserData = data; }
SGObject* SGNode::getUserObject() { return m_pUserObject; }
void SGNode::setUserObject(SGObject* object) {
    SG_SAFE_RETAIN(object);
    SG_SAFE_RELEASE(m_pUserObject);
    m_pUserObject = object;
}
SGGLProgram* SGNode::getShaderProgram() { return m_pShaderProgram; }
void SGNode::setShaderProgram(SGGLProgram* program) {
    SG_SAFE_RETAIN(program);
    SG_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = program;
}

SGCamera* SGNode::getCamera() {
    // Created on first request and released in the destructor. From then on transform applies this
    // camera on visits without an active grid, so merely asking for it changes the drawing path.
    if (!m_pCamera) m_pCamera = new SGCamera();
    return m_pCamera;
}

bool SGNode::isRunning() { return m_bRunning; }

void SGNode::setActionManager(SGActionManager* manager) {
    if (manager == m_pActionManager) return;
    // Running actions are dropped, not carried over. Without this the old manager would go on
    // holding entries for a node that no longer refers to it.
    if (m_pActionManager) m_pActionManager->removeAllActionsFromTarget(this);
    SG_SAFE_RETAIN(manager);
    SG_SAFE_RELEASE(m_pActionManager);
    m_pActionManager = manager;
}
SGActionManager* SGNode::getActionManager() { return m_pActionManager; }

void SGNode::setScheduler(SGScheduler* scheduler) {
    if (scheduler == m_pScheduler) return;
    // Timers are likewise removed from the old scheduler and must be set up again on the new one.
    if (m_pScheduler) m_pScheduler->unscheduleAllForTarget(this);
    SG_SAFE_RETAIN(scheduler);
    SG_SAFE_RELEASE(m_pScheduler);
    m_pScheduler = scheduler;
}
SGScheduler* SGNode::getScheduler() { return m_pScheduler; }

// --- children ---------------------------------------------------------------

void SGNode::addChild(SGNode* child) {
    if (!child) {
        SGLog("SGNode: addChild with a null child ignored");
        return;
    }
    // The shorter overloads fill in the child's own depth and tag and hand over to the
    // three-argument form, which does the real work.
    addChild(child, child->m_nZOrder, child->m_nTag);
}

void SGNode::addChild(SGNode* child, int z) {
    if (!child) {
        SGLog("SGNode: addChild with a null child ignored");
        return;
    }
    addChild(child, z, child->m_nTag);
}

void SGNode::addChild(SGNode* child, int z, int tag) {
    // A node in two child lists would keep a dangling parent pointer once
    // either parent dies; refuse instead.
    if (!child || child == this || child->m_pParent) {
        SGLog("SGNode: addChild refused (%s)", !child ? "null child" : child == this ? "node added to itself"
                                                                                        : "child already has a parent");
        return;
    }
    if (!m_pChildren) {
        // Owned outright (not autoreleased): children die with their parent.
        m_pChildren = new SGArray(4);
    }
    m_bReorderChildDirty = true;
    m_pChildren->addObject(child);
    child->_setZOrder(z);
    child->m_nTag = tag;
    child->setParent(this);
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    // A running parent brings the child to life at once. This comes last because the child's
    // onEnter may already look at its parent, depth or tag.
    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Searches direct children only and returns the first match in list order, which sorting can
// change when several children share a tag. Null means that no child matched.
SGNode* SGNode::getChildByTag(int tag) {
    if (!m_pChildren) return nullptr;
    sgArray* data = m_pChildren->data;
    for (uint32_t i = 0; i < data->num; ++i) {
        SGNode* child = static_cast<SGNode*>(data->arr[i]);
        if (!child) break;
        if (child->m_nTag == tag) return child;
    }
    return nullptr;
}

SGArray* SGNode::getChildren() { return m_pChildren; }
unsigned int SGNode::getChildrenCount() { return m_pChildren ? m_pChildren->count() : 0; }
void SGNode::setParent(SGNode* parent) { m_pParent = parent; }
SGNode* SGNode::getParent() { return m_pParent; }

void SGNode::removeFromParent() { removeFromParentAndCleanup(true); }
void SGNode::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void SGNode::removeChild(SGNode* child) { removeChild(child, true); }
void SGNode::removeChild(SGNode* child, bool cleanup) {
    // Membership is checked first, so a node that belongs to another parent is left untouched.
    if (!m_pChildren || !m_pChildren->containsObject(child)) return;
    detachChild(child, cleanup);
}

void SGNode::detachChild(SGNode* child, bool doCleanup) {
    if (m_bRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's timers and actions are only paused by onExit, so they resume
    // when it is added again. With cleanup they are gone for good.
    if (doCleanup) child->cleanup();
    // Must precede the removal, which may drop the last reference and destroy the child.
    child->setParent(nullptr);
    m_pChildren->removeObject(child);
}

void SGNode::removeChildByTag(int tag) { removeChildByTag(tag, true); }
void SGNode::removeChildByTag(int tag, bool cleanup) {
    if (SGNode* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void SGNode::removeAllChildren() { removeAllChildrenWithCleanup(true); }
void SGNode::removeAllChildrenWithCleanup(bool cleanup) {
    if (!m_pChildren || m_pChildren->count() == 0) return;
    sgArray* data = m_pChildren->data;
    for (uint32_t i = 0; i < data->num; ++i) {
        SGNode* child = static_cast<SGNode*>(data->arr[i]);
        if (!child) break;
        if (m_bRunning) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->setParent(nullptr);
    }
    // The array is emptied once at the end, so the indices of the loop above stay valid while
    // children exit.
    m_pChildren->removeAllObjects();
}

// Leaves the array as it is and only marks it, so several reorders before the next visit cost a
// single sort. The child must be non-null and is not checked for belonging to this node.
void SGNode::reorderChild(SGNode* child, int z) {
    m_bReorderChildDirty = true;
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    child->_setZOrder(z);
}

void SGNode::sortAllChildren() {
    if (!m_bReorderChildDirty) return;
    if (m_pChildren) {
        sgArray* data = m_pChildren->data;
        SGObject** arr = data->arr;
        const int count = static_cast<int>(data->num);
        // Insertion sort: stable and cheap on the nearly sorted arrays a
        // single add or reorder leaves behind.
        for (int i = 1; i < count; ++i) {
            SGNode* item = static_cast<SGNode*>(arr[i]);
            int j = i - 1;
            // Everything before i is already in order, so larger entries shift right until the
            // item fits. With depths 0, 0, 2, 1 the last item passes only the 2, giving 0, 0, 1,
            // 2.
            while (j >= 0) {
                SGNode* prev = static_cast<SGNode*>(arr[j]);
                const bool itemLess =
                    item->m_nZOrder < prev->m_nZOrder ||
                    (item->m_nZOrder == prev->m_nZOrder && item->m_uOrderOfArrival < prev->m_uOrderOfArrival);
                if (!itemLess) break;
                arr[j + 1] = arr[j];
                --j;
            }
            arr[j + 1] = item;
        }
    }
    m_bReorderChildDirty = false;
}

void SGNode::setChildrenVisible(bool visible) {
    if (!m_pChildren) return;
    sgArray* data = m_pChildren->data;
    for (uint32_t i = 0; i < data->num; ++i) {
        SGNode* child = static_cast<SGNode*>(data->arr[i]);
        if (!child) break;
        child->setVisible(visible);
    }
}

int SGNode::countVisibleNodes() {
    // A hidden node removes its whole subtree from the count, just as visit skips it. A visible
    // node with three childless children, one of them hidden, counts 3.
    if (!m_bVisible) return 0;
    int total = 1;
    if (m_pChildren) {
        sgArray* data = m_pChildren->data;
        for (uint32_t i = 0; i < data->num; ++i) {
            SGNode* child = static_cast<SGNode*>(data->arr[i]);
            if (child) total += child->countVisibleNodes();
        }
    }
    return total;
}

// Does nothing for this node itself; it only passes the call down so that subclasses deeper in the
// tree can act on it.
void SGNode::updateTransform() {
    if (!m_pChildren) return;
    sgArray* data = m_pChildren->data;
    for (uint32_t i = 0; i < data->num; ++i) {
        SGNode* child = static_cast<SGNode*>(data->arr[i]);
        if (!child) break;
        child->updateTransform();
    }
}

// Searches depth first through the whole subtree and relies on the child lists, not on the node's
// own parent pointer. Returns null when the node is not below this one.
SGNode* SGNode::findParentOf(SGNode* node) {
    if (!m_pChildren) return nullptr;
    sgArray* data = m_pChildren->data;
    for (uint32_t i = 0; i < data->num; ++i) {
        SGNode* child = static_cast<SGNode*>(data->arr[i]);
        if (!child) continue;
        if (child == node) return this;
        if (SGNode* found = child->findParentOf(node)) return found;
    }
    return nullptr;
}

// --- scheduling and actions -------------------------------------------------

void SGNode::scheduleUpdate() { scheduleUpdateWithPriority(0); }
void SGNode::scheduleUpdateWithPriority(int priority) {
    // The last argument registers the timer as paused when the node is not running, and onEnter
    // resumes it. Scheduling from init therefore works before the node is on stage.
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}
void SGNode::unscheduleUpdate() {
    // The destructor empties the component container after letting go of the
    // scheduler; a scheduled node cannot be dying, so nothing is lost.
    if (m_pScheduler) m_pScheduler->unscheduleUpdateForTarget(this);
    if (m_nUpdateScriptHandler) {
        if (SGScriptEngineProtocol* engine = scriptEngine()) engine->removeScriptHandler(m_nUpdateScriptHandler);
        m_nUpdateScriptHandler = 0;
    }
}
void SGNode::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f); }
void SGNode::schedule(SEL_SCHEDULE selector, float interval) {
    m_pScheduler->scheduleSelector(selector, this, interval, kRepeatForever, 0.f, !m_bRunning);
}
void SGNode::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // Zero repeats after the delay makes the selector fire a single time.
    m_pScheduler->scheduleSelector(selector, this, 0.f, 0, delay, !m_bRunning);
}
void SGNode::unschedule(SEL_SCHEDULE selector) {
    if (!selector) return;
    m_pScheduler->unscheduleSelector(selector, this);
}
void SGNode::unscheduleAllSelectors() { m_pScheduler->unscheduleAllForTarget(this); }

// Runs the script handler first and the components second. An override that does not call this one
// cuts the components off from their updates.
void SGNode::update(float dt) {
    if (m_nUpdateScriptHandler) {
        if (SGScriptEngineProtocol* engine = scriptEngine())
            engine->executeSchedule(m_nUpdateScriptHandler, dt, this);
    }
    if (!m_pComponentContainer->isEmpty()) m_pComponentContainer->visit(dt);
}

SGAction* SGNode::runAction(SGAction* action) {
    // Added paused when the node is not running, so an action given to a node still being built
    // starts with onEnter.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}
void SGNode::stopAction(SGAction* action) { m_pActionManager->removeAction(action); }
void SGNode::stopAllActions() { m_pActionManager->removeAllActionsFromTarget(this); }

// --- components -------------------------------------------------------------

bool SGNode::addComponent(SGComponent* component) { return m_pComponentContainer->add(component); }
bool SGNode::removeComponent(const char* name) { return m_pComponentContainer->remove(name); }
bool SGNode::removeComponent(SGComponent* component) { return m_pComponentContainer->remove(component); }
void SGNode::removeAllComponents() { m_pComponentContainer->removeAll(); }

// --- script hooks -----------------------------------------------------------

void SGNode::registerScriptHandler(int handler) {
    // The handler already registered is handed back to the engine first; overwriting the number
    // would lose track of it.
    unregisterScriptHandler();
    m_nScriptHandler = handler;
}

void SGNode::unregisterScriptHandler() {
    if (!m_nScriptHandler) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->removeScriptHandler(m_nScriptHandler);
    m_nScriptHandler = 0;
}

// The codes sent from this file are 0 for enter, 1 for exit, 2 for a finished enter transition, 3
// for the start of an exit transition and 4 for cleanup.
void SGNode::sendScriptEvent(int event) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeNodeEvent(this, event);
}

// --- lifecycle --------------------------------------------------------------

void SGNode::onEnter() {
    // Set before anything else, so a child added by the script event or by another child's onEnter
    // is entered by addChild right away.
    m_bRunning = true;
    sendScriptEvent(0);
    if (m_pChildren) {
        sgArray* data = m_pChildren->data;
        for (uint32_t i = 0; i < data->num; ++i) {
            SGNode* child = static_cast<SGNode*>(data->arr[i]);
            if (!child) break;
            // The test skips children that addChild has already entered during this walk, which
            // would otherwise get onEnter twice.
            if (!child->isRunning()) child->onEnter();
        }
    }
    m_pScheduler->resumeTarget(this);
    m_pActionManager->resumeTarget(this);
}

void SGNode::onEnterTransitionDidFinish() {
    sendScriptEvent(2);
    if (!m_pChildren) return;
    sgArray* data = m_pChildren->data;
    for (uint32_t i = 0; i < data->num; ++i) {
        SGNode* child = static_cast<SGNode*>(data->arr[i]);
        if (!child) break;
        child->onEnterTransitionDidFinish();
    }
}

// Children hear of the exit before this node's script does, the reverse of
// onEnterTransitionDidFinish.
void SGNode::onExitTransitionDidStart() {
    if (m_pChildren) {
        sgArray* data = m_pChildren->data;
        for (uint32_t i = 0; i < data->num; ++i) {
            SGNode* child = static_cast<SGNode*>(data->arr[i]);
            if (!child) break;
            child->onExitTransitionDidStart();
        }
    }
    sendScriptEvent(3);
}

void SGNode::onExit() {
    m_pScheduler->pauseTarget(this);
    m_pActionManager->pauseTarget(this);
    // Cleared before the walk. If a child's onExit removes a sibling, detachChild sees a parent
    // that is not running and sends no onExit of its own, so the walk over the copy delivers it
    // once.
    m_bRunning = false;
    if (m_pChildren && m_pChildren->count() > 0) {
        // Walk a copy: a child's onExit may remove siblings from the real
        // array, and none of them may miss its own onExit.
        SGArray* snapshot = new SGArray();
        snapshot->initWithArray(m_pChildren);
        sgArray* data = snapshot->data;
        for (uint32_t i = 0; i < data->num; ++i) {
            SGNode* child = static_cast<SGNode*>(data->arr[i]);
            if (child) child->onExit();
        }
        snapshot->release();
    }
    sendScriptEvent(1);
}

// Drops actions and timers here and in the whole subtree. Child links stay in place, so the
// subtree can be added again, but its schedules must be set up anew.
void SGNode::cleanup() {
    m_pActionManager->removeAllActionsFromTarget(this);
    m_pScheduler->unscheduleAllForTarget(this);
    sendScriptEvent(4);
    if (!m_pChildren) return;
    sgArray* data = m_pChildren->data;
    for (uint32_t i = 0; i < data->num; ++i) {
        SGNode* child = static_cast<SGNode*>(data->arr[i]);
        if (!child) break;
        child->cleanup();
    }
}

// --- drawing ----------------------------------------------------------------

void SGNode::draw() {}

void SGNode::visit() {
    if (!m_bVisible) return;
    kmGLPushMatrix();
    const bool gridActive = m_pGrid && m_pGrid->isActive();
    // The grid starts before this node's own matrix is applied and finishes, further down, before
    // the matrix stack is popped.
    if (gridActive) m_pGrid->beforeDraw();
    transform();

    if (m_pChildren && m_pChildren->count() > 0) {
        sortAllChildren();
        uint32_t i = 0;
        // Children below zero are drawn first, then this node, then the rest.
        // Each child is held for its own visit: a child that removes itself
        // while drawing must not be freed under its own feet.
        for (; i < m_pChildren->data->num; ++i) {
            SGNode* child = static_cast<SGNode*>(m_pChildren->data->arr[i]);
            // The list is sorted, so the first depth of zero or more ends this phase and i carries
            // on in the loop after draw. Depths -1, 0, 3 give: child -1, this node, child 0, child
            // 3.
            if (!child || child->m_nZOrder >= 0) break;
            child->retain();
            child->visit();
            child->release();
        }
        draw();
        for (; i < m_pChildren->data->num; ++i) {
            SGNode* child = static_cast<SGNode*>(m_pChildren->data->arr[i]);
            if (!child) continue;
            child->retain();
            child->visit();
            child->release();
        }
    } else {
        draw();
    }

    // Once drawn, the position in the parent's list carries the order. Siblings with equal depth
    // and number 0 compare as equal, and the stable sort keeps them where they are.
    m_uOrderOfArrival = 0;
    if (gridActive) m_pGrid->afterDraw(this);
    kmGLPopMatrix();
}

void SGNode::transform() {
    kmMat4 m;
    SGAffineTransformToGL(nodeToParentTransform(), m.mat);
    // Element 14 is the z translation of a column-major 4x4 matrix. It has to be set after the
    // conversion has filled the matrix.
    m.mat[14] = m_fVertexZ;
    kmGLMultMatrix(&m);

    if (m_pCamera && !(m_pGrid && m_pGrid->isActive())) {
        // Moving to the anchor point and back makes the camera act around the anchor instead of
        // the node's corner. An active grid switches the node's camera off here.
        const bool translate = m_obAnchorPointInPoints.x != 0.f || m_obAnchorPointInPoints.y != 0.f;
        if (translate) kmGLTranslatef(m_obAnchorPointInPoints.x, m_obAnchorPointInPoints.y, 0.f);
        m_pCamera->locate();
        if (translate) kmGLTranslatef(-m_obAnchorPointInPoints.x, -m_obAnchorPointInPoints.y, 0.f);
    }
}

void SGNode::transformAncestors() {
    if (!m_pParent) return;
    // Recursing before multiplying applies the outermost ancestor first, as matrix order demands.
    // This node's own transform is not included.
    m_pParent->transformAncestors();
    m_pParent->transform();
}

// --- transforms -------------------------------------------------------------

SGAffineTransform SGNode::nodeToParentTransform() {
    // Setters clear the way for a rebuild by raising the flag; until then the stored matrix is
    // returned unchanged.
    if (!m_bTransformDirty) return m_sTransform;

    float x = m_obPosition.x;
    float y = m_obPosition.y;
    if (m_bIgnoreAnchorPointForPosition) {
        // Adding the anchor offset cancels the subtraction below for an unscaled, unrotated node,
        // so its corner instead of its anchor lands on the position.
        x += m_obAnchorPointInPoints.x;
        y += m_obAnchorPointInPoints.y;
    }

    float cx = 1.f, sx = 0.f, cy = 1.f, sy = 0.f;
    if (m_fRotationX != 0.f || m_fRotationY != 0.f) {
        // The minus sign makes positive degrees turn clockwise with y pointing up: at 90 degrees
        // the point (1, 0) maps to (0, -1).
        const float radX = -kDegToRad * m_fRotationX;
        const float radY = -kDegToRad * m_fRotationY;
        cx = std::cos(radX);
        sx = std::sin(radX);
        cy = std::cos(radY);
        sy = std::sin(radY);
    }

    const bool needsSkew = m_fSkewX != 0.f || m_fSkewY != 0.f;
    const float ax = m_obAnchorPointInPoints.x;
    const float ay = m_obAnchorPointInPoints.y;
    const bool hasAnchor = ax != 0.f || ay != 0.f;

    // Without skew the anchor offset folds into the translation.
    if (!needsSkew && hasAnchor) {
        // Moves the origin so that the anchor lands on the position. With position (100, 100),
        // anchor offset (50, 25), scale 2 and no rotation this gives (0, 50), and the anchor maps
        // to 50 * 2 + 0 = 100 and 25 * 2 + 50 = 100.
        x += cy * -ax * m_fScaleX + -sx * -ay * m_fScaleY;
        y += sy * -ax * m_fScaleX + cx * -ay * m_fScaleY;
    }

    // The Y angle shapes the image of the x axis and the X angle that of the y axis, so unequal
    // angles slant the node. Equal angles give a plain rotation.
    m_sTransform = SGAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY, x, y);

    if (needsSkew) {
        const SGAffineTransform skew = SGAffineTransformMake(
            1.f, std::tan(kDegToRad * m_fSkewY), std::tan(kDegToRad * m_fSkewX), 1.f, 0.f, 0.f);
        // Skew acts on the node's points before scale and rotation. The anchor offset must then
        // pass through the skew too, which is why it is subtracted afterwards and not folded in
        // above.
        m_sTransform = SGAffineTransformConcat(skew, m_sTransform);
        if (hasAnchor) m_sTransform = SGAffineTransformTranslate(m_sTransform, -ax, -ay);
    }

    m_bTransformDirty = false;
    return m_sTransform;
}

SGAffineTransform SGNode::parentToNodeTransform() {
    if (m_bInverseDirty) {
        // Asking for the forward matrix rebuilds it first if needed, so the inverse is taken from
        // current values.
        m_sInverse = SGAffineTransformInvert(nodeToParentTransform());
        m_bInverseDirty = false;
    }
    return m_sInverse;
}

SGAffineTransform SGNode::nodeToWorldTransform() {
    SGAffineTransform t = nodeToParentTransform();
    // Each step applies the parent's matrix after what has been gathered so far, ending at the
    // root, whose parent is null.
    for (SGNode* p = m_pParent; p; p = p->getParent()) t = SGAffineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

// Computed on each call, because an ancestor can move without raising a flag on this node.
SGAffineTransform SGNode::worldToNodeTransform() { return SGAffineTransformInvert(nodeToWorldTransform()); }

// Gives the upright box in the parent's coordinates, from the content size alone; children that
// stick out are not counted. A 100 by 50 node turned by 90 degrees reports 50 by 100.
SGRect SGNode::boundingBox() {
    const SGRect rect(0.f, 0.f, m_obContentSize.width, m_obContentSize.height);
    return SGRectApplyAffineTransform(rect, nodeToParentTransform());
}

SGPoint SGNode::convertToNodeSpace(const SGPoint& worldPoint) {
    return SGPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

SGPoint SGNode::convertToWorldSpace(const SGPoint& nodePoint) {
    return SGPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

// --- touch capture ----------------------------------------------------------

SGNode* SGNode::hitTestTouchBegan(SGTouch* touch, SGEvent* event) {
    // Any touch id other than 0 is treated as an extra finger, and a node that does not accept
    // those closes its whole subtree to them. The base version does not return the node itself; it
    // only asks its children.
    const int touchId = SGTouchCapture::touchIdOf(touch);
    if (touchId != 0 && !m_bAcceptsExtraTouches) return nullptr;
    if (!m_bVisible || !m_pChildren || m_pChildren->count() == 0) return nullptr;
    if (m_bReorderChildDirty) {
        // A child added since the last visit still stands at the end of the
        // list, whatever its depth: asked in the order the next visit draws,
        // the list itself left to that visit.
        std::vector<SGNode*> byDepth;
        for (uint32_t i = 0; i < m_pChildren->data->num; ++i) byDepth.push_back(static_cast<SGNode*>(m_pChildren->data->arr[i]));
        // The same stable order sortAllChildren gives from the list as it stands.
        std::stable_sort(byDepth.begin(), byDepth.end(), [](SGNode* a, SGNode* b) {
            return a->m_nZOrder < b->m_nZOrder ||
                   (a->m_nZOrder == b->m_nZOrder && a->m_uOrderOfArrival < b->m_uOrderOfArrival);
        });
        // A hit test may remove children, so the copied pointers need references of their own
        // until the loop is done.
        for (SGNode* child : byDepth) child->retain();
        SGNode* found = nullptr;
        for (auto it = byDepth.rbegin(); it != byDepth.rend() && !found; ++it) {
            if ((*it)->m_pParent != this) continue;  // removed by an earlier hit test
            SGNode* hit = (*it)->hitTestTouchBegan(touch, event);
            // A hit that does not capture extra fingers is passed over for them, and the search
            // goes on with the next sibling behind it.
            if (hit && (hit->m_bExtraFingerCapture || touchId == 0)) found = hit;
        }
        for (SGNode* child : byDepth) child->release();
        return found;
    }
    // Walks from the end because the last child is drawn on top and should be asked first.
    for (int i = static_cast<int>(m_pChildren->count()) - 1; i >= 0; --i) {
        // A hit test may change the tree; re-check the bound every round.
        if (static_cast<uint32_t>(i) >= m_pChildren->count()) continue;
        SGNode* child = static_cast<SGNode*>(m_pChildren->data->arr[i]);
        if (!child) continue;
        SGNode* hit = child->hitTestTouchBegan(touch, event);
        if (hit && (hit->m_bExtraFingerCapture || touchId == 0)) return hit;
    }
    return nullptr;
}

void SGNode::touchBeganCaptured(SGTouch*, SGEvent*) {}
void SGNode::touchMovedCaptured(SGTouch*, SGEvent*) {}
void SGNode::touchEndedCaptured(SGTouch*, SGEvent*) {}
void SGNode::on_ccTouchForceCancel() {}

// Holds a single callback, so a later call replaces the earlier one. The target is not retained:
// it must outlive this node or be cleared by passing null.
void SGNode::setDestroyCallback(SGObject* target, SEL_NodeCallback selector) {
    m_pDestroyTarget = target;
    m_pfnDestroySelector = selector;
}

}  // namespace sg2d
