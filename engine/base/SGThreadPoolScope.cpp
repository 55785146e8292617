/*
 * Counts open scopes per thread, so a scope must be destroyed on the thread that opened it.
 */
#include "engine/base/SGThreadPoolScope.h"

namespace sg2d {

namespace {
thread_local int t_openScopes = 0;
}

ThreadPoolScope::~ThreadPoolScope() {
    if (m_bOpen) --t_openScopes;
}

void ThreadPoolScope::open() {
    if (m_bOpen) return;
    m_bOpen = true;
    ++t_openScopes;
}

bool ThreadPoolScope::isOpenOnThisThread() { return t_openScopes > 0; }

}  // namespace sg2d
