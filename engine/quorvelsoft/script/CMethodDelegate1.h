// A one-argument listener that calls a member function of an object.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/quorvelsoft/script/IDelegate1.h"
#include "engine/quorvelsoft/script/IDelegateUnlink.h"

namespace quorvel {
namespace delegates {

template <typename O, typename A>
class CMethodDelegate1 : public IDelegate1<A> {
public:
    typedef void (O::*Method)(A);

    CMethodDelegate1(IDelegateUnlink* unlink, O* object, Method method)
        : m_unlink(unlink), m_object(object), m_method(method) {}

    bool isType(const std::type_info& t) override { return typeid(CMethodDelegate1<O, A>) == t; }
    void invoke(A a) override { (m_object->*m_method)(a); }
    bool compare(IDelegate1<A>* other) const override {
        if (!other || !other->isType(typeid(CMethodDelegate1<O, A>))) return false;
        auto* cast = static_cast<CMethodDelegate1<O, A>*>(other);
        return cast->m_object == m_object && cast->m_method == m_method;
    }
    bool compare(IDelegateUnlink* unlink) const override { return m_unlink == unlink; }
    IDelegateUnlink* owner() const override { return m_unlink; }

private:
    IDelegateUnlink* m_unlink;
    O* m_object;
    Method m_method;
};

// The owner link of an object: itself when it derives from IDelegateUnlink.
template <typename O>
IDelegateUnlink* ownerOf(O* object) {
    if constexpr (std::is_convertible_v<O*, IDelegateUnlink*>) {
        return object;
    } else {
        (void)object;
        return nullptr;
    }
}

// A new listener for object->method (owned by object when it derives from
// IDelegateUnlink); the caller hands it to a delegate list.
template <typename O, typename A>
CMethodDelegate1<O, A>* newDelegate(O* object, void (O::*method)(A)) {
    return new CMethodDelegate1<O, A>(ownerOf(object), object, method);
}

}  // namespace delegates
}  // namespace quorvel
