/*
 * Makes a dying listener leave its sets through forget, which does not touch m_joined.
 */
#include "engine/quorvelsoft/ui/IMEListener.h"

#include "engine/quorvelsoft/ui/IMEListenerList.h"

namespace qv {

IMEListener::~IMEListener() {
    std::vector<IMEListenerList*> joined;
    joined.swap(m_joined);
    for (IMEListenerList* list : joined) list->forget(this);
}

}  // namespace qv
