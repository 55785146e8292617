// One listener taking one argument.
#pragma once

#include <typeinfo>

namespace quorvel {
namespace delegates {

class IDelegateUnlink;

template <typename A>
class IDelegate1 {
public:
    virtual ~IDelegate1() = default;
    virtual bool isType(const std::type_info& t) = 0;
    virtual void invoke(A a) = 0;
    virtual bool compare(IDelegate1<A>* other) const = 0;
    virtual bool compare(IDelegateUnlink* unlink) const = 0;
    // The object that leaves the event when it dies (null: none).
    virtual IDelegateUnlink* owner() const { return nullptr; }
};

}  // namespace delegates
}  // namespace quorvel
