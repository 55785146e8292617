/*
 * Puts removals off to a scheduled callback. A request stores its kind in pendingRemoval and
 * schedules onDeferredRemoval, which unschedules itself and carries out the stored kind. There is
 * one slot, so a second request made before the tick replaces the first.
 */
#include "engine/quorvelsoft/base/QVBaseNode.h"

namespace qv {

QVBaseNode::QVBaseNode() : pendingRemoval(kRemoveNone) {}

QVBaseNode::~QVBaseNode() = default;

void QVBaseNode::removeFromParentLater(bool cleanup) {
    pendingRemoval = cleanup ? kRemoveSelfCleanup : kRemoveSelf;
    schedule(schedule_selector(QVBaseNode::onDeferredRemoval), 0.0f);
}

void QVBaseNode::removeAllChildrenLater(bool cleanup) {
    pendingRemoval = cleanup ? kRemoveChildrenCleanup : kRemoveChildren;
    schedule(schedule_selector(QVBaseNode::onDeferredRemoval), 0.0f);
}

void QVBaseNode::onDeferredRemoval(float /*dt*/) {
    unschedule(schedule_selector(QVBaseNode::onDeferredRemoval));
    switch (pendingRemoval) {
        case kRemoveChildren:
            // Cleared before the removal, so that a request made while the children are being
            // removed is not wiped out.
            pendingRemoval = kRemoveNone;
            removeAllChildrenWithCleanup(false);
            break;
        case kRemoveChildrenCleanup:
            pendingRemoval = kRemoveNone;
            removeAllChildrenWithCleanup(true);
            break;
        case kRemoveSelf:
            // The parent may hold the last reference: nothing of this node is
            // touched after the call.
            removeFromParentAndCleanup(false);
            break;
        case kRemoveSelfCleanup:
            removeFromParentAndCleanup(true);
            break;
        default:
            break;
    }
}

}  // namespace qv
