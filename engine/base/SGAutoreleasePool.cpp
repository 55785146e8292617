#include "engine/base/SGAutoreleasePool.h"

#include <algorithm>

namespace sg2d {

namespace {
SGPoolManager* s_poolManager = nullptr;
}

SGAutoreleasePool::SGAutoreleasePool() { m_managed.reserve(1); }

SGAutoreleasePool::~SGAutoreleasePool() {
    // Entries still held give their reference back.
    std::vector<SGObject*> left;
    left.swap(m_managed);
    for (SGObject* o : left) {
        if (o->m_uAutoReleaseCount > 0) --o->m_uAutoReleaseCount;
        o->release();
    }
}

void SGAutoreleasePool::addObject(SGObject* object) {
    // The entry takes over the caller's reference.
    m_managed.push_back(object);
    ++object->m_uAutoReleaseCount;
}

void SGAutoreleasePool::removeObject(SGObject* object) {
    for (uint32_t i = 0; i < object->m_uAutoReleaseCount; ++i) {
        auto it = std::find(m_managed.begin(), m_managed.end(), object);
        if (it == m_managed.end()) break;
        m_managed.erase(it);
    }
}

bool SGAutoreleasePool::contains(const SGObject* object) const {
    return std::find(m_managed.begin(), m_managed.end(), object) != m_managed.end();
}

void SGAutoreleasePool::clear() {
    if (m_managed.empty()) return;
    for (auto it = m_managed.rbegin(); it != m_managed.rend(); ++it) {
        --(*it)->m_uAutoReleaseCount;
    }
    // Swap out first: a destructor run by a release may autorelease again,
    // which must land in a fresh list, not in the one being walked.
    std::vector<SGObject*> drained;
    drained.swap(m_managed);
    for (SGObject* o : drained) {
        o->release();
    }
    // Keep the list's room for the next frame's objects when no release
    // autoreleased anything meanwhile.
    if (m_managed.empty()) {
        drained.clear();
        m_managed.swap(drained);
    }
}

SGPoolManager* SGPoolManager::sharedPoolManager() {
    if (!s_poolManager) s_poolManager = new SGPoolManager();
    return s_poolManager;
}

void SGPoolManager::destroySharedManager() {
    delete s_poolManager;
    s_poolManager = nullptr;
}

SGPoolManager::SGPoolManager() { m_pools.reserve(1); }

SGPoolManager::~SGPoolManager() {
    finalize();
    m_pCurReleasePool = nullptr;
    std::vector<SGAutoreleasePool*> pools;
    pools.swap(m_pools);
    for (SGAutoreleasePool* p : pools) p->release();
}

void SGPoolManager::finalize() {
    for (SGAutoreleasePool* p : m_pools) p->clear();
}

void SGPoolManager::push() {
    auto* pool = new SGAutoreleasePool();
    m_pCurReleasePool = pool;
    m_pools.push_back(pool);  // the stack keeps the creation reference
}

void SGPoolManager::pop() {
    if (!m_pCurReleasePool) return;
    m_pCurReleasePool->clear();
    if (m_pools.size() >= 2) {
        SGAutoreleasePool* top = m_pools.back();
        m_pools.pop_back();
        top->release();
        m_pCurReleasePool = m_pools.back();
    }
}

void SGPoolManager::addObject(SGObject* object) {
    if (!m_pCurReleasePool) push();
    m_pCurReleasePool->addObject(object);
}

void SGPoolManager::removeObject(SGObject* object) {
    // Normally the object sits in the current pool; a lower pool is searched
    // too so a misplaced entry can never be released after the object died.
    for (auto it = m_pools.rbegin(); it != m_pools.rend() && object->m_uAutoReleaseCount > 0; ++it) {
        if ((*it)->contains(object)) (*it)->removeObject(object);
    }
}

}  // namespace sg2d
