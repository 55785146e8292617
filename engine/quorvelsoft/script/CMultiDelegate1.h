// A multicast delegate: any number of listeners (owned) and script handler
// ids, all called with the same argument.
//
// Listeners run in the order they were added. A listener may add or remove
// listeners (itself included) while being called: one added is first called
// by the next call, one removed is not called again, not even later in the
// same call. A listener whose object derives from IDelegateUnlink is removed
// when that object dies; others must be removed by their owner first (-=
// with a probe for the same object and method).
#pragma once

#include "engine/quorvelsoft/script/IDelegate1.h"
#include "engine/quorvelsoft/script/MultiDelegateList.h"
#include "engine/quorvelsoft/script/ScriptBridge.h"
#include "engine/quorvelsoft/script/ScriptHandlerList.h"

namespace quorvel {
namespace delegates {

template <typename A>
class CMultiDelegate1 : public ScriptHandlerList {
public:
    typedef IDelegate1<A> IDelegate;

    CMultiDelegate1() = default;
    ~CMultiDelegate1() { clear(); }

    // Takes ownership. The same listener added twice is kept twice.
    CMultiDelegate1& operator+=(IDelegate* d) {
        m_list.add(d);
        return *this;
    }

    // Removes the first equal listener and deletes the probe in every case.
    CMultiDelegate1& operator-=(IDelegate* d) {
        m_list.remove(d);
        return *this;
    }

    void operator()(A a) {
        m_list.walk([&](IDelegate* d) { d->invoke(a); });
        for (size_t i = 0; i < handlerIds.size(); ++i) {
            const int id = handlerIds[i];
            if (id != 0) ScriptBridge::getInstance()->invoke<A>(id, a);
        }
        compact();
        m_list.finishCall();
    }

    void clear() { m_list.clear(); }
    void merge_delegatelist() { m_list.merge(); }
    bool empty() const { return m_list.size() == 0; }
    size_t size() const { return m_list.size(); }
    bool invoking() const { return m_list.invoking(); }

private:
    MultiDelegateList<IDelegate> m_list;
};

}  // namespace delegates
}  // namespace quorvel
