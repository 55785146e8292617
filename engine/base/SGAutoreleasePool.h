// Autorelease pools and the pool stack.
//
// A pool holds the references that autoreleased objects gave up and hands
// them back when it is cleared. The director pushes the root pool at start
// and pops once per drawn frame; the root pool is drained, never removed.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGAutoreleasePool : public SGObject {
public:
    SGAutoreleasePool();
    ~SGAutoreleasePool() override;

    void addObject(SGObject* object);
    void removeObject(SGObject* object);
    void clear();

    size_t count() const { return m_managed.size(); }
    bool contains(const SGObject* object) const;

private:
    std::vector<SGObject*> m_managed;  // each entry holds one reference
};

class SGPoolManager {
public:
    static SGPoolManager* sharedPoolManager();
    static void destroySharedManager();

    SGPoolManager();
    ~SGPoolManager();

    void finalize();
    void push();
    void pop();

    void addObject(SGObject* object);
    void removeObject(SGObject* object);

    SGAutoreleasePool* getCurPool() const { return m_pCurReleasePool; }
    size_t poolCount() const { return m_pools.size(); }

private:
    std::vector<SGAutoreleasePool*> m_pools;  // owns one reference to each
    SGAutoreleasePool* m_pCurReleasePool = nullptr;
};

}  // namespace sg2d
