// A two-argument listener that calls a member function of an object.
#pragma once

#include <typeinfo>

#include "engine/quorvelsoft/script/CMethodDelegate1.h"
#include "engine/quorvelsoft/script/IDelegate2.h"

namespace quorvel {
namespace delegates {

// Binds an object and a member function as one listener. The object is not owned: it must outlive
// the listener or have it removed in time, which the unlink pointer makes possible.
template <typename O, typename A1, typename A2>
class CMethodDelegate2 : public IDelegate2<A1, A2> {
public:
    typedef void (O::*Method)(A1, A2);

    CMethodDelegate2(IDelegateUnlink* unlink, O* object, Method method)
        : m_unlink(unlink), m_object(object), m_method(method) {}

    bool isType(const std::type_info& t) override { return typeid(CMethodDelegate2<O, A1, A2>) == t; }
    void invoke(A1 a1, A2 a2) override { (m_object->*m_method)(a1, a2); }
    bool compare(IDelegate2<A1, A2>* other) const override {
        // The exact type is checked before the cast, so listeners for different classes or
        // argument types compare unequal.
        if (!other || !other->isType(typeid(CMethodDelegate2<O, A1, A2>))) return false;
        auto* cast = static_cast<CMethodDelegate2<O, A1, A2>*>(other);
        return cast->m_object == m_object && cast->m_method == m_method;
    }
    // Matches by owner alone, whatever the method, so one object's listeners can be found
    // together.
    bool compare(IDelegateUnlink* unlink) const override { return m_unlink == unlink; }
    IDelegateUnlink* owner() const override { return m_unlink; }

private:
    IDelegateUnlink* m_unlink;
    O* m_object;
    Method m_method;
};

// The two-argument method signature selects this overload; ownerOf gives null for objects without
// IDelegateUnlink.
template <typename O, typename A1, typename A2>
CMethodDelegate2<O, A1, A2>* newDelegate(O* object, void (O::*method)(A1, A2)) {
    return new CMethodDelegate2<O, A1, A2>(ownerOf(object), object, method);
}

}  // namespace delegates
}  // namespace quorvel
