/*
 * Queues pop-ups as children of one container and keeps a single one visible. addPopUp puts a
 * pop-up in and lets showNextPopUp choose; the close functions only mark pop-ups as closed, and
 * the per-frame update takes the marked ones out, chooses again and retires the container when
 * none is left. The container is reached through a static pointer that does not own it, while the
 * visibility and newest-first settings are statics that outlive each container.
 */
#include "game/ui/PopUpNode.h"

#include "engine/base/SGArray.h"
#include "game/ui/ActionListener.h"
#include "game/ui/PopUpTimeOverListener.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {
// Not retained: the parent node keeps the container alive, and the destructor clears this pointer.
PopUpNode* s_instance = nullptr;
bool s_allVisible = true;
bool s_newestFirst = false;

// Every pop-up child, in child order.
template <class F>
void eachPopUp(PopUpNode* node, F f) {
    if (!node) return;
    sg2d::SGArray* children = node->getChildren();
    if (!children) return;
    // The children are read live by index, so a callback must not remove any: the next one would
    // slide into the freed place and be skipped. The callbacks mark, hide or read, and returning
    // false ends the walk.
    for (uint32_t i = 0; i < children->count(); ++i) {
        if (auto* p = dynamic_cast<PopUpUI*>(children->objectAtIndex(i))) {
            if (!f(p)) return;
        }
    }
}

// Ids 7, 9 and 10 never appear twice. The second group is refused only with an OK value of 0: a
// second id 2 with value 0 is dropped, with value 5 it is queued.
bool refusesDuplicate(int id, int okValue) {
    if (id == 7 || id == 9 || id == 10) return true;
    if (id == 1 || id == 2 || id == 3 || (id >= 15 && id <= 20)) return okValue == 0;
    return false;
}

// Kinds of which closing one closes all the others with the same id; update applies this.
bool closesItsKind(int id) {
    return id == 1 || id == 4 || id == 5 || id == 6 || id == 12 || id == 13 || (id >= 15 && id <= 20);
}
}  // namespace

PopUpNode::PopUpNode() : ui::UIComponent(0, 0) {}

PopUpNode::~PopUpNode() {
    // A forgotten container may die after a newer one took the slot, which must then stay.
    if (s_instance == this) s_instance = nullptr;
}

PopUpNode* PopUpNode::getInstance() { return s_instance; }

PopUpNode* PopUpNode::createInstance() {
    if (s_instance) return s_instance;
    auto* node = new PopUpNode();
    node->scheduleUpdate();
    node->setVisible(s_allVisible);
    // Nothing but the autorelease pool holds the node yet, so the caller has to add it to a parent
    // before the pool drains.
    node->autorelease();
    s_instance = node;
    return node;
}

void PopUpNode::removeInstance() {
    PopUpNode* node = s_instance;
    if (!node) return;
    // Cleared first, so createInstance can already build a new container while this one waits to
    // leave.
    s_instance = nullptr;
    node->unscheduleUpdate();
    // Off a running tree (its scene being torn down) no frame will come to
    // take it away, and a removal scheduled then would keep it for good.
    if (!node->isRunning()) {
        node->removeFromParentAndCleanup(true);
        return;
    }
    node->removeFromParentLater(true);
}

void PopUpNode::setAllVisible(bool visible) {
    s_allVisible = visible;
    if (s_instance) s_instance->setVisible(visible);
}

bool PopUpNode::isAllVisible() { return s_allVisible; }
void PopUpNode::setShowNewestFirst(bool newest) { s_newestFirst = newest; }
bool PopUpNode::isShowNewestFirst() { return s_newestFirst; }

void PopUpNode::onEnter() {
    ui::UIComponent::onEnter();
    setVisible(s_allVisible);
}

