/*
 * Keeps the list of targets an object is linked to and, when it dies, asks each one to drop it.
 */
#include "engine/quorvelsoft/script/IDelegateUnlink.h"

#include <algorithm>

#include "engine/quorvelsoft/script/IDelegateUnlinkTarget.h"

namespace quorvel {
namespace delegates {

IDelegateUnlink::~IDelegateUnlink() { unlinkAllDelegates(); }

void IDelegateUnlink::unlinkAllDelegates() {
    std::vector<IDelegateUnlinkTarget*> targets;
    // The list is moved out first, so an unlinkDelegateTarget call during the loop cannot disturb
    // the iteration.
    targets.swap(m_targets);
    for (IDelegateUnlinkTarget* t : targets) t->unlinkOwner(this);
}

void IDelegateUnlink::linkDelegateTarget(IDelegateUnlinkTarget* target) {
    // Null and already linked targets are ignored, so each is notified once.
    if (target && std::find(m_targets.begin(), m_targets.end(), target) == m_targets.end()) {
        m_targets.push_back(target);
    }
}

void IDelegateUnlink::unlinkDelegateTarget(IDelegateUnlinkTarget* target) {
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
}

}  // namespace delegates
}  // namespace quorvel
