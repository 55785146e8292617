/*
 * Keeps the link between set and listener on both sides: m_listeners here and m_joined in the
 * listener. insert and erase change both together, so whichever dies first can remove itself from
 * the other.
 */
#include "engine/quorvelsoft/ui/IMEListenerList.h"

#include <algorithm>
#include <vector>

#include "engine/quorvelsoft/ui/IMEListener.h"

namespace qv {

IMEListenerList::~IMEListenerList() {
    for (IMEListener* l : m_listeners) {
        auto& joined = l->m_joined;
        joined.erase(std::remove(joined.begin(), joined.end(), this), joined.end());
    }
}

void IMEListenerList::insert(IMEListener* listener) {
    // A duplicate stops here, so m_joined holds this set at most once.
    if (!listener || !m_listeners.insert(listener).second) return;
    listener->m_joined.push_back(this);
}

void IMEListenerList::erase(IMEListener* listener) {
    if (!listener || m_listeners.erase(listener) == 0) return;
    auto& joined = listener->m_joined;
    joined.erase(std::remove(joined.begin(), joined.end(), this), joined.end());
}

// One-sided, as the dying listener has already emptied its m_joined.
void IMEListenerList::forget(IMEListener* listener) { m_listeners.erase(listener); }

template <typename F>
void IMEListenerList::tell(F&& call) {
    // A snapshot, each checked again: a listener may leave (or die) while
    // an earlier one is told.
    const std::vector<IMEListener*> snapshot(m_listeners.begin(), m_listeners.end());
    for (IMEListener* l : snapshot) {
        // Looks up the pointer without dereferencing it, so a dead listener does no harm. One
        // added during the telling is not in the snapshot and waits for the next.
        if (m_listeners.count(l)) call(l);
    }
}

void IMEListenerList::tellAttached(UICompoment* input) {
    tell([input](IMEListener* l) { l->onIMEAttached(input); });
}

void IMEListenerList::tellDetached(UICompoment* input) {
    tell([input](IMEListener* l) { l->onIMEDetached(input); });
}

}  // namespace qv
