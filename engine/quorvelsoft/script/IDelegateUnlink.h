// The owner link of a method delegate. An object that derives from it and
// adds its own methods to events (newDelegate(this, &X::onY)) leaves every
// one of those events when it dies, so no event calls a dead object. A copy
// of an owner has joined nothing.
#pragma once

#include <cstddef>
#include <vector>

namespace quorvel {
namespace delegates {

class IDelegateUnlinkTarget;

class IDelegateUnlink {
public:
    IDelegateUnlink() = default;
    IDelegateUnlink(const IDelegateUnlink&) {}
    IDelegateUnlink& operator=(const IDelegateUnlink&) { return *this; }
    virtual ~IDelegateUnlink();

    // Leaves every event joined so far (their listeners of this owner go).
    void unlinkAllDelegates();

    // Kept by the events themselves: one entry per event holding a listener.
    void linkDelegateTarget(IDelegateUnlinkTarget* target);
    void unlinkDelegateTarget(IDelegateUnlinkTarget* target);
    size_t linkedDelegateTargets() const { return m_targets.size(); }

private:
    std::vector<IDelegateUnlinkTarget*> m_targets;
};

}  // namespace delegates
}  // namespace quorvel
