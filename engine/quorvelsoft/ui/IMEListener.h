// Told when a text input gains or loses the keyboard. A listener joins an
// input's listener set (addIMEListener) and leaves every set it joined when
// it dies, so no input calls a dead listener.
#pragma once

#include <vector>

namespace qv {

class IMEListenerList;
class UICompoment;

class IMEListener {
public:
    IMEListener() = default;
    IMEListener(const IMEListener&) {}
    IMEListener& operator=(const IMEListener&) { return *this; }
    virtual void onIMEAttached(UICompoment* input) = 0;
    virtual void onIMEDetached(UICompoment* input) = 0;
    virtual ~IMEListener();

private:
    friend class IMEListenerList;
    std::vector<IMEListenerList*> m_joined;
};

}  // namespace qv
