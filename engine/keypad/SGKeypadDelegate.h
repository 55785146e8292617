// The interface of objects that want the hardware back and menu keys.
//
// Every delegate is also a reference-counted SGObject: the keypad handler
// retains it through that base while it is registered.
#pragma once

namespace sg2d {

class SGKeypadDelegate {
public:
    virtual ~SGKeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    virtual void keyEnterClicked() {}
    virtual void keyTabClicked() {}
};

}  // namespace sg2d
