/*
 * Keeps one flat list of registrations and scans it in order for every post, matching names by
 * strcmp. Adding sets a flag on the target, which makes the SGObject destructor call back through
 * objectDied and drop whatever is still registered. Removal detaches a registration before taking
 * it off the list, and a running post relies on that cleared target to skip entries of its
 * snapshot.
 */
#include "engine/base/SGNotificationCenter.h"

#include <cstring>

#include "engine/base/SGArray.h"
#include "engine/base/SGNotificationObserver.h"
#include "engine/script/SGScriptEngineManager.h"
#include "engine/script/SGScriptEngineProtocol.h"

namespace sg2d {

namespace {
SGNotificationCenter* s_sharedCenter = nullptr;
}

SGNotificationCenter::SGNotificationCenter() : m_observers(new SGArray(3)) {}

SGNotificationCenter::~SGNotificationCenter() {
    // Detach first: a copy held by a running post must not call anyone now.
    SGNotificationObserver* o = nullptr;
    SGARRAY_FOREACH(m_observers, o) o->detach();
    m_observers->release();
}

SGNotificationCenter* SGNotificationCenter::sharedNotificationCenter() {
    if (!s_sharedCenter) s_sharedCenter = new SGNotificationCenter();
    return s_sharedCenter;
}

void SGNotificationCenter::purgeNotificationCenter() {
    SGNotificationCenter* c = s_sharedCenter;
    // Cleared before the release, so code run by the destructor no longer finds this centre; the
    // next sharedNotificationCenter call creates a new one.
    s_sharedCenter = nullptr;
    if (c) c->release();
}

bool SGNotificationCenter::observerExisted(SGObject* target, const char* name) {
    if (!name) return false;
    for (uint32_t i = 0; i < m_observers->count(); ++i) {
        auto* o = static_cast<SGNotificationObserver*>(m_observers->objectAtIndex(i));
        if (o->getTarget() == target && std::strcmp(o->getName(), name) == 0) return true;
    }
    return false;
}

void SGNotificationCenter::addObserver(SGObject* target, SEL_CallFuncO selector, const char* name,
                                       SGObject* obj) {
    if (!name) return;
    // Only target and name count as the key: a second call with another selector or object is
    // dropped and the first registration stays.
    if (observerExisted(target, name)) return;
    auto* o = new SGNotificationObserver(target, selector, name, obj);
    m_observers->addObject(o);
    // Drops the creation reference, leaving the array as owner.
    o->release();
    if (target) target->m_bObserverTarget = true;
}

void SGNotificationCenter::removeObserver(SGObject* target, const char* name) {
    if (!name) return;
    for (uint32_t i = 0; i < m_observers->count(); ++i) {
        auto* o = static_cast<SGNotificationObserver*>(m_observers->objectAtIndex(i));
        if (o->getTarget() == target && std::strcmp(o->getName(), name) == 0) {
            o->detach();
            m_observers->removeObjectAtIndex(i);
            return;  // at most one registration per target and name
        }
    }
}

int SGNotificationCenter::removeAllObservers(SGObject* target) {
    int removed = 0;
    // Walks backwards because a removal shifts later entries down. With targets A, B, A, removing
    // A takes index 2, keeps B at 1, then takes index 0 and returns 2.
    for (uint32_t i = m_observers->count(); i > 0; --i) {
        auto* o = static_cast<SGNotificationObserver*>(m_observers->objectAtIndex(i - 1));
        if (o->getTarget() == target) {
            o->detach();
            m_observers->removeObjectAtIndex(i - 1);
            ++removed;
        }
    }
    return removed;
}

unsigned int SGNotificationCenter::observerCount() const { return m_observers->count(); }

void SGNotificationCenter::postNotification(const char* name) { postNotification(name, nullptr); }

void SGNotificationCenter::postNotification(const char* name, SGObject* object) {
    if (!name) return;
    retain();  // an observer may purge the centre
    // Registrations added by an observer during this post are not in the snapshot and first hear
    // the next one.
    SGArray::Snapshot observers(m_observers);
    for (SGObject* item : observers) {
        auto* o = static_cast<SGNotificationObserver*>(item);
        if (!o->getTarget()) continue;  // never set, removed or dead meanwhile
        if (std::strcmp(o->getName(), name) != 0) continue;
        // A null object on either side matches: one registered for X is skipped when Y is posted,
        // but called for X or for null.
        if (!(o->getObject() == object || o->getObject() == nullptr || object == nullptr)) continue;
        if (o->getHandler() != 0) {
            if (SGScriptEngineProtocol* engine = SGScriptEngineManager::sharedManager()->getScriptEngine()) {
                engine->executeNotificationEvent(this, name);
            }
        } else {
            o->performSelector(object);
        }
    }
    // May delete this centre if an observer purged it, so no member may be used after this line.
    release();
}

void SGNotificationCenter::objectDied(SGObject* target) {
    // Tests the pointer directly, since sharedNotificationCenter would create a centre just
    // because an object died.
    if (s_sharedCenter) s_sharedCenter->removeAllObservers(target);
}

}  // namespace sg2d
