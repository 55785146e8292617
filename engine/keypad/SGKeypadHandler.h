// One registration of the keypad dispatcher: holds (and retains) a delegate.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGKeypadDelegate;

class SGKeypadHandler : public SGObject {
public:
    SGKeypadHandler();
    ~SGKeypadHandler() override;

    // A new autoreleased handler; null when initialisation fails.
    static SGKeypadHandler* handlerWithDelegate(SGKeypadDelegate* delegate);

    virtual bool initWithDelegate(SGKeypadDelegate* delegate);

    SGKeypadDelegate* getDelegate() const { return m_pDelegate; }

protected:
    SGKeypadDelegate* m_pDelegate;
};

}  // namespace sg2d
