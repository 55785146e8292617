// One listener taking two arguments.
#pragma once

#include <typeinfo>

namespace quorvel {
namespace delegates {

class IDelegateUnlink;

template <typename A1, typename A2>
class IDelegate2 {
public:
    virtual ~IDelegate2() = default;
    virtual bool isType(const std::type_info& t) = 0;
    virtual void invoke(A1 a1, A2 a2) = 0;
    virtual bool compare(IDelegate2<A1, A2>* other) const = 0;
    virtual bool compare(IDelegateUnlink* unlink) const = 0;
    // The object that leaves the event when it dies (null: none).
    virtual IDelegateUnlink* owner() const { return nullptr; }
};

}  // namespace delegates
}  // namespace quorvel
