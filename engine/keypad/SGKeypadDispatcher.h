// Keeps the list of delegates that want the back and menu keys (and a
// desktop keyboard's Enter and Tab).
//
// The director owns one (getKeypadDispatcher); layers add and remove
// themselves as their keypad flag and running state say. While a dispatch is
// running (locked) additions and removals are deferred and applied after it.
//
//   director->getKeypadDispatcher()->addDelegate(layer);
//   director->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGArray;
class SGKeypadDelegate;
struct sgCArray;

enum sgKeypadMSGType {
    kTypeBackClicked = 1,
    kTypeMenuClicked = 2,
    // A desktop keyboard's Enter and Tab while no field is being typed into
    // (Tab also while one is): a form presses its button, or moves on to
    // its next field.
    kTypeEnterClicked = 3,
    kTypeTabClicked = 4,
};

class SGKeypadDispatcher : public SGObject {
public:
    SGKeypadDispatcher();
    ~SGKeypadDispatcher() override;

    // Null is ignored. Adding the same delegate twice registers it twice.
    void addDelegate(SGKeypadDelegate* delegate);
    void removeDelegate(SGKeypadDelegate* delegate);
    void forceAddDelegate(SGKeypadDelegate* delegate);
    // Removes the first registration of the delegate; nothing when absent.
    void forceRemoveDelegate(SGKeypadDelegate* delegate);

    // Delivers one key to every delegate in registration order; returns
    // whether any delegate was registered. Registrations made during the
    // delivery take effect after it.
    bool dispatchKeypadMSG(sgKeypadMSGType msgType);

    unsigned int getDelegateCount() const;
    SGArray* getDelegates() const { return m_pDelegates; }

protected:
    SGArray* m_pDelegates;
    bool m_bLocked;
    bool m_bToAdd;
    bool m_bToRemove;
    sgCArray* m_pHandlersToAdd;
    sgCArray* m_pHandlersToRemove;
};

}  // namespace sg2d
