// The ordered set of IME listeners of a text input (not owned). Listener
// and set forget each other when either dies first; a listener removed or
// destroyed while the set is being told is not called.
#pragma once

#include <cstddef>
#include <set>

namespace qv {

class IMEListener;
class UICompoment;

class IMEListenerList {
public:
    IMEListenerList() = default;
    ~IMEListenerList();
    IMEListenerList(const IMEListenerList&) = delete;
    IMEListenerList& operator=(const IMEListenerList&) = delete;

    void insert(IMEListener* listener);
    void erase(IMEListener* listener);
    bool contains(IMEListener* listener) const { return m_listeners.count(listener) != 0; }
    size_t size() const { return m_listeners.size(); }

    // Every listener's onIMEAttached / onIMEDetached, in set order.
    void tellAttached(UICompoment* input);
    void tellDetached(UICompoment* input);

private:
    friend class IMEListener;
    void forget(IMEListener* listener);
    template <typename F>
    void tell(F&& call);

    std::set<IMEListener*> m_listeners;
};

}  // namespace qv
