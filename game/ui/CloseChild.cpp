#include "game/ui/CloseChild.h"

#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "game/ui/CloseChildListner.h"

namespace quorvel {

CloseChild::~CloseChild() = default;

void CloseChild::closeLater(sg2d::SGNode* target, int value, CloseChildListner* listener, bool remove) {
    if (!target) return;
    auto* c = new CloseChild();
    c->init();
    c->autorelease();
    c->listener.reset(listener);
    c->target = target;
    c->value = value;
    c->remove = remove;
    // A child of the target: it lives exactly as long as the target.
    target->addChild(c);
    target->runAction(sg2d::SGSequence::createWithTwoActions(
        sg2d::SGScaleTo::create(0, 0), sg2d::SGCallFuncN::create(c, callfuncN_selector(CloseChild::onClose))));
}

void CloseChild::onClose(sg2d::SGNode*) {
    // Removing the target takes this node with it: both stay alive until
    // the frame's pool is drained.
    retain();
    autorelease();
    sg2d::SGNode* t = target;
    t->retain();
    t->autorelease();
    if (CloseChildListner* l = listener.get()) l->onCloseChild(value);
    if (remove) {
        if (t->getParent()) t->removeFromParentAndCleanup(true);
    } else {
        t->setScale(1);
        removeFromParentAndCleanup(true);
    }
}

}  // namespace quorvel
