/*
 * Binds a member function to an unretained target until detach clears it. The name is copied, with
 * null stored as empty, so getName can go straight to strcmp.
 */
#include "engine/base/SGNotificationObserver.h"

namespace sg2d {

SGNotificationObserver::SGNotificationObserver(SGObject* target, SEL_CallFuncO selector, const char* name,
                                               SGObject* obj)
    : m_target(target), m_selector(selector), m_name(name ? name : ""), m_object(obj) {}

SGNotificationObserver::~SGNotificationObserver() = default;

void SGNotificationObserver::performSelector(SGObject* obj) {
    if (!m_target || !m_selector) return;
    (m_target->*m_selector)(obj ? obj : m_object);
}

}  // namespace sg2d
