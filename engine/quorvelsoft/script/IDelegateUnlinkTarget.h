// Something that holds listeners of owners (a multicast delegate's list):
// an owner that dies asks it to drop every listener of that owner.
#pragma once

namespace quorvel {
namespace delegates {

class IDelegateUnlink;

class IDelegateUnlinkTarget {
public:
    // Drops (without calling) every listener whose owner is `owner`, and
    // forgets the owner.
    virtual void unlinkOwner(IDelegateUnlink* owner) = 0;

protected:
    ~IDelegateUnlinkTarget() = default;
};

}  // namespace delegates
}  // namespace quorvel