PopUpUI* PopUpNode::addPopUp(PopUpNode* container, const std::string& okCommand, const std::string& cancelCommand,
                             const std::string& text, ui::ActionListener* listener, int priority, int popUpId,
                             int okValue, int cancelValue, bool modal, int textColour) {
    if (text.empty() || !container) return nullptr;
    PopUpUI* same = nullptr;
    eachPopUp(container, [&](PopUpUI* p) {
        // A pop-up marked closed but not yet removed does not count as a duplicate.
        if (p->isClosed() || p->getPopUpId() != popUpId) return true;
        same = p;
        return false;
    });
    if (same && refusesDuplicate(popUpId, okValue)) return nullptr;

    const int touchPriority = priority == 3 ? -256 : -129;
    PopUpUI* p =
        PopUpUI::create(okCommand, cancelCommand, text, listener, container, touchPriority, true, textColour);
    if (!p) return nullptr;
    p->setPopUpId(popUpId);
    // While the newest goes first all new pop-ups get the same priority 2, so the caller's value
    // no longer ranks them; it still decided the touch priority above.
    p->setPriority(static_cast<uint8_t>(s_newestFirst ? 2 : priority));
    p->setOkButtonValue(okValue);
    p->setCancelButtonValue(cancelValue);
    const sg2d::SGPoint o = ui::getVisibleOrigin();
    const sg2d::SGSize v = ui::getVisibleSize();
    p->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    p->setPosition(sg2d::SGPoint(o.x + v.width / 2, o.y + v.height / 2));
    p->setModal(modal);
    p->setPopScale(0.001f);
    p->setScale(0);
    if (container->getPopUpCount() > 0) {
        // Hidden before it is added, so showNextPopUp recognises the pop-up already on screen as
        // the visible one and does not restart it.
        p->setVisible(false);
        container->addChild(p);
        showNextPopUp(container);
    } else {
        container->addChild(p);
        setModalBackground(container, modal);
    }
    return p;
}

void PopUpNode::closePopUpsByPriority(int key) {
    eachPopUp(s_instance, [&](PopUpUI* p) {
        // The stored priority has 8 bits, so the key is cut to match. Only the first match in
        // child order is closed.
        if (p->getPriority() != static_cast<uint8_t>(key)) return true;
        p->markClosed();
        return false;
    });
}

void PopUpNode::closePopUpById(int id) {
    eachPopUp(s_instance, [&](PopUpUI* p) {
        if (p->getPopUpId() != id) return true;
        p->markClosed();
        return false;
    });
}

void PopUpNode::closeOfObject(const void* object) {
    if (!object) return;
    eachPopUp(s_instance, [&](PopUpUI* p) {
        // All pop-ups of the object are closed, and they forget it as well, since they stay in the
        // tree until the next update and must not call an object that may be gone by then.
        if (p->isListenedBy(object)) {
            p->markClosed();
            p->forgetListener(object);
        }
        return true;
    });
}

void PopUpNode::closePopUpsOfListener(ui::ActionListener* listener) {
    // The cast to void gives the address of the whole object, so one that implements both listener
    // interfaces compares equal through either of them.
    closeOfObject(listener ? dynamic_cast<const void*>(listener) : nullptr);
}

void PopUpNode::closePopUpsOfListener(PopUpTimeOverListener* listener) {
    closeOfObject(listener ? dynamic_cast<const void*>(listener) : nullptr);
}

void PopUpNode::closePopUpsByUserData(intptr_t key) {
    eachPopUp(s_instance, [&](PopUpUI* p) {
        if (p->getOwnerKey() == key) p->markClosed();
        return true;
    });
}

// May return a pop-up that is already marked closed and still waits for removal.
PopUpUI* PopUpNode::findPopUpById(int id) {
    PopUpUI* found = nullptr;
    eachPopUp(s_instance, [&](PopUpUI* p) {
        if (p->getPopUpId() != id) return true;
        found = p;
        return false;
    });
    return found;
}

void PopUpNode::setModalBackground(PopUpNode* container, bool modal) {
    if (!container) return;
    sg2d::SGNode* backdrop = container->getChildByTag(kBackdropTag);
    if (modal) {
        if (backdrop) return;
        const sg2d::SGSize v = ui::getVisibleSize();
        ui::UIContainer* box = ui::UIContainer::create(static_cast<int>(v.width), static_cast<int>(v.height));
        if (!box) return;
        box->setPosition(ui::getVisibleOrigin());
        box->setColor(0, 0, 0);
        // Order -1 draws the backdrop behind the pop-ups, and the tag lets later calls find it
        // instead of adding a second.
        container->addChild(box, -1, kBackdropTag);
    } else if (backdrop) {
        backdrop->removeFromParentAndCleanup(true);
    }
}

void PopUpNode::showNextPopUp(PopUpNode* container) {
    PopUpUI* wasVisible = nullptr;
    PopUpUI* chosen = nullptr;
    PopUpUI* last = nullptr;
    eachPopUp(container, [&](PopUpUI* p) {
        if (p->isVisible()) wasVisible = p;
        p->setVisible(false);
        // Strictly greater, so the earliest of equals wins: priorities 1, 3, 3 choose the second
        // pop-up.
        if (!chosen || p->getPriority() > chosen->getPriority()) chosen = p;
        last = p;
        return true;
    });
    if (s_newestFirst) chosen = last;
    if (!chosen) return;
    // Only a pop-up that was not on screen starts again from scale 0; the one being shown keeps
    // its present size.
    if (chosen != wasVisible) {
        chosen->setPopScale(0.001f);
        chosen->setScale(0);
    }
    chosen->setVisible(true);
    setModalBackground(container, chosen->isModal());
}

PopUpUI* PopUpNode::getShownPopUp() {
    PopUpUI* shown = nullptr;
    eachPopUp(this, [&](PopUpUI* p) {
        if (!p->isVisible()) return true;
        shown = p;
        return false;
    });
    return shown;
}

int PopUpNode::getPopUpCount() {
    int n = 0;
    eachPopUp(this, [&](PopUpUI*) {
        ++n;
        return true;
    });
    return n;
}

void PopUpNode::update(float dt) {
    sg2d::SGArray* children = getChildren();
    // A container with no children yet, as right after createInstance, is left alone instead of
    // being retired before its first pop-up.
    if (!children || children->count() == 0) return;
    // Held for the whole pass, because a pop-up's update or the removal below may release the
    // container's last outside reference.
    retain();
    bool removed = false;
    // Runs backwards so that removing a child does not shift those still to be visited. The count
    // is checked again because a pop-up's own update may have removed others.
    for (int i = static_cast<int>(children->count()) - 1; i >= 0; --i) {
        if (static_cast<uint32_t>(i) >= children->count()) continue;
        auto* p = dynamic_cast<PopUpUI*>(children->objectAtIndex(static_cast<uint32_t>(i)));
        if (!p) continue;
        p->update(dt);
        if (!p->isClosed()) continue;
        if (closesItsKind(p->getPopUpId())) {
            const int id = p->getPopUpId();
            eachPopUp(this, [&](PopUpUI* other) {
                // Marked ones at lower indexes are removed later in this same pass, those at
                // higher indexes on the next frame.
                if (other != p && other->getPopUpId() == id) other->markClosed();
                return true;
            });
        }
        // This may destroy the pop-up, so it is not touched afterwards.
        p->removeFromParentAndCleanup(true);
        removed = true;
    }
    if (getPopUpCount() == 0) {
        // Without a pop-up the backdrop would cover the screen for nothing.
        setModalBackground(this, false);
        if (s_instance == this) {
            removeInstance();
        } else {
            // A container that the static pointer no longer names has to take itself away, since
            // removeInstance would act on another one or on none.
            unscheduleUpdate();
            removeFromParentLater(true);
        }
    } else if (removed) {
        showNextPopUp(this);
    }
    release();
}

}  // namespace quorvel
